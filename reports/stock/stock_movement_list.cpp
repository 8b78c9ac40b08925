/*
 * Reads a saved run back from StkMnt in the work database and turns its rows into the lines of the
 * detailed and the simple list. ReadStkMntRun sorts by main group, sub group and name; the two
 * line builders do no sorting of their own and pass the rows on in the order they get them. Each
 * builder makes one GroupedRow per product, with the cell texts beside the raw figures, and leaves
 * the grouping to GroupRows, which is also told the columns those figures belong to.
 */
#include "reports/stock/stock_movement_list.h"

#include <QSqlQuery>

#include "core/formatting.h"
#include "core/query_helpers.h"

namespace reports::stock {

namespace db = platform::db;

namespace {

QString Product(const StkMntRow& r) {
    return QStringLiteral("    ") + r.prdName.trimmed();
}

// A receipt or an issue shows only when above 0.
QString Moved(double qty) {
    // Only the cell goes blank: the raw quantity still travels in the figures of the row.
    return qty > 0 ? core::FmtAmt(qty) : QStringLiteral(" ");
}

// The condition groups as (clStk > 0 || negativeValued). A closing stock of -4 at a rate of 25
// gives -100 when negativeValued is set and 0 otherwise.
double ValueOf(const StkMntRow& r, bool negativeValued) {
    return r.clStk > 0 || negativeValued ? r.clStk * r.rate : 0.0;
}

}  // namespace

db::Result ReadStkMntRun(qint32 runId, std::vector<StkMntRow>* rows) {
    rows->clear();
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnWork,
            QStringLiteral("Select PrdId, PrdName, PrdCode, PrdSubGrp, PrdMnGrp, Location, Unit, "
                           "OpQty, ClStk, RctQty, IsuQty, Rate, SalQty, SalRate from StkMnt where "
                           "StkId = ? Order by PrdMnGrp, PrdSubGrp, PrdName"),
            {runId}, &query);
        !read)
        return read;
    while (query.next()) {
        auto text = [&query](int i) { return query.value(i).toString(); };
        auto num = [&query](int i) { return core::NumVal(query.value(i)); };
        // Filled by position: the select list must keep the field order of StkMntRow, where the
        // name comes before the code. Two texts swapped would still compile.
        rows->push_back({query.value(0).toInt(), text(1), text(2), text(3), text(4), text(5),
                         text(6), num(7), num(8), num(9), num(10), num(11), num(12), num(13)});
    }
    return {};
}

QString StkMntHeading(const StkMntSource& source) {
    const QString format = QStringLiteral("dd/MM/yyyy");
    return QStringLiteral(" Stock Movement  From : %1 To : %2  ")
        .arg(source.startDate.toString(format), source.endDate.toString(format));
}

std::vector<ListLine> DetailedStkMntLines(const std::vector<StkMntRow>& rows, bool negativeValued) {
    std::vector<GroupedRow> grouped;
    grouped.reserve(rows.size());
    for (const StkMntRow& r : rows) {
        const double value = ValueOf(r, negativeValued);
        // The texts follow DetailColumn from DetProducts to DetPrdId, so a new column needs its
        // text at the same place here.
        grouped.push_back(
            {r.prdMnGrp,
             r.prdSubGrp,
             QStringList{Product(r), r.prdCode.trimmed(), r.unit, core::FmtAmt(r.opQty),
                         Moved(r.rctQty), Moved(r.isuQty), core::FmtAmt(r.clStk),
                         core::FmtAmt(r.rate), core::FmtAmt(value), QString::number(r.prdId)},
             {r.opQty, r.rctQty, r.isuQty, r.clStk, value}});
    }
    // The columns pair by position with the five figures of each row: opening, receipts, issues,
    // closing, value. The rate is not among them, as a sum of rates means nothing.
    return GroupRows(
        grouped,
        {DetColumnCount, {DetOpStk, DetRecd, DetIsud, DetClosing, DetValue}, QString(), QString()});
}

std::vector<ListLine> SimpleStkMntLines(const std::vector<StkMntRow>& rows) {
    std::vector<GroupedRow> grouped;
    grouped.reserve(rows.size());
    const QString space = QStringLiteral(" ");
    for (const StkMntRow& r : rows) {
        const double value = ValueOf(r, false);
        // The added space keeps the code, unit and location cells from ever being empty texts.
        grouped.push_back({r.prdMnGrp,
                           r.prdSubGrp,
                           QStringList{Product(r), r.prdCode.trimmed() + space, r.unit + space,
                                       r.location.trimmed() + space, core::FmtAmt(r.clStk),
                                       core::FmtAmt(value), QString::number(r.prdId)},
                           {r.clStk, value}});
    }
    return GroupRows(grouped, {SmplColumnCount, {SmplClosing, SmplValue}, space, space});
}

}  // namespace reports::stock
