/*
 * Offers seven code styles as radio buttons and stores the chosen one as a single digit. That
 * digit is the button's id in the group, so loading and saving share the numbering set in
 * buildControls. While being built, the screen checks whether the year has documents; if so, the
 * user must confirm twice or the screen is locked but for Close. The stored style is loaded either
 * way, and Ok writes the checked one and closes the screen.
 */
#include "settings/FrmPrdCdStyle.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/context.h"
#include "core/ui/form_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"
#include "settings/code_style.h"
#include "settings/screen_support.h"

namespace settings {

using platform::MsgBox;

FrmPrdCdStyle::FrmPrdCdStyle(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmPrdCdStyle"));
    setWindowTitle(QStringLiteral("Product Code Style"));
    buildControls();
    platform::InstallEnterAsTab(this);
    connect(CmdOk, &QPushButton::clicked, this, [this] { SaveCodeStyle(); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { CloseScreen(this); });
    platform::SetTwipsGeometry(this, 2500, 2000, 6900, 5250);
    Form_Load();
}

void FrmPrdCdStyle::buildControls() {
    Label1 = Named(new QLabel(QStringLiteral("Select Code Generation Style :"), this), "Label1");
    styles_ = new QButtonGroup(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    struct Style {
        QRadioButton** button;
        const char* name;
        const char* caption;
    };
    // The order of the rows fixes the ids, counted from 1, and so the digits stored: the third
    // row, Opt3, gets id 3 and is saved as "3". Moving a row would make stored digits select
    // another style. Each row holds the address of a member, so that the loop can fill it in.
    const Style kStyles[] = {
        {&Opt1, "Opt1", "1. 14 Digit Product Code"},
        {&Opt2, "Opt2", "2. Fixed Length Product Code As Defined"},
        {&Opt3, "Opt3", "3. Variable Length Product Code (Computer Generated)"},
        {&Opt4, "Opt4", "4. Fixed Length Product Code (Computer Generated 7 digt)"},
        {&opt5, "opt5", "5. Third party code system."},
        {&opt6, "opt6", "6. Combination of above 3 and manufacturer bar code"},
        {&opt7, "opt7", "7. Computer generated fixed length code of 4 digit."},
    };
    int id = 1;
    for (const Style& style : kStyles) {
        *style.button = Named(new QRadioButton(QLatin1String(style.caption), this), style.name);
        styles_->addButton(*style.button, id++);
        layout->addWidget(*style.button);
    }
    CmdOk = Named(new QPushButton(QStringLiteral("&Ok"), this), "CmdOk");
    CmdClose = Named(new QPushButton(QStringLiteral("C&lose"), this), "CmdClose");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdOk);
    buttons->addWidget(CmdClose);
    layout->addStretch();
    layout->addLayout(buttons);
}

void FrmPrdCdStyle::Form_Load() {
    // Stays checked when LoadCodeStyle fails to read or finds nothing, so Ok would then save style
    // 1.
    Opt1->setChecked(true);
    if (YearHasDocuments(core::ctx().intNewId) && !proceedDespiteDocuments()) {
        core::LockForm(this);
        CmdClose->setEnabled(true);
    }
    LoadCodeStyle();
}

// With documents in the year a change of style can unsettle the codes
// already given; only a user who answers Yes twice may go on.
bool FrmPrdCdStyle::proceedDespiteDocuments() {
    MsgBox(QStringLiteral("Can't change Code Generation Style.\nTransactions found."),
           platform::vbCritical + platform::vbOKOnly);
    const QString warning =
        QStringLiteral(
            "VORNIX Brevant - Retail has found that you already have some "
            "transactions. After having some transactions ") +
        QStringLiteral(
            "if you change the system of retail code generation then there could be "
            "instability in the system. If you are an ") +
        QStringLiteral(
            "experienced person or some authorised person from VORNIX then only you "
            "should proceed. Or please call VORNIX.") +
        QStringLiteral("\r\nAre you sure you want to proceed?");
    // The second button, No, is the default in both questions, so pressing Enter at once does not
    // let the change through.
    if (MsgBox(warning, platform::vbYesNo + platform::vbCritical + platform::vbDefaultButton2,
               QStringLiteral("Warning message.")) != platform::vbYes)
        return false;
    return MsgBox(QStringLiteral("Are you sure you want to proceed?"),
                  platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2) ==
           platform::vbYes;
}

void FrmPrdCdStyle::LoadCodeStyle() {
    bool found = false;
    QString style;
    if (const auto read = ReadCodeStyle(core::ctx().intNewId, &found, &style); !read) {
        ReportReadFailure(read);
        return;
    }
    if (!found) {
        MsgBox(QStringLiteral("Code Generation style not selected."),
               platform::vbInformation + platform::vbOKOnly);
        return;
    }
    // Only a single digit can match: "3" gives 3 and Opt3, empty text or "12" gives 0, and a
    // letter gives -1. No button has id 0 or -1, so those end below with none checked.
    const int id = style.size() == 1 ? style[0].digitValue() : 0;
    if (QAbstractButton* button = styles_->button(id)) {
        button->setChecked(true);
        return;
    }
    // No style stored: none is shown chosen, so that the screen does not
    // claim a style the purchases do not follow.
    styles_->setExclusive(false);
    // An exclusive group keeps its checked button checked, so exclusivity is lifted for the loop
    // and restored after it, ready for the next click to pick a single style.
    for (QAbstractButton* button : styles_->buttons()) button->setChecked(false);
    styles_->setExclusive(true);
}

void FrmPrdCdStyle::SaveCodeStyle() {
    const int id = styles_->checkedId();
    // checkedId is -1 when no button is checked, and Ok then does nothing.
    if (id < 1) return;
    // Adding the id to '0' gives its digit, as 7 gives '7'. This holds for ids up to 9; 10 would
    // give ':'.
    if (const auto saved = WriteCodeStyle(core::ctx().intNewId, QChar(u'0' + id)); !saved) {
        ReportSaveFailure(saved);
        return;
    }
    MsgBox(QStringLiteral("Setting Saved."), platform::vbInformation + platform::vbOKOnly);
    CloseScreen(this);
}

}  // namespace settings
