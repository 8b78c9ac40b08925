/*
 * Shows the stock columns as tick boxes, fills them from the stored switches and writes the ticks
 * back on "&Ok". Both directions go through boxes(), which puts each box at the index of its
 * StkColumn value, so loading and saving agree as long as that list is right. Three columns are
 * forced on and locked after loading.
 */
#include "reports/stock/ui/frmStkColOpt.h"

#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPushButton>

#include "core/ui/form_helpers.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/named.h"
#include "platform/ui/twips.h"
#include "reports/stock/ui/step_box.h"

namespace reports::stock {

using platform::Named;

frmStkColOpt::frmStkColOpt(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmStkColOpt"));
    setWindowTitle(QStringLiteral("Customize Coloumns"));
    buildControls();
    // Needs the finished controls, and comes before loadSwitches so that it cannot undo the ticks
    // loaded there.
    core::ClearForm(this);
    platform::SetTwipsGeometry(this, 2500, 1300, 4650, 4155);
    loadSwitches();
}

void frmStkColOpt::buildControls() {
    // Positions and sizes are in twips. The width is fixed at 1815, so the column of boxes
    // starting at 240 ends at 2055, short of the one at 2400.
    auto box = [this](const char* name, const char* caption, int left, int top, int height) {
        auto* check = Named(new QCheckBox(QString::fromLatin1(caption), this), name);
        platform::SetTwipsGeometry(check, left, top, 1815, height);
        return check;
    };
    ChkAll = box("ChkAll", "Select All", 240, 240, 375);
    QFont bold = ChkAll->font();
    bold.setBold(true);
    ChkAll->setFont(bold);
    QPalette blue = ChkAll->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 192));
    ChkAll->setPalette(blue);
    chkParticulars = box("chkParticulars", "Particulars", 240, 720, 255);
    chkCode = box("chkCode", "Code ", 240, 1080, 255);
    chkOpening = box("chkOpening", "Opening ", 240, 1440, 255);
    chkPurchase = box("chkPurchase", "Purchase", 240, 1800, 255);
    chkSalesRet = box("chkSalesRet", "Sales Return", 240, 2160, 375);
    chkExcess = box("chkExcess", "Excess", 240, 2520, 375);
    chkReceived = box("chkReceived", "Received ", 240, 3000, 255);
    chkSales = box("chkSales", "Sales ", 2400, 600, 375);
    chkPurRet = box("chkPurRet", "Purchase Return", 2400, 240, 375);
    chkShort = box("chkShort", "Shortage", 2400, 960, 375);
    chkIssue = box("chkIssue", "Issued", 2400, 1320, 375);
    chkBalance = box("chkBalance", "Balance", 2400, 1800, 255);
    chkRate = box("chkRate", "Rate ", 2400, 2160, 375);
    chkValue = box("chkValue", "Value", 2400, 2520, 375);
    cmdOk = Named(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
    platform::SetTwipsGeometry(cmdOk, 2520, 3240, 1095, 375);
    platform::InstallEnterAsTab(this);
    // setChecked emits toggled but not clicked, so changes made by code do not run ChkAll_Click.
    connect(ChkAll, &QCheckBox::clicked, this, &frmStkColOpt::ChkAll_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmStkColOpt::cmdOk_Click);
}

std::array<QCheckBox*, StkColumnCount> frmStkColOpt::boxes() const {
    // The place in this list is the column index, not the place on screen: chkPurRet is 7 and
    // chkSales is 8. Two boxes swapped here would load and save each other's switch.
    return {chkParticulars, chkCode,  chkOpening, chkPurchase, chkSalesRet, chkExcess, chkReceived,
            chkPurRet,      chkSales, chkShort,   chkIssue,    chkBalance,  chkRate,   chkValue};
}

void frmStkColOpt::loadSwitches() {
    StkColSwitches switches;
    // After a failed read the message appears and the loop below still runs on what switches
    // holds, so the dialog opens either way.
    if (platform::db::Result read = ReadStkColSwitches(&switches); !read)
        ShowStepError(QStringLiteral("(Loading) "), read.error().number, read.error().description);
    const auto all = boxes();
    for (int c = 0; c < StkColumnCount; ++c) all[c]->setChecked(switches.isOn(StkColumn(c)));
    // Runs after the loop so that a stored "off" cannot win. A disabled box still answers
    // isChecked, so these three are saved as on.
    for (QCheckBox* fixed : {chkCode, chkParticulars, chkBalance}) {
        fixed->setChecked(true);
        fixed->setEnabled(false);
    }
}

void frmStkColOpt::ChkAll_Click() {
    // Unticking "Select All" changes nothing else. The box is not part of boxes(), so its own
    // state is not saved.
    if (!ChkAll->isChecked()) return;
    for (QCheckBox* box : boxes()) box->setChecked(true);
    cmdOk->setFocus();
}

void frmStkColOpt::cmdOk_Click() {
    std::array<bool, StkColumnCount> on{};
    const auto all = boxes();
    for (int c = 0; c < StkColumnCount; ++c) on[c] = all[c]->isChecked();
    if (platform::db::Result saved = SaveStkColSwitches(on); !saved)
        ShowStepError(QStringLiteral("(Saving) "), saved.error().number, saved.error().description);
    accept();
}

}  // namespace reports::stock
