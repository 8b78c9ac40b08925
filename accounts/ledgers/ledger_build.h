#pragma once
// The ledger of one account over a period, written into the work table
// ActLedg under a new run id: the opening row, then every posting that
// touches the account in date order with the running balance. A posting of
// several query rows (a voucher whose header account is the ledger's account)
// is a head row with the voucher amount and one row per line with its share.
#include <QDate>
#include <QString>
#include <functional>

#include "accounts/ledgers/ledger_pages.h"
#include "core/report_runs.h"
#include "platform/db.h"

namespace accounts::ledgers {

// What a run is: the account ledger, the group-wise ledger, or the cash or
// the bank book. The books keep no voucher groups; the cash book's opening
// row carries the opening balance in BalAmt too, since its readers carry the
// balance from period to period starting there. The group-wise ledger goes
// to a table of its own (ActLedgGrp), has no opening row, and gives the lines
// of a voucher their own amounts and interest, its head neither.
enum class LedgerKind { Account, GroupWise, CashBook, BankBook };

struct LedgerRequest {
    LedgerKind kind = LedgerKind::Account;
    qint32 actId = 0;
    QDate fromDate;
    QDate toDate;
    bool withInterest = false;
    double interestRate = 0;  // per cent per year
    qint32 filterActId = 0;   // the contra account to keep, 0 for all
    qint16 newId = 0;
    qint16 oldId = 0;
    // Gives every row the page of the text print it falls on; without it
    // every row is on page 1.
    LedgerPageCounter* pages = nullptr;
};

// The connections the build reads and writes.
struct LedgerConnections {
    QString year = QLatin1String(platform::db::cnYear);
    QString masters = QLatin1String(platform::db::cnMst);
    QString work = QLatin1String(platform::db::cnWork);
};

// Told how many days of the period are read and written out of how many:
// the postings come in date order, so the bar moves through the period
// while it is read.
using LedgerProgress = std::function<void(int done, int total)>;

// What a build keeps from one run to the next: the vouchers of several lines
// counted since the screen opened (DocGroup), which tells their rows apart.
struct LedgerBuilder {
    int voucherCounter = 0;
    LedgerConnections cn;
    // The balances of the last run: before its first row and after its last.
    double openingBalance = 0;
    double closingBalance = 0;

    // Replaces the run oldRunId by the ledger of the request, in one
    // transaction of the work connection; gives the new run id, or 0 after a
    // failure (which goes to *result and leaves the old run as it was).
    qint32 build(const LedgerRequest& request, qint32 oldRunId, const LedgerProgress& progress = {},
                 platform::db::Result* result = nullptr);
};

// The cash and the bank book of the request's account and period as a new
// run of their own (earlier runs stay); the run id, or 0 after a failure.
qint32 BuildCashLedger(LedgerRequest request, const LedgerConnections& cn = {},
                       const LedgerProgress& progress = {}, platform::db::Result* result = nullptr);
qint32 BuildBankLedger(LedgerRequest request, const LedgerConnections& cn = {},
                       const LedgerProgress& progress = {}, platform::db::Result* result = nullptr);

// The interest of a row: rate x amount / 100 / 365 x the days from its date
// to the to-date, positive for a debit and negative for a credit.
double RowInterest(double rate, double amount, bool debit, const QDate& date, const QDate& toDate);

}  // namespace accounts::ledgers
