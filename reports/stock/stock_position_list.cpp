/*
 * Reads a saved run back from StkPos and lays it out as the lines of the stock position list.
 * ReadStkPosRun supplies the rows sorted by main group, sub group and name, and StkPosLines passes
 * them in that order to GroupRows as cell texts with raw figures beside them.
 */
#include "reports/stock/stock_position_list.h"

#include <QSqlQuery>

#include "core/formatting.h"

namespace reports::stock {

namespace db = platform::db;

namespace {

// A figure shown only when above 0 (the stock also when below).
QString Shown(double value, bool negativeToo = false) {
    // Zero is blank in either mode. A value of -3 shows only with negativeToo, otherwise it gives
    // a single space.
    return value > 0 || (negativeToo && value != 0) ? core::FmtAmt(value) : QStringLiteral(" ");
}

}  // namespace

QString StkPosHeading(const QDate& date) {
    return QStringLiteral(" Stock position  As On Date : ") +
           date.toString(QStringLiteral("dd/MM/yyyy"));
}

db::Result ReadStkPosRun(qint32 runId, std::vector<StkPosRow>* rows) {
    rows->clear();
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnWork,
            QStringLiteral("Select PrdId, PrdCode, PrdName, PrdSubGrp, PrdMnGrp, Unit, BalStk, "
                           "MinLevel, MaxLevel, Dificit, OverStk from StkPos where StkPosId = ? "
                           "Order by PrdMnGrp, PrdSubGrp, PrdName"),
            {runId}, &query);
        !read)
        return read;
    while (query.next()) {
        auto text = [&query](int i) { return query.value(i).toString(); };
        // The levels stay variants, so a Null in the table is still Null in the row. The select
        // list must keep the field order of StkPosRow, where the code comes before the name.
        rows->push_back({query.value(0).toInt(), text(1), text(2), text(3), text(4), text(5),
                         query.value(6).toDouble(), query.value(7), query.value(8),
                         query.value(9).toDouble(), query.value(10).toDouble()});
    }
    return {};
}

std::vector<ListLine> StkPosLines(const std::vector<StkPosRow>& rows) {
    std::vector<GroupedRow> grouped;
    grouped.reserve(rows.size());
    for (const StkPosRow& r : rows) {
        // The cells follow StkPosColumn, which puts the deficit between the two levels. A Null
        // level converts to 0 and so shows as blank.
        grouped.push_back(
            {r.prdMnGrp,
             r.prdSubGrp,
             QStringList{QStringLiteral("    ") + r.prdName.trimmed(), r.prdCode.trimmed(), r.unit,
                         Shown(r.balStk, true), Shown(r.minLevel.toDouble()), Shown(r.dificit),
                         Shown(r.maxLevel.toDouble()), Shown(r.overStk), QString::number(r.prdId)},
             {r.balStk, r.dificit, r.overStk}});
    }
    const QString space = QStringLiteral(" ");
    // The three columns pair by position with the figures of each row: stock, deficit, excess. The
    // levels are shown but not handed over as figures.
    return GroupRows(grouped, {PosColumnCount, {PosBalStk, PosDificit, PosOverStk}, space, space});
}

}  // namespace reports::stock
