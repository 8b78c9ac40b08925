/*
 * Collects the options of a stock movement report, runs it and shows the result in a list window
 * or through a template. The constructor builds and connects the controls before it sets the
 * defaults; cmdOk_Click() then validates, packs everything with Options() and calls RunStkMnt().
 * lngStkMntId holds the last good run: the next run receives it, both ways of showing read it, and
 * the destructor deletes it. When intDecideScrn is 1, the same window branches to the bar-code
 * methods, which keep their own run in lngStkBrId.
 */
#include "reports/stock/ui/rptStkMntTree.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/ui/form_helpers.h"
#include "core/ui/modal_screen.h"
#include "core/ui/progress_bar.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/named.h"
#include "platform/ui/report_output.h"
#include "platform/ui/twips.h"
#include "reports/stock/stock_movement_output.h"
#include "reports/stock/transaction_types.h"
#include "reports/stock/ui/FrmTransOpt.h"
#include "reports/stock/ui/LVWStkMnt.h"
#include "reports/stock/ui/LVWStkMntSmpl.h"
#include "reports/stock/ui/ProductTreePanel.h"
#include "reports/stock/ui/frmStkColOpt.h"
#include "reports/stock/ui/period_pickers.h"
#include "reports/stock/ui/step_box.h"

namespace reports::stock {

using platform::Named;

namespace {

// The parent must already have a layout, as the boxes made by Frame() do. Radio buttons with the
// same parent exclude one another, so each frame forms its own group of choices.
QRadioButton* Option(QWidget* parent, const QString& caption, const QString& name) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    parent->layout()->addWidget(option);
    return option;
}

// The layout needs no variable: constructing it with the box as parent installs it, and Option()
// finds it again through layout().
QGroupBox* Frame(QWidget* parent, const QString& caption, const char* name) {
    auto* frame = Named(new QGroupBox(caption, parent), name);
    new QVBoxLayout(frame);
    return frame;
}

}  // namespace

rptStkMntTree::rptStkMntTree(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("rptStkMntTree"));
    setWindowTitle(QStringLiteral("Stock Movement Report"));
    // The order matters: loadDefaults() writes to controls that exist only after buildControls(),
    // and some of its changes fire the signals connected there.
    buildControls();
    loadDefaults();
}

rptStkMntTree::~rptStkMntTree() {
    // The two modes store their rows under separate ids, so both are deleted here; an id is 0 if
    // its kind of run was never made.
    DeleteStkMntRun(lngStkMntId);
    DeleteBarCodeMovRun(lngStkBrId);
}

