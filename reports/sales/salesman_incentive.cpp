#include "reports/sales/salesman_incentive.h"

#include <QVariantList>

#include "core/context.h"
#include "reports/sales/advanced_registers.h"

namespace reports::sales {

namespace db = platform::db;

namespace {

// The year's and the masters' aliases on the work connection during a run.
constexpr const char* kIncenYearAlias = "incen_yr";
constexpr const char* kIncenMastersAlias = "incen_mst";

// The dates are the stored ISO text: the period runs to the end of its last
// day, and a rate counts from its own day on.
QString fillStatement(bool oneSalesman) {
    return QStringLiteral(
               "Insert into TmpSMComInc (SManId, PrdId, Qty, LineValue, Incentive) "
               "Select d.DetSManId, d.PrdId, d.Qty, d.LineValue, "
               "case r.IncenType when 1 then r.IncenVal * d.LineValue / 100 "
               "when 2 then r.IncenVal * ifnull(d.Qty, 0) else 0 end "
               "from %1.SP as s join (select *, ifnull(Rate, 0) * ifnull(Qty, 0) - "
               "ifnull(Disc1Val, 0) + ifnull(STVal, 0) as LineValue from %1.SPDet) as d "
               "on d.SPId = s.SPId "
               "join %2.PrdIncentive as r on r.PrdIncenId = (select PrdIncenId from "
               "%2.PrdIncentive where PrdId = d.PrdId and substr(PrdIncenDate, 1, 10) <= "
               "substr(s.DocDate, 1, 10) order by substr(PrdIncenDate, 1, 10) desc, PrdIncenId "
               "limit 1) "
               "where s.DocId in (135, 141) and s.NewId = ? and s.OldId = ? and s.DocDate >= ? "
               "and s.DocDate < ? and d.DetSManId > 0%3 order by s.DocDate, s.SPId, d.SrNo")
        .arg(QLatin1String(kIncenYearAlias), QLatin1String(kIncenMastersAlias),
             oneSalesman ? QStringLiteral(" and d.DetSManId = ?") : QString());
}

}  // namespace

db::Result FillSalesmanIncentive(const IncentiveChoice& choice) {
    const AttachedOnWork year(QLatin1String(kIncenYearAlias), db::cnYear);
    if (!year.attached()) return year.attached();
    const AttachedOnWork masters(QLatin1String(kIncenMastersAlias), db::cnMst);
    if (!masters.attached()) return masters.attached();
    const QString work = QString::fromLatin1(db::cnWork);
    db::Transaction transaction(work);
    if (!transaction.begun()) return transaction.begun();
    const db::Result emptied = db::exec(work, QStringLiteral("Delete from TmpSMComInc"));
    if (!emptied) return emptied;
    const core::WorkingContext& ctx = core::ctx();
    QVariantList values{ctx.intNewId, ctx.intOldId, choice.from.toString(Qt::ISODate),
                        choice.to.addDays(1).toString(Qt::ISODate)};
    if (choice.salesman > 0) values << choice.salesman;
    const db::Result written = db::exec(work, fillStatement(choice.salesman > 0), values);
    if (!written) return written;
    return transaction.commit();
}

}  // namespace reports::sales
