/*
 * Shows the stored second-language font and lets the user replace it. The font name, size, bold
 * and italic are closed to typing and come from the stored setting or the font dialog, while the
 * language name and the right-to-left box are edited directly. Choosing a font enables Save.
 * Saving checks that the three text boxes are filled, writes the setting, then disables Save again
 * and applies the font.
 */
#include "settings/FrmFontSetOL.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/font_dialog.h"
#include "platform/ui/twips.h"
#include "platform/vb_format.h"
#include "settings/font_setting.h"
#include "settings/screen_support.h"

namespace settings {

using platform::MsgBox;

// The controls must exist before the connects and before Form_Load, which fills them and sets
// which can be used.
FrmFontSetOL::FrmFontSetOL(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmFontSetOL"));
    setWindowTitle(QStringLiteral("Other Language Setting"));
    buildControls();
    platform::InstallEnterAsTab(this);
    connect(CmdFont, &QPushButton::clicked, this, [this] { CmdFont_Click(); });
    connect(CmdSave, &QPushButton::clicked, this, [this] { CmdSave_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { CloseScreen(this); });
    platform::SetTwipsGeometry(this, 2000, 1500, 5925, 4125);
    Form_Load();
}

void FrmFontSetOL::buildControls() {
    Label1 = Named(new QLabel(QStringLiteral("Other Language Name"), this), "Label1");
    Label2 = Named(new QLabel(QStringLiteral("Font Name"), this), "Label2");
    Label3 = Named(new QLabel(QStringLiteral("Font Size"), this), "Label3");
    txtFontUsrName = Named(new QLineEdit(this), "txtFontUsrName");
    txtFontUsrName->setMaxLength(30);
    txtFontName = Named(new QLineEdit(this), "txtFontName");
    TxtFontSize = Named(new QLineEdit(this), "TxtFontSize");
    CmdFont = Named(new QPushButton(QStringLiteral("Set &Font"), this), "CmdFont");
    ChkRightToLeft = Named(new QCheckBox(QStringLiteral("Right To Left"), this), "ChkRightToLeft");
    ChkBold = Named(new QCheckBox(QStringLiteral("Font Bold"), this), "ChkBold");
    ChkItalic = Named(new QCheckBox(QStringLiteral("Font Italic"), this), "ChkItalic");
    CmdSave = Named(new QPushButton(QStringLiteral("&Save"), this), "CmdSave");
    cmdClose = Named(new QPushButton(QStringLiteral("C&lose"), this), "cmdClose");
    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(txtFontUsrName, 0, 1, 1, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(txtFontName, 1, 1);
    grid->addWidget(CmdFont, 1, 2);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(TxtFontSize, 2, 1);
    grid->addWidget(ChkRightToLeft, 3, 1);
    grid->addWidget(ChkBold, 4, 1);
    grid->addWidget(ChkItalic, 5, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdSave);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);
}

void FrmFontSetOL::Form_Load() {
    // The font comes from the dialog only.
    txtFontName->setReadOnly(true);
    TxtFontSize->setReadOnly(true);
    // A disabled check box still shows its state and can be set from code, so LoadFontSet and
    // CmdFont_Click go on updating it.
    ChkBold->setEnabled(false);
    ChkItalic->setEnabled(false);
    LoadFontSet();
    // Starts disabled; CmdFont_Click is what enables it, so a save follows a font choice made on
    // this screen.
    CmdSave->setEnabled(false);
}

void FrmFontSetOL::LoadFontSet() {
    FontSetting setting;
    if (const auto read = ReadFontSetting(&setting); !read) {
        ReportReadFailure(read);
        return;
    }
    if (!setting.exists) return;
    txtFontUsrName->setText(setting.usrName);
    txtFontName->setText(setting.fontName);
    // A size of 0 or less shows as blank, which CheckFontSet then refuses; a "0" would pass its
    // test for empty text.
    TxtFontSize->setText(setting.size > 0 ? QString::number(setting.size) : QString());
    ChkRightToLeft->setChecked(setting.rightToLeft);
    ChkBold->setChecked(setting.bold);
    ChkItalic->setChecked(setting.italic);
}

// Walks the boxes in screen order and stops at the first empty one, so the user gets one message
// at a time and the focus lands where it applies.
bool FrmFontSetOL::CheckFontSet() {
    const struct {
        QLineEdit* box;
        const char* message;
    } kRequired[] = {{txtFontUsrName, "Please Enter Other Language Name."},
                     {txtFontName, "Please Select Font Name."},
                     {TxtFontSize, "Please Select Font Size."}};
    for (const auto& required : kRequired) {
        // Trimmed for the test alone: a name of spaces counts as empty, but CmdSave_Click passes
        // on the text as typed.
        if (!required.box->text().trimmed().isEmpty()) continue;
        MsgBox(QLatin1String(required.message), platform::vbOKOnly);
        required.box->setFocus();
        return false;
    }
    return true;
}

void FrmFontSetOL::CmdFont_Click() {
    // The dialog is given the font now shown; Val turns a blank size into 0.
    const platform::FontChoice shown{txtFontName->text(),
                                     static_cast<int>(platform::vb::Val(TxtFontSize->text())),
                                     ChkBold->isChecked(), ChkItalic->isChecked()};
    platform::FontChoice chosen;
    // A false return leaves the boxes and the state of Save as they were.
    if (!platform::ChooseFont(shown, &chosen)) return;
    txtFontName->setText(chosen.name);
    TxtFontSize->setText(QString::number(chosen.size));
    ChkBold->setChecked(chosen.bold);
    ChkItalic->setChecked(chosen.italic);
    CmdSave->setEnabled(true);
}

void FrmFontSetOL::CmdSave_Click() {
    if (!CheckFontSet()) return;
    FontSetting setting;
    setting.usrName = txtFontUsrName->text();
    setting.fontName = txtFontName->text();
    setting.size = static_cast<int>(platform::vb::Val(TxtFontSize->text()));
    setting.rightToLeft = ChkRightToLeft->isChecked();
    setting.bold = ChkBold->isChecked();
    setting.italic = ChkItalic->isChecked();
    // A failed write returns before Save is disabled and the font applied, so the entries stay and
    // Save can be pressed again.
    if (const auto saved = WriteFontSetting(setting); !saved) {
        ReportSaveFailure(saved);
        return;
    }
    CmdSave->setEnabled(false);
    ApplyFontSetting(setting);
}

}  // namespace settings
