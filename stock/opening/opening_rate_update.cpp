/*
 * Replaces the rates of the working year's stored lines with rates found in another company and
 * year. FindRateSource comes first and resolves the folder into files, ids and a caption;
 * UpOpStkRate takes that result. It reads all it needs into memory, matches products by name
 * because ids belong to each master file, lets NewRate decide line by line, and writes the changes
 * in one transaction. A product without a usable rate in the source keeps the rate it has.
 */
#include "stock/opening/opening_rate_update.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>
#include <memory>
#include <optional>

#include "core/context.h"
#include "core/document_rates.h"
#include "core/query_helpers.h"
#include "platform/files.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"

namespace stock::opening {

namespace db = platform::db;
namespace vb = platform::vb;

namespace {

constexpr qint16 kOpening = 85;

const QString kPurchaseTypes =
    QStringLiteral("1,6,8,13,86,92,107,109,111,113,115,117,119,121,123,134,150,151");
const QString kSalesTypes =
    QStringLiteral("2,5,7,14,87,93,108,110,112,114,116,118,120,122,124,135,141,146,148");

// A rate per product; an absent product has none, a null rate means a line
// that gives no rate (a last purchase of quantity 0).
using RateMap = QHash<qint32, std::optional<double>>;

// An empty result stands for a missing file, and callers test for that. An empty name must be
// caught by the caller, since the path is then the folder itself, which exists.
QString FileIn(const QString& folder, const QString& name) {
    const QString path = platform::files::resolveCase(QDir(folder).filePath(name));
    return QFileInfo::exists(path) ? path : QString();
}

// Both sides of the name match go through this one form; a change made for only one of them would
// break the match.
QString NameKey(const QVariant& name) {
    return core::TextVal(name).trimmed().toUpper();
}

// Reads two columns (id, value) of every row into the map.
db::Result ReadRates(const QString& cn, const QString& sql, const QVariantList& values,
                     RateMap* rates) {
    QSqlQuery q;
    if (const db::Result read = db::select(cn, sql, values, &q); !read) return read;
    // A null is kept as an entry without a value, because NewRate treats it differently from a
    // product that is absent.
    while (q.next())
        rates->insert(q.value(0).toInt(), q.value(1).isNull()
                                              ? std::nullopt
                                              : std::optional<double>(core::NumVal(q.value(1))));
    return {};
}

// The last line (by date, then document) of each product's documents of the
// types in the company and year up to the date; column 1 the rate asked.
QString LastLineSql(const QString& types, const QString& rateExpr) {
    // Bound values are the company, the year and the day after the last wanted day, in that order.
    // Comparing with less than the next day keeps lines of the last day even if their stored date
    // carries a time. Ranking puts the newest date first, then the higher document id, then the
    // higher line id, and Pos = 1 keeps one line per product.
    return QStringLiteral(
               "select PrdId, %2 from (select d.PrdId, d.Rate, d.Qty, d.Disc1Val, d.Disc2Val,"
               " s.DiscRate, s.STaxRate, s.AddOthRate, s.LessOthRate, row_number() over"
               " (partition by d.PrdId order by s.DocDate desc, s.SPId desc, d.SPDetId desc)"
               " as Pos from SP s join SPDet d on d.SPId = s.SPId where s.NewId = ? and"
               " s.OldId = ? and s.DocDate < ? and s.DocId in (%1)) where Pos = 1")
        .arg(types, rateExpr);
}

// The landed rate per unit of a line: its amount less its discounts, less
// the document's discount, plus its tax and other charges, less its other
// deductions; none for a quantity of 0.
const QString kLandedRate = QStringLiteral(
    "case when coalesce(Qty, 0) = 0 then null else"
    " (b - b * coalesce(DiscRate, 0) / 100 + b * coalesce(STaxRate, 0) / 100"
    " + b * coalesce(AddOthRate, 0) / 100 - b * coalesce(LessOthRate, 0) / 100) / Qty end"
    " from (select PrdId, Qty, DiscRate, STaxRate, AddOthRate, LessOthRate,"
    " coalesce(Rate, 0) * Qty - coalesce(Disc1Val, 0) - coalesce(Disc2Val, 0) as b");

db::Result ReadOptionRates(const RateSource& src, const QString& yearCn, const QString& mastersCn,
                           int option, const QDate& upTo, RateMap* rates) {
    const QString dayAfter = core::StoredDayAfter(upTo);
    const QVariantList yearValues{src.newId, src.oldId, dayAfter};
    switch (option) {
        case LastPurchaseRate:
            return ReadRates(yearCn, LastLineSql(kPurchaseTypes, QStringLiteral("Rate")),
                             yearValues, rates);
        case LastSalesRate:
            return ReadRates(yearCn, LastLineSql(kSalesTypes, QStringLiteral("Rate")), yearValues,
                             rates);
        // The star passes on the quantity, discount and charge columns the formula needs. Example:
        // 10 pieces at 50 less line discounts of 20 give a base of 480; a 5 percent discount takes
        // 24 and a 12 percent tax adds 57.60, both reckoned on the 480, so the landed rate is
        // 513.60 / 10 = 51.36.
        case LastRevisedPurchaseRate: {
            // The landed rate is worked out over the last line alone.
            const QString last = LastLineSql(kPurchaseTypes, QStringLiteral("*"));
            // kLandedRate ends inside an open subquery. The first closing bracket ends the
            // last-line query, the second that subquery.
            return ReadRates(yearCn,
                             QStringLiteral("select PrdId, ") + kLandedRate +
                                 QStringLiteral(" from (") + last + QStringLiteral("))"),
                             yearValues, rates);
        }
        case MasterPurchaseRate:
        case MasterSalesRate:
            // Takes the newest rate row of each product up to the day, the higher PrtyWRateId
            // deciding on equal dates. The master file is asked by company only, so the year id is
            // not bound.
            return ReadRates(
                mastersCn,
                QStringLiteral("select PrdId, %1 from (select PrdId, PurRate, SalRate,"
                               " row_number() over (partition by PrdId order by RateDate desc,"
                               " PrtyWRateId desc) as Pos from PrtyWRate where NewId = ? and"
                               " RateType = '1' and RateDate < ?) where Pos = 1")
                    .arg(option == MasterPurchaseRate ? QStringLiteral("PurRate")
                                                      : QStringLiteral("SalRate")),
                {src.newId, dayAfter}, rates);
        // An unknown option leaves the map empty, and since it has no fallback either, each line
        // keeps its rate.
        default:
            return {};
    }
}

// Also tells UpOpStkRate whether the source's opening rates have to be read at all. Under the two
// sales options a product without a rate simply keeps its own.
bool FallsBackOnOpening(int option) {
    return option == LastPurchaseRate || option == MasterPurchaseRate ||
           option == LastRevisedPurchaseRate;
}

// Each source product's id by its name (the first product of a name wins).
db::Result ReadSourceProducts(const QString& mastersCn, qint16 newId,
                              QHash<QString, qint32>* byName) {
    QSqlQuery q;
    const db::Result read = db::select(
        mastersCn,
        QStringLiteral("select PrdId, PrdName from PrdMst where NewId = ? order by PrdId"), {newId},
        &q);
    if (!read) return read;
    while (q.next()) {
        const QString key = NameKey(q.value(1));
        // Rows come in id order, so of products 12 and 40 with the same name, 12 is kept.
        if (!byName->contains(key)) byName->insert(key, q.value(0).toInt());
    }
    return {};
}

// A source file read through the working connection when it is that
// connection's own file, else through a private read-only one.
class SourceConnection {
  public:
    SourceConnection(const QString& path, const QString& workingPath, const QString& working) {
        // Happens when the chosen folder and company are the ones in use; the open connection is
        // then shared instead of opening the file a second time.
        if (SameFile(path, workingPath))
            name_ = working;
        else {
            own_ = std::make_unique<db::PrivateConnection>(path, db::OpenMode::ReadOnly);
            name_ = own_->name();
        }
    }
    // A shared working connection has no own_ and counts as open; only a private one can fail
    // here.
    bool isOpen() const { return !own_ || own_->isOpen(); }
    db::Result opened() const { return own_ ? own_->opened() : db::Result{}; }
    const QString& name() const { return name_; }

