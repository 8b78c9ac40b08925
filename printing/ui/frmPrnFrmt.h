#pragma once
// "Document Print Margin Setting": the blank lines above and below each page,
// the blanks in front of each line and a short name, per document kind, for
// the text prints on pre-printed stationery (printing/margin_setting.h).

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace printing::ui {

class frmPrnFrmt : public QWidget {
    Q_OBJECT

  public:
    explicit frmPrnFrmt(QWidget* parent = nullptr);

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
           *Label5 = nullptr;
    QComboBox* cmbDocName = nullptr;
    QLineEdit* txtFrmtName = nullptr;
    QLineEdit* txtTop = nullptr;
    QLineEdit* txtBottom = nullptr;
    QLineEdit* txtLeft = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;

    // Shows the chosen kind's row (leaving the document list with another
    // kind chosen).
    void cmbDocName_LostFocus();
    void cmdSave_Click();
    void cmdClose_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void fillDocumentList();
    void clearBoxes();
    // The kind whose row the boxes show (-1: none); leaving the list for
    // the same kind keeps what was typed.
    int shownDocId_ = -1;
};

}  // namespace printing::ui
