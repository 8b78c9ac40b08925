#pragma once
// "Set Length for Code Generation": the lengths of the party, product and
// rate parts of a generated product code (settings/code_style.h).

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace settings {

class FrmCodeLenSet : public QWidget {
    Q_OBJECT

  public:
    explicit FrmCodeLenSet(QWidget* parent = nullptr);

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLineEdit* TxtPrty = nullptr;
    QLineEdit* TxtPrd = nullptr;
    QLineEdit* TxtRate = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdClose = nullptr;

  private:
    void buildControls();
    void Form_Load();
    void lockWithMessage(const QString& message);
    void LoadCodeLen();
    void SaveCodeLen();
};

}  // namespace settings
