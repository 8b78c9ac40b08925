/*
 * Sets up the shared book screen for bank accounts, giving it the account type "BANK" and
 * BuildBankLedger as its build function. What remains here is the output: the run goes to the same
 * list window as the plain ledger, text pages use the plain ledger's writer, and window pages have
 * a printer of their own.
 */
#include "accounts/ledgers/rptLedgerBank.h"

#include <QDateEdit>

#include "accounts/ledgers/book_print.h"
#include "accounts/ledgers/frmLedger.h"
#include "core/context.h"

namespace accounts::ledgers {

namespace {

// Shared by both print modes, so their headings cannot drift apart.
const QString kBankTitle = QStringLiteral("Bank Ledger of ");

}  // namespace

rptLedgerBank::rptLedgerBank(QWidget* parent)
    : BookScreen(QStringLiteral("rptLedgerBank"), QStringLiteral("Bank Ledger"),
                 QStringLiteral("BANK"), BuildBankLedger, 4275, parent) {}

// The ledger list window tells the bank book by the report code 2.
void rptLedgerBank::ShowOnScreen() {
    core::ctx().intDocId = 2;
    frmLedger::ShowFor({lngActLedgId(), DTPFrDt->date(), DTPToDt->date(), ChosenActId()});
}

void rptLedgerBank::WriteTextPage(platform::TextPrintFile& file, int page, int pageCount) {
    WriteLedgerTextPage(file, heading(kBankTitle), RunPageRows(page), page, pageCount,
                        printTotals());
}

void rptLedgerBank::DrawWindowPage(platform::WindowPrinter& printer, int page, int pageCount) {
    const QVector<LedgerRow> rows = RunPageRows(page);
    PrintBankWin(printer, {heading(kBankTitle), rows, page, pageCount}, printTotals());
}

}  // namespace accounts::ledgers
