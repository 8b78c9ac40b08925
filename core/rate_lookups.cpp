/*
 * Looks for a product's rate in three places: the last document lines, the opening-stock row and
 * the dated rate-master rows. GetDefaultRate walks the steps of the sales rate method and falls
 * through to the rate master, while LastRateLookup and GetLastRateYr start from the one source
 * they are given. RateMasterFinder runs one prepared statement again for each product, so it keeps
 * the outcome of the prepare and hands it out at every find. A failure shows its box here or goes
 * to the optional ok pointer. A caller of the ok routines that must tell a failed read from a
 * missing rate has to pass ok, as both read as 0.
 */
#include "core/rate_lookups.h"

#include <QSqlError>
#include <vector>

#include "core/company_options.h"
#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/vb_format.h"

namespace core {

namespace db = platform::db;

namespace {

bool prepared(const QString& cn, const QSqlQuery& query) {
    return db::preparedResult(cn, query).ok();
}

// The box of GetDefaultRate for a failed step.
void ShowRateError(const db::DbError& error) {
    platform::ErrorBox(
        QStringLiteral("(Getting prod rate) ") + error.description + QStringLiteral("  ") +
            QString::number(error.number) + QLatin1Char(' ') + error.source,
        platform::vbInformation + platform::vbOKOnly, QStringLiteral("Informative message"));
}

void ShowParameterError() {
    platform::MsgBox(QStringLiteral("Enter parameters properly."),
                     platform::vbInformation + platform::vbOKOnly,
                     QStringLiteral("Validation Message"));
}

double FourDecimals(double value) {
    return FmtAmt(value, 4).toDouble();
}

// One step of a sales rate method before the rate master: the last value of
// a field in documents of one type, to any party or to this party; docId 0
// is the opening-stock sale rate.
struct RateStep {
    // With docId 0 RateOfStep reads neither field nor toParty.
    qint16 docId;
    int field;
    bool toParty;
};

// Field numbers as GetLastDocVal takes them; they have to follow its numbering.
constexpr int kRateField = 2;
constexpr int kSalesRateField = 12;
// Closes every non-empty list of StepsOfMethod, so opening stock is asked only after the documents
// gave nothing above 0.
constexpr RateStep kOpeningStockStep{0, 0, false};

// The order of a list is its priority. An empty list, as for method 0 or an unknown one, sends
// GetDefaultRate straight to the rate master. Only method 3 depends on screenKind.
std::vector<RateStep> StepsOfMethod(int method, int screenKind) {
    switch (method) {
        case 1:
            return {{7, kRateField, false}, kOpeningStockStep};
        case 2:
            return {{7, kRateField, true}, kOpeningStockStep};
        case 3:
            if (screenKind == 9)
                return {{134, kSalesRateField, false}, {135, kRateField, false}, kOpeningStockStep};
            return {{8, kSalesRateField, false}, {7, kRateField, false}, kOpeningStockStep};
        case 4:
            return {{8, kSalesRateField, false}, {7, kRateField, true}, kOpeningStockStep};
        default:
            return {};
    }
}

// The product's opening sale rate kept in characters 13 to 24 of PrdExt1.
double OpeningSaleRate(qint32 prdId) {
    QSqlQuery query;
    if (const db::Result run =
            db::select(db::cnYear,
                       QStringLiteral("Select PrdExt1 from OpStk where %1 order by OpStkId limit 1")
                           .arg(QLatin1String(kProductOfYearCond)),
                       {prdId, ctx().intNewId, ctx().intOldId}, &query);
        !run) {
        // The 0 after the box is not above 0, so GetDefaultRate still goes on to the rate master.
        ShowRateError(run.error());
        return 0;
    }
    // Mid counts from 1, hence 13 and 12 for characters 13 to 24. Blank text gives 0, which
    // GetDefaultRate passes over like a missing row.
    return query.next() ? platform::vb::Val(platform::vb::Mid(TextVal(query.value(0)), 13, 12))
                        : 0.0;
}

// Without a party a toParty step passes 0 as well, so methods 1 and 2 then ask for the same value.
double RateOfStep(const RateStep& step, qint32 prdId, qint32 partyId) {
    if (step.docId == 0) return OpeningSaleRate(prdId);
    return GetLastDocVal(db::cnYear, prdId, step.docId, ctx().intNewId, ctx().intOldId, 1,
                         step.field, step.toParty ? partyId : 0, QString(), false);
}

double ColumnOfKind(const RateMasterRow& row, int rateKind, int saleType) {
    switch (rateKind) {
        case 1:
            return row.purRate;
        case 2:
            return saleType == 2 ? row.wsRate : row.salRate;
        case 3:
            return row.mrp;
        case 4:
            // Rate writers such as SavePrtyWRateRow take percentages as float, and 12.36 as float
            // widens to about 12.35999966; four decimals bring back 12.36.
            return FourDecimals(row.discRate);
        case 5:
            return row.taxType;
        case 6:
            return FourDecimals(row.taxRate);
        default:
            return 0;
    }
}

// The rate-master row that GetDefaultRate takes: the party's own, else the
// general one. A failed read shows the box and counts as no row.
std::optional<RateMasterRow> DefaultRateRow(const QDate& date, qint32 prdId, qint32 partyId) {
    db::Result ok;
    if (partyId > 0) {
        RateMasterFinder party(db::cnMst, ctx().intNewId, true);
        const auto row = party.find(prdId, partyId, date, &ok);
        if (!ok) ShowRateError(ok.error());
        // The party's row wins as a whole: when the wanted column in it is 0, the general row is
        // not asked for that column.
        if (row) return row;
    }
    // A failed party read does not end the search. The next find overwrites ok with its own state
    // first, so the party's failure is not shown a second time.
    RateMasterFinder general(db::cnMst, ctx().intNewId, false);
    const auto row = general.find(prdId, 0, date, &ok);
    if (!ok) ShowRateError(ok.error());
    return row;
}

// A column name cannot be bound as a value, so it goes into the SQL text. Taking it from this
// fixed list keeps the text to known columns, and nullptr makes GetPrtyRate return 0 before it
// builds a statement.
const char* PrtyRateColumn(int kind) {
    switch (kind) {
        case 1:
            return "MarkRate";
        case 2:
            return "DiscRate";
        default:
            return nullptr;
    }
}

// The first column of the first row as a number (Null 0); none when there is
// no row. *ok false on failure.
std::optional<double> FirstNumber(const QString& cn, const QString& sql, const QVariantList& values,
                                  db::Result* ok) {
    QSqlQuery query;
    if (const db::Result run = db::select(cn, sql, values, &query); !run) {
        db::passOn(ok, run);
        return std::nullopt;
    }
    if (!query.next()) return std::nullopt;
    return NumVal(query.value(0));
}

}  // namespace

// ---- RateMasterFinder ------------------------------------------------------

RateMasterFinder::RateMasterFinder(const QString& cn, qint16 newId, bool partyRows)
    : newId_(newId), partyRows_(partyRows) {
    // An index on (PrdId, RateType, NewId, RateDate) would serve both the
    // filter and the order; the key breaks ties of one date. The "+" keeps a
    // party's rows, which span all products, from being read through ActId.
    const QString sql = QStringLiteral(
                            "Select PurRate, SalRate, WSRate, MRP, DiscRate, TaxType, TaxRate "
                            "from PrtyWRate where PrdId = ? and RateType = '%1' and NewId = ? "
                            "and RateDate < ?%2 order by RateDate desc, PrtyWRateId desc limit 1")
                            .arg(partyRows ? QLatin1String("2") : QLatin1String("1"),
                                 partyRows ? QLatin1String(" and +ActId = ?") : QLatin1String(""));
    query_ = db::prepare(cn, sql);
    // A failed prepare is not reported here; each find passes it on and gives no row.
    ready_ = db::preparedResult(cn, query_);
    query_.setForwardOnly(true);
}

std::optional<RateMasterRow> RateMasterFinder::find(qint32 prdId, qint32 partyId, const QDate& date,
                                                    db::Result* ok) {
    db::passOn(ok, ready_);
    if (!ready_) return std::nullopt;
    // The values follow the order of the placeholders, with the party last because its condition
    // is added at the end. The bound is the day after the date, compared with "<", so for 5 April
    // a row of 5 April still counts and one of 6 April does not.
    QVariantList values{prdId, newId_, StoredDayAfter(date)};
    if (partyRows_) values << partyId;
    if (const db::Result run = db::exec(query_, values); !run) {
        db::passOn(ok, run);
        return std::nullopt;
    }
    std::optional<RateMasterRow> row;
    if (query_.next()) {
        auto v = [this](int i) { return NumVal(query_.value(i)); };
        // Filled by position: the select list, these indexes and the members of RateMasterRow must
        // keep the same order.
        row = RateMasterRow{v(0), v(1), v(2), v(3), v(4), v(5), v(6)};
    }
    // Ends the read so that the statement can run for the next product and does not hold a read
    // open on the database meanwhile. The values have to be copied out before this.
    query_.finish();
    return row;
}

// ---- LastRateLookup --------------------------------------------------------

bool LastRateLookup::IsSource(const QString& source) {
    return source == QLatin1String("Tns") || source == QLatin1String("Mst");
}

// Sets up either lines_ with the opening-stock statement or master_, and at() chooses its path by
// which pointer is filled. For any other source both stay empty and at() gives 0 without a
// failure. The finders take the company when they are built but openingStock() reads it at each
// call, so a change of company needs a new lookup.
LastRateLookup::LastRateLookup(const QString& cn, const QString& docIdList, const QString& source,
                               const QString& rateKind)
    : rateKind_(rateKind) {
    if (source == QLatin1String("Tns")) {
        lines_ =
            std::make_unique<LatestDocLineFinder>(cn, ctx().intNewId, ctx().intOldId, docIdList);
        openingStock_ = db::prepare(
            cn, QStringLiteral("Select Rate, SalRate, MRPRate from OpStk where %1 order by "
                               "OpStkId limit 1")
                    .arg(QLatin1String(kProductOfYearCond)));
        openingStockReady_ = db::preparedResult(cn, openingStock_);
        openingStock_.setForwardOnly(true);
    } else if (source == QLatin1String("Mst")) {
        master_ = std::make_unique<RateMasterFinder>(cn, ctx().intNewId, false);
    }
}

double LastRateLookup::at(const QDate& date, qint32 prdId, db::Result* ok) {
    // Clears what an earlier call left in ok, as the paths below do not all write a success into
    // it.
    db::passOn(ok, {});
    if (lines_) return fromDocuments(date, prdId, ok);
    if (master_) return fromMaster(date, prdId, ok);
    return 0;
}

double LastRateLookup::fromDocuments(const QDate& date, qint32 prdId, db::Result* ok) {
    db::Result read;
    const auto line = lines_->find(prdId, date, &read);
    if (!read) {
        db::passOn(ok, read);
        return 0;
    }
    const bool mrp = rateKind_.trimmed().compare(QLatin1String("MRP"), Qt::CaseInsensitive) == 0;
    if (line) {
        // For every kind but MRP the line's own rate is the answer, so whether it is a purchase or
        // a sale rate depends on the documents in docIdList.
        if (!mrp) return line->rate;
        // A line without an MRP does not end the search: with mrpRate 0 on the line and MRPRate 95
        // in opening stock the answer is 95.
        return line->mrpRate > 0 ? line->mrpRate : openingStock(prdId, QStringLiteral("MRP"));
    }
    // Trimmed and in capitals because openingStock compares exactly: "Sal" becomes "SAL" and reads
    // SalRate.
    return openingStock(prdId, rateKind_.trimmed().toUpper());
}

double LastRateLookup::fromMaster(const QDate& date, qint32 prdId, db::Result* ok) {
    const auto row = master_->find(prdId, 0, date, ok);
    if (!row) return 0;
    // The kind is compared as given, letter case included, unlike on the document path.
    if (rateKind_ == QLatin1String("Pur")) return row->purRate;
    if (rateKind_ == QLatin1String("Sal")) return row->salRate;
    return 0;
}

double LastRateLookup::openingStock(qint32 prdId, const QString& kind) {
    // The index is the column's place in the select list prepared by the constructor. An unknown
    // kind gives 0 before the statement runs.
    const int column = kind == QLatin1String("PUR")   ? 0
                       : kind == QLatin1String("SAL") ? 1
                       : kind == QLatin1String("MRP") ? 2
                                                      : -1;
    if (column < 0) return 0;
    // Read as a single value would be: a failure shows the library's box.
    const db::Result read = openingStockReady_
                                ? db::exec(openingStock_, {prdId, ctx().intNewId, ctx().intOldId})
                                : openingStockReady_;
    if (!read) {
        ShowLibError(QStringLiteral("Vornix internal error (LibFun01/01)"), read.error());
        return 0;
    }
    const double value = openingStock_.next() ? NumVal(openingStock_.value(column)) : 0.0;
    openingStock_.finish();
    return value;
}

// ---- Public routines -------------------------------------------------------

double GetDefaultRate(const QDate& date, qint32 prdId, qint32 partyId, int rateKind, int screenKind,
                      int saleType) {
    if (rateKind == 2) {
        const int method = OptionNumberAt(CompanyNewRes1(), opt::SalesRatePickup);
        // Takes the first step above 0. With method 2, when the party's last document rate is 0
        // and the opening rate is 120.5, the result is 120.5 and the rate master is not read. The
        // steps use neither date nor saleType; both count only from the rate master on.
        for (const RateStep& step : StepsOfMethod(method, screenKind)) {
            const double rate = RateOfStep(step, prdId, partyId);
            if (rate > 0) return rate;
        }
    }
    const auto row = DefaultRateRow(date, prdId, partyId);
    return row ? ColumnOfKind(*row, rateKind, saleType) : 0.0;
}

double GetLastRate(const QString& cn, const QDate& date, qint32 prdId, const QString& docIdList,
                   const QString& source, const QString& rateKind, db::Result* ok) {
    db::passOn(ok, {});
    if (!LastRateLookup::IsSource(source)) {
        ShowParameterError();
        return 0;
    }
    // Prepares its statements anew at each call; for a run over many products keep one
    // LastRateLookup instead.
    return LastRateLookup(cn, docIdList, source, rateKind).at(date, prdId, ok);
}

double GetLastRateYr(const QString& cn, qint16 newId, qint16 oldId, const QDate& date, qint32 prdId,
                     const QString& docIdList, const QString& source, const QString& rateKind,
                     db::Result* ok) {
    db::passOn(ok, {});
    if (source == QLatin1String("Tns")) {
        // rateKind plays no part for "Tns"; the line's rate is given whatever it says.
        const auto line = LatestDocLineFinder(cn, newId, oldId, docIdList).find(prdId, date, ok);
        return line ? line->rate : 0.0;
    }
    if (source == QLatin1String("Mst")) {
        const auto row = RateMasterFinder(cn, newId, false).find(prdId, 0, date, ok);
        if (!row) return 0;
        if (rateKind == QLatin1String("Pur")) return row->purRate;
        if (rateKind == QLatin1String("Sal")) return row->salRate;
        return 0;
    }
    ShowParameterError();
    return 0;
}

double GetPrtyRate(const QString& cn, qint16 newId, qint32 prdId, qint32 partyId, const QDate& date,
                   int kind, db::Result* ok) {
    db::passOn(ok, {});
    const char* column = PrtyRateColumn(kind);
    if (!column) return 0;
    // This arg fills only %1, the lowest marker. %2 stays in the text and is filled below, once
    // with the party condition and once with nothing.
    const QString sql = QStringLiteral(
                            "Select %1 from PrtyWRate where PrdId = ? and NewId = ? and "
                            "RateDate < ?%2 order by RateDate desc, PrtyWRateId desc limit 1")
                            .arg(QLatin1String(column));
    const QString dayAfter = StoredDayAfter(date);
    if (partyId > 0) {
        const auto party = FirstNumber(cn, sql.arg(QStringLiteral(" and +ActId = ?")),
                                       {prdId, newId, dayAfter, partyId}, ok);
        // A row whose column is Null or 0 counts as found, so a party's 0 percent is returned and
        // not replaced by the product's latest row.
        if (party) return *party;
        // With an error in ok, no rate from another row is returned beside it.
        if (ok && !*ok) return 0;
    }
    return FirstNumber(cn, sql.arg(QString()), {prdId, newId, dayAfter}, ok).value_or(0.0);
}

qint32 GetPrdByFldRange(double number, db::Result* ok) {
    db::passOn(ok, {});
    // Both ends belong to the range: with 100 in field 6 and 199 in field 7 of one product, 100
    // and 199 match and 200 does not. Where ranges overlap, the lowest PrdId wins.
    const auto prdId = FirstNumber(
        db::cnMst,
        QStringLiteral("Select a.PrdId from PrdDetFld a where a.PrdFldId = 6 and Val(a.PrdFldVal) "
                       "<= ? and exists (Select 1 from PrdDetFld b where b.PrdId = a.PrdId and "
                       "b.PrdFldId = 7 and Val(b.PrdFldVal) >= ?) order by a.PrdId limit 1"),
        {number, number}, ok);
    return static_cast<qint32>(prdId.value_or(0.0));
}

}  // namespace core
