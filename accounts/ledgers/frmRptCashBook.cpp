/*
 * Offers a period and a destination for the cash book's report template. The constructor builds
 * the controls and connects Ok, whose handler packs the choices into a ReportRun through
 * CashBookTemplateRun and passes it to RunReport. Nothing is stored between runs: each press of Ok
 * reads the controls afresh.
 */
#include "accounts/ledgers/frmRptCashBook.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "accounts/ledgers/cash_book_template.h"
#include "core/clock.h"
#include "platform/msgbox.h"
#include "platform/ui/named.h"
#include "platform/ui/report_output.h"

namespace accounts::ledgers {

using platform::Named;

frmRptCashBook::frmRptCashBook(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmRptCashBook"));
    setWindowTitle(QStringLiteral("Cash Book"));
    // Closing the window deletes it, so it must be created with new, and pointers to it or its
    // controls are invalid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* dates = new QHBoxLayout;
    dtpFrDt = Named(new QDateEdit(core::Today(), this), "dtpFrDt");
    dtpToDt = Named(new QDateEdit(core::Today(), this), "dtpToDt");
    dates->addWidget(new QLabel(QStringLiteral("From Date"), this));
    dates->addWidget(dtpFrDt);
    dates->addWidget(new QLabel(QStringLiteral("To Date"), this));
    dates->addWidget(dtpToDt);
    layout->addLayout(dates);

    auto* destination = new QGroupBox(QStringLiteral("Destination"), this);
    auto* options = new QHBoxLayout(destination);
    // Both buttons have the group box as parent, which is what makes Qt treat them as exclusive.
    // Neither is checked at the start.
    optScreen = Named(new QRadioButton(QStringLiteral("Screen"), destination), "optScreen");
    optPrint = Named(new QRadioButton(QStringLiteral("Printer"), destination), "optPrint");
    options->addWidget(optScreen);
    options->addWidget(optPrint);
    layout->addWidget(destination);

    auto* buttons = new QHBoxLayout;
    cmdOk = Named(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
    cmdClose = Named(new QPushButton(QStringLiteral("C&lose"), this), "cmdClose");
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    connect(cmdOk, &QPushButton::clicked, this, &frmRptCashBook::cmdOk_Click);
}

// Without a chosen destination the report goes to its window.
void frmRptCashBook::cmdOk_Click() {
    // Only optPrint is consulted; optScreen has no effect beyond unchecking it.
    const auto destination = optPrint->isChecked() ? platform::reports::Destination::Printer
                                                   : platform::reports::Destination::Window;
    const platform::reports::ReportError error =
        platform::ui::RunReport(CashBookTemplateRun(dtpFrDt->date(), dtpToDt->date(), destination));
    // A failed run is reported as description, number and source in one message. The form stays
    // open either way, so the user can change the choices and press Ok again.
    if (!error.ok())
        platform::MsgBox(error.description + QLatin1Char(' ') + QString::number(error.number) +
                             QLatin1Char(' ') + error.source,
                         platform::vbExclamation, QStringLiteral("Informative message"));
}

}  // namespace accounts::ledgers
