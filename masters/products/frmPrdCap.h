#pragma once
// "Product Caption": the company's captions of the five parts lists
// (part_lists.h). Save works once per opening.

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace products {

class frmPrdCap : public QWidget {
    Q_OBJECT

  public:
    explicit frmPrdCap(QWidget* parent = nullptr);

    QLineEdit* txtCap[5] = {};  // txtCap1 to txtCap5
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;

    // Shows the stored captions again, keeping one caption row for the
    // company; runs whenever the window comes to the front from another
    // window.
    void Form_Activate();

  private:
    void buildControls();
    void cmdSave_Click();
};

}  // namespace products
