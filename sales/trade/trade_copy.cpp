/*
 * Finds an earlier challan or bill by its typed number, reads it with its lines, and copies those
 * lines into a new trade document. FindChallan and FindBill turn text into an SpId, ReadSourceDoc
 * turns the SpId into a SourceDoc, and CopyLines writes that into the grid without reading the
 * source again. InvoiceOfChallan tells whether a challan has already been invoiced. Database
 * outcomes travel through the result pointer, apart from the returned value.
 */
#include "sales/trade/trade_copy.h"

#include <QSqlQuery>
#include <QVariant>

#include "core/formatting.h"
#include "core/query_helpers.h"
#include "core/rate_lookups.h"
#include "core/stock_engine.h"
#include "platform/jet_functions.h"
#include "platform/statement_cache.h"

namespace sales::trade {

namespace db = platform::db;

namespace {

// A failed query and an empty answer both give 0; the caller tells them apart by the result.
qint32 firstId(const QString& sql, const QVariantList& values, db::Result* result) {
    QVariantList row;
    const db::Result run = db::selectFirstRow(QLatin1String(db::cnYear), sql, values, &row);
    db::passOn(result, run);
    return run && !row.isEmpty() ? static_cast<qint32>(core::NumVal(row.first())) : 0;
}

QString amt(double value) {
    return core::FmtAmt(value, 0);
}

// A rate of 0 takes the default sales rate; one still 0 becomes 1.
QString rateText(const SourceLine& line, const CopyContext& c, double* rate) {
    *rate = line.rate;
    // A rate the source line carries is kept; the lookup is only for lines without one. The rate
    // also goes back through the pointer, as CopyLines needs the number for the amount.
    if (*rate != 0) return amt(*rate);
    *rate = core::GetDefaultRate(c.date, line.prdId, c.partyId, 2, 0, 0);
    if (*rate == 0) *rate = 1;
    return QString::number(*rate);
}

// The first two documents of the kind whose number, as the SQL writes it,
// is the text.
QList<qint32> documentsNumbered(qint16 newId, qint16 oldId, int docId, const QString& number,
                                const QString& text, db::Result* result) {
    QSqlQuery q;
    // The number is an SQL expression spliced into the statement, so it must be fixed text; what
    // the user typed is bound as a value, trimmed and upper-cased to match the expression. Two
    // rows are enough to tell a single match from an ambiguous one.
    const db::Result run = db::select(
        QLatin1String(db::cnYear),
        QStringLiteral("Select SpId from SP where NewId = ? And OldId = ? And DocId = ? And ") +
            number + QStringLiteral(" = ? order by SpId limit 2"),
        {newId, oldId, docId, db::FoldCase(text.trimmed())}, &q);
    db::passOn(result, run);
    QList<qint32> ids;
    while (run && q.next()) ids << q.value(0).toInt();
    return ids;
}

// The document of the kind whose prefix and number, written
// "prefix/number", are the text; else the one whose prefix and number run
// together, as `runTogether` writes them, are. A text two documents fit
// takes neither.
FoundDocument findDocument(qint16 newId, qint16 oldId, int docId, const QString& runTogether,
                           const QString& text, db::Result* result) {
    QList<qint32> ids = documentsNumbered(
        newId, oldId, docId, QStringLiteral("Ucase(trim(ifnull(DocPref, ''))) || '/' || DocNo"),
        text, result);
    // The joined form is tried only when the form with the slash finds nothing. "A/12" is found by
    // the first search and "A12" by the second, as is a bare "12" for a document without a prefix.
    if (ids.isEmpty()) ids = documentsNumbered(newId, oldId, docId, runTogether, text, result);
    FoundDocument found;
    // Joined forms can collide: prefix "A" with number 12 and prefix "A1" with number 2 both read
    // "A12". Then spId is not set and the caller is told through the flag.
    found.ambiguous = ids.size() > 1;
    if (ids.size() == 1) found.spId = ids.first();
    return found;
}

}  // namespace

FoundDocument FindChallan(qint16 newId, qint16 oldId, const QString& text, db::Result* result) {
    // A challan's prefix and number are joined, then trimmed.
    return findDocument(newId, oldId, 10,
                        QStringLiteral("Ucase(trim(ifnull(DocPref, '') || DocNo))"), text, result);
}

// The invoice being edited is passed as invoiceId and left out, so that it does not count as
// another invoice of its own challan. The lowest SpId is returned, or 0 when there is none.
qint32 InvoiceOfChallan(qint32 challanId, qint32 invoiceId, db::Result* result) {
    return firstId(QStringLiteral("Select SpId from SP where DocId = 7 And DCGRN = ? And SpId <> "
                                  "? order by SpId limit 1"),
                   {challanId, invoiceId}, result);
}

FoundDocument FindBill(qint16 newId, qint16 oldId, const QString& text, db::Result* result) {
    // A bill's prefix is trimmed, then joined to its number: the trade
    // save keeps the prefix as typed, so a bill of prefix "A " and number
    // 12 is "A12".
    return findDocument(newId, oldId, 7,
                        QStringLiteral("Ucase(trim(ifnull(DocPref, ''))) || DocNo"), text, result);
}

SourceDoc ReadSourceDoc(qint32 spId, db::Result* result) {
    SourceDoc source;
    QSqlQuery q;
    db::Result run =
        db::select(db::cnYear, QStringLiteral("Select * from SP where SPId = ?"), {spId}, &q);
    db::passOn(result, run);
    if (!run || !q.next()) return source;
    // The record is copied out here because the same query object is used next for the lines.
    source.sp = q.record();
    run = db::select(db::cnYear,
                     QStringLiteral("Select SrNo, PrdId, UnitId, Qty, Rate, Disc1Rate, Disc1Val "
                                    "from SPDet where SPId = ? order by SrNo"),
                     {spId}, &q);
    db::passOn(result, run);
    if (!run) return source;
    while (q.next()) {
        SourceLine line;
        line.srNo = q.value(0).toString();
        line.prdId = q.value(1).toInt();
        line.unitId = q.value(2).toInt();
        line.qty = q.value(3).toDouble();
        line.rate = q.value(4).toDouble();
        line.discRate = q.value(5).toDouble();
        line.discVal = q.value(6).toDouble();
        source.lines.append(line);
    }
    // Product and unit names come from the masters connection, so they are looked up line by line
    // once all lines have been read.
    for (SourceLine& line : source.lines) {
        QVariantList prd;
        db::selectFirstRow(QLatin1String(db::cnMst),
                           QStringLiteral("Select PrdCode, PrdName, PrdUnit1Id from PrdMst where "
                                          "PrdId = ?"),
                           {line.prdId}, &prd);
        if (prd.size() == 3) {
            line.prdCode = prd[0].toString();
            line.prdName = prd[1].toString();
            // A line saved without a unit takes the product's first unit. This has to come before
            // the unit query below, which looks up the name by this id.
            if (line.unitId == 0) line.unitId = prd[2].toInt();
        }
        QVariantList unit;
        db::selectFirstRow(QLatin1String(db::cnMst),
                           QStringLiteral("Select UnitSName from UnitMst where UnitId = ?"),
                           {line.unitId}, &unit);
        line.unitName = unit.isEmpty() ? QString() : unit.first().toString();
    }
    // A document without lines counts as not found, even though its header has been read into sp.
    source.found = !source.lines.isEmpty();
    return source;
}

void CopyLines(TradeDocument& doc, const SourceDoc& source, const CopyContext& c) {
    // Only a return is copied from a bill with its discounts; for other kinds the discount cells
    // are not written and the total is the plain amount.
    const bool bill = doc.kind() == TradeKind::Return;
    doc.lines.clear();
    for (const SourceLine& line : source.lines) {
        doc.appendRow();
        // The row just added is the last one, so the row count is its index.
        const int row = doc.rowCount();
        doc.setCellAt(row, 0, line.srNo);
        doc.setCell(row, fCode, line.prdCode);
        doc.setCell(row, fName, line.prdName);
        doc.setCell(row, fUnitId, QString::number(line.unitId));
        doc.setCell(row, fUnit, line.unitName);
        // The stock is worked out afresh for the date of the copy, not taken from the source
        // document.
        doc.setCell(row, fStock,
                    amt(core::GetPrdStk(c.date, c.date, line.prdId, QLatin1String(db::cnYear),
                                        QStringLiteral("CL"), c.newId, c.oldId)));
        doc.setCell(row, fQty, amt(line.qty));
        double rate = 0;
        doc.setCell(row, fRate, rateText(line, c, &rate));
        // Uses the rate after its fallbacks: a quantity of 5 with no rate anywhere is priced at 1
        // and gives 5.
        const double amount = rate * line.qty;
        doc.setCell(row, fAmount, amt(amount));
        if (bill) {
            doc.setCell(row, fDiscRate, amt(line.discRate));
            doc.setCell(row, fDiscVal, amt(line.discVal));
        }
        // The discount value is that of the whole line, not of one unit: 2 pieces at 100 with a
        // discount of 10 give an amount of 200 and a total of 190 on a return, but 200 on other
        // kinds.
        doc.setCell(row, fTotal, amt(bill ? doc.num(row, fAmount) - line.discVal : amount));
        doc.setCell(row, fPrdId, QString::number(line.prdId));
    }
    doc.appendRow();  // the entry row, its serial its row number
}

}  // namespace sales::trade