  private:
    static bool SameFile(const QString& a, const QString& b) {
        // Canonical paths make two spellings of one file equal, such as a relative path or a
        // symbolic link.
        return !a.isEmpty() && !b.isEmpty() &&
               QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
    }
    // Null while the working connection is shared. When set, it holds the connection that name_
    // refers to, so queries by name belong within this object's lifetime.
    std::unique_ptr<db::PrivateConnection> own_;
    QString name_;
};

struct OpeningRow {
    qint32 opStkId = 0;
    qint32 prdId = 0;
    double rate = 0;
};

// Reads the lines to be changed, from the working company and year and not from the source.
db::Result ReadOpeningRows(QList<OpeningRow>* rows) {
    QSqlQuery q;
    const db::Result read = db::select(
        db::cnYear,
        QStringLiteral("select OpStkId, PrdId, Rate from OpStk where DocId = ? and NewId = ? and "
                       "OldId = ? order by OpStkId"),
        {kOpening, core::ctx().intNewId, core::ctx().intOldId}, &q);
    if (!read) return read;
    while (q.next())
        rows->append({q.value(0).toInt(), q.value(1).toInt(), core::NumVal(q.value(2))});
    return {};
}

// Not limited to a company: names are fetched by product id, so further entries do no harm.
db::Result ReadCurrentNames(QHash<qint32, QString>* names) {
    QSqlQuery q;
    const db::Result read =
        db::select(db::cnMst, QStringLiteral("select PrdId, PrdName from PrdMst"), {}, &q);
    if (!read) return read;
    while (q.next()) names->insert(q.value(0).toInt(), NameKey(q.value(1)));
    return {};
}

// The rate a row gets: the option's rate, else (for the options that fall
// back) the source year's opening rate, else its own.
double NewRate(const OpeningRow& row, qint32 srcPrdId, int option, const RateMap& rates,
               const RateMap& openingRates) {
    // No product of that name in the source.
    if (srcPrdId <= 0) return row.rate;
    const auto found = rates.constFind(srcPrdId);
    // The product has a last line, but one that gives no rate, such as quantity 0 under the landed
    // rate. The line keeps its own rate, and the opening fallback is not tried.
    if (found != rates.constEnd() && !found->has_value()) return row.rate;
    double rate = found != rates.constEnd() ? **found : 0;
    // With no purchase found and a source opening rate of 42, a purchase option gives 42. A sales
    // option stays at 0 here and ends with the line's own rate.
    if (rate <= 0 && FallsBackOnOpening(option)) rate = openingRates.value(srcPrdId).value_or(0);
    // Zero and negative rates never replace an existing one.
    return rate > 0 ? rate : row.rate;
}

db::Result WriteRates(const QList<OpeningRow>& rows, const QList<double>& rates, int* updated,
                      const core::RowProgress& progress) {
    // The commit is reached only after each update has succeeded; a failure returns before it, so
    // no partial set of rates is committed.
    db::Transaction transaction(db::cnYear);
    if (!transaction.begun()) return transaction.begun();
    QSqlQuery update =
        db::prepare(db::cnYear, QStringLiteral("update OpStk set Rate = ? where OpStkId = ?"));
    if (const db::Result ready = db::preparedResult(db::cnYear, update); !ready) return ready;
    int written = 0;
    core::ProgressSteps steps(progress, int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        // Counted before the unchanged lines are skipped, so the progress covers all rows and not
        // just the written ones.
        steps.Step();
        // The two lists run in parallel by index. Unchanged rates are neither written nor counted
        // in the number reported.
        if (rates.at(i) == rows.at(i).rate) continue;
        if (const db::Result run = db::exec(update, {rates.at(i), rows.at(i).opStkId}); !run)
            return run;
        ++written;
    }
    if (const db::Result done = transaction.commit(); !done) return done;
    // Set only after the commit, so on failure the caller's number stays as it was.
    if (updated) *updated = written;
    return {};
}

}  // namespace

QString SourceSystemFile(const QString& folder) {
    return FileIn(folder, QStringLiteral("VXSYSDB.mdb"));
}

RateSourceState FindRateSource(const QString& folder, qint16 newId, qint16 oldId,
                               RateSource* source, db::Result* result) {
    db::passOn(result, {});
    RateSource src;
    src.folder = folder;
    src.newId = newId;
    src.systemPath = SourceSystemFile(folder);
    if (src.systemPath.isEmpty()) return RateSourceState::NoSystemDb;
    // Company 3, for example, has its masters in M3.sdb. A missing file leaves the path empty and
    // is not reported at this point.
    src.mastersPath =
        FileIn(folder, QStringLiteral("M") + QString::number(newId) + QStringLiteral(".sdb"));
    // The system file is only read, through a connection of its own that this function alone uses.
    db::PrivateConnection system(src.systemPath, db::OpenMode::ReadOnly);
    if (!system.isOpen()) {
        db::passOn(result, system.opened());
        return RateSourceState::Failed;
    }
    QVariantList company, year;
    db::Result read = db::selectFirstRow(
        system.name(), QStringLiteral("select NewName from NewMst where NewId = ?"), {newId},
        &company);
    if (read)
        read = db::selectFirstRow(
            system.name(),
            QStringLiteral("select DbName, OldFrDt, OldToDt from OldMst where OldId = ?"), {oldId},
            &year);
    if (!read) {
        db::passOn(result, read);
        return RateSourceState::Failed;
    }
    RateSourceState state = RateSourceState::Selected;
    if (!year.isEmpty()) {
        src.yearPath = FileIn(folder, core::TextVal(year.value(0)).trimmed());
        // The name is tested as well as the path, because an empty name would resolve to the
        // existing folder. The year id is filled in only when the file is there.
        if (src.yearPath.isEmpty() || core::TextVal(year.value(0)).trimmed().isEmpty())
            state = RateSourceState::NoYearDb;
        else
            src.oldId = oldId;
    }
    const auto day = [&](int col) {
        // value() yields an empty variant for a column that is not there, so an empty year row
        // does not read out of range.
        return vb::ParseStoredDate(core::TextVal(year.value(col)))
            .date()
            .toString(QStringLiteral("dd-MMM-yyyy"));
    };
    // The caption is built for NoYearDb too, and the source is handed over in that state as well.
    // After NoSystemDb or Failed the caller's source is unchanged.
    src.caption = core::TextVal(company.value(0)) + QStringLiteral("  \n (From ") + day(1) +
                  QStringLiteral("  To ") + day(2) + QStringLiteral(")");
    *source = src;
    return state;
}

RateUpdateState UpOpStkRate(const RateSource& source, int option, const QDate& upTo,
                            db::Result* result, int* updated, const core::RowProgress& progress) {
    db::passOn(result, {});
    const auto fail = [&](const db::Result& why) {
        db::passOn(result, why);
        return RateUpdateState::Failed;
    };
    QList<OpeningRow> rows;
    // The working year comes first, so with no lines to update the source files are not opened.
    if (const db::Result read = ReadOpeningRows(&rows); !read) return fail(read);
    if (rows.isEmpty()) return RateUpdateState::NoOpeningStock;

    SourceConnection masters(source.mastersPath, core::ctx().strMstDb, db::cnMst);
    if (!masters.isOpen()) return fail(masters.opened());
    SourceConnection year(source.yearPath, core::ctx().strYrDb, db::cnYear);
    if (!year.isOpen()) return fail(year.opened());

    QHash<qint32, QString> names;
    QHash<QString, qint32> sourceIds;
    RateMap rates, openingRates;
    // Each read runs only if the one before succeeded, so the first failure is the one reported.
    db::Result read = ReadCurrentNames(&names);
    if (read) read = ReadSourceProducts(masters.name(), source.newId, &sourceIds);
    if (read) read = ReadOptionRates(source, year.name(), masters.name(), option, upTo, &rates);
    // ReadRates takes the first two columns only; min(OpStkId) is in the query to settle which
    // line of a product supplies the rate, so it must stay.
    if (read && FallsBackOnOpening(option))
        read = ReadRates(year.name(),
                         // The first row of each product gives its rate.
                         QStringLiteral("select PrdId, Rate, min(OpStkId) from OpStk where DocId "
                                        "= ? and NewId = ? and OldId = ? group by PrdId"),
                         {kOpening, source.newId, source.oldId}, &openingRates);
    if (!read) return fail(read);

    QList<double> newRates;
    for (const OpeningRow& row : rows) {
        // Goes from id to name to id: product 7 here named SOAP finds product 31 there if that has
        // the same name. A name unknown to the source gives 0.
        const qint32 srcPrdId = sourceIds.value(names.value(row.prdId), 0);
        newRates.append(NewRate(row, srcPrdId, option, rates, openingRates));
    }
    // Writing starts when all new rates are settled, so even if the source is the working year
    // itself, no rate is derived from one just written.
    if (const db::Result written = WriteRates(rows, newRates, updated, progress); !written)
        return fail(written);
    return RateUpdateState::Updated;
}

}  // namespace stock::opening
