/*
 * Works out the daily stock movement of chosen products and keeps it in StkMntDtPrd of the work
 * database. ComputeDatedMovement reads the openings and the days' sums from the year connection,
 * both under one product scope, and AddProductRows carries the stock from day to day in memory.
 * RunDatedMovement stores the rows, and DatedMovementReportRun describes the template run over
 * them, so the table has to be filled before that run is started.
 */
#include "reports/stock/date_wise_movement.h"

#include <QHash>
#include <QSqlQuery>

#include "core/context.h"
#include "core/stock_engine.h"
#include "core/stock_figures.h"
#include "platform/files.h"
#include "platform/vb_format.h"

namespace reports::stock {

namespace db = platform::db;
using core::ctx;

namespace {

// One day's sums for one product; the product is the key of the hash that holds these.
struct DayMovement {
    QDate day;
    double received = 0, issued = 0;
};

// Every product's receipts and issues per day of the period, days in order.
db::Result ReadDays(const QDate& start, const QDate& end, const core::ProductSet& scope,
                    QHash<qint32, std::vector<DayMovement>>* days) {
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnYear,
            QStringLiteral("Select SF2.PrdId, substr(SF1.DocDate, 1, 10) as Day, Sum(Case when "
                           "SF1.DocId in (%1) then SF2.Qty end), Sum(Case when SF1.DocId in (%2) "
                           "then SF2.Qty end) from SF2 cross join SF1 where SF1.SF1Id = "
                           "SF2.SF1Id and SF1.NewId = ? and SF1.OldId = ? and SF1.DocDate >= ? "
                           "and SF1.DocDate < ?%3 group by SF2.PrdId, Day order by SF2.PrdId, Day")
                .arg(core::SqlIdList(core::kStkRecDocIds), core::SqlIdList(core::kStkIssDocIds),
                     scope.condition("SF2.PrdId")),
            {ctx().intNewId, ctx().intOldId, platform::vb::StoredDate(start),
             platform::vb::StoredDate(end.addDays(1))},
            &query);
        !read)
        return read;
    while (query.next()) {
        const DayMovement m{QDate::fromString(query.value(1).toString(), Qt::ISODate),
                            query.value(2).toDouble(), query.value(3).toDouble()};
        // A day whose lines are of neither kind moves nothing.
        if (m.received != 0 || m.issued != 0) (*days)[query.value(0).toInt()].push_back(m);
    }
    return {};
}

// Carries the closing stock of each day into the opening of the next. With an opening of 10, a day
// of 5 in and 2 out gives 10, 5, 2, 13, and a later day of 3 out gives 13, 0, 3, 10. The days must
// come in ascending order, as ReadDays sorts them.
void AddProductRows(const DatedProduct& p, const QDate& start, double opening,
                    const std::vector<DayMovement>& days, std::vector<DatedMovementRow>* rows) {
    if (days.empty()) {
        // A negative opening gets its row too; only an opening of exactly 0 is left out.
        if (opening != 0) rows->push_back({p.prdId, p.name, start, opening, 0, 0, opening});
        return;
    }
    double stock = opening;
    for (const DayMovement& d : days) {
        const double closing = stock + d.received - d.issued;
        rows->push_back({p.prdId, p.name, d.day, stock, d.received, d.issued, closing});
        stock = closing;
    }
}

// Empties the table before it inserts, so it must run inside a transaction: otherwise a failed
// insert would leave the table empty or half filled. StdId is 0 in every row.
db::Result InsertRows(const std::vector<DatedMovementRow>& rows) {
    if (db::Result emptied = db::exec(db::cnWork, QStringLiteral("Delete from StkMntDtPrd"));
        !emptied)
        return emptied;
    db::RowStatement insert(db::cnWork,
                            QStringLiteral("Insert into StkMntDtPrd (StdId, PrdId, PrdName, "
                                           "DocDate, OpQty, RctQty, IsuQty, ClStk) values (0, ?, "
                                           "?, ?, ?, ?, ?, ?)"));
    if (!insert.prepared()) return insert.prepared();
    for (const DatedMovementRow& r : rows)
        if (db::Result added = insert.run({r.prdId, r.prdName, platform::vb::StoredDate(r.day),
                                           r.opening, r.received, r.issued, r.closing});
            !added)
            return added;
    return {};
}

}  // namespace

db::Result ComputeDatedMovement(const QDate& start, const QDate& end,
                                const std::vector<DatedProduct>& products,
                                std::vector<DatedMovementRow>* rows,
                                const core::RowProgress& progress) {
    rows->clear();
    // No products, or a start after the end, is a success with no rows; RunDatedMovement then
    // leaves the table empty.
    if (products.empty() || start > end) return {};
    std::vector<qint32> ids;
    ids.reserve(products.size());
    for (const DatedProduct& p : products) ids.push_back(p.prdId);
    const core::ProductSet scope(ids);
    QHash<qint32, core::StockParts> openings;
    QHash<qint32, std::vector<DayMovement>> days;
    if (db::Result read =
            core::ReadQuantities(db::cnYear, start, QStringLiteral("OP"), scope, &openings);
        !read)
        return read;
    if (db::Result read = ReadDays(start, end, scope, &days); !read) return read;
    core::ProgressSteps steps(progress, int(products.size()));
    for (const DatedProduct& p : products) {
        steps.Step();
        // A product missing from a hash gets a default value: with no days listed, AddProductRows
        // writes at most the one opening row.
        AddProductRows(p, start, openings.value(p.prdId).quantity(), days.value(p.prdId), rows);
    }
    return {};
}

db::Result RunDatedMovement(const QDate& start, const QDate& end,
                            const std::vector<DatedProduct>& products,
                            const core::RowProgress& progress) {
    std::vector<DatedMovementRow> rows;
    // Computed before the transaction opens, so a failed read leaves the table as it was and the
    // work database is held only for the writing.
    if (db::Result computed = ComputeDatedMovement(start, end, products, &rows, progress);
        !computed)
        return computed;
    return db::inTransaction(db::cnWork, [&] { return InsertRows(rows); });
}

db::Result ClearDatedMovement() {
    return db::inTransaction(
        db::cnWork, [] { return db::exec(db::cnWork, QStringLiteral("Delete from StkMntDtPrd")); });
}

platform::reports::ReportRun DatedMovementReportRun(const QDate& start, const QDate& end,
                                                    platform::reports::Destination destination) {
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(QStringLiteral("rptStkMntDtPrd.rpt"));
    // Slot 0 holds the period as text; the days are formatted here because the template receives
    // them inside a string.
    run.formulas = QStringList{QStringLiteral("DateValues = 'From date : %1    To Date : %2'")
                                   .arg(start.toString(QStringLiteral("dd/MM/yyyy")),
                                        end.toString(QStringLiteral("dd/MM/yyyy")))};
    run.dataFiles.insert(0, ctx().strWorkDb);
    run.windowTitle = QStringLiteral("Stock Ledger");
    run.destination = destination;
    // The file type and name are set for the File destination only; for the others they keep the
    // defaults of ReportRun.
    if (destination == platform::reports::Destination::File) {
        run.printFileType = platform::reports::kFileTypeText;
        run.printFileName = platform::files::inProgramFolder(QStringLiteral("StkLdgr.txt"));
    }
    return run;
}

}  // namespace reports::stock
