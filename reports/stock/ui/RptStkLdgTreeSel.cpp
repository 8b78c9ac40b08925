/*
 * Serves three stock ledger windows from one class, with kind_ deciding the widgets, the source of
 * the products, the run's options and the way out. Ok checks the dates, collects the product ids,
 * writes the run, keeps its id in lSLID and then shows or prints that id. strAdvPrdIds and
 * blnTreeSel are shared by the tree and the advanced pick and settle which of the two lists
 * counts. buildControls must come before loadDefaults, which writes into the widgets it creates.
 */
#include "reports/stock/ui/RptStkLdgTreeSel.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/ui/modal_screen.h"
#include "core/ui/progress_bar.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/named.h"
#include "platform/ui/report_output.h"
#include "platform/ui/twips.h"
#include "reports/stock/product_selection.h"
#include "reports/stock/stock_ledger.h"
#include "reports/stock/stock_ledger_list.h"
#include "reports/stock/ui/LVWStkLdg.h"
#include "reports/stock/ui/ProductTreePanel.h"
#include "reports/stock/ui/advanced_pick.h"
#include "reports/stock/ui/file_destination.h"
#include "reports/stock/ui/option_frames.h"
#include "reports/stock/ui/period_pickers.h"
#include "reports/stock/ui/step_box.h"

