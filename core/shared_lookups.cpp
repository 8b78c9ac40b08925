/*
 * Answers small questions with bound queries on the connection the caller names, except the paper
 * size, read from the settings connection, and the metal name, taken from a fixed table. The
 * functions do not call one another and can be used in any order. Failures take different routes:
 * some functions show a box and return a fallback, while the product list and the
 * bill-of-materials quantity report through ok, which is where a caller tells a failed read from
 * an empty answer.
 */
#include "core/shared_lookups.h"

#include <QSqlQuery>
#include <QStringList>

#include "core/context.h"
#include "core/document_rates.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/vb_format.h"

namespace core {

namespace db = platform::db;
namespace vb = platform::vb;

namespace {

// "'CASH', 'BANK'" → CASH, BANK: the list's texts, bound one by one.
QVariantList QuotedTexts(const QString& list) {
    QVariantList texts;
    for (const QString& part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QString text = part.trimmed();
        // The quotes come off only as a pair, and the size test keeps a lone quote from counting
        // as both ends. An unquoted entry is kept as it is.
        if (text.size() >= 2 && text.startsWith(QLatin1Char('\'')) &&
            text.endsWith(QLatin1Char('\'')))
            text = text.mid(1, text.size() - 2);
        texts << text;
    }
    return texts;
}

// A count of 3 gives "?, ?, ?", one mark for each value to be bound.
QString Placeholders(qsizetype count) {
    return QStringList(count, QStringLiteral("?")).join(QStringLiteral(", "));
}

}  // namespace

bool IsActGrpType(const QString& cn, qint32 actId, const QString& typeList) {
    const QVariantList types = QuotedTexts(typeList);
    // An empty list would leave "IN ()" with nothing to compare, so the answer is given without a
    // query.
    if (types.isEmpty()) return false;
    const QString sql =
        QStringLiteral(
            "Select ActGrpMst.ActGrpId from ActMst, ActGrpMst where "
            "ActMst.ActGrpId = ActGrpMst.ActGrpId and ActId = ? and ActGrpType IN (") +
        Placeholders(types.size()) + QLatin1Char(')');
    // The account is bound before the types because its mark comes first in the statement. The
    // group's id serves as the yes, so only an id above 0 counts.
    return NumVal(GetScalarCached(cn, sql, QVariantList{actId} + types)) > 0;
}

QString GetNegOption(qint16 newId, qint16 position, const QString& cn) {
    QSqlQuery query;
    if (const db::Result run = db::select(
            cn, QStringLiteral("Select NewRes1 from NewMst where NewId = ?"), {newId}, &query);
        !run) {
        ShowInfoError(QStringLiteral("(Function 01/20) "), run.error());
        return QStringLiteral("E");
    }
    if (!query.next()) {
        platform::MsgBox(QStringLiteral("The requested company information can not be retrieved. "
                                        "(LibFun01/20)"),
                         platform::vbCritical + platform::vbOKOnly,
                         QStringLiteral("Internal working error"));
        return QStringLiteral("E");
    }
    // This is tested after the read, so a company that cannot be read gives "E" for every
    // position, not just for 8 and 9.
    if (position != 8 && position != 9) return QString();
    return vb::Mid(TextVal(query.value(0)), position, 1);
}

double GetPaperSize(qint16 newId) {
    return NumVal(GetScalar(
        db::cnSet, QStringLiteral("Select Pprsize from PrintSet where NewId = ?"), {newId}));
}

QString GetCntName(const QString& cn, qint32 cntId) {
    QSqlQuery query;
    if (const db::Result run =
            db::select(cn, QStringLiteral("Select FName, MName, lName from CNTMst where CNTId = ?"),
                       {cntId}, &query);
        !run) {
        ShowInfoError(QStringLiteral("(Function 01/22) "), run.error());
        return QString();
    }
    // No row gives the empty text, whereas a contact whose three parts are all empty gives two
    // blanks.
    if (!query.next()) return QString();
    return TextVal(query.value(0)) + QLatin1Char(' ') + TextVal(query.value(1)) + QLatin1Char(' ') +
           TextVal(query.value(2));
}

int GetPrdExt1Digit(qint32 prdId, const QString& cn) {
    const QString ext1 = TextVal(
        GetScalar(cn, QStringLiteral("Select PrdExt1 from PrdMst where PrdId = ?"), {prdId}));
    // Mid counts from 1, so a PrdExt1 of "AB7" gives 7, and a text shorter than three characters
    // gives 0.
    const QString third = vb::Mid(ext1, 3, 1);
    return third.size() == 1 && third.at(0).isDigit() ? third.at(0).digitValue() : 0;
}

qint32 FindPrdByRange(double value, const QString& cn) {
    QSqlQuery lower;
    if (const db::Result run =
            db::select(cn,
                       QStringLiteral("Select PrdId From PrdDetFld where PrdFldId = 6 and "
                                      "Val(PrdFldVal) <= ?"),
                       {value}, &lower);
        !run) {
        ShowInfoError(QStringLiteral("(Function 01/19) "), run.error());
        return 0;
    }
    // Each product whose lower bound fits has its upper bound read in turn, and the first that
    // fits ends the search. For the value 5, a product with bounds 1 and 3 is passed over and one
    // with 4 and 8 is returned. Both bounds are inclusive.
    while (lower.next()) {
        const qint32 prdId = static_cast<qint32>(NumVal(lower.value(0)));
        QSqlQuery upper;
        if (const db::Result run =
                db::select(cn,
                           QStringLiteral("Select PrdFldVal From PrdDetFld where PrdFldId = 7 And "
                                          "PrdId = ?"),
                           {prdId}, &upper);
            !run) {
            ShowInfoError(QStringLiteral("(Function 01/19) "), run.error());
            // A failed read of one upper bound rules out that product only; the search goes on
            // with the next.
            continue;
        }
        // A product without a row for field 7 never matches, so a missing upper bound does not
        // mean an open range.
        if (upper.next() && vb::Val(TextVal(upper.value(0))) >= value) return prdId;
    }
    return 0;
}

QString GetPrdIdList(qint16 kind, qint32 id, const QString& cn, db::Result* ok) {
    QString sql;
    if (kind == 1)
        sql = QStringLiteral(
            "Select PrdId from PrdMst, PrdCat where PrdMst.PrdCatId = PrdCat.PrdCatId and "
            "PrdCat.PrdCatId = ?");
    else if (kind == 2)
        sql = QStringLiteral(
            "Select PrdId from PrdMst, PrdGrp where PrdMst.PrdGrpId = PrdGrp.PrdGrpId and "
            "PrdGrp.PrdGrpId = ?");
    QSqlQuery query;
    // A kind other than 1 or 2 leaves the statement empty and becomes an error of its own, so it
    // reaches the caller the same way as a failed read.
    const db::Result run =
        sql.isEmpty()
            ? db::Result(db::DbError{5, QStringLiteral("The kind of selection is not known.")})
            : db::select(cn, sql, {id}, &query);
    db::passOn(ok, run);
    if (!run) return QString();
    // The comma after the last product stays, so a caller placing the list in a statement has to
    // remove it.
    QString list;
    while (query.next()) list += vb::Str(NumVal(query.value(0))) + QLatin1Char(',');
    return list;
}

QVariant GetBOMQty(const QString& cn, qint32 bomId, qint32 inputPrdId, qint16 kind,
                   db::Result* ok) {
    // Success is reported first and replaced only by a failed read, so an unknown kind returns an
    // empty value with ok still good.
    db::passOn(ok, {});
    QSqlQuery query;
    db::Result ran;
    if (kind == 1)
        ran = db::select(cn, QStringLiteral("Select OpQty from BOM1 where BOM1.BOM1Id = ?"),
                         {bomId}, &query);
    else if (kind == 2)
        ran = db::select(cn,
                         QStringLiteral("Select IPQty from BOM1, BOM2 where BOM1.BOM1Id = "
                                        "BOM2.BOM1Id and BOM1.BOM1Id = ? and IPPrdId = ? and "
                                        "NewId = ?"),
                         {bomId, inputPrdId, ctx().intNewId}, &query);
    else
        return QVariant();
    if (!ran) {
        db::passOn(ok, ran);
        return QVariant();
    }
    // A missing row gives the number 0.0, which keeps it apart from the empty value of a failure.
    return query.next() ? NumVal(query.value(0)) : 0.0;
}

double GetPrtySalVal(qint32 partyId, const QDate& from, const QDate& to, const QString& cn,
                     qint16 newId, qint16 oldId) {
    QString sql = QStringLiteral(
        "Select sum(SPDet.Qty * SPDet.Rate) from SP, SPDet where "
        "SP.SPId = SPDet.SPId");
    QVariantList values;
    // The condition and its value are added together, ahead of the company's, because values are
    // matched to the marks by position.
    if (partyId > 0) {
        sql += QStringLiteral(" and SP.Act1Id = ?");
        values << partyId;
    }
    // The day after the last date, so that a document stored with a time on
    // that day still counts.
    sql += QStringLiteral(
        " and SP.NewId = ? and SP.OldId = ? and SP.DocId = 165 and SP.DocDate >= ? and "
        "SP.DocDate < ?");
    values << newId << oldId << vb::StoredDate(from) << StoredDayAfter(to);
    // In SQL a sum over no lines is Null rather than 0, so the result goes through NumVal.
    return NumVal(GetScalar(cn, sql, values));
}

QString GetMetalName(int code) {
    static const char* const names[] = {
        "Pure Gold",   "23 Carat",      "22 Carat",     "18 Carat",    "20 Carat",
        "21 Carat",    "Biscuit",       "Rava",         "Pure Silver", "Sil Payal",
        "Sil Payazab", "Sil Kolahpuri", "Sil Banglori", "Fancy Payal"};
    // The codes start at 1 and the array at 0: code 1 reads names[0] and code 14 reads names[13].
    // The limit 14 must change along with the number of names.
    if (code < 1 || code > 14) return QStringLiteral("Not");
    return QLatin1String(names[code - 1]);
}

}  // namespace core
