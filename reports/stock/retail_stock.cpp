/*
 * Works out the stock figures of a product's retail codes from the year's SP documents and their
 * SPDet lines, in two ways that have to agree. GetRetlStk answers for one code and one kind with
 * sums made in SQL, and shows a message when a read fails. ReadRetlStkFigures covers all codes in
 * one pass: AddLine books each line by DocId and date, the spellings of a code are merged, and the
 * kinds are derived from the sums. The DocId lists and RoleOf state the same classification, so a
 * change to one belongs in the other too.
 */
#include "reports/stock/retail_stock.h"

#include <QSqlQuery>
#include <cmath>

#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/vb_format.h"

namespace reports::stock {

namespace db = platform::db;

namespace {

// Counted whatever its date, in the opening and the balance alike, and never as a movement of the
// period.
constexpr const char* kCarried = "147";
constexpr const char* kReceipts = "134, 142, 83";
constexpr const char* kIssues = "135, 141, 12, 82";
// The kinds counted over the period, by kind 2 to 9 (GetRetlStk).
constexpr std::array<const char*, 8> kPeriodDocIds = {"134", "142", "83", "134, 142, 83",
                                                      "135", "12",  "82", "135, 141, 12, 82"};

// Rounding also clears the residue of adding doubles: 0.1 + 0.2 - 0.3 leaves about 5.6e-17 and
// comes out as 0.
double TwoDecimals(double quantity) {
    return std::round(quantity * 100.0) / 100.0;
}

enum class Dates { Any, Before, UpTo, Period };

// One sum of one code over the DocIds and the dates.
db::Result SumOf(qint32 prdId, const QString& code, const char* docIds, Dates dates,
                 const QDate& from, const QDate& to, double* sum) {
    // total gives 0.0 where sum would give Null for no lines. Both code conditions must hold, so
    // letter case is ignored but outer spaces are not: "ab1" finds "AB1" but not a stored "AB1 ".
    QString sql = QStringLiteral(
                      "Select total(SPDet.Qty) from SP, SPDet where SP.SPId = SPDet.SPId and "
                      "SP.NewId = ? and SP.DocId in (%1) and SPDet.PrdId = ? and "
                      "upper(trim(SPDet.RetlCode)) = upper(trim(?)) and SPDet.RetlCode = ? "
                      "collate nocase")
                      .arg(QLatin1String(docIds));
    // Bound by position: the code stands twice, and the dates follow in the order their conditions
    // are added.
    QVariantList values{core::ctx().intNewId, prdId, code, code};
    const QString fromText = platform::vb::StoredDate(from);
    // Compared with <, so a document of the to date counts even if its stored date carries a time:
    // for 31 March the limit is 1 April.
    const QString afterTo = platform::vb::StoredDate(to.addDays(1));
    if (dates == Dates::Before || dates == Dates::Period) {
        sql += dates == Dates::Before ? QStringLiteral(" and SP.DocDate < ?")
                                      : QStringLiteral(" and SP.DocDate >= ?");
        values << fromText;
    }
    if (dates == Dates::UpTo || dates == Dates::Period) {
        sql += QStringLiteral(" and SP.DocDate < ?");
        values << afterTo;
    }
    QSqlQuery query;
    if (db::Result read = db::select(db::cnYear, sql, values, &query); !read) return read;
    *sum = query.next() ? query.value(0).toDouble() : 0.0;
    return {};
}

db::Result KindOf(qint32 prdId, const QString& code, const QDate& from, const QDate& to, int kind,
                  double* quantity) {
    *quantity = 0;
    // Relies on the kinds running without gaps in the order of kPeriodDocIds; AddLine uses the
    // same offset.
    if (kind >= RetlPurchase && kind <= RetlIssued)
        return SumOf(prdId, code, kPeriodDocIds[kind - RetlPurchase], Dates::Period, from, to,
                     quantity);
    // An unknown kind gives 0 and no failure.
    if (kind != RetlOpening && kind != RetlBalance) return {};
    // With 10 carried, 5 received and 3 issued on the chosen side, the quantity is 12. A failed
    // read skips the later ones, and GetRetlStk then discards the partial quantity.
    const Dates side = kind == RetlOpening ? Dates::Before : Dates::UpTo;
    double carried = 0, receipts = 0, issues = 0;
    db::Result read = SumOf(prdId, code, kCarried, Dates::Any, from, to, &carried);
    if (read) read = SumOf(prdId, code, kReceipts, side, from, to, &receipts);
    if (read) read = SumOf(prdId, code, kIssues, side, from, to, &issues);
    *quantity = carried + receipts - issues;
    return read;
}

}  // namespace

// Returns 0 for a code without stock and for a failed read alike; the caller can tell them apart
// by ok.
double GetRetlStk(qint32 prdId, const QString& retlCode, const QDate& fromDate, const QDate& toDate,
                  int kind, db::Result* ok) {
    double quantity = 0;
    const db::Result read = KindOf(prdId, retlCode, fromDate, toDate, kind, &quantity);
    db::passOn(ok, read);
    if (!read) {
        platform::MsgBox(QStringLiteral("Stock Product Barcode ") +
                             QString::number(read.error().number) + QLatin1Char(' ') +
                             read.error().description,
                         platform::vbInformation, QStringLiteral("Information Message"));
        return 0;
    }
    return TwoDecimals(quantity);
}

// Folds letter case but keeps outer spaces. The figures are stored under this key, so a lookup has
// to be made with it too.
RetlCodeKey KeyOfCode(qint32 prdId, const QString& retlCode) {
    return {prdId, retlCode.toUpper()};
}

namespace {

// What the lines of one code moved: the carried stock, receipts and issues
// before the from-date and up to the to-date, and each kind in the period.
struct CodeParts {
    double carried = 0;
    double before[2] = {0, 0}, upTo[2] = {0, 0};  // receipts, issues
    std::array<double, 8> period{};               // by kind 2 to 9
};

// The side (0 receipt, 1 issue) and the period kinds of a DocId.
struct DocRole {
    // -1 marks a DocId on neither side, which AddLine drops before the side serves as an index.
    int side = -1;
    std::array<int, 2> kinds = {-1, -1};
};
DocRole RoleOf(int docId) {
    switch (docId) {
        case 134:
            return {0, {RetlPurchase, RetlReceived}};
        case 142:
            return {0, {RetlSalesRet, RetlReceived}};
        case 83:
            return {0, {RetlExcess, RetlReceived}};
        case 135:
            return {1, {RetlSales, RetlIssued}};
        case 141:
            // Has no kind of its own, so within the period it shows only in the issued total.
            return {1, {RetlIssued, -1}};
        case 12:
            return {1, {RetlPurchaseRet, RetlIssued}};
        case 82:
            return {1, {RetlShortage, RetlIssued}};
        default:
            return {};
    }
}

// With April as the period, a 134 line of 5 dated 10 April adds 5 to upTo[0] and to the
// RetlPurchase and RetlReceived sums; dated 10 March it adds to before[0] and upTo[0] only.
void AddLine(CodeParts* parts, int docId, bool before, bool upTo, double qty) {
    if (docId == 147) {
        parts->carried += qty;
        return;
    }
    const DocRole role = RoleOf(docId);
    if (role.side < 0) return;
    if (before) parts->before[role.side] += qty;
    if (!upTo) return;
    parts->upTo[role.side] += qty;
    if (before) return;
    for (int kind : role.kinds)
        if (kind > 0) parts->period[kind - RetlPurchase] += qty;
}

// How many documents the read of the lines goes through.
db::Result CountDocuments(qint64* count) {
    // Documents without a coded line are counted too, so the progress may end below this total.
    db::RowStatement counted(
        db::cnYear,
        QStringLiteral("Select count(*) from SP s where s.NewId = ? and s.DocId in "
                       "(%1, %2, %3)")
            .arg(QLatin1String(kCarried), QLatin1String(kReceipts), QLatin1String(kIssues)));
    if (!counted.prepared()) return counted.prepared();
    if (db::Result ran = counted.run({core::ctx().intNewId}); !ran) return ran;
    *count = counted.hasRow() ? qint64(counted.number(0)) : 0;
    return counted.stepped();
}

}  // namespace

db::Result ReadRetlStkFigures(const QDate& fromDate, const QDate& toDate,
                              QHash<RetlCodeKey, RetlStkFigures>* figures,
                              const core::RowProgress& reading) {
    // Filled only after the whole read has succeeded, so a failure leaves no figures rather than
    // partial ones.
    figures->clear();
    qint64 documents = 0;
    if (reading)
        if (db::Result counted = CountDocuments(&documents); !counted) return counted;
    // The lines are summed here as they stream in, by the code as stored:
    // grouping them in SQL would sort every line of the year first.
    db::RowStatement lines(
        db::cnYear,
        QStringLiteral(
            "Select d.PrdId, d.RetlCode, s.DocId, s.DocDate < ?, s.DocDate < ?, d.Qty, "
            "s.SPId from SP s join SPDet d on d.SPId = s.SPId where s.NewId = ? and s.DocId "
            "in (%1, %2, %3) and d.RetlCode is not null")
            .arg(QLatin1String(kCarried), QLatin1String(kReceipts), QLatin1String(kIssues)));
    if (!lines.prepared()) return lines.prepared();
    // The date placeholders stand in the select list, ahead of the where clause, so their values
    // come first.
    if (db::Result ran =
            lines.run({platform::vb::StoredDate(fromDate),
                       platform::vb::StoredDate(toDate.addDays(1)), core::ctx().intNewId});
        !ran)
        return ran;
    QHash<RetlCodeKey, CodeParts> stored;
    qint64 read = 0, lastDocument = -1;
    for (; lines.hasRow(); lines.next()) {
        AddLine(&stored[{qint32(lines.number(0)), lines.text(1)}], int(lines.number(2)),
                lines.number(3) != 0, lines.number(4) != 0, lines.number(5));
        if (!reading) continue;
        const auto document = qint64(lines.number(6));
        // Progress moves once per document, which relies on a document's lines arriving together.
        if (document == lastDocument) continue;
        lastDocument = document;
        reading(int(++read), int(documents));
    }
    if (!lines.stepped()) return lines.stepped();
    // Codes in other letter cases are one code.
    QHash<RetlCodeKey, CodeParts> codes;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        // Upper-casing here is done once per stored spelling, not once per line. A carried 4 under
        // "ab1" and 6 under "AB1" become 10.
        CodeParts& code = codes[KeyOfCode(it.key().first, it.key().second)];
        const CodeParts& part = it.value();
        code.carried += part.carried;
        for (int side = 0; side < 2; ++side) {
            code.before[side] += part.before[side];
            code.upTo[side] += part.upTo[side];
        }
        for (std::size_t k = 0; k < code.period.size(); ++k) code.period[k] += part.period[k];
    }
    for (auto it = codes.cbegin(); it != codes.cend(); ++it) {
        const CodeParts& p = it.value();
        RetlStkFigures kinds{};
        // Rounded only after merging: two parts of 0.004 give 0.01, but would give 0 if each were
        // rounded first.
        kinds[RetlOpening - 1] = TwoDecimals(p.carried + p.before[0] - p.before[1]);
        kinds[RetlBalance - 1] = TwoDecimals(p.carried + p.upTo[0] - p.upTo[1]);
        for (int kind = RetlPurchase; kind <= RetlIssued; ++kind)
            kinds[kind - 1] = TwoDecimals(p.period[kind - RetlPurchase]);
        // A code without a line of the listed DocIds gets no entry.
        figures->insert(it.key(), kinds);
    }
    return {};
}

}  // namespace reports::stock
