/*
 * Builds product codes and names, and tests them against the rows of PrdMst. NextPrdCode reads the
 * sub group's code, collects the codes already used under it with a single query, then looks for a
 * gap in memory instead of asking the database once per serial. Stored and new codes both pass
 * through comparable, so the two sides of the test are folded alike. Nothing is reserved: an
 * offered code is free only as of that read, and PrdCodeExists can test it again before saving.
 */
#include "masters/products/product_record.h"

#include <QSet>
#include <QSqlQuery>

#include "core/company_options.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/jet_functions.h"
#include "platform/vb_format.h"

namespace products {

namespace db = platform::db;

namespace {

// Names and codes are compared as the users typed them, blanks around and
// case aside.
QString comparable(const QString& text) {
    return db::FoldCase(platform::vb::Trim(text));
}

// The codes of the company's products that begin with the group code,
// trimmed and upper-cased.
QSet<QString> codesOfGroup(const QString& groupCode, qint16 newId) {
    // A failed read shows the error box and gives an empty set, the same result as for a group
    // without products.
    QSet<QString> used;
    QSqlQuery query;
    // The length of the group code tells Mid how much to compare. With "AB" the codes "AB001" and
    // "ABC001" are both read; the longer one does no harm, as the set is only asked for exact
    // codes.
    const db::Result read = db::select(
        db::cnMst,
        QStringLiteral(
            "Select PrdCode from PrdMst where NewId = ? And Ucase(Mid(PrdCode, 1, ?)) = ?"),
        {newId, groupCode.size(), db::FoldCase(groupCode)}, &query);
    if (!read) {
        core::ShowLibError(QStringLiteral("Vornix internal error (LibFun01/01)"), read.error());
        return used;
    }
    while (query.next()) used.insert(comparable(query.value(0).toString()));
    return used;
}

// The column name is put into the SQL text because a placeholder can only stand for a value, so
// callers must pass a fixed column name. The value, the company and the excluded id are bound in
// the order of their question marks.
bool existsInCompany(const QString& column, const QString& value, qint16 newId,
                     qint32 excludePrdId) {
    QString sql =
        QStringLiteral("select %1 from PrdMst where Trim(Ucase(%1)) = ? And NewId = ?").arg(column);
    QVariantList values{comparable(value), newId};
    if (excludePrdId > 0) {
        sql += QStringLiteral(" And PrdId <> ?");
        values << excludePrdId;
    }
    return core::IsRecExist(db::cnMst, sql, values);
}

}  // namespace

const QVector<ProductType>& ProductTypes() {
    static const QVector<ProductType> types{{QStringLiteral("1"), QStringLiteral("Raw")},
                                            {QStringLiteral("2"), QStringLiteral("Semi")},
                                            {QStringLiteral("3"), QStringLiteral("Finished")},
                                            {QStringLiteral("4"), QStringLiteral("Service")},
                                            {QStringLiteral("5"), QStringLiteral("Special")}};
    return types;
}

QString NextPrdCode(qint32 prdGrpId, qint16 newId, const QString& codeGeneration) {
    if (codeGeneration == QLatin1String("2")) return {};
    // "3" asks for four digits of serial; every other value, none chosen
    // included, for three.
    const int digits = codeGeneration == QLatin1String("3") ? 4 : 3;
    const QString groupCode = core::TextVal(core::GetScalar(
        db::cnMst, QStringLiteral("Select PrdGrpCode from PrdGrpMst where PrdGrpId = ?"),
        {prdGrpId}));
    const QSet<QString> used = codesOfGroup(groupCode, newId);
    // The bound is 10 to the power of digits and is itself excluded: three digits give 1000, so
    // the serials run from 001 to 999.
    int last = 1;
    for (int i = 0; i < digits; ++i) last *= 10;
    for (int serial = 1; serial < last; ++serial) {
        // Gaps are filled first: with AB001 and AB003 used, the result is AB002.
        const QString code = groupCode + QStringLiteral("%1").arg(serial, digits, 10, QChar(u'0'));
        if (!used.contains(comparable(code))) return code;
    }
    return {};
}

QString NextPrdCode(qint32 prdGrpId) {
    return NextPrdCode(prdGrpId, core::ctx().intNewId, core::ProductCodeGenerationOption());
}

QString PrdNameFromParts(const QStringList& parts) {
    // An empty list gives an empty name, as value(0) does not fail on a missing entry. The parts
    // "Pipe", "" and "Red" give "Pipe-Red", without a doubled hyphen.
    QString name = parts.value(0);
    for (int i = 1; i < 5 && i < parts.size(); ++i)
        if (!parts[i].isEmpty()) name += QLatin1Char('-') + parts[i];
    return name;
}

bool PrdNameExists(const QString& name, qint16 newId, qint32 excludePrdId) {
    return existsInCompany(QStringLiteral("PrdName"), name, newId, excludePrdId);
}

bool PrdCodeExists(const QString& code, qint16 newId, qint32 excludePrdId) {
    // A blank code is no code, so several products may go without one.
    if (comparable(code).isEmpty()) return false;
    return existsInCompany(QStringLiteral("PrdCode"), code, newId, excludePrdId);
}

}  // namespace products