namespace reports::stock {

using platform::Named;

RptStkLdgTreeSel::RptStkLdgTreeSel(QWidget* parent)
    : RptStkLdgTreeSel(TreeLedgerKind::Selection, parent) {}

// kind_ is set in the initialiser list because buildControls already reads it. The object name
// differs by kind while the title is the same, so the name is what tells the three windows apart.
RptStkLdgTreeSel::RptStkLdgTreeSel(TreeLedgerKind kind, QWidget* parent)
    : QWidget(parent), kind_(kind) {
    setObjectName(kind == TreeLedgerKind::Selection     ? QStringLiteral("RptStkLdgTreeSel")
                  : kind == TreeLedgerKind::ProductTree ? QStringLiteral("RptStkLdgrTreePrd")
                                                        : QStringLiteral("RptStkLdgrTree"));
    setWindowTitle(QStringLiteral("Stock Ledger Report"));
    buildControls();
    loadDefaults();
}

RptStkLdgTreeSel::~RptStkLdgTreeSel() {
    DeleteStkLdgRun(lSLID);
}

void RptStkLdgTreeSel::buildControls() {
    platform::SetTwipsGeometry(this, 1100, 100, 10125, 6825);
    auto* layout = new QGridLayout(this);
    layout->addLayout(AddPeriodPickers(this, &dtpStartDate, &dtpEndDate), 0, 0, 1, 2);
    // The flag is false for the group tree, the one kind whose run reads ticked sub groups instead
    // of ticked products.
    panel = new ProductTreePanel(kind_ != TreeLedgerKind::GroupTree, this);
    panel->lblSource->setVisible(false);
    panel->cmbSource->setVisible(false);
    layout->addWidget(panel, 1, 0, 3, 1);
    if (kind_ == TreeLedgerKind::Selection) {
        CmdAdv = Named(new QPushButton(QStringLiteral("Advance ..."), this), "CmdAdv");
        layout->addWidget(CmdAdv, 1, 1);
        connect(CmdAdv, &QPushButton::clicked, this, &RptStkLdgTreeSel::CmdAdv_Click);
    }
    const bool grouped = kind_ == TreeLedgerKind::GroupTree;
    const DestinationFrame destination = AddDestinationFrame(
        this, "Frame2", grouped ? QStringLiteral("&Printer") : QStringLiteral("Print Preview"));
    if (grouped) {
        destination.screen->setText(QStringLiteral("&Screen"));
        destination.file->setText(QStringLiteral("&File"));
    }
    Frame2 = destination.frame;
    optScreen = destination.screen;
    optPrinter = destination.printer;
    optFile = destination.file;
    layout->addWidget(Frame2, 2, 1);
    const ButtonRow buttons = AddButtonRow(this, "PrgBar1", true);
    PrgBar1 = buttons.bar;
    cmdOk = buttons.ok;
    cmdCancel = buttons.close;
    layout->addLayout(buttons.layout, 4, 0, 1, 2);

    platform::InstallEnterAsTab(this);
    FollowTreeTicks(panel, this, {&strAdvPrdIds, &blnTreeSel});
    connect(cmdOk, &QPushButton::clicked, this, &RptStkLdgTreeSel::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
}

void RptStkLdgTreeSel::loadDefaults() {
    dtpStartDate->setDate(core::ctx().dtYrStart);
    dtpEndDate->setDate(core::FinToDate(core::Today()));
    optScreen->setChecked(true);
    PrgBar1->setVisible(false);
    panel->PopPrdTree();
}

void RptStkLdgTreeSel::CmdAdv_Click() {
    PickAdvanced(this, panel, {&strAdvPrdIds, &blnTreeSel});
}

// InListMode decides from the two shared fields: either the stored id list is parsed or the ticks
// are read at this moment, never a mix of both.
std::vector<qint32> RptStkLdgTreeSel::ChosenProducts() const {
    if (InListMode(strAdvPrdIds, blnTreeSel)) return PrdIdsOfList(strAdvPrdIds);
    return panel->TickedProductIds();
}

// Only the group tree needs a database read here, so the other kinds return a default, successful
// result. A failed read may still leave ids in the list; the caller must test the result before
// using them.
platform::db::Result RptStkLdgTreeSel::ProductsOfRun(std::vector<qint32>* prdIds) const {
    if (kind_ != TreeLedgerKind::GroupTree) {
        *prdIds = ChosenProducts();
        return {};
    }
    std::vector<RunProduct> products;
    const platform::db::Result read = ReadRunProducts(panel->TickedSubGroupIds(), 0, 0, &products);
    for (const RunProduct& p : products) prdIds->push_back(p.prdId);
    return read;
}

bool RptStkLdgTreeSel::IsValidDates() {
    if (OutOfYear(dtpStartDate) || OutOfYear(dtpEndDate)) return false;
    if (dtpStartDate->date() > dtpEndDate->date()) {
        platform::MsgBox(QStringLiteral("Start Date should not be greater than end date"),
                         platform::vbInformation, QStringLiteral("Billing.."));
        return false;
    }
    return true;
}

void RptStkLdgTreeSel::cmdOk_Click() {
    if (!IsValidDates()) return;
    PrgBar1->setVisible(true);
    // prdIds starts empty and is filled by ProductsOfRun below. The two flags follow the kind:
    // Selection sets neither, ProductTree only repackParty, GroupTree both.
    StkLdgOptions options{dtpStartDate->date(), dtpEndDate->date(), {}};
    options.repackParty = kind_ != TreeLedgerKind::Selection;
    options.bareRows = kind_ == TreeLedgerKind::GroupTree;
    options.progress = core::ui::BarProgress(PrgBar1);
    platform::db::Result result = ProductsOfRun(&options.prdIds);
    // A failed product read skips the run, and its error then reaches the same message box as a
    // failed run. lSLID is assigned only after the check, so after a failure it still names the
    // earlier run.
    const qint32 runId = result ? RunStkLdg(options, lSLID, &result) : 0;
    if (!result) {
        // The run is written whole or not at all.
        ShowStepError(QStringLiteral("Processing records "), result.error().number,
                      result.error().description);
        PrgBar1->setVisible(false);
        return;
    }
    lSLID = runId;
    output();
    // Reached only once a run has been written; refused dates or a failed run leave the button
    // ready for another try.
    cmdOk->setEnabled(false);
}

void RptStkLdgTreeSel::output() {
    if (optScreen->isChecked() && kind_ != TreeLedgerKind::GroupTree) {
        // The list window names the window it reads by the document id.
        core::ctx().intDocId = kind_ == TreeLedgerKind::ProductTree ? 2 : 1;
        const StkLdgSource source{lSLID, dtpStartDate->date(), dtpEndDate->date()};
        // source is a local taken by reference, so the callback has to run before output()
        // returns.
        core::ShowScreenModal(QStringLiteral("LVWStkLdg"), this, [&source](QWidget* screen) {
            static_cast<LVWStkLdg*>(screen)->PopStkLdgList(source);
        });
        return;
    }
    // Outside the group tree this point is reached with the screen option off, and the printer
    // option, captioned Print Preview there, opens the template in a window. The group tree offers
    // all three destinations.
    const platform::reports::Destination destination =
        kind_ == TreeLedgerKind::GroupTree
            ? ChosenDestination({Frame2, optScreen, optPrinter, optFile})
            : (optFile->isChecked() ? platform::reports::Destination::File
                                    : platform::reports::Destination::Window);
    const platform::reports::ReportError error = platform::ui::RunReport(
        StkLdgReportRun(lSLID, dtpStartDate->date(), dtpEndDate->date(), destination));
    if (!error.ok()) ShowStepError(QStringLiteral("Populating "), error.number, error.description);
    PrgBar1->setVisible(false);
}

bool RptStkLdgTreeSel::eventFilter(QObject* watched, QEvent* event) {
    FitPeriodPickerOnLeave(watched, event, dtpStartDate, dtpEndDate);
    return QWidget::eventFilter(watched, event);
}

}  // namespace reports::stock
