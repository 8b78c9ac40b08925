/*
 * Runs the stock movement report for products chosen in one of two ways: by ticking sub groups in
 * the tree or by picking them through CmdAdv. strAdvPrdIds and blnTreeSel record which way is in
 * force; the tree and the picker both receive their addresses, and Options() reads them to fill
 * one list or the other. RunAdvStkMnt() then writes the run, whose id in lngStkMntId serves the
 * list windows, the template and the final deletion.
 */
#include "reports/stock/ui/rptStkMntTreeSel.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "core/context.h"
#include "core/fin_dates.h"
#include "core/ui/modal_screen.h"
#include "platform/ui/named.h"
#include "reports/stock/stock_ledger.h"
#include "reports/stock/stock_movement_output.h"
#include "reports/stock/ui/LVWStkMnt.h"
#include "reports/stock/ui/LVWStkMntSmpl.h"
#include "reports/stock/ui/ProductTreePanel.h"
#include "reports/stock/ui/advanced_pick.h"
#include "reports/stock/ui/option_frames.h"
#include "reports/stock/ui/step_box.h"

namespace reports::stock {

using platform::Named;

rptStkMntTreeSel::rptStkMntTreeSel(QWidget* parent)
    : ChosenMovementWindow({"rptStkMntTreeSel", QStringLiteral("Stock Movement Report"), 700, 100,
                            10710, 6825, true, QStringLiteral("&Print Preview")},
                           parent) {
    CmdAdv = Named(new QPushButton(QStringLiteral("Advance ..."), this), "CmdAdv");
    grid->addWidget(CmdAdv, 1, 1);
    Frame1 = OptionFrame(this, QString(), "Frame1");
    OptSimple = AddOption(Frame1, QStringLiteral("&Simple Report"), QStringLiteral("OptSimple"));
    OptDetail = AddOption(Frame1, QStringLiteral("&Detail Report"), QStringLiteral("OptDetail"));
    OptDetail->setChecked(true);
    grid->addWidget(Frame1, 2, 1);
    // The helper gets the addresses of the two members, not their values, so ticks in the tree and
    // CmdAdv_Click() work on the same state.
    FollowTreeTicks(panel, this, {&strAdvPrdIds, &blnTreeSel});
    connect(CmdAdv, &QPushButton::clicked, this, &rptStkMntTreeSel::CmdAdv_Click);
    connect(cmdOk, &QPushButton::clicked, this, &rptStkMntTreeSel::cmdOk_Click);
}

rptStkMntTreeSel::~rptStkMntTreeSel() {
    DeleteStkMntRun(lngStkMntId);
}

void rptStkMntTreeSel::CmdAdv_Click() {
    PickAdvanced(this, panel, {&strAdvPrdIds, &blnTreeSel});
}

AdvStkMntOptions rptStkMntTreeSel::Options() const {
    AdvStkMntOptions o;
    o.movement = MovementOptions();
    // Replaces whatever kinds MovementOptions() set, so it must follow that call; the bank stock
    // statement uses kPurchaseKinds at this point.
    o.movement.purchaseKinds = kPurchaseKindsWithCarried;
    o.listMode = InListMode(strAdvPrdIds, blnTreeSel);
    // Only one of the two lists is filled. In list mode the ticks of the tree are not read at all,
    // and the other list stays empty.
    if (o.listMode)
        o.listedIds = PrdIdsOfList(strAdvPrdIds);
    else
        o.subGroupIds = panel->TickedSubGroupIds();
    o.sourceActId = panel->SourceActId();
    o.simple = OptSimple->isChecked();
    return o;
}

bool rptStkMntTreeSel::datesAreValid() {
    // The year check shows its own box.
    if (!core::IsInFinYear(dtpStartDate->date())) {
        // Only a start date outside the year gets the focus; a failing end date just stops the
        // run.
        dtpStartDate->setFocus();
        return false;
    }
    return core::IsInFinYear(dtpEndDate->date()) && StartNotAfterEnd();
}

void rptStkMntTreeSel::cmdOk_Click() {
    if (!datesAreValid() || !panel->ValidateSource()) return;
    Picture1->setText(QStringLiteral("Generating Report please Wait."));
    PrgBar->setVisible(true);
    platform::db::Result result;
    const qint32 runId = RunAdvStkMnt(Options(), lngStkMntId, &result);
    if (!result) {
        // The run is written whole or not at all: the last run stays.
        ShowBuildError(result);
        return;
    }
    // Kept back until the run has succeeded, so a failure leaves the id of the last good run for
    // the next attempt and for the destructor.
    lngStkMntId = runId;
    OptDest[0]->isChecked() ? showOnScreen() : sendToTemplate();
}

void rptStkMntTreeSel::showOnScreen() {
    // The list windows know this window as their source 2.
    core::ctx().intDocId = 2;
    const StkMntSource source{lngStkMntId, dtpStartDate->date(), dtpEndDate->date(),
                              chRate->isChecked()};
    // Read once, so that the screen name and the cast in the callback cannot disagree.
    const bool detail = OptDetail->isChecked();
    core::ShowScreenModal(
        detail ? QStringLiteral("LVWStkMnt") : QStringLiteral("LVWStkMntSmpl"), this,
        [&](QWidget* screen) {
            // Only the simple list assigns a result; in the detail case filled keeps its default
            // value through the check below.
            platform::db::Result filled;
            if (detail)
                static_cast<LVWStkMnt*>(screen)->PopStkMntList(source);
            else
                filled = static_cast<LVWStkMntSmpl*>(screen)->PopStkMntSmplList(source);
            if (!filled)
                ShowStepError(QStringLiteral("Populating "), filled.error().number,
                              filled.error().description);
        });
    cmdOk->setEnabled(true);
}

void rptStkMntTreeSel::sendToTemplate() {
    // The last two flags are the ones rptStkMntTree takes from its sales quantity and product
    // parts boxes; here both are fixed at false.
    RunTemplate(StkMntReportRun(
        PrintRun(lngStkMntId, {OptSimple->isChecked(), chRate->isChecked(), false, false})));
}

}  // namespace reports::stock
