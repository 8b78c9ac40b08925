#pragma once
// "Other Language Setting": the font of the second language, chosen in the
// font dialog and stored for the company (settings/font_setting.h).

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace settings {

class FrmFontSetOL : public QWidget {
    Q_OBJECT

  public:
    explicit FrmFontSetOL(QWidget* parent = nullptr);

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    QLineEdit* txtFontUsrName = nullptr;
    QLineEdit* txtFontName = nullptr;
    QLineEdit* TxtFontSize = nullptr;
    QPushButton* CmdFont = nullptr;
    QCheckBox* ChkRightToLeft = nullptr;
    QCheckBox* ChkBold = nullptr;
    QCheckBox* ChkItalic = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* cmdClose = nullptr;

  private:
    void buildControls();
    void Form_Load();
    void LoadFontSet();
    bool CheckFontSet();
    void CmdFont_Click();
    void CmdSave_Click();
};

}  // namespace settings
