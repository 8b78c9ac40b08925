/*
 * Sets up the shared book screen for cash accounts and adds the choice between daily and monthly
 * balances. That choice is not stored: Period() reads the buttons each time, and its answer goes
 * to the list window, to both page printers and into the title. A new output has to pass Period()
 * on in the same way, or its balances and its title could disagree.
 */
#include "accounts/ledgers/rptLedgerCash.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QGroupBox>
#include <QRadioButton>

#include "accounts/ledgers/book_print.h"
#include "accounts/ledgers/frmLedgerCash.h"
#include "platform/ui/named.h"

namespace accounts::ledgers {

using platform::Named;

rptLedgerCash::rptLedgerCash(QWidget* parent)
    : BookScreen(QStringLiteral("rptLedgerCash"), QStringLiteral("Cash Ledger"),
                 QStringLiteral("CASH"), BuildCashLedger, 4755, parent) {
    frBal = Named(new QGroupBox(QStringLiteral("Balances"), this), "frBal");
    auto* balances = new QHBoxLayout(frBal);
    optBal[0] = Named(new QRadioButton(QStringLiteral("&Daily"), frBal), "optBal(0)");
    optBal[1] = Named(new QRadioButton(QStringLiteral("&Monthly"), frBal), "optBal(1)");
    // Both buttons have frBal as parent, which makes them exclude each other.
    for (QRadioButton* option : optBal) balances->addWidget(option);
    // With neither chosen every dated row would open a period of its own.
    optBal[0]->setChecked(true);
    fieldsLayout()->addWidget(frBal);
}

// Only the Daily button is asked; whenever it is not checked the answer is Monthly.
CashPeriod rptLedgerCash::Period() const {
    return optBal[0]->isChecked() ? CashPeriod::Daily : CashPeriod::Monthly;
}

QString rptLedgerCash::title() const {
    return Period() == CashPeriod::Daily ? QStringLiteral("Daily Cash Ledger of ")
                                         : QStringLiteral("Monthly Cash Ledger of ");
}

void rptLedgerCash::ShowOnScreen() {
    CashBookSource source;
    source.runId = lngActLedgId();
    source.fromDate = DTPFrDt->date();
    source.toDate = DTPToDt->date();
    source.actId = ChosenActId();
    source.period = Period();
    frmLedgerCash::ShowFor(source);
}

// Title and period are both taken afresh for each page, from the same buttons.
void rptLedgerCash::WriteTextPage(platform::TextPrintFile& file, int page, int pageCount) {
    const QVector<LedgerRow> rows = RunPageRows(page);
    PrintCashText(file, {heading(title()), rows, page, pageCount}, Period(), printTotals());
}

void rptLedgerCash::DrawWindowPage(platform::WindowPrinter& printer, int page, int pageCount) {
    const QVector<LedgerRow> rows = RunPageRows(page);
    PrintCashWin(printer, {heading(title()), rows, page, pageCount}, Period(), printTotals());
}

}  // namespace accounts::ledgers
