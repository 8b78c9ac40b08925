/*
 * Turns two dates and a choice of output into one run of the commission report. The constructor
 * builds the controls first and then sets the dates, so the dialog opens on the span from the
 * start of the financial year to today. A date box that loses the focus has its date fitted into
 * the year by the event filter. Ok checks both dates once more, builds the run, sets its
 * destination and hands it to the common report output. Ok does not close the dialog, so another
 * run can follow; Close rejects it.
 */
#include "sales/trade/RptCommReport.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/report_output.h"
#include "platform/ui/twips.h"
#include "sales/trade/commission_report.h"

namespace sales::trade {

using platform::MsgBox;
namespace rpt = platform::reports;

namespace {

// Hands back the control it was given, in its own type, so that making, naming and storing a
// control fit in one expression without a cast.
template <typename T>
T* named(T* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

QDateEdit* datePicker(QWidget* parent, const char* name) {
    auto* picker = named(new QDateEdit(parent), name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    return picker;
}

}  // namespace

RptCommReport::RptCommReport(QWidget* parent) : QDialog(parent) {
    buildControls();
    const core::WorkingContext& c = core::ctx();
    DTPFrDt->setDate(c.dtYrStart);
    // Today is not fitted into the year here. With a year that ended in March and today in June,
    // the box opens on the June date; leaving it moves the date to the end of March.
    DTPToDt->setDate(core::FinToDate(core::Today()));
}

void RptCommReport::buildControls() {
    setObjectName(QStringLiteral("RptCommReport"));
    setWindowTitle(QStringLiteral("Commission Report"));
    setModal(true);
    DTPFrDt = datePicker(this, "DTPFrDt");
    DTPToDt = datePicker(this, "DTPToDt");
    Frame1 = named(new QGroupBox(QStringLiteral("Out Put"), this), "Frame1");
    optScreen = named(new QRadioButton(QStringLiteral("&Screen"), Frame1), "optScreen");
    optPrinter = named(new QRadioButton(QStringLiteral("&Printer"), Frame1), "optPrinter");
    optFile = named(new QRadioButton(QStringLiteral("&File"), Frame1), "optFile");
    optScreen->setChecked(true);
    // cmdOk_Click relies on one of the three being chosen: neither printer nor file means the
    // screen.
    auto* group = new QButtonGroup(this);
    for (QRadioButton* each : {optScreen, optPrinter, optFile}) group->addButton(each);
    txtFileName = named(new QLineEdit(Frame1), "txtFileName");
    cmdOk = named(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
    cmdClose = named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
    // A QDialog lets Enter press an auto-default button. Enter is to move through the boxes here,
    // so both buttons give that up.
    for (QPushButton* button : {cmdOk, cmdClose}) button->setAutoDefault(false);

    auto* dates = new QFormLayout;
    dates->addRow(QStringLiteral("From Date"), DTPFrDt);
    dates->addRow(QStringLiteral("To Date"), DTPToDt);
    auto* options = new QHBoxLayout;
    for (QRadioButton* each : {optScreen, optPrinter, optFile}) options->addWidget(each);
    auto* frame = new QVBoxLayout(Frame1);
    frame->addLayout(options);
    frame->addWidget(txtFileName);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dates);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
    platform::SetTwipsGeometry(this, 2000, 2000, 5400, 3600);

    // Without this the FocusOut of the two pickers does not reach eventFilter and their dates are
    // not fitted.
    for (QDateEdit* picker : {DTPFrDt, DTPToDt}) picker->installEventFilter(this);
    connect(cmdOk, &QPushButton::clicked, this, &RptCommReport::cmdOk_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    platform::InstallEnterAsTab(this);
}

// A date left outside the financial year is moved to its nearer end.
bool RptCommReport::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && (watched == DTPFrDt || watched == DTPToDt)) {
        auto* picker = static_cast<QDateEdit*>(watched);
        const core::WorkingContext& c = core::ctx();
        picker->setDate(core::FitFinDate(c.dtYrStart, c.dtYrEnd, picker->date()));
    }
    return QDialog::eventFilter(watched, event);
}

// The From date is held against the start of the year and the To date against its end. With From
// not after To, both lie within the year; a From date past the end fails one of the two To checks.
// Equal dates pass, for a report of one day.
bool RptCommReport::DatesAreRight() {
    const core::WorkingContext& c = core::ctx();
    // From is tested first, so when both are outside the message comes once and the focus goes to
    // From.
    QDateEdit* outside = DTPFrDt->date() < c.dtYrStart ? DTPFrDt
                         : DTPToDt->date() > c.dtYrEnd ? DTPToDt
                                                       : nullptr;
    if (outside) {
        MsgBox(QStringLiteral("Out of financial year."), platform::vbInformation,
               QStringLiteral("Validation Message"));
        outside->setFocus();
        return false;
    }
    if (DTPToDt->date() < DTPFrDt->date()) {
        MsgBox(QStringLiteral("To Date should not be smaller than from date"));
        return false;
    }
    return true;
}

void RptCommReport::cmdOk_Click() {
    if (!DatesAreRight()) return;
    rpt::ReportRun run = CommissionReportRun(DTPFrDt->date(), DTPToDt->date());
    run.windowTitle = windowTitle();
    if (optPrinter->isChecked()) {
        run.destination = rpt::Destination::Printer;
    } else if (optFile->isChecked()) {
        // The name matters for this output alone. Returning here leaves the dialog open with
        // nothing run.
        if (txtFileName->text().isEmpty()) {
            MsgBox(QStringLiteral("Please enter correct file name."), platform::vbInformation,
                   QStringLiteral("Validation message"));
            txtFileName->setFocus();
            return;
        }
        run.destination = rpt::Destination::File;
        run.printFileName = txtFileName->text();
    }
    // With the screen chosen the destination stays as CommissionReportRun set it.
    const rpt::ReportError error = platform::ui::RunReport(run);
    if (error.ok()) return;
    platform::ErrorBox(QStringLiteral("(Printing) ") + error.description + QLatin1Char(' ') +
                           QString::number(error.number) + QLatin1Char(' ') + error.source,
                       platform::vbInformation, QStringLiteral("Informative message"));
}

}  // namespace sales::trade
