#pragma once
// The lines of the stock ledger list window, from a run of StkLdgr read back
// by main group, sub group, product name and row number: each main group,
// sub group and product opened by a header line, the ledger rows, and the
// receipt and issue totals of the product, the sub group and the main group.
// There is no grand total.
//
// A sub group ends where the next row's main group or sub group differs
// (trimmed, without regard to case), so that a sub group of the same name in
// the next main group gets its own header and total; the end of the run
// closes every open group, whatever its name.

#include <QDate>
#include <QSqlQuery>
#include <QStringList>
#include <vector>

#include "platform/db.h"
#include "reports/stock/stock_ledger.h"

namespace reports::stock {

// The run a list window shows, as its report window hands it over.
struct StkLdgSource {
    qint32 runId = 0;
    QDate startDate, endDate;
};

enum class LedgerLineKind {
    Blank,
    MainHeader,
    SubHeader,
    ProductHeader,
    Row,
    ProductTotal,
    SubTotal,
    MainTotal
};

struct LedgerLine {
    LedgerLineKind kind = LedgerLineKind::Row;
    QStringList cells;
};

enum LedgerColumn {
    LdgDate,
    LdgDocNo,
    LdgType,
    LdgParticulars,
    LdgRecQty,
    LdgRecRate,
    LdgIsuQty,
    LdgIsuRate,
    LdgBalQty,
    LdgTrnId,
    LdgDocId,
    LdgMdlId,
    LdgColumnCount
};

// " Stock Ledger  From : 01/04/2024 To : 30/06/2024  "
QString StkLdgHeading(const StkLdgSource& source);

// The rows of a run in list order.
platform::db::Result ReadStkLdgRun(qint32 runId, std::vector<StkLdgRow>* rows);

// The columns of a ledger row, in the order ReadLedgerRow reads them from
// the first columns of a query.
extern const QString kLedgerColumns;
void ReadLedgerRow(const QSqlQuery& query, StkLdgRow* row);

// The list's lines. A row of no stock direction shows blank quantities and
// balance and adds nothing to the totals.
std::vector<LedgerLine> StkLdgLines(const std::vector<StkLdgRow>& rows);

}  // namespace reports::stock
