/*
 * Drives four reports from one class: a stock valuation on one date and three moving-item lists
 * over a period. valuation_ picks between the two sorts, and kind_ matters only when it is false.
 * Ok checks the dates, build() writes the run and keeps its id in runId_, and sendToTemplate
 * reports from that id, so these steps depend on their order. The product group travels in the tag
 * of cmbPrdGrp: the check on leaving the list sets it and ChosenGroup reads it back.
 */
#include "reports/stock/ui/RptStkVal.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "core/clock.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/ui/form_helpers.h"
#include "core/ui/progress_bar.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/leave_check.h"
#include "platform/ui/named.h"
#include "platform/ui/report_output.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "reports/stock/ledger_choices.h"
#include "reports/stock/ui/ProductLedgerWindow.h"
#include "reports/stock/ui/option_frames.h"
#include "reports/stock/ui/step_box.h"

namespace reports::stock {

using platform::Named;

namespace {

// Object name and window title of one report. Both point to string literals, so a returned copy
// stays valid.
struct Kind {
    const char* name;
    const char* caption;
};

// kind is ignored when valuation is true. The return after the switch covers a value outside the
// three named cases.
Kind KindOf(bool valuation, MovingKind kind) {
    if (valuation) return {"RptStkVal", "Stock Valuation Report"};
    switch (kind) {
        case MovingKind::Fast:
            return {"RptFstMovItm", "Fast Moving Items Report"};
        case MovingKind::Slow:
            return {"RptSlwMovItm", "Slow Moving Items Report"};
        case MovingKind::NonMoving:
            return {"RptNonMovItm", "Non Moving Items Report"};
    }
    return {"RptStkVal", "Stock Valuation Report"};
}

// The owner is both parent and event filter, so its eventFilter must also compare against the new
// picker, or the date is not fitted when the focus leaves.
QDateEdit* Picker(QWidget* owner, const char* name) {
    auto* picker = Named(new QDateEdit(owner), name);
    picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    picker->setCalendarPopup(true);
    picker->installEventFilter(owner);
    return picker;
}

void ValidationBox(const QString& text,
                   const QString& title = QStringLiteral("Validation Message")) {
    platform::MsgBox(text, platform::vbInformation, title);
}

}  // namespace

// Fast is only a filler here: each later test of kind_ is made after valuation_ has been ruled
// out.
RptStkVal::RptStkVal(QWidget* parent) : RptStkVal(true, MovingKind::Fast, parent) {}

RptStkVal::RptStkVal(MovingKind kind, QWidget* parent) : RptStkVal(false, kind, parent) {}

RptStkVal::RptStkVal(bool valuation, MovingKind kind, QWidget* parent)
    : QWidget(parent), valuation_(valuation), kind_(kind) {
    const Kind k = KindOf(valuation, kind);
    setObjectName(QLatin1String(k.name));
    setWindowTitle(QLatin1String(k.caption));
    buildControls();
    FillGrpCombo();
}

RptStkVal::~RptStkVal() {
    DeleteTempTbl1Run(runId_);
}

void RptStkVal::buildControls() {
    platform::SetTwipsGeometry(this, 1500, 2000, 8370, 4320);
    auto* layout = new QGridLayout(this);
    auto* dates = new QHBoxLayout;
    const QDate today = core::FinToDate(core::Today());
    // Only the pickers of the chosen sort are created, so code that reads a date must test
    // valuation_ first.
    if (valuation_) {
        dtpDate = Picker(this, "dtpDate");
        dtpDate->setDate(today);
        dates->addWidget(new QLabel(QStringLiteral("Stock Value As On Date :"), this));
        dates->addWidget(dtpDate);
    } else {
        dtpFrDt = Picker(this, "dtpFrDt");
        dtpToDt = Picker(this, "dtpToDt");
        dtpFrDt->setDate(core::ctx().dtYrStart);
        dtpToDt->setDate(today);
        dates->addWidget(new QLabel(QStringLiteral("From Date :"), this));
        dates->addWidget(dtpFrDt);
        dates->addWidget(new QLabel(QStringLiteral("To Date :"), this));
        dates->addWidget(dtpToDt);
    }
    layout->addLayout(dates, 0, 0, 1, 2);

    FrPrd = OptionFrame(this, QStringLiteral("Product Group"), "FrPrd");
    OptPrd[0] = AddOption(FrPrd, QStringLiteral("All"), QStringLiteral("OptPrd(0)"));
    OptPrd[1] = AddOption(FrPrd, QStringLiteral("Selected"), QStringLiteral("OptPrd(1)"));
    cmbPrdGrp = Named(new QComboBox(this), "cmbPrdGrp");
    FrPrd->layout()->addWidget(cmbPrdGrp);
    MakeNameList(cmbPrdGrp);
    platform::ValidateOnLeave(cmbPrdGrp, [this] { return cmbPrdGrp_Validate(); });
    layout->addWidget(FrPrd, 1, 0);

    FrVal = OptionFrame(this, QStringLiteral("Calculate Value By"), "FrVal");
    const char* bases[] = {"Last Purchase Rate", "Last Sales Rate", "As Per Master Purchase Rate",
                           "As Per Master Sales Rate", "Last Revised Purchase Rate"};
    // The fifth basis belongs to the valuation alone. build() casts the button's index to
    // RateBasis, so the captions must keep the order of that enum; index 2, for example, is the
    // master purchase rate.
    const int basisCount = valuation_ ? 5 : 4;
    for (int i = 0; i < basisCount; ++i)
        OptVal[i] =
            AddOption(FrVal, QString::fromLatin1(bases[i]), QStringLiteral("OptVal(%1)").arg(i));
    layout->addWidget(FrVal, 1, 1, 2, 1);

    FrDest = OptionFrame(this, QStringLiteral("Destination"), "FrDest");
    const char* destinations[] = {"Screen", "Printer", "File"};
    for (int i = 0; i < 3; ++i)
        OptDest[i] = AddOption(FrDest, QString::fromLatin1(destinations[i]),
                               QStringLiteral("OptDest(%1)").arg(i));
    txtFileName = Named(new QLineEdit(this), "txtFileName");
    FrDest->layout()->addWidget(new QLabel(QStringLiteral("File Name :"), this));
    FrDest->layout()->addWidget(txtFileName);
    layout->addWidget(FrDest, 2, 0);

    const ButtonRow buttons = AddButtonRow(this, "PrgBar", false);
    PrgBar = buttons.bar;
    cmdOk = buttons.ok;
    cmdClose = buttons.close;
    layout->addLayout(buttons.layout, 3, 0, 1, 2);

    // The defaults are set before the toggled signal is connected, so the group list has to be
    // disabled by hand here.
    OptPrd[0]->setChecked(true);
    cmbPrdGrp->setEnabled(false);
    OptVal[0]->setChecked(true);
    OptDest[0]->setChecked(true);
    PrgBar->setVisible(false);
    platform::InstallEnterAsTab(this);
    // Watching "All" is enough, since the two buttons exclude each other and "All" changes state
    // whenever the choice does.
    connect(OptPrd[0], &QRadioButton::toggled, this,
            [this](bool all) { cmbPrdGrp->setEnabled(!all); });
    connect(cmdOk, &QPushButton::clicked, this, &RptStkVal::cmdOk_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

void RptStkVal::FillGrpCombo() {
    cmbPrdGrp->clear();
    std::vector<ChoiceItem> groups;
    // A failed read is reported, but the window still opens with whatever groups were read.
    if (platform::db::Result read = ReadProductGroups(&groups); !read)
        ShowStepError(QStringLiteral("Loading "), read.error().number, read.error().description);
    for (const ChoiceItem& g : groups) cmbPrdGrp->addItem(g.name, g.id);
    // Qt selects the first item added to an empty combo box. Clearing the index keeps that group
    // from looking chosen while the tag is still empty.
    cmbPrdGrp->setCurrentIndex(-1);
}

// An empty tag converts to 0, which means that no group is chosen.
qint32 RptStkVal::ChosenGroup() const {
    return platform::Tag(cmbPrdGrp).trimmed().toInt();
}

// The tag is cleared first so that an earlier group cannot survive a new name. With 7 in the tag,
// an unknown name leaves it empty, ChosenGroup() gives 0, and false is returned; an empty name is
// accepted with the same 0.
bool RptStkVal::cmbPrdGrp_Validate() {
    platform::SetTag(cmbPrdGrp, QString());
    if (cmbPrdGrp->currentText().isEmpty()) return true;
    const ChoiceItem found = FindProductGroup(cmbPrdGrp->currentText());
    if (found.id > 0) {
        platform::SetTag(cmbPrdGrp, QString::number(found.id));
        return true;
    }
    ValidationBox(QStringLiteral("Product Group Name not found."),
                  QStringLiteral("validation Message"));
    return false;
}

bool RptStkVal::datesAreValid() {
    const core::WorkingContext& c = core::ctx();
    auto refuse = [](QDateEdit* focus) {
        ValidationBox(QStringLiteral("Out of financial year."));
        focus->setFocus();
        return false;
    };
    if (valuation_) {
        if (!core::IsDateInYear(dtpDate->date())) return refuse(dtpDate);
        // Today itself passes. The test is needed besides the year check because a day can lie
        // within the year and still be ahead of today.
        if (dtpDate->date() > core::Today()) {
            platform::MsgBox(QStringLiteral("As on Date is greater than currrent date"));
            return false;
        }
        return true;
    }
    const QDate from = dtpFrDt->date(), to = dtpToDt->date();
    const bool fast = kind_ == MovingKind::Fast;
    // For Fast, a start after the year end is not refused here but further down: the end date may
    // not pass dtYrEnd, so such a start is later than the end. A start one day past the year, with
    // the end on its last day, gets the "From Date" message instead of the year message.
    if (from < c.dtYrStart || (!fast && from > c.dtYrEnd)) return refuse(dtpFrDt);
    if (to > c.dtYrEnd) return refuse(dtpToDt);
    if (!fast && to < c.dtYrStart) return refuse(dtpFrDt);
    if (from > to) {
        platform::MsgBox(QStringLiteral("From Date Should not be Greater than To Date"));
        return false;
    }
    return true;
}

bool RptStkVal::build(platform::db::Result* result) {
    const qint32 group = OptPrd[1]->isChecked() ? ChosenGroup() : 0;
    RateBasis basis = RateBasis::LastPurchase;
    // The moving reports have no fifth button, and the pointer test skips it. One button of the
    // group is checked from the start, so LastPurchase is just the starting value.
    for (int i = 0; i < 5; ++i)
        if (OptVal[i] && OptVal[i]->isChecked()) basis = static_cast<RateBasis>(i);
    const qint32 runId =
        valuation_ ? RunStkVal({dtpDate->date(), group, basis, core::ui::BarProgress(PrgBar)},
                               runId_, result)
                   : RunMovItems({kind_, dtpFrDt->date(), dtpToDt->date(), group, basis,
                                  core::ui::BarProgress(PrgBar)},
                                 runId_, result);
    // A run id of 0 means failure; runId_ then keeps the earlier run, which the destructor still
    // deletes.
    if (runId == 0) return false;
    runId_ = runId;
    return true;
}

// The title is taken from the window, so the moving reports share one pattern. The arg() call with
// three strings fills the markers in one pass, so a percent sign in one value cannot be taken for
// a marker.
QString RptStkVal::heading() const {
    const QString format = QStringLiteral("dd/MM/yyyy");
    if (valuation_)
        return QStringLiteral("Stock Valuation Report As On Date ") +
               dtpDate->date().toString(format);
    return QStringLiteral("%1 From %2 To %3")
        .arg(windowTitle(), dtpFrDt->date().toString(format), dtpToDt->date().toString(format));
}

// Ok is disabled before the run is built and stays so once the report has been run. Refused dates,
// a missing group for Fast, a failed build and, in sendToTemplate, a missing file name enable it
// again.
void RptStkVal::cmdOk_Click() {
    const bool fast = !valuation_ && kind_ == MovingKind::Fast;
    if (valuation_) {
        cmdOk->setEnabled(false);
        PrgBar->setVisible(true);
    }
    if (!datesAreValid()) {
        cmdOk->setEnabled(true);
        return;
    }
    cmdOk->setEnabled(false);
    if (fast && OptPrd[1]->isChecked() && ChosenGroup() <= 0) {
        ValidationBox(QStringLiteral("Please select the product group name."));
        cmdOk->setEnabled(true);
        return;
    }
    PrgBar->setVisible(true);
    platform::db::Result result;
    if (!build(&result)) {
        // The run is written whole or not at all.
        ShowStepError(QStringLiteral("Processing records "), result.error().number,
                      result.error().description);
        PrgBar->setVisible(false);
        cmdOk->setEnabled(true);
        return;
    }
    sendToTemplate();
}

void RptStkVal::sendToTemplate() {
    using platform::reports::Destination;
    const Destination destination = OptDest[2]->isChecked()   ? Destination::File
                                    : OptDest[1]->isChecked() ? Destination::Printer
                                                              : Destination::Window;
    // The run already exists when an empty name is refused. The next Ok starts over from the date
    // check and passes runId_ to the new run.
    if (destination == Destination::File && txtFileName->text().isEmpty()) {
        ValidationBox(QStringLiteral("Please enter correct file name."),
                      QStringLiteral("Validation message"));
        txtFileName->setFocus();
        cmdOk->setEnabled(true);
        return;
    }
    // Fast and Slow sort on the same total quantity with opposite signs, so their lists run in
    // opposite directions. The other reports pass an empty sort list.
    QStringList sort;
    if (!valuation_ && kind_ == MovingKind::Fast) sort << QStringLiteral("-{TempTbl1.TotQty}");
    if (!valuation_ && kind_ == MovingKind::Slow) sort << QStringLiteral("+{TempTbl1.TotQty}");
    const platform::reports::ReportError error = platform::ui::RunReport(
        StkValReportRun(runId_, heading(), destination, txtFileName->text(), sort));
    if (!error.ok())
        platform::MsgBox(QStringLiteral("%1 : %2").arg(error.number).arg(error.description),
                         platform::vbInformation, QStringLiteral("Error Message"));
    PrgBar->setVisible(false);
}

bool RptStkVal::eventFilter(QObject* watched, QEvent* event) {
    // The cast below relies on this test, since the three pointers compared are all date boxes.
    // Losing the focus to the calendar popup or to another window is passed over, because the user
    // has not finished with the date then.
    if (event->type() == QEvent::FocusOut &&
        (watched == dtpDate || watched == dtpFrDt || watched == dtpToDt)) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            core::FitDateBox(static_cast<QDateEdit*>(watched));
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace reports::stock
