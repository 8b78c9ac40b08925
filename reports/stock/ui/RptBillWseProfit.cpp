/*
 * Takes a period, a detail or short form and a destination from the user and runs the bill profit
 * report with them. The controls are built before the constructor sets the default dates and form,
 * since those calls need the widgets. On Ok the dates are checked first and the file name second,
 * then the choices are gathered into one BillProfitReport, from which the run is made. The window
 * stays open afterwards and reads its controls afresh at the next click.
 */
#include "reports/stock/ui/RptBillWseProfit.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/named.h"
#include "platform/ui/report_output.h"
#include "platform/ui/twips.h"
#include "reports/stock/bill_wise_profit.h"
#include "reports/stock/ui/step_box.h"

namespace reports::stock {

using platform::Named;

RptBillWseProfit::RptBillWseProfit(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RptBillWseProfit"));
    setWindowTitle(QStringLiteral("Bill Wise Profit Report"));
    buildControls();
    DTPFrDt->setDate(core::ctx().dtYrStart);
    DTPToDt->setDate(core::FinToDate(core::Today()));
    OptDetail->setChecked(true);
}

void RptBillWseProfit::buildControls() {
    platform::SetTwipsGeometry(this, 2500, 2500, 4920, 4290);
    auto* layout = new QVBoxLayout(this);
    auto* dates = new QFormLayout;
    DTPFrDt = Named(new QDateEdit(this), "DTPFrDt");
    DTPToDt = Named(new QDateEdit(this), "DTPToDt");
    for (QDateEdit* picker : {DTPFrDt, DTPToDt})
        picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dates->addRow(QStringLiteral("Date From"), DTPFrDt);
    dates->addRow(QStringLiteral("To Date"), DTPToDt);
    layout->addLayout(dates);
    auto* kind = OptionFrame(this, QStringLiteral("Report Option"), "Frame2");
    OptDetail = AddOption(kind, QStringLiteral("&Detail"), QStringLiteral("OptDetail"));
    OptShort = AddOption(kind, QStringLiteral("S&hort"), QStringLiteral("OptShort"));
    layout->addWidget(kind);
    destination = AddFileDestination(
        this, "frOPut", QStringLiteral("OutPut"),
        {QStringLiteral("&Screen"), QStringLiteral("&Printer"), QStringLiteral("&File")},
        "TxtFilename", true);
    lblFilename = Named(new QLabel(QStringLiteral("File Name"), this), "lblFilename");
    // Hidden by hand at the start, because toggled is raised only when the File option changes.
    // From then on the label follows that option. Adding it to the frame's layout also makes the
    // frame its parent.
    lblFilename->setVisible(false);
    destination.options.frame->layout()->addWidget(lblFilename);
    connect(destination.options.file, &QRadioButton::toggled, lblFilename, &QWidget::setVisible);
    layout->addWidget(destination.options.frame);
    auto* buttons = new QHBoxLayout;
    cmdOk = Named(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
    cmdClose = Named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    platform::InstallEnterAsTab(this);
    connect(cmdOk, &QPushButton::clicked, this, &RptBillWseProfit::cmdOk_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

void RptBillWseProfit::cmdOk_Click() {
    // Equal dates pass and give a report of one day. A refusal leaves the entered dates in place
    // for correction.
    if (DTPFrDt->date() > DTPToDt->date()) {
        platform::MsgBox(QStringLiteral("Invalid Dates Entered.\nPlease Reenter the Dates."),
                         platform::vbInformation, QStringLiteral("Invalid Dates"));
        return;
    }
    if (!HasFileName(destination)) return;
    // The values are matched to the fields by position. The two dates have the same type, so
    // swapping them would compile and turn the period round without notice.
    BillProfitReport report{DTPFrDt->date(), DTPToDt->date(), OptDetail->isChecked(),
                            ChosenDestination(destination.options),
                            destination.fileName->text().trimmed()};
    const platform::reports::ReportError error =
        platform::ui::RunReport(BillProfitReportRun(report));
    if (!error.ok()) {
        ShowStepError(QStringLiteral("Printing "), error.number, error.description);
        return;
    }
    // Reached only when the run reported no error, and only a file gets a confirmation. The path
    // shown is worked out from the same trimmed name that the run was given.
    if (report.destination == platform::reports::Destination::File)
        platform::MsgBox(
            QStringLiteral("Report Transferd in ") + BillProfitFilePath(report.fileName) +
                QStringLiteral(" File Successfully."),
            platform::vbInformation, QStringLiteral("Stock Transfer In Report ( To File )"));
}

}  // namespace reports::stock