void rptStkMntTree::buildControls() {
    platform::SetTwipsGeometry(this, 700, 100, 10710, 7695);
    auto* layout = new QGridLayout(this);
    layout->addLayout(AddPeriodPickers(this, &dtpStartDate, &dtpEndDate), 0, 0, 1, 3);
    panel = new ProductTreePanel(false, this);
    layout->addWidget(panel, 1, 0, 4, 1);

    Frame1 = Frame(this, QString(), "Frame1");
    OptSimple = Option(Frame1, QStringLiteral("&Simple Report"), QStringLiteral("OptSimple"));
    OptDetail = Option(Frame1, QStringLiteral("&Detail Report"), QStringLiteral("OptDetail"));
    chkGrpOnParts =
        Named(new QCheckBox(QStringLiteral("Group on products parts"), this), "chkGrpOnParts");
    ChkSalQty = Named(new QCheckBox(QStringLiteral("Sales &Quantity"), this), "ChkSalQty");
    CmdTransOpt =
        Named(new QPushButton(QStringLiteral("Transaction Options"), this), "CmdTransOpt");
    // These three were created with the window as parent; adding them to the frame's layout moves
    // them into Frame1.
    Frame1->layout()->addWidget(chkGrpOnParts);
    Frame1->layout()->addWidget(ChkSalQty);
    Frame1->layout()->addWidget(CmdTransOpt);
    layout->addWidget(Frame1, 1, 1);

    Frame2 = Frame(this, QStringLiteral("Movement Options"), "Frame2");
    OptAll = Option(Frame2, QStringLiteral("Show All Products"), QStringLiteral("OptAll"));
    OptNonMov = Option(Frame2, QStringLiteral("Show Only Non-Moving Products"),
                       QStringLiteral("OptNonMov"));
    OptMov = Option(Frame2, QStringLiteral("Show Only Moved Products"), QStringLiteral("OptMov"));
    layout->addWidget(Frame2, 2, 1);

    auto* stock = Frame(this, QString(), "FrStk");
    // The order is part of the logic: Options() casts the button's index to ClosingFilter, and
    // index 3, "Filter Quantity", is the one stockFilterChosen() tests for. Moving a caption
    // without the enum would select another filter.
    const char* stockCaptions[] = {"Show Products with &Zero Closing Stock",
                                   "Show &Non - Zero Closing Stock Products",
                                   "Show &All Selected Produtcs", "Filter Quantity"};
    for (int i = 0; i < 4; ++i)
        optStk[i] = Option(stock, QString::fromLatin1(stockCaptions[i]),
                           QStringLiteral("optStk(%1)").arg(i));
    CboComp = Named(new QComboBox(this), "CboComp");
    TxtQty = Named(new QLineEdit(this), "TxtQty");
    TxtQty->setValidator(new QIntValidator(0, 999999999, TxtQty));
    TxtQty->installEventFilter(this);
    auto* quantity = new QHBoxLayout;
    quantity->addWidget(CboComp);
    quantity->addWidget(TxtQty);
    // layout() returns a plain QLayout, which has no addLayout(); the cast holds because Frame()
    // always installs a QVBoxLayout.
    static_cast<QVBoxLayout*>(stock->layout())->addLayout(quantity);
    layout->addWidget(stock, 3, 1, 2, 1);

    chRate = Named(new QCheckBox(QStringLiteral("Print with &Rate"), this), "chRate");
    layout->addWidget(chRate, 1, 2, Qt::AlignBottom);
    FrVal = Frame(this, QStringLiteral("Calculate Value By"), "FrVal");
    // As with the stock captions, the position is the value: Options() casts it to RateBasis, so
    // "Last Purchase Rate" is 0 and "MRP" is 5.
    const char* rateCaptions[] = {"Last Purchase Rate",          "Last Sales Rate",
                                  "As Per Master Purchase Rate", "As Per Master Sales Rate",
                                  "Last Revised Purchase Rate",  "MRP"};
    for (int i = 0; i < 6; ++i)
        OptVal[i] = Option(FrVal, QString::fromLatin1(rateCaptions[i]),
                           QStringLiteral("OptVal(%1)").arg(i));
    layout->addWidget(FrVal, 2, 2, 2, 1);

    FrDest = Frame(this, QStringLiteral("Destination"), "FrDest");
    // cmdOk_Click() sends index 0 to the list window; of the other two, sendToTemplate() sets
    // toFile for index 2 only.
    const char* destCaptions[] = {"&Screen", "&Print Preview", "&File"};
    for (int i = 0; i < 3; ++i)
        OptDest[i] = Option(FrDest, QString::fromLatin1(destCaptions[i]),
                            QStringLiteral("OptDest(%1)").arg(i));
    Frame3 = Frame(this, QString(), "Frame3");
    optWindow = Option(Frame3, QStringLiteral("&Window"), QStringLiteral("optWindow"));
    OptText = Option(Frame3, QStringLiteral("&Text Mode"), QStringLiteral("OptText"));
    auto* destination = new QHBoxLayout;
    destination->addWidget(FrDest);
    destination->addWidget(Frame3);
    layout->addLayout(destination, 4, 2);

    auto* bottom = new QHBoxLayout;
    PrgBar = Named(new QProgressBar(this), "PrgBar");
    Picture1 = Named(new QLabel(this), "Picture1");
    lblInfo = Named(new QLabel(this), "lblInfo");
    cmdOk = Named(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
    cmdClose = Named(new QPushButton(QStringLiteral("C&lose"), this), "cmdClose");
    bottom->addWidget(Picture1);
    bottom->addWidget(PrgBar);
    bottom->addWidget(lblInfo, 1);
    bottom->addWidget(cmdOk);
    bottom->addWidget(cmdClose);
    layout->addLayout(bottom, 5, 0, 1, 3);

    platform::InstallEnterAsTab(this);
    for (QRadioButton* option : optStk)
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            // A change of choice fires toggled twice, once for the button going off and once for
            // the one coming on. Acting on the second alone gives one update per change.
            if (on) stockFilterChosen();
        });
    connect(chRate, &QCheckBox::toggled, FrVal, &QWidget::setEnabled);
    connect(CmdTransOpt, &QPushButton::clicked, this, &rptStkMntTree::CmdTransOpt_Click);
    connect(cmdOk, &QPushButton::clicked, this, &rptStkMntTree::cmdOk_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

void rptStkMntTree::loadDefaults() {
    dtpStartDate->setDate(core::ctx().dtYrStart);
    dtpEndDate->setDate(core::FinToDate(core::Today()));
    lblInfo->clear();
    Picture1->clear();
    optStk[2]->setChecked(true);
    stockFilterChosen();
    OptVal[0]->setChecked(true);
    OptDetail->setChecked(true);
    OptMov->setChecked(true);
    chRate->setChecked(false);
    // chRate is already unticked when it is set to false above, so no toggled signal arrives to
    // disable the frame.
    FrVal->setEnabled(false);
    OptDest[0]->setChecked(true);
    optWindow->setChecked(true);
    Frame3->setVisible(false);
    PrgBar->setVisible(false);
    lngStkMntId = 0;
    // The number stored with each entry, not its text, becomes the QtyComparison in Options(), so
    // it must match the enum. Entries are appended, so calling this method a second time would
    // list them twice.
    CboComp->addItem(QStringLiteral("Equal To"), 0);
    CboComp->addItem(QStringLiteral("Less Than"), 1);
    CboComp->addItem(QStringLiteral("Greater Than"), 2);
    CboComp->setCurrentIndex(0);
    panel->PopSourceList();
    panel->PopPrdTree();
}

void rptStkMntTree::stockFilterChosen() {
    const bool byQuantity = optStk[3]->isChecked();
    CboComp->setEnabled(byQuantity);
    TxtQty->setEnabled(byQuantity);
    // Options() reads the quantity whatever the filter, so an old value must not linger: if 25 was
    // typed and another filter is then chosen, filterQty becomes 0.
    if (!byQuantity) TxtQty->setText(QStringLiteral("0"));
}

StkMntOptions rptStkMntTree::Options() const {
    StkMntOptions o;
    o.startDate = dtpStartDate->date();
    o.endDate = dtpEndDate->date();
    o.subGroupIds = panel->TickedSubGroupIds();
    o.sourceActId = panel->SourceActId();
    o.simple = OptSimple->isChecked();
    o.salesQuantity = ChkSalQty->isChecked();
    // The buttons exclude one another, so at most one index matches; if none did, closing would
    // keep the default of StkMntOptions.
    for (int i = 0; i < 4; ++i)
        if (optStk[i]->isChecked()) o.closing = static_cast<ClosingFilter>(i);
    o.comparison = static_cast<QtyComparison>(CboComp->currentData().toInt());
    o.filterQty = TxtQty->text().toDouble();
    // Moved is the fallback: it applies whenever neither of the other two buttons is checked.
    o.movement = OptAll->isChecked()      ? MovementFilter::All
                 : OptNonMov->isChecked() ? MovementFilter::NonMoving
                                          : MovementFilter::Moved;
    o.withRate = chRate->isChecked();
    for (int i = 0; i < 6; ++i)
        if (OptVal[i]->isChecked()) o.basis = static_cast<RateBasis>(i);
    // The document kinds come from the shared context, not from controls of this window.
    // cmdOk_Click() therefore calls DefaultTransactionTypes() before it asks for the options.
    o.recTypes = core::ctx().strRecTypes;
    o.issTypes = core::ctx().strIssTypes;
    o.progress = core::ui::BarProgress(PrgBar);
    return o;
}

// Stops at the first failure. The order of the dates is compared only after both lie in the
// financial year, and equal dates pass as a period of one day.
bool rptStkMntTree::datesAreValid() {
    if (!core::IsInFinYear(dtpStartDate->date())) {
        dtpStartDate->setFocus();
        return false;
    }
    if (!core::IsInFinYear(dtpEndDate->date())) return false;
    if (dtpStartDate->date() > dtpEndDate->date()) {
        platform::MsgBox(QStringLiteral("Start Date can not be greater than End Date"),
                         platform::vbInformation, QStringLiteral("Validation Message"));
        return false;
    }
    return true;
}

void rptStkMntTree::cmdOk_Click() {
    // Called ahead of the mode branch, so it comes before a run of either kind.
    DefaultTransactionTypes();
    if (!datesAreValid() || !panel->ValidateSource()) return;
    if (barCodeMode()) {
        barCodeOk();
        return;
    }
    Picture1->setText(QStringLiteral("Generating Report please Wait."));
    PrgBar->setVisible(true);
    platform::db::Result result;
    // The id of the previous run goes in so that the new run can take its place; it is 0 the first
    // time.
    const qint32 runId = RunStkMnt(Options(), lngStkMntId, &result);
    if (!result) {
        // The run is written whole or not at all: the last run stays.
        const platform::db::DbError& e = result.error();
        platform::MsgBox(QStringLiteral("(Processing records) %1 %2 %3")
                             .arg(e.description)
                             .arg(e.number)
                             .arg(e.source),
                         platform::vbInformation, QStringLiteral("Information message"));
        PrgBar->setVisible(false);
        return;
    }
    // Stored only after a success. If run 12 is on file and the next one fails, lngStkMntId stays
    // 12, so the destructor still deletes the rows that were kept.
    lngStkMntId = runId;
    if (OptDest[0]->isChecked())
        showOnScreen();
    else
        sendToTemplate();
}

void rptStkMntTree::showOnScreen() {
    // Set before the list opens, to tell the list windows who called them; rptStkMntTreeSel uses 2
    // for the same purpose.
    core::ctx().intDocId = 1;
    const StkMntSource source{lngStkMntId, dtpStartDate->date(), dtpEndDate->date(),
                              chRate->isChecked()};
    if (OptDetail->isChecked()) {
        // The cast relies on the screen name: the name given here and the class in the lambda must
        // be changed together. The lambda borrows source from this stack frame, so it may run only
        // during the call.
        core::ShowScreenModal(QStringLiteral("LVWStkMnt"), this, [&source](QWidget* screen) {
            static_cast<LVWStkMnt*>(screen)->PopStkMntList(source);
        });
        return;
    }
    platform::db::Result filled;
    core::ShowScreenModal(QStringLiteral("LVWStkMntSmpl"), this, [&](QWidget* screen) {
        // The result is checked inside the callback, so an error is reported while the list window
        // is being filled.
        filled = static_cast<LVWStkMntSmpl*>(screen)->PopStkMntSmplList(source);
        if (!filled)
            ShowStepError(QStringLiteral("Populating "), filled.error().number,
                          filled.error().description);
    });
}

void rptStkMntTree::sendToTemplate() {
    StkMntPrintRun print;
    // Filled by position: simple, rate, sales quantity, group on parts. Swapping two of these
    // flags would still compile.
    print.choice = {OptSimple->isChecked(), chRate->isChecked(), ChkSalQty->isChecked(),
                    chkGrpOnParts->isChecked()};
    print.runId = lngStkMntId;
    print.startDate = dtpStartDate->date();
    print.endDate = dtpEndDate->date();
    print.sourceActId = panel->SourceActId();
    print.sourceName = panel->SourceName();
    print.toFile = OptDest[2]->isChecked();
    const platform::reports::ReportRun run = StkMntReportRun(print);
    // Shown before the report runs, so the template's path remains on the window if the run fails.
    lblInfo->setText(run.templatePath);
    const platform::reports::ReportError error = platform::ui::RunReport(run);
    if (!error.ok()) ShowStepError(QStringLiteral("Populating "), error.number, error.description);
    // Reached after a success and after a failure alike, so the waiting display never outlasts the
    // report.
    PrgBar->setVisible(false);
    Picture1->clear();
}

void rptStkMntTree::CmdTransOpt_Click() {
    // Each mode has its own dialog. exec() blocks until it closes, and nothing is read back from
    // it here.
    if (barCodeMode()) {
        frmStkColOpt dialog(this);
        dialog.exec();
        return;
    }
    FrmTransOpt dialog(this);
    dialog.exec();
}

void rptStkMntTree::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The mode is a public field that can be set only after construction, so the constructor
    // cannot lay out for it and the decision waits for the first show. Show events come again when
    // a hidden window reappears, and the flag keeps the layout change to one time.
    if (layoutShown_) return;
    layoutShown_ = true;
    if (barCodeMode()) showBarCodeLayout();
}

bool rptStkMntTree::eventFilter(QObject* watched, QEvent* event) {
    // Neither of these steps consumes the event: it goes on to QWidget in every case.
    if (watched == TxtQty && event->type() == QEvent::FocusIn) core::SelAllText(TxtQty);
    FitPeriodPickerOnLeave(watched, event, dtpStartDate, dtpEndDate);
    return QWidget::eventFilter(watched, event);
}

}  // namespace reports::stock
