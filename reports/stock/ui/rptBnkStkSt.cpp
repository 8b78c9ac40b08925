/*
 * Turns the choices of one window into one stored statement and shows it. A click on cmdOk checks
 * the dates and the source, Options() adds the percentage and the ticked sub groups to what the
 * base window collects, RunBankStkSt() writes the rows, and output() hands them to a template.
 * runId_ ties the steps together: the run sets it, output() reads it and the destructor deletes
 * its rows.
 */
#include "reports/stock/ui/rptBnkStkSt.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "core/ui/form_helpers.h"
#include "platform/files.h"
#include "platform/ui/named.h"
#include "platform/vb_format.h"
#include "reports/stock/stock_movement_output.h"
#include "reports/stock/ui/ProductTreePanel.h"
#include "reports/stock/ui/period_pickers.h"

namespace reports::stock {

namespace {

// The percentage box takes "+", ",", "-", ".", "/" and the digits (codes 43
// to 57), Enter and Backspace.
bool RefusedInRate(const QKeyEvent* key) {
    // Enter, Backspace and keys without text, such as the arrows, leave here, so at(0) below never
    // meets an empty string.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
        key->key() == Qt::Key_Backspace || key->text().isEmpty())
        return false;
    // "5" is 53 and passes; "%" is 37 and "a" is 97, so both are refused.
    const ushort code = key->text().at(0).unicode();
    return code < 43 || code > 57;
}

}  // namespace

rptBnkStkSt::rptBnkStkSt(QWidget* parent)
    : ChosenMovementWindow({"rptBnkStkSt", QStringLiteral("Bank Stock Statement"), 1100, 100, 10125,
                            6825, false, QStringLiteral("&Printer")},
                           parent) {
    txtRate = platform::Named(new QLineEdit(this), "txtRate");
    // toggled fires only on a change, so the starting state has to be set by hand.
    txtRate->setEnabled(false);
    txtRate->installEventFilter(this);
    grid->addWidget(txtRate, 2, 2);
    connect(chRate, &QCheckBox::toggled, txtRate, &QWidget::setEnabled);
    connect(cmdOk, &QPushButton::clicked, this, &rptBnkStkSt::cmdOk_Click);
}

rptBnkStkSt::~rptBnkStkSt() {
    DeleteStkMntRun(runId_);
}

BankStkStOptions rptBnkStkSt::Options() const {
    BankStkStOptions o;
    o.movement = MovementOptions();
    o.movement.purchaseKinds = kPurchaseKinds;
    // Read whatever the state of chRate: unticking it disables the box but keeps its text.
    o.movement.ratePercent = platform::vb::Val(txtRate->text());
    o.subGroupIds = panel->TickedSubGroupIds();
    return o;
}

bool rptBnkStkSt::datesAreValid() {
    return !OutOfYear(dtpStartDate) && !OutOfYear(dtpEndDate) && StartNotAfterEnd();
}

void rptBnkStkSt::cmdOk_Click() {
    if (!datesAreValid() || !panel->ValidateSource()) return;
    Picture1->setText(QStringLiteral("Generating Report. Please Wait ..."));
    cmdOk->setEnabled(false);
    PrgBar->setVisible(true);
    platform::db::Result result;
    runId_ = RunBankStkSt(Options(), &result);
    if (!result) {
        // Nothing of the statement was written.
        ShowBuildError(result);
        return;
    }
    output();
}

void rptBnkStkSt::output() {
    platform::reports::ReportRun run =
        StkMntReportRun(PrintRun(runId_, {false, chRate->isChecked(), false, false}));
    // Set after StkMntReportRun(), so that this window's template and title replace whatever it
    // filled in.
    run.templatePath =
        platform::files::inProgramFolder(chRate->isChecked() ? QStringLiteral("rptBnkStVal.rpt")
                                                             : QStringLiteral("rptBnkStkSt.rpt"));
    run.windowTitle = windowTitle();
    if (OptDest[1]->isChecked()) run.destination = platform::reports::Destination::Printer;
    RunTemplate(run);
}

bool rptBnkStkSt::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtRate) {
        if (event->type() == QEvent::FocusIn) core::SelAllText(txtRate);
        // Returning true drops the key before the box sees it; all other events still reach the
        // base window's filter.
        if (event->type() == QEvent::KeyPress && RefusedInRate(static_cast<QKeyEvent*>(event)))
            return true;
    }
    return ChosenMovementWindow::eventFilter(watched, event);
}

}  // namespace reports::stock
