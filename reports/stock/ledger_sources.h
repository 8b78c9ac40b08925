#pragma once
// What the stock ledgers read of the year, each for all products of a run at
// once: the stock lines of a period (of every party, or of one), the first
// opening-stock row of each product of the company and year, party names and
// the stock direction of each document kind. The ledgers turn them into rows.

#include <QDate>
#include <QHash>
#include <QString>
#include <vector>

#include "core/stock_figures.h"
#include "platform/db.h"
#include "reports/stock/product_selection.h"
#include "reports/stock/stock_ledger.h"

namespace reports::stock {

// A stock line of the period as the documents hold it.
struct StockLine {
    QDate date;
    QString docNo;
    qint32 partyId = 0, docId = 0, unitId = 0, sf1Id = 0;
    double qty = 0, rate = 0;
};

// The lines of the period, both dates included, of the products of the set
// (of one party when partyId is above 0), stock carried from the last year
// left out; per product by date and document. The ids of the lines' parties
// go into *partyIds as keys.
struct LineFilter {
    QDate startDate, endDate;
    qint32 partyId = 0;
};
platform::db::Result ReadStockLines(const LineFilter& filter, const core::ProductSet& set,
                                    QHash<qint32, std::vector<StockLine>>* lines,
                                    QHash<qint32, QString>* partyIds);

// What the opening row takes from the product's first opening-stock row of
// the company and year.
struct OpeningRow {
    double rate = 0;
    qint32 docId = 0, unitId = 0;
};
platform::db::Result ReadOpeningRows(const core::ProductSet& set,
                                     QHash<qint32, OpeningRow>* openingRows);

// Fills in the names of the accounts whose ids are the keys.
platform::db::Result ReadPartyNames(QHash<qint32, QString>* names);

// Every document kind's stock direction, trimmed and in upper case.
platform::db::Result ReadDirections(QHash<qint32, QString>* directions);

// What a ledger of the period reads for its products: the opening
// quantities at the start date, the opening-stock rows, the period's lines
// with their parties' names and every kind's stock direction.
struct MovementSources {
    QHash<qint32, core::StockParts> opening;
    QHash<qint32, OpeningRow> openingRows;
    QHash<qint32, std::vector<StockLine>> lines;
    QHash<qint32, QString> partyNames;
    QHash<qint32, QString> directions;
};
platform::db::Result ReadMovementSources(const QDate& startDate, const QDate& endDate,
                                         const core::ProductSet& set, MovementSources* s);

// What the particulars column shows for a line: the kind for the stock
// adjustments, else the party.
QString Particulars(const QString& docType, const QString& partyName);

// A row of the product, its names, groups, unit and opening quantity
// filled.
StkLdgRow LedgerProductRow(const RunProduct& product, double opQty);

// The opening row of a product: its date, "OPST", the quantity as opening
// and balance, receipts and issues 0, TrnId -1 and the opening-stock row's
// rate, DocId and unit.
void MakeOpeningRow(const QDate& date, double opQty, const OpeningRow& op, StkLdgRow* row);

// The line's figures on its row: document, kind, rate and ids; by the kind's
// direction "IN" a receipt, "OUT" an issue, each moving *balance into the
// row's balance; any other direction leaves the quantities and balance Null.
void MakeLineRow(const StockLine& line, const QString& direction, double* balance, StkLdgRow* row);

}  // namespace reports::stock
