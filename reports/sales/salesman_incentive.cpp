#include "reports/sales/salesman_incentive.h"

#include <QSqlQuery>
#include <QVariantList>
#include <vector>

#include "core/context.h"
#include "platform/files.h"
#include "platform/statement_cache.h"
#include "reports/common/report_dialog_rules.h"
#include "reports/sales/advanced_registers.h"
#include "reports/sales/register_rules.h"

namespace reports::sales {

namespace db = platform::db;

namespace {

// The year's and the masters' aliases on the work connection during a run.
constexpr const char* kIncenYearAlias = "incen_yr";
constexpr const char* kIncenMastersAlias = "incen_mst";

// The rates as periods, kept for the run in a table of the work
// connection's own, read once.
constexpr const char* kIncenRates = "temp.IncenRates";

// The rates are read in this many parts of the products' key range, the
// lines in this many spans of the period, each part and span a step.
constexpr int kRateParts = 10;
constexpr int kLineSpans = 40;

// Each product's rates as periods, of the products from the first key to the
// last: a rate holds from its own day until the day of the product's next
// rate (of several rows of one day the first), so that every line finds its
// rate by one range join instead of a search per line. The dates are
// compared as the stored ISO text.
QString ratesStatement() {
    return QStringLiteral(
               "Insert into %1 (PrdId, Day, NextDay, IncenType, IncenVal) With Dated as (select "
               "PrdId, substr(PrdIncenDate, 1, 10) as Day, IncenType, IncenVal, row_number() "
               "over (partition by PrdId, substr(PrdIncenDate, 1, 10) order by PrdIncenId) as "
               "Nth from %2.PrdIncentive where PrdId >= ? and PrdId <= ?) select PrdId, Day, "
               "lead(Day, 1, '9999-12-31') over (partition by PrdId order by Day) as NextDay, "
               "IncenType, IncenVal from Dated where Nth = 1")
        .arg(QLatin1String(kIncenRates), QLatin1String(kIncenMastersAlias));
}

// The lines of one span of the period.
QString fillStatement(bool oneSalesman) {
    return QStringLiteral(
               "Insert into TmpSMComInc (SManId, PrdId, Qty, LineValue, Incentive) "
               "Select d.DetSManId, d.PrdId, d.Qty, d.LineValue, "
               "case r.IncenType when 1 then r.IncenVal * d.LineValue / 100 "
               "when 2 then r.IncenVal * ifnull(d.Qty, 0) else 0 end "
               "from %1.SP as s join (select *, ifnull(Rate, 0) * ifnull(Qty, 0) - "
               "ifnull(Disc1Val, 0) + ifnull(STVal, 0) as LineValue from %1.SPDet) as d "
               "on d.SPId = s.SPId "
               "join %2 as r on r.PrdId = d.PrdId and s.DocDate >= r.Day and "
               "s.DocDate < r.NextDay "
               "where s.DocId in (135, 141) and s.NewId = ? and s.OldId = ? and s.DocDate >= ? "
               "and s.DocDate < ? and d.DetSManId > 0%3")
        .arg(QLatin1String(kIncenYearAlias), QLatin1String(kIncenRates),
             oneSalesman ? QStringLiteral(" and d.DetSManId = ?") : QString());
}

// The rates' table, made for a run and dropped after it.
class IncenRates {
  public:
    explicit IncenRates(const QString& work) : work_(work) {}
    ~IncenRates() { drop(); }
    IncenRates(const IncenRates&) = delete;
    IncenRates& operator=(const IncenRates&) = delete;

    // The rates of every product, a part of the key range at a time.
    db::Result make(core::ProgressSteps& steps) {
        if (db::Result dropped = drop(); !dropped) return dropped;
        if (db::Result made = db::exec(
                work_, QStringLiteral("Create table %1 (PrdId INTEGER, Day VARCHAR(10), NextDay "
                                      "VARCHAR(10), IncenType SMALLINT, IncenVal DOUBLE "
                                      "PRECISION)")
                           .arg(QLatin1String(kIncenRates)));
            !made)
            return made;
        QVariantList range;
        if (db::Result read = db::selectFirstRow(
                work_,
                QStringLiteral("Select min(PrdId), max(PrdId) from %1.PrdIncentive")
                    .arg(QLatin1String(kIncenMastersAlias)),
                {}, &range);
            !read)
            return read;
        const qint64 first = range.value(0).toLongLong(), last = range.value(1).toLongLong();
        const qint64 width = (last - first) / kRateParts + 1;
        QSqlQuery insert = db::prepare(work_, ratesStatement());
        if (const db::Result ready = db::preparedResult(work_, insert); !ready) return ready;
        for (int part = 0; part < kRateParts; ++part) {
            const qint64 from = first + part * width;
            if (db::Result written = db::exec(insert, {from, from + width - 1}); !written)
                return written;
            steps.Step();
        }
        // Covering: a line finds its rate in the index alone, without a
        // look-up of the table's row for each of the year's lines.
        return db::exec(work_,
                        QStringLiteral("Create index temp.IncenRates_PrdId_Day on IncenRates "
                                       "(PrdId, Day, NextDay, IncenType, IncenVal)"));
    }

