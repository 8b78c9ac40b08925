/*
 * Builds the lines of a physical stock taking from the product list, the counts stored for a date
 * and the book stock. LoadGrpPrd picks the products from the masters; ShowPhysStk then reads
 * counts and stocks into maps by product id and joins them in memory, one line per product. The
 * same product list later limits the label query, so it should be the one last shown.
 * ReadPhysDates stands apart and lists the days that have rows. A failed read is returned to the
 * caller at once.
 */
#include "stock/adjustments/phys_stock_show.h"
#include "core/clock.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

#include "core/context.h"
#include "core/month_cells.h"
#include "core/query_helpers.h"
#include "core/stock_engine.h"
#include "platform/vb_format.h"
#include "stock/opening/opening_show.h"

namespace stock::adjustments {

namespace db = platform::db;
namespace vb = platform::vb;

namespace {

// A count stored for the date.
struct StoredCount {
    // Kept as a variant so that a stored null can be told from a stored 0.
    QVariant qty;
    QString code;
    qint64 unitId = 0;
    double rate = 0, mrp = 0, saleRate = 0;
    QString expiry;
};

// Adds to the map without clearing it, so the caller passes an empty one.
db::Result ReadStoredCounts(qint16 newId, qint16 oldId, const QDate& date,
                            QHash<qint32, StoredCount>* counts) {
    QSqlQuery query;
    const db::Result read = db::select(
        db::cnYear,
        QStringLiteral("Select PrdId, Qty, PrdExt1, UnitId, Rate, MRPRate, SalRate, ExpDate from "
                       "PhysStk where NewId = ? and OldId = ? and DocId = 198 and DocDate >= ? "
                       "and DocDate < ? order by PhysStkId"),
        {newId, oldId, vb::StoredDate(date), vb::StoredDate(date.addDays(1))}, &query);
    if (!read) return read;
    while (query.next()) {
        const auto prdId = static_cast<qint32>(core::NumVal(query.value(0)));
        // The row with the lowest key wins, as in the saver's own reading, so the count shown
        // comes from the row a save will update.
        if (counts->contains(prdId)) continue;
        StoredCount c;
        c.qty = query.value(1);
        // Cut before trimming, because the code is stored padded to 20 characters and other text
        // may follow it.
        c.code = core::TextVal(query.value(2)).left(20).trimmed();
        c.unitId = static_cast<qint64>(core::NumVal(query.value(3)));
        c.rate = core::NumVal(query.value(4));
        c.mrp = core::NumVal(query.value(5));
        c.saleRate = core::NumVal(query.value(6));
        c.expiry = core::MonthOfStored(core::TextVal(query.value(7)));
        counts->insert(prdId, c);
    }
    return read;
}

QHash<qint64, QString> UnitNames() {
    QHash<qint64, QString> names;
    for (const opening::NamedId& u : opening::ListUnits()) names.insert(u.id, u.text);
    return names;
}

// A null quantity leaves the cell blank instead of showing a figure.
QString StoredQty(const QVariant& qty) {
    return qty.isNull() ? QString() : PhysPlain(core::NumVal(qty));
}

// A null stored pointer means the product has no count on the date.
PhysStkLine LineOf(int row, const PhysProduct& product, double stock, const StoredCount* stored,
                   const QHash<qint64, QString>& unitNames) {
    PhysStkLine line;
    line.cells[psSr] = QString::number(row);
    line.cells[psName] = product.name;
    line.cells[psStock] = PhysAmt(stock);
    line.cells[psPrdId] = QString::number(product.prdId);
    // Quantity, code, unit, MRP and sale rate stay blank here. Rate and amount start at 0, and the
    // expiry at the current month.
    if (!stored) {
        line.cells[psRate] = QStringLiteral("0");
        line.cells[psAmount] = QStringLiteral("0");
        line.cells[psExpDate] = core::MonthText(core::Today());
        return line;
    }
    // A stored count brings back what its row held, so that a save of the
    // shown taking keeps it.
    const double qty = core::NumVal(stored->qty);
    line.cells[psQty] = StoredQty(stored->qty);
    line.cells[psCode] = stored->code;
    // The id is set even when the list has no name for it, so the unit cell may be blank while the
    // line still holds its unit.
    if (stored->unitId > 0) {
        line.cells[psUnitId] = QString::number(stored->unitId);
        line.cells[psUnit] = unitNames.value(stored->unitId);
    }
    line.cells[psRate] = PhysAmt(stored->rate);
    // The amount is worked out, not read from the row: 12 at a rate of 2.50 gives 30.
    line.cells[psAmount] = PhysAmt(qty * stored->rate);
    line.cells[psMRP] = PhysAmt(stored->mrp);
    line.cells[psSaleRate] = PhysAmt(stored->saleRate);
    line.cells[psExpDate] =
        stored->expiry.isEmpty() ? core::MonthText(core::Today()) : stored->expiry;
    return line;
}

}  // namespace

// The group outranks the main group: with both above 0, only grpId is used. On a failed read the
// list is left empty.
db::Result LoadGrpPrd(qint16 newId, qint32 mnGrpId, qint32 grpId, PhysGroupProducts* out) {
    out->products.clear();
    // PhysLabelSql relies on this flag to leave out its product condition.
    out->all = grpId <= 0 && mnGrpId <= 0;
    QString sql;
    // The company id goes in first because its placeholder comes first in all three queries; the
    // group id, if any, follows.
    QVariantList values{newId};
    if (grpId > 0) {
        sql = QStringLiteral(
            "Select PrdMst.PrdId, PrdMst.PrdCode, PrdMst.PrdName from PrdMst "
            "where PrdMst.NewId = ? and PrdMst.PrdGrpId = ? order by PrdName");
        values.append(grpId);
    } else if (mnGrpId > 0) {
        // A product carries only its own group, so the main group is reached through PrdGrpMst.
        sql = QStringLiteral(
            "Select PrdMst.PrdId, PrdMst.PrdCode, PrdMst.PrdName from PrdMst, "
            "PrdGrpMst where PrdGrpMst.PrdGrpId = PrdMst.PrdGrpId and "
            "PrdMst.NewId = ? and PrdGrpMst.PrdGrpMnId = ? order by PrdName");
        values.append(mnGrpId);
    } else {
        sql = QStringLiteral(
            "Select PrdId, PrdCode, PrdName from PrdMst where NewId = ? order by PrdName");
    }
    QSqlQuery query;
    const db::Result read = db::select(db::cnMst, sql, values, &query);
    if (!read) return read;
    while (query.next())
        out->products.append({static_cast<qint32>(core::NumVal(query.value(0))),
                              core::TextVal(query.value(1)), core::TextVal(query.value(2))});
    return read;
}

db::Result ShowPhysStk(qint16 newId, qint16 oldId, const QDate& date,
                       const PhysGroupProducts& products, PhysStkDocument* doc,
                       const core::RowProgress& progress) {
    // Done before any reading, so a failed read leaves the new date with no lines of the earlier
    // taking.
    doc->Reset();
    doc->date = date;
    if (products.products.isEmpty()) return {};
    QHash<qint32, StoredCount> counts;
    if (db::Result read = ReadStoredCounts(newId, oldId, date, &counts); !read) return read;
    QHash<qint32, double> stocks;
    if (db::Result read = core::GetPrdStks(date, db::cnYear, newId, oldId, &stocks); !read)
        return read;
    // Sorted as a copy; the caller's list keeps its name order.
    QList<PhysProduct> byId = products.products;
    std::sort(byId.begin(), byId.end(),
              [](const PhysProduct& a, const PhysProduct& b) { return a.prdId < b.prdId; });
    const QHash<qint64, QString> unitNames = UnitNames();
    QList<PhysStkLine> lines;
    lines.reserve(byId.size());
    core::ProgressSteps steps(progress, int(byId.size()));
    for (const PhysProduct& p : byId) {
        steps.Step();
        const auto found = counts.constFind(p.prdId);
        // The row number is the count of lines so far plus one. A product missing from the stock
        // map gets 0. The pointer into the counts stays valid because that map no longer changes.
        lines.append(LineOf(static_cast<int>(lines.size()) + 1, p, stocks.value(p.prdId),
                            found == counts.constEnd() ? nullptr : &*found, unitNames));
    }
    doc->SetLines(std::move(lines));
    // The totals are made from the document's lines, so the lines have to be set first.
    TotPhysStk(*doc);
    return {};
}

// Gives finished SQL text with the ids written in. It has no date condition, so the rows of all
// the year's takings match.
QString PhysLabelSql(qint16 newId, qint16 oldId, const PhysGroupProducts& shown) {
    QString sql = QStringLiteral(
                      "Select * from PhysStk where DocId = 198 And NewId = %1 and OldId "
                      "= %2 and RefId = 1")
                      .arg(newId)
                      .arg(oldId);
    if (shown.all) return sql;
    QStringList ids;
    for (const PhysProduct& p : shown.products) ids.append(QString::number(p.prdId));
    // Products 4 and 9 add " and PrdId in (4,9)".
    return sql + QStringLiteral(" and PrdId in (%1)").arg(ids.join(QLatin1Char(',')));
}

db::Result ReadPhysDates(qint16 newId, qint16 oldId, QList<QDate>* dates) {
    dates->clear();
    QSqlQuery query;
    // Only the first ten characters, the day, are compared, so rows of one day with different
    // times give one date.
    const db::Result read = db::select(
        db::cnYear,
        QStringLiteral("Select distinct substr(DocDate, 1, 10) from PhysStk where NewId = ? and "
                       "OldId = ? and DocId = 198 and DocDate is not null"),
        {newId, oldId}, &query);
    if (!read) return read;
    while (query.next()) {
        const QDate d = QDate::fromString(query.value(0).toString(), Qt::ISODate);
        // Text that is not a valid ISO date is passed over without an error.
        if (d.isValid()) dates->append(d);
    }
    return read;
}

}  // namespace stock::adjustments
