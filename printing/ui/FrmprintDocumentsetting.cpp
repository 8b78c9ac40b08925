#include "printing/ui/FrmprintDocumentsetting.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>
#include <utility>

#include "core/query_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/named.h"
#include "platform/ui/twips.h"
#include "printing/margin_setting.h"

namespace printing::ui {

using platform::Named;

using platform::MsgBox;

namespace {

constexpr qint16 kCashBill = 135;
constexpr int kMaxMargin = 20;

bool Reported(const platform::db::Result& result) {
    if (!result) core::ShowInfoError(QStringLiteral("(Print Document Setting) "), result.error());
    return !result;
}

}  // namespace

FrmprintDocumentsetting::FrmprintDocumentsetting(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmprintDocumentsetting"));
    setWindowTitle(QStringLiteral("Print Document Setting"));
    buildControls();
    platform::InstallEnterAsTab(this);
    connect(CmdSave, &QPushButton::clicked, this, [this] { CmdSave_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { CmdClose_Click(); });
    move(platform::TwipsToPixels(2100), platform::TwipsToPixels(2000));
    Form_Load();
}

void FrmprintDocumentsetting::buildControls() {
    Label1 = Named(new QLabel(QStringLiteral("Document"), this), "Label1");
    Label2 = Named(new QLabel(QStringLiteral("    Sales Invoice"), this), "Label2");
    Label3 = Named(new QLabel(QStringLiteral("Format Name"), this), "Label3");
    Label4 = Named(new QLabel(QStringLiteral("Top Margine"), this), "Label4");
    Label5 = Named(new QLabel(QStringLiteral("Bottom Margin"), this), "Label5");
    TxtFormatname = Named(new QLineEdit(this), "TxtFormatname");
    TxtFormatname->setMaxLength(10);  // the width of the stored name
    TxtTopMargin = Named(new QLineEdit(this), "TxtTopMargin");
    TxtBottomMargin = Named(new QLineEdit(this), "TxtBottomMargin");
    auto* grid = new QGridLayout;
    int row = 0;
    for (auto [label, control] : {std::pair<QLabel*, QWidget*>{Label1, Label2},
                                  {Label3, TxtFormatname},
                                  {Label4, TxtTopMargin},
                                  {Label5, TxtBottomMargin}}) {
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row++, 1);
    }
    CmdSave = Named(new QPushButton(QStringLiteral("&Save"), this), "CmdSave");
    CmdCancel = Named(new QPushButton(QStringLiteral("&Cancel"), this), "CmdCancel");
    CmdClose = Named(new QPushButton(QStringLiteral("C&lose"), this), "CmdClose");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {CmdSave, CmdCancel, CmdClose}) buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);
}

void FrmprintDocumentsetting::Form_Load() {
    MarginSetting setting;
    if (Reported(ReadMarginSetting(kCashBill, &setting))) return;
    TxtFormatname->setText(setting.name);
    TxtTopMargin->setText(setting.top);
    TxtBottomMargin->setText(setting.bottom);
}

// A margin is a whole number of lines from 0 to 20; anything else is refused
// with the box's message, and the box is emptied for a new value.
bool FrmprintDocumentsetting::readMargin(QLineEdit* box, const QString& notANumber,
                                         const QString& outOfRange, int* margin) {
    bool isNumber = false;
    *margin = box->text().trimmed().toInt(&isNumber);
    const bool inRange = isNumber && *margin >= 0 && *margin <= kMaxMargin;
    if (inRange) return true;
    MsgBox(isNumber ? outOfRange : notANumber, platform::vbInformation,
           QStringLiteral("Validation message"));
    box->clear();
    box->setFocus();
    return false;
}

void FrmprintDocumentsetting::CmdSave_Click() {
    int top = 0;
    int bottom = 0;
    if (!readMargin(TxtTopMargin, QStringLiteral("Enter the top margin as a number of lines."),
                    QStringLiteral("Top Margin Should not be Greater Than 20 or less than zero."),
                    &top))
        return;
    if (!readMargin(TxtBottomMargin,
                    QStringLiteral("Enter the bottom margin as a number of lines."),
                    QStringLiteral("Bottom Margin Should not be Greater Than 20 or less than "
                                   "zero.."),
                    &bottom))
        return;
    if (Reported(WriteMarginSetting(kCashBill, TxtFormatname->text(), top, bottom, std::nullopt)))
        return;
    MsgBox(QStringLiteral("Data saved"), platform::vbOKOnly);
}

void FrmprintDocumentsetting::CmdCancel_Click() {
    for (QLineEdit* box : {TxtFormatname, TxtTopMargin, TxtBottomMargin}) box->clear();
}

void FrmprintDocumentsetting::CmdClose_Click() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace printing::ui
