/*
 * Prices products from the lines of saved documents. Four routines share one path:
 * LatestDocLineFinder checks the DocId list and prepares a statement, find() runs it for a product
 * and a date and copies the latest line into a DocLine, and the routine takes its rate or puts it
 * through one of three formulas. The formulas combine the percentages differently, so they are not
 * interchangeable. GetDocNetRate, GetLastDocVal and GetLastSaleInfo run statements of their own.
 * The first two show their failures in a message; the routines with an ok parameter hand the error
 * back instead.
 */
#include "core/document_rates.h"

#include <QSqlError>

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/vb_format.h"

namespace core {

namespace db = platform::db;

namespace {

// "?, ?, ?" for a list of bound values.
QString placeholders(int count) {
    // A count of 0 gives an empty text and so an invalid "in ()"; both callers return before that
    // when the list is empty.
    QStringList marks;
    for (int i = 0; i < count; ++i) marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

// The ids must be appended where their marks stand in the statement: last in find(), but before
// the party in GetLastDocVal.
void appendDocIds(QVariantList& values, const QVector<int>& docIds) {
    for (int docId : docIds) values << docId;
}

// Runs a prepared query with its values and moves to the first row.
db::Result execFirstRow(QSqlQuery& query, const QVariantList& values, bool* found) {
    // The query is left standing on the row, so the caller must read its values before finishing
    // or running it again.
    const db::Result ran = db::exec(query, values);
    *found = ran && query.next();
    return ran;
}

// Pastes nothing from the caller into the SQL: a list that is not a list of
// whole numbers is refused as a failed statement would be.
db::Result parseOrFail(const QString& list, QVector<int>* docIds) {
    if (ParseDocIdList(list, docIds)) return {};
    return db::DbError{1, QStringLiteral("Syntax error in the DocId list '%1'.").arg(list)};
}

// Fifteen significant digits keep 1234567.5 as it is, where the default of six would print
// 1.23457e+06.
QString numberText(double value) {
    return QString::number(value, 'g', 15);
}

// The one line of a document and product that GetDocNetRate prices.
QString DocLineSql() {
    // A product may stand on several lines of the document; the order by SPDetId makes the first
    // of them the one priced.
    return QStringLiteral(
               "Select %1 from SP s inner join SPDet d on s.SPId = d.SPId where s.NewId = ? and "
               "s.OldId = ? and s.SPId = ? and d.PrdId = ? order by d.SPDetId")
        .arg(QLatin1String(kNetLineColumns));
}

// The column and the party column of each field number of GetLastDocVal.
struct DocValField {
    // Both column texts are pasted into the SQL, so they may come only from the constant table
    // below, never from a caller.
    int field;
    const char* column;
    const char* partyColumn;  // nullptr: the party is ignored
};

constexpr DocValField kDocValFields[] = {
    {2, "d.Rate", "s.Act1Id"},     {4, "d.Disc1Rate", "s.Act1Id"}, {6, "d.Disc2Rate", "s.Act1Id"},
    {8, "d.MRPRate", nullptr},     {11, "d.PrdExt5", "s.Act1Id"},  {12, "d.SalesRate", "s.Act1Id"},
    {13, "d.SubRate", "s.SManId"}, {14, "d.ExRate", "s.Act1Id"},   {15, "d.ExVal", "s.Act1Id"},
    {16, "d.EduRate", "s.Act1Id"}, {17, "d.EduVal", "s.Act1Id"},
};

const DocValField* docValField(int field) {
    for (const DocValField& f : kDocValFields)
        if (f.field == field) return &f;
    return nullptr;
}

}  // namespace

double NetRateOf(const DocLine& line) {
    // Each percentage works on what the step before left: 10 units at 100 with 10% discount and
    // 10% tax go 1000, 900, 990, so 99 a unit.
    double value = line.qty * line.rate - line.disc1Val - line.disc2Val;
    value *= 1 - line.discRate / 100;
    value *= 1 + line.sTaxRate / 100;
    value *= 1 + line.addOthRate / 100;
    value *= 1 - line.lessOthRate / 100;
    // A line saved with quantity 0 has no unit cost to speak of.
    return line.qty == 0 ? 0.0 : value / line.qty;
}

double DocNetRateOf(const DocLine& line) {
    // With the same 10 units at 100, 10% discount and 10% tax, both percentages are 100 and cancel
    // out, giving 100 a unit where NetRateOf gives 99.
    const double v = line.qty * line.rate - line.disc1Val - line.disc2Val;
    // Every bill percentage applies to the line value itself.
    const double value = v - v * line.discRate / 100 + v * line.sTaxRate / 100 +
                         v * line.addOthRate / 100 - v * line.lessOthRate / 100;
    // For a quantity of 0 or less the value of the whole line is returned: -2 at 50 gives -100,
    // while NetRateOf gives 50.
    return value / (line.qty > 0 ? line.qty : 1);
}

double LandRateOf(const DocLine& line) {
    if (line.landRate > 0) return line.landRate;
    // Rate 100 with 10% first discount is 90, with 10% excise 99, after 10% bill discount 89.1,
    // and with 5% tax and 5% added charges, summed before they are applied, 98.01.
    double rate = line.rate * (1 - line.disc1Rate / 100);
    rate *= 1 + line.exRate / 100;
    rate *= 1 + line.disc2Rate / 100;
    rate *= 1 - line.discRate / 100;
    rate *= 1 + line.sTaxRate / 100 + line.addOthRate / 100;
    rate *= 1 - line.lessOthRate / 100;
    rate *= 1 + line.totRate / 100;
    return rate;
}

QString StoredDayAfter(const QDate& date) {
    // An invalid date gives an empty text, which no stored date sorts before, so the look-ups then
    // find no line.
    return date.isValid() ? platform::vb::StoredDate(date.addDays(1)) : QString();
}

bool ParseDocIdList(const QString& list, QVector<int>* docIds) {
    // On false the vector still holds the entries before the bad one and must not be used: "1,x,6"
    // leaves 1 in it, while "1, ,6" succeeds with 1 and 6.
    docIds->clear();
    for (const QString& entry : list.split(QLatin1Char(','))) {
        const QString text = entry.trimmed();
        if (text.isEmpty()) continue;
        bool isNumber = false;
        const int docId = text.toInt(&isNumber);
        if (!isNumber) return false;
        docIds->append(docId);
    }
    return true;
}

LatestDocLineFinder::LatestDocLineFinder(const QString& cn, qint16 newId, qint16 oldId,
                                         const QString& docIdList, qint32 excludedSpId)
    : newId_(newId), oldId_(oldId), excludedSpId_(excludedSpId) {
    // A constructor cannot return the error, so ready_ keeps it and every find() hands it on.
    // After a good list ready_ takes the outcome of the prepare instead.
    ready_ = parseOrFail(docIdList, &docIds_);
    // Without types nothing can qualify: no statement is needed.
    if (!ready_ || docIds_.isEmpty()) return;
    // Driven by the product's lines (index on SPDet.PrdId), each joined to its
    // document by key; the few lines of one product are sorted, the first kept.
    query_ = db::prepare(
        cn, QStringLiteral(
                "Select %1 from SPDet d inner join SP s on s.SPId = d.SPId where d.PrdId = ? and "
                "s.NewId = ? and s.OldId = ? and s.DocDate < ? and s.SPId <> ? and s.DocId in "
                "(%2) order by s.DocDate desc, s.SPId desc, d.SPDetId desc limit 1")
                .arg(QLatin1String(kLandLineColumns), placeholders(docIds_.size())));
    ready_ = db::preparedResult(cn, query_);
    query_.setForwardOnly(true);
}

std::optional<DocLine> LatestDocLineFinder::find(qint32 prdId, const QDate& date, db::Result* ok) {
    db::passOn(ok, ready_);
    if (!ready_ || docIds_.isEmpty()) return std::nullopt;
    // The order follows the marks of the prepared statement: product, company, year, day after,
    // excluded document, then the DocIds. A change to one needs the same change to the other.
    QVariantList values{prdId, newId_, oldId_, StoredDayAfter(date), excludedSpId_};
    appendDocIds(values, docIds_);
    bool found = false;
    if (const db::Result ran = execFirstRow(query_, values, &found); !ran) {
        db::passOn(ok, ran);
        return std::nullopt;
    }
    std::optional<DocLine> line;
    if (found) {
        // The numbers are copied into the DocLine here, so the line stays valid after finish()
        // lets go of the row.
        line = LandLineOf([this](int i) { return NumVal(query_.value(i)); });
    }
    // Ends the read but keeps the statement prepared for the next product.
    query_.finish();
    return line;
}

// The docId here is the SPId of one document, not a document kind as in GetLastDocVal. A product
// that is not in the document gives 0 without a message.
double GetDocNetRate(qint32 docId, qint32 prdId, const QString& cn) {
    QSqlQuery query;
    if (const db::Result run =
            db::select(cn, DocLineSql(), {ctx().intNewId, ctx().intOldId, docId, prdId}, &query);
        !run) {
        ShowInfoError(QStringLiteral("(Function 01/16) "), run.error());
        return 0;
    }
    if (!query.next()) return 0;
    return DocNetRateOf(NetLineOf([&query](int i) { return NumVal(query.value(i)); }));
}

// The docId is the SPId to leave out, while docIdList holds document kinds. The finder is prepared
// for this single call, so code that prices many products should keep a LatestDocLineFinder and
// call find() itself.
double GetLastNetRate(const QString& cn, const QDate& date, qint32 prdId, const QString& docIdList,
                      qint32 docId, db::Result* ok) {
    LatestDocLineFinder finder(cn, ctx().intNewId, ctx().intOldId, docIdList, docId);
    const auto line = finder.find(prdId, date, ok);
    return line ? NetRateOf(*line) : 0.0;
}

double GetLastNetPurRate(const QString& cn, const QDate& date, qint32 prdId,
                         const QString& docIdList, db::Result* ok) {
    // The 0 stands for no document to leave out.
    LatestDocLineFinder finder(cn, ctx().intNewId, ctx().intOldId, docIdList, 0);
    const auto line = finder.find(prdId, date, ok);
    return line ? DocNetRateOf(*line) : 0.0;
}

// As in GetLastNetRate, docId is the SPId to leave out.
double GetLandRate(const QString& cn, const QDate& date, qint32 prdId, const QString& docIdList,
                   qint32 docId, db::Result* ok) {
    LatestDocLineFinder finder(cn, ctx().intNewId, ctx().intOldId, docIdList, docId);
    const auto line = finder.find(prdId, date, ok);
    return line ? LandRateOf(*line) : 0.0;
}

double GetLastDocVal(const QString& cn, qint32 prdId, qint16 docId, qint16 newId, qint16 oldId,
                     int /*mode*/, int field, qint32 partyId, const QString& docIdList,
                     bool /*flag*/) {
    // An unknown field leaves before any SQL is built, so it gives 0 without a message.
    const DocValField* f = docValField(field);
    if (!f) return 0;
    const QString tag = QStringLiteral("(Function-01/17) ");
    QString sql = QStringLiteral(
                      "Select %1 from SP s inner join SPDet d on s.SPId = d.SPId where s.NewId = ? "
                      "and d.PrdId = ? and s.OldId = ?")
                      .arg(QLatin1String(f->column));
    // From here on each condition added to the SQL must have its value appended in the same step,
    // or the marks and values no longer match.
    QVariantList values{newId, prdId, oldId};
    const bool byParty = partyId >= 1 && f->partyColumn;
    // Only the sales rate asked for without a party and without a kind uses the list; in every
    // other case docIdList is ignored, even when docId is below 1.
    if (field == 12 && partyId < 1 && docId < 1) {
        QVector<int> docIds;
        if (const db::Result parsed = parseOrFail(docIdList, &docIds); !parsed) {
            ShowInfoError(tag, parsed.error());
            return 0;
        }
        if (docIds.isEmpty()) return 0;
        sql += QStringLiteral(" and s.DocId in (%1)").arg(placeholders(docIds.size()));
        appendDocIds(values, docIds);
    } else {
        sql += QStringLiteral(" and s.DocId = ?");
        values << docId;
    }
    if (byParty) {
        sql += QStringLiteral(" and %1 = ?").arg(QLatin1String(f->partyColumn));
        values << partyId;
    }
    sql += QStringLiteral(" order by s.DocDate desc, s.SPId desc, d.SPDetId desc limit 1");

    QSqlQuery query;
    if (const db::Result run = db::select(cn, sql, values, &query); !run) {
        ShowInfoError(tag, run.error());
        return 0;
    }
    // No line at all is a quiet 0, whereas a line found with a Null in the column shows a message
    // before giving 0.
    if (!query.next()) return 0;
    const QVariant value = query.value(0);
    if (value.isNull()) {
        ShowInfoError(tag, {94, QStringLiteral("The document has no value for this figure."),
                            platform::applicationTitle()});
        return 0;
    }
    // A PrdExt5 of "18%" is cut to "18" and gives 18.
    if (field == 11) return platform::vb::Val(value.toString().left(2));
    return NumVal(value);
}

double GetLastDocRate(const QString& cn, qint16 newId, qint16 oldId, const QString& docIdList,
                      qint32 prdId, const QDate& date, db::Result* ok) {
    // Company and year come from the parameters, not from ctx() as in the routines above, and no
    // document is left out.
    LatestDocLineFinder finder(cn, newId, oldId, docIdList);
    const auto line = finder.find(prdId, date, ok);
    return line ? line->rate : 0.0;
}

QString GetLastSaleInfo(qint32 prdId, qint32 cntId, const QString& cn, const QDate& date,
                        db::Result* ok) {
    db::passOn(ok, {});
    QSqlQuery sale;
    // The statement has no condition on company or year, so what it searches depends on the
    // connection given.
    if (const db::Result run = db::select(
            cn,
            QStringLiteral("Select d.Qty, d.Rate, s.DocPref, s.DocNo, s.DocDate from SPDet d inner "
                           "join SP s on s.SPId = d.SPId where d.PrdId = ? and s.DocId = 93 and "
                           "s.CNTId = ? and s.DocDate < ? order by s.DocDate desc, s.SPId desc, "
                           "d.SPDetId desc limit 1"),
            {prdId, cntId, StoredDayAfter(date)}, &sale);
        !run) {
        db::passOn(ok, run);
        return QString();
    }
    // This text comes with an ok result, so a caller must compare the text itself to tell it from
    // a sale that was found.
    if (!sale.next()) return QStringLiteral("Not found last sales of this product to this party.");

    QSqlQuery product;
    if (const db::Result run =
            db::select(db::cnMst, QStringLiteral("Select PrdName from PrdMst where PrdId = ?"),
                       {prdId}, &product);
        !run) {
        db::passOn(ok, run);
        return QString();
    }
    // A product missing from PrdMst leaves the name empty, and the rest of the line is still
    // built.
    const QString name = product.next() ? TextVal(product.value(0)) : QString();
    const QDate docDate = platform::vb::ParseStoredDate(TextVal(sale.value(4))).date();
    return QStringLiteral("Last sales of ") + name + QStringLiteral(" Qty: ") +
           numberText(NumVal(sale.value(0))) + QStringLiteral(", Rate: ") +
           numberText(NumVal(sale.value(1))) + QStringLiteral(", Doc.No.") +
           TextVal(sale.value(2)).trimmed() + TextVal(sale.value(3)).trimmed() +
           QStringLiteral(", Date: ") + platform::vb::FormatDate(docDate, "dd-MMM-yyyy");
}

}  // namespace core