  private:
    db::Result drop() {
        return db::exec(work_,
                        QStringLiteral("Drop table if exists %1").arg(QLatin1String(kIncenRates)));
    }

    QString work_;
};

QString periodText(const IncentiveChoice& c) {
    return c.from.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral("   To ") +
           c.to.toString(QStringLiteral("dd-MM-yyyy"));
}

// "{T.DocDate} >= date(..) And {T.DocDate} <= date(..)".
QString datesOn(const QString& table, const IncentiveChoice& c) {
    return QStringLiteral("{%1.DocDate} >= ").arg(table) + common::DateClause(c.from) +
           QStringLiteral(" And {%1.DocDate} <= ").arg(table) + common::DateClause(c.to);
}

}  // namespace

db::Result FillSalesmanIncentive(const IncentiveChoice& choice, const core::RowProgress& progress) {
    const AttachedOnWork year(QLatin1String(kIncenYearAlias), db::cnYear);
    if (!year.attached()) return year.attached();
    const AttachedOnWork masters(QLatin1String(kIncenMastersAlias), db::cnMst);
    if (!masters.attached()) return masters.attached();
    const QString work = QString::fromLatin1(db::cnWork);
    const std::vector<core::DaySpan> spans = core::DaySpans(choice.from, choice.to, kLineSpans);
    core::ProgressSteps steps(progress, kRateParts + int(spans.size()));
    IncenRates rates(work);
    if (db::Result made = rates.make(steps); !made) return made;
    db::Transaction transaction(work);
    if (!transaction.begun()) return transaction.begun();
    const db::Result emptied = db::exec(work, QStringLiteral("Delete from TmpSMComInc"));
    if (!emptied) return emptied;
    // A span of days at a time, each a step, so that the bar moves through
    // the period while its lines are written.
    QSqlQuery fill = db::prepare(work, fillStatement(choice.salesman > 0));
    if (const db::Result ready = db::preparedResult(work, fill); !ready) return ready;
    const core::WorkingContext& ctx = core::ctx();
    for (const core::DaySpan& span : spans) {
        QVariantList values{ctx.intNewId, ctx.intOldId, span.first.toString(Qt::ISODate),
                            span.last.addDays(1).toString(Qt::ISODate)};
        if (choice.salesman > 0) values << choice.salesman;
        if (const db::Result written = db::exec(fill, values); !written) return written;
        steps.Step();
    }
    return transaction.commit();
}

platform::reports::ReportRun SalesmanReportRun(const IncentiveChoice& choice,
                                               const QString& salesmanName) {
    const core::WorkingContext& c = core::ctx();
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(QStringLiteral("RptSmanRpt.Rpt"));
    run.selectionFormula = datesOn(QStringLiteral("INCEN"), choice);
    if (choice.salesman > 0)
        run.selectionFormula +=
            QStringLiteral(" And {INCEN.SManId} = ") + QString::number(choice.salesman);
    run.selectionFormula += QStringLiteral(" And {INCEN.NewId} = ") + QString::number(c.intNewId);
    run.formulas = SalesCompanyFormulas();
    run.formulas << common::FormulaText(QStringLiteral("Salesman"),
                                        choice.salesman > 0 ? salesmanName : QStringLiteral("All"))
                 << common::FormulaText(
                        QStringLiteral("RptTitle"),
                        QStringLiteral("Salesman Report from ") + periodText(choice));
    run.dataFiles = {{0, c.strYrDb}, {1, c.strMstDb}, {2, c.strMstDb}, {3, c.strMstDb}};
    return run;
}

platform::reports::ReportRun SalesmanIncentiveRun() {
    const core::WorkingContext& c = core::ctx();
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(QStringLiteral("RptSmanComm.Rpt"));
    run.formulas = SalesCompanyFormulas();
    run.dataFiles = {{0, c.strMstDb}, {1, c.strWorkDb}};
    return run;
}

platform::reports::ReportRun SalesmanProductIncentiveRun(const IncentiveChoice& choice) {
    const core::WorkingContext& c = core::ctx();
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(QStringLiteral("RptSmanIncen.Rpt"));
    run.selectionFormula =
        datesOn(QStringLiteral("SP"), choice) + QStringLiteral(
                                                    " And {SP.SManId} = %1 And {SP.NewId} = %2 And "
                                                    "{SP.OldId} = %3 And {SP.DocId} = 135")
                                                    .arg(choice.salesman)
                                                    .arg(c.intNewId)
                                                    .arg(c.intOldId);
    run.formulas = SalesCompanyFormulas();
    run.formulas[6] = common::FormulaText(QStringLiteral("CompPhone"), c.strCompPhone);
    run.formulas << common::FormulaText(
        QStringLiteral("Heading"),
        QStringLiteral("Salesman Productwise Incentive Report from ") + periodText(choice));
    run.dataFiles = {
        {0, c.strMstDb}, {1, c.strMstDb}, {2, c.strYrDb}, {3, c.strYrDb}, {4, c.strMstDb}};
    return run;
}

}  // namespace reports::sales
