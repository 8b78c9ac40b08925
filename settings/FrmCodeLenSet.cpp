/*
 * Edits three lengths, for the party, product and rate parts, and stores them through
 * settings/code_style.h. While being built, the screen reads the stored code style; when that is 1
 * or empty, it tells the user and locks itself, leaving Close usable. The stored lengths are then
 * loaded into the boxes, locked or not. Ok checks the boxes, hands the figures to WriteCodeLengths
 * and closes the screen once they are saved.
 */
#include "settings/FrmCodeLenSet.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "core/context.h"
#include "core/typed_numbers.h"
#include "core/ui/form_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"
#include "settings/code_style.h"
#include "settings/screen_support.h"

namespace settings {

using platform::MsgBox;

namespace {

// Two digits, so a box holds at most 99.
constexpr int kLengthDigits = 2;

// A length the save has taken (a whole count of at most two digits).
int lengthOf(const QLineEdit* box) {
    // SaveCodeLen gets here after TakeTypedFigure has accepted each box as a whole count, so the
    // cast drops no fraction.
    return static_cast<int>(core::ReadTypedNumber(box->text()).value);
}

}  // namespace

// Form_Load comes last because it fills, and may lock, the controls that buildControls creates.
FrmCodeLenSet::FrmCodeLenSet(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmCodeLenSet"));
    setWindowTitle(QStringLiteral("Set Length for Code Generation"));
    buildControls();
    platform::InstallEnterAsTab(this);
    connect(CmdOk, &QPushButton::clicked, this, [this] { SaveCodeLen(); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { CloseScreen(this); });
    platform::SetTwipsGeometry(this, 2500, 2000, 4995, 3000);
    Form_Load();
}

void FrmCodeLenSet::buildControls() {
    Label1 = Named(
        new QLabel(QStringLiteral("Set length of following to generate product code :"), this),
        "Label1");
    Label4 = Named(new QLabel(QStringLiteral("Party Code :"), this), "Label4");
    Label3 = Named(new QLabel(QStringLiteral("Product Code :"), this), "Label3");
    Label2 = Named(new QLabel(QStringLiteral("Rate Code :"), this), "Label2");
    TxtPrty = Named(new QLineEdit(this), "TxtPrty");
    TxtPrd = Named(new QLineEdit(this), "TxtPrd");
    TxtRate = Named(new QLineEdit(this), "TxtRate");
    auto* grid = new QGridLayout;
    int row = 0;
    // Only the first entry spells out std::pair; the others take their type from it. The row moves
    // on in the second addWidget, so a label and its box share one: party 0, product 1, rate 2.
    for (auto [label, box] : {std::pair{Label4, TxtPrty}, {Label3, TxtPrd}, {Label2, TxtRate}}) {
        box->setMaxLength(kLengthDigits);
        DigitsOnly(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row++, 1);
    }
    CmdOk = Named(new QPushButton(QStringLiteral("&Ok"), this), "CmdOk");
    CmdClose = Named(new QPushButton(QStringLiteral("C&lose"), this), "CmdClose");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdOk);
    buttons->addWidget(CmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);
}

void FrmCodeLenSet::Form_Load() {
    bool found = false;
    QString style;
    if (const auto read = ReadCodeStyle(core::ctx().intNewId, &found, &style); !read)
        ReportReadFailure(read);
    // Style 1 has fixed parts; without a style there is nothing to size.
    if (style == QLatin1String("1"))
        lockWithMessage(QStringLiteral("Code generation Style doesn't require length setting."));
    else if (style.isEmpty())
        lockWithMessage(QStringLiteral("Code generation Style is not selected."));
    LoadCodeLen();
}

void FrmCodeLenSet::lockWithMessage(const QString& message) {
    MsgBox(message, platform::vbInformation + platform::vbOKOnly);
    core::LockForm(this);
    // Enabled after the lock, so that the user can still leave the screen.
    CmdClose->setEnabled(true);
}

void FrmCodeLenSet::LoadCodeLen() {
    CodeLengths lengths;
    if (const auto read = ReadCodeLengths(core::ctx().intNewId, &lengths); !read) {
        ReportReadFailure(read);
        return;
    }
    // With nothing stored the boxes stay blank instead of showing a 0 that was never saved; a
    // stored 0 does show as "0".
    const auto shown = [&](int length) {
        return lengths.exists ? QString::number(length) : QString();
    };
    TxtPrty->setText(shown(lengths.party));
    TxtPrd->setText(shown(lengths.product));
    TxtRate->setText(shown(lengths.rate));
}

void FrmCodeLenSet::SaveCodeLen() {
    // The keys take digits only; a paste is held to a whole count as well.
    for (QLineEdit* box : {TxtPrty, TxtPrd, TxtRate})
        if (!core::TakeTypedFigure(box->text(), core::FigureRule::WholeCount)) {
            box->setFocus();
            return;
        }
    platform::db::Result failure;
    // The boxes check each length alone: 10, 10 and 10 all pass but total 30, beyond the 20 named
    // in the message below. `failure` is read only in the Failed case. TooLong and Failed both
    // return with the screen open and the entries kept.
    switch (WriteCodeLengths(core::ctx().intNewId, lengthOf(TxtPrty), lengthOf(TxtPrd),
                             lengthOf(TxtRate), &failure)) {
        case CodeLengthSave::TooLong:
            MsgBox(QStringLiteral("Total length should not go beyond 20."),
                   platform::vbInformation + platform::vbOKOnly,
                   QStringLiteral("Validaiton Message"));
            return;
        case CodeLengthSave::Failed:
            ReportSaveFailure(failure);
            return;
        case CodeLengthSave::Saved:
            break;
    }
    MsgBox(QStringLiteral("Setting Saved."), platform::vbInformation + platform::vbOKOnly);
    CloseScreen(this);
}

}  // namespace settings
