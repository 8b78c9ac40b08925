#pragma once
// The rows a trade document's save writes beside its posting: the header
// columns of each kind (SP), the stock header (SF1), the lines (SPDet) with
// their stock lines (SF2), and a quotation's terms (SPTerm). Every value is
// bound; the calls run inside the save's year transaction and return their
// failure.

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>

#include "platform/db.h"
#include "sales/trade/trade_save.h"

namespace sales::trade {

inline constexpr qint32 kTradeCashAccount = 1, kTradeCashGroup = 2;

// The number of rows of the grid that are lines: all but the empty entry
// row at the bottom (a last row that holds a product is a line too).
int TradeLineCount(const TradeDocument& doc);

// The columns of one year-file row set by name, every value bound.
using RowColumns = QList<QPair<QString, QVariant>>;
platform::db::Result UpdateRow(const QString& table, const QString& key, qint64 id,
                               const RowColumns& columns);

// The header row a save writes into: a new one under the next key with the
// typed prefix and number (the next free number of the series when another
// document took it meanwhile), or the edited one, which keeps its prefix and
// number and must still be there; when it is gone, deletedElsewhere and the
// error "Can't save. Somebody else has deleted this record.".
struct HeaderRow {
    qint32 spId = 0;
    QString docPref;
    qint64 docNo = 0;
    bool deletedElsewhere = false;
};
platform::db::Result OpenHeaderRow(qint16 docId, const TradeHeader& typed, bool newDoc, qint32 spId,
                                   HeaderRow* row);

// The header columns of the request's kind on the SP row.
platform::db::Result WriteTradeHeader(const TradeSaveRequest& request, qint32 spId);

// The stock header of *sf1Id, added under the next key (with the document's
// prefix and number) when it is missing.
struct StockHeader {
    qint16 docId = 0;
    QString docPref;
    qint64 docNo = 0;
    QDate docDate;
    qint32 partyId = 0;
    bool writesStatus = false;  // SttsId is written (the invoice)
};
platform::db::Result WriteStockHeader(const StockHeader& header, qint32* sf1Id);

// The stock header and its lines removed (a document that no longer moves
// stock); *sf1Id becomes 0.
platform::db::Result DeleteStock(qint32* sf1Id);

// What a line writes beyond a trade document's columns: a retail bill keeps
// its retail code and MRP (and its return the line tax), and a further row
// may follow each line (its batch entry), given the line's SPDetId.
struct LineWriting {
    bool retail = false;
    std::function<platform::db::Result(int row, qint64 spDetId)> afterLine;
};

// Each line as an SPDet row of the document and, when sf1Id is above 0, an
// SF2 row of that stock header.
platform::db::Result WriteTradeLines(const TradeDocument& doc, qint32 spId, qint32 sf1Id,
                                     const LineWriting& how = {});

// The quotation's terms, after those of an earlier save are removed.
platform::db::Result WriteQuotationTerms(qint32 spId, const QList<TradeTerm>& terms);

}  // namespace sales::trade
