#pragma once
// The lines of the party-wise stock ledger list window: each product of the
// run opened by its name (with its unit under the receipts), its ledger rows,
// and its receipt and issue totals, products set apart by a blank line, and
// a grand total at the end. The opening row's receipt figure is its opening
// quantity: shown when above 0, added to the totals whatever its sign.

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "reports/stock/stock_ledger.h"

namespace reports::stock {

// The run a party list window shows, as its report window hands it over.
struct PartyLdgSource {
    qint32 runId = 0;
    QDate startDate, endDate;
    QString partyName;
};

enum class PartyLineKind { Blank, ProductHeader, Row, ProductTotal, GrandTotal };

struct PartyLedgerLine {
    PartyLineKind kind = PartyLineKind::Row;
    QStringList cells;
};

enum PartyLedgerColumn {
    PlgProduct,
    PlgDate,
    PlgDocNo,
    PlgType,
    PlgRecdQty,
    PlgIsudQty,
    PlgBalQty,
    PlgTrnId,
    PlgDocId,
    PlgMdlId,
    PlgColumnCount
};

// " Partywise Stock Ledger  From : 01-May-2024 To : 30-Jun-2024  "
QString PartyLdgHeading(const PartyLdgSource& source);

std::vector<PartyLedgerLine> PartyLdgLines(const std::vector<StkLdgRow>& rows);

}  // namespace reports::stock
