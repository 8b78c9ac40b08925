/*
 * Loads and replaces the incentive rates of a sub group's products, and describes the report that
 * prints them. All three work for the company in the working context. Loading starts from the
 * products, so those without a rate are listed too; saving clears the group and writes only the
 * positive rates. The report function just fills in a ReportRun, and its caller has to run it.
 */
#include "schemes/product_incentives.h"

#include <QSqlQuery>

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/files.h"
#include "platform/vb_format.h"

namespace schemes {

namespace db = platform::db;

namespace {

// Builds a formula assignment with the value in single quotes: CompCity and Delhi give CompCity=
// 'Delhi'.
QString Formula(const QString& name, const QString& value) {
    return name + QStringLiteral("= '") + value + QLatin1Char('\'');
}

}  // namespace

// The inner select takes the rate with the lowest PrdIncenId, so a product with several stored
// rates still gives one row. A product without a rate comes back with null there and is shown with
// 0.
db::Result LoadProductIncentives(qint32 subGroupId, QList<ProductIncentive>* rows) {
    rows->clear();
    const qint16 newId = core::ctx().intNewId;
    QSqlQuery q;
    const db::Result r = db::select(
        db::cnMst,
        QStringLiteral("Select PrdId, PrdCode, PrdName, (Select IncenRate from PrdIncen where "
                       "PrdIncen.NewId = ? And PrdIncen.PrdId = PrdMst.PrdId Order by PrdIncenId "
                       "Limit 1) from PrdMst where NewId = ? And PrdGrpId = ? Order by PrdName"),
        {newId, newId, subGroupId}, &q);
    while (r && q.next())
        rows->append({q.value(0).toInt(), core::TextVal(q.value(1)), core::TextVal(q.value(2)),
                      core::NumVal(q.value(3))});
    return r;
}

db::Result SaveProductIncentives(qint32 mainGroupId, qint32 subGroupId, const QDate& effectiveDate,
                                 const QList<ProductIncentive>& rows) {
    const qint16 newId = core::ctx().intNewId;
    return db::inTransaction(db::cnMst, [&]() -> db::Result {
        // Deleting first means a product whose rate was set to 0, or that is absent from the list,
        // ends up without a stored rate. The delete and the inserts share a transaction, so a
        // failure brings the old rates back.
        db::Result r = db::exec(db::cnMst,
                                QStringLiteral("Delete from PrdIncen where NewId = ? And "
                                               "PrdGrpMnId = ? And PrdGrpId = ?"),
                                {newId, mainGroupId, subGroupId});
        if (!r) return r;
        // Taken after the delete, so keys freed at the top are used again: with keys 1 to 10 and
        // this group holding 8 to 10, the new rows start at 8.
        qint64 key = core::GetNextId(
            db::cnMst, QStringLiteral("Select Max(PrdIncenId) from PrdIncen"), {}, &r);
        for (const ProductIncentive& row : rows) {
            // Stops on a failed key read or on a failed insert of the previous row.
            if (!r) return r;
            // Skipped rows use up no key, because the key advances only in the insert below.
            if (row.rate <= 0) continue;
            r = db::exec(db::cnMst,
                         QStringLiteral("Insert into PrdIncen (PrdIncenId, NewId, PrdGrpMnId, "
                                        "PrdGrpId, PrdId, IncenEffDt, IncenRate) values (?, ?, ?, "
                                        "?, ?, ?, ?)"),
                         {key++, newId, mainGroupId, subGroupId, row.prdId,
                          platform::vb::StoredDate(effectiveDate), row.rate});
        }
        return r;
    });
}

platform::reports::ReportRun ProductIncentiveReport(qint32 mainGroupId, qint32 subGroupId) {
    const core::WorkingContext& c = core::ctx();
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(QStringLiteral("RptPrdIncen.rpt"));
    // The same three conditions as the delete in SaveProductIncentives, so the report covers
    // exactly the rows that one save replaces.
    run.selectionFormula = QStringLiteral(
                               "{PrdIncen.NewId} = %1 And {PrdIncen.PrdGrpMnId} = %2 "
                               "And {PrdIncen.PrdGrpId} = %3")
                               .arg(c.intNewId)
                               .arg(mainGroupId)
                               .arg(subGroupId);
    run.formulas = {Formula(QStringLiteral("CompName"), c.strCompName),
                    Formula(QStringLiteral("CompAdd1"), c.strCompAdd1),
                    Formula(QStringLiteral("CompAdd2"), c.strCompAdd2),
                    Formula(QStringLiteral("CompCity"), c.strCompCity),
                    Formula(QStringLiteral("CompPin"), c.strCompZip),
                    Formula(QStringLiteral("CompState"), c.strCompState),
                    QStringLiteral("CompPhone='") + c.strCompPhone + QLatin1Char('\'')};
    run.dataFiles = {{0, c.strMstDb}};
    return run;
}

}  // namespace schemes
