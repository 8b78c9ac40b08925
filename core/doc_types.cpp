/*
 * Translates between document kinds and type codes, and reads two form settings. GetDocType
 * answers from a table built in here, while GetDocIdList asks the database, so a code changed in
 * one place does not change in the other. The two database readers pass an ok result to the caller
 * first and replace it if the read fails. Both return the empty text for a failure as well as for
 * no match, so only the result tells them apart.
 */
#include "core/doc_types.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <initializer_list>

#include "core/movement_quantities.h"
#include "core/query_helpers.h"
#include "platform/db.h"

namespace core {

namespace db = platform::db;

namespace {

// The list refers to its numbers without owning them, so rows are for use inside BuildTypeCodes
// only; what outlives it is the hash.
struct TypeCodeRow {
    const char* code;
    std::initializer_list<int> docIds;
};

// The document kinds that carry a type code; every other kind has none.
QHash<int, QString> BuildTypeCodes() {
    const TypeCodeRow rows[] = {
        {"OPBL", {-1}},
        {"PURC",
         {1, 6, 8, 13, 86, 92, 107, 109, 111, 113, 115, 117, 119, 121, 123, 134, 150, 151, 170}},
        {"SALE", {2,   5,   7,   14,  87,  93,  104, 105, 106, 108, 110, 112, 114,
                  116, 118, 120, 122, 124, 135, 141, 146, 148, 161, 162, 163, 165}},
        {"MRNS", {3, 9, 78, 88, 94, 125, 126, 127, 132, 166, 167, 168, 169, 172}},
        {"DLCH",
         {4, 10, 79, 89, 95, 128, 129, 130, 131, 133, 149, 152, 156, 157, 158, 159, 171, 173}},
        {"SLRT", {11, 80, 90, 96, 142}},
        {"PRRT", {12, 81, 91, 97}},
        {"RCPT", {15, 67, 136, 160, 175}},
        {"PMNT", {16, 68}},
        {"EXSTK", {52, 83, 101, 103}},
        {"SHSTK", {53, 82, 100, 102}},
        {"CSDP", {62}},
        {"CSWT", {63}},
        {"JV", {64, 69, 138, 139}},
        {"DRNT", {65, 70, 137, 154}},
        {"CRNT", {66, 71}},
        {"GDM", {72, 73}},
        {"BILL", {75, 76}},
        {"QTN", {77}},
        {"OPSTK", {84, 85, 98, 99}},
        {"OPD", {140}},
        {"REPK", {200, 201}},
    };
    // Turns the table round, from a code with its kinds to a kind with its code: 6 leads to
    // "PURC". A kind entered in two rows would silently take the code of the later row.
    QHash<int, QString> codes;
    for (const TypeCodeRow& row : rows)
        for (int docId : row.docIds) codes.insert(docId, QString::fromLatin1(row.code));
    return codes;
}

}  // namespace

QString GetDocType(int docId) {
    // Built once, on the first call, and only read afterwards.
    static const QHash<int, QString> codes = BuildTypeCodes();
    return codes.value(docId);
}

QString GetDocIdList(const QString& typeCodes, db::Result* ok) {
    db::passOn(ok, {});
    QStringList marks;
    QVariantList values;
    // Marks and values grow together, so the statement has exactly one "?" per bound code: two
    // codes give "?,?".
    for (const QString& code : ParseTypeCodes(typeCodes)) {
        marks.append(QStringLiteral("?"));
        values.append(code.trimmed().toUpper());
    }
    // Without codes the condition would be an empty "IN ()", so the answer is given without a read
    // and the result stays ok.
    if (values.isEmpty()) return QString();

    QSqlQuery query;
    if (const db::Result run = db::select(
            db::cnDef,
            QStringLiteral("Select DocId from DocIdDef where Trim(Ucase(DocType)) IN (%1) "
                           "order by DocId")
                .arg(marks.join(QLatin1Char(','))),
            values, &query);
        !run) {
        db::passOn(ok, run);
        return QString();
    }
    // The text has the form that ParseDocIdList reads, such as "1,6,8".
    QStringList docIds;
    while (query.next()) docIds.append(QString::number(query.value(0).toInt()));
    return docIds.join(QLatin1Char(','));
}

QString GetFormSetVal(qint16 newId, const QString& erpDocType, int docId, const QString& what,
                      db::Result* ok) {
    db::passOn(ok, {});
    QSqlQuery query;
    if (const db::Result run =
            db::select(db::cnSet,
                       QStringLiteral("Select AutoDocNo, DiscType from FormSet where NewId = ? And "
                                      "Ucase(Trim(ERPDocType)) = ? And DocId = ?"),
                       {newId, erpDocType.trimmed().toUpper(), docId}, &query);
        !run) {
        db::passOn(ok, run);
        return QString();
    }
    // A missing row is no failure. If several rows match, the first one returned is used, and the
    // statement sets no order among them.
    if (!query.next()) return QString();
    // The choice comes after the read, so an unknown what can still report a database failure.
    if (what == QLatin1String("1")) return TextVal(query.value(0));
    if (what == QLatin1String("2") || what == QLatin1String("3")) return TextVal(query.value(1));
    return QString();
}

}  // namespace core
