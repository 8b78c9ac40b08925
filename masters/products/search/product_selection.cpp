#include "masters/products/search/product_selection.h"

#include <QSqlQuery>

#include "core/query_helpers.h"
#include "platform/jet_functions.h"
#include "platform/vb_format.h"

namespace products::search {

namespace db = platform::db;

namespace {

const char* const kSourceGroups = "ActGrpType in ('ASST', 'LIAB', 'EMPY', 'PRTY', 'CASH')";

QString comparable(const QString& text) {
    return db::FoldCase(platform::vb::Trim(text));
}

db::Result readHits(const QString& sql, const QVariantList& values, QList<SearchHit>* hits) {
    hits->clear();
    QSqlQuery query;
    if (db::Result read = db::select(db::cnMst, sql, values, &query); !read) return read;
    while (query.next())
        hits->append({core::TextVal(query.value(0)), core::TextVal(query.value(1)),
                      static_cast<qint32>(core::NumVal(query.value(2)))});
    return {};
}

QStringList readNames(const QString& sql, const QVariantList& values) {
    QStringList names;
    QSqlQuery query;
    if (!db::select(db::cnMst, sql, values, &query)) return names;
    while (query.next()) names << core::TextVal(query.value(0));
    return names;
}

qint32 idOf(const QString& sql, const QVariantList& values) {
    return static_cast<qint32>(core::NumVal(core::GetScalar(db::cnMst, sql, values)));
}

// " And (a Or b ...)" from the pieces; empty when there are none.
QString anyOf(const QStringList& pieces) {
    return pieces.isEmpty()
               ? QString()
               : QStringLiteral(" And (") + pieces.join(QStringLiteral(" Or ")) + QLatin1Char(')');
}

}  // namespace

std::array<QString, 5> SelectionPartCaptions(qint16 newId) {
    std::array<QString, 5> captions;
    for (int n = 0; n < 5; ++n) captions[n] = QStringLiteral("Part%1").arg(n + 1);
    QSqlQuery query;
    if (db::select(db::cnMst,
                   QStringLiteral("Select Cap1, Cap2, Cap3, Cap4, Cap5 from PrdCaption where "
                                  "NewId = ? order by PrdCapId"),
                   {newId}, &query) &&
        query.next())
        for (int n = 0; n < 5; ++n) captions[n] = core::TextVal(query.value(n));
    return captions;
}

QStringList SelectionPartNames(int n, qint16 newId) {
    // n is a list number 1 to 5, never typed text.
    return readNames(
        QStringLiteral("Select PrdName%1 from PrdMst%1 where NewId = ? order by PrdName%1").arg(n),
        {newId});
}

qint32 FindSelectionPart(int n, qint16 newId, const QString& typed) {
    return idOf(QStringLiteral("Select PrdId%1 from PrdMst%1 where NewId = ? And "
                               "Trim(Ucase(PrdName%1)) = ? order by PrdId%1")
                    .arg(n),
                {newId, comparable(typed)});
}

QList<SelectionField> SelectionFields(qint16 newId) {
    QList<SelectionField> fields;
    QSqlQuery query;
    if (!db::select(db::cnMst,
                    QStringLiteral("Select PrdFldId, PrdFldName, PrdFldValId from PrdFld where "
                                   "NewId = ? order by PrdFldId"),
                    {newId}, &query))
        return fields;
    while (query.next())
        fields.append({static_cast<qint32>(core::NumVal(query.value(0))),
                       core::TextVal(query.value(1)), comparable(core::TextVal(query.value(2)))});
    return fields;
}

QStringList SourceAccountNames(qint16 newId) {
    return readNames(QStringLiteral("Select ActName from ActMst, ActGrpMst where "
                                    "ActMst.ActGrpId = ActGrpMst.ActGrpId and %1 And "
                                    "ActMst.NewId = ? order by ActName")
                         .arg(QLatin1String(kSourceGroups)),
                     {newId});
}

qint32 FindAccountByName(const QString& typed, qint16 newId) {
    return idOf(QStringLiteral("Select ActId from ActMst where Trim(Ucase(ActName)) = ? And "
                               "NewId = ? order by ActId"),
                {comparable(typed), newId});
}

qint32 FindAccountByCode(const QString& typed, qint16 newId) {
    return idOf(QStringLiteral("Select ActId from ActMst where Trim(Ucase(ActUsrCode1)) = ? And "
                               "NewId = ? order by ActId"),
                {comparable(typed), newId});
}

bool IsSourceAccount(qint32 actId) {
    return core::IsRecExist(db::cnMst,
                            QStringLiteral("Select ActGrpMst.ActGrpId from ActMst, ActGrpMst where "
                                           "ActMst.ActGrpId = ActGrpMst.ActGrpId and ActId = ? "
                                           "and %1")
                                .arg(QLatin1String(kSourceGroups)),
                            {actId});
}

QPair<QString, QString> AccountNameAndCode(qint32 actId) {
    QSqlQuery query;
    if (db::select(db::cnMst,
                   QStringLiteral("Select ActName, ActUsrCode1 from ActMst where ActId = ?"),
                   {actId}, &query) &&
        query.next())
        return {core::TextVal(query.value(0)), core::TextVal(query.value(1))};
    return {};
}

db::Result ProductsByParts(qint16 newId, const std::array<qint32, 5>& partIds,
                           QList<SearchHit>* hits) {
    QStringList pieces;
    QVariantList values{newId};
    for (int n = 0; n < 5; ++n)
        if (partIds[n] > 0) {
            pieces << QStringLiteral("PrdId%1 = ?").arg(n + 1);
            values << partIds[n];
        }
    return readHits(QStringLiteral("Select PrdCode, PrdName, PrdId from PrdMst where "
                                   "PrdMst.NewId = ?%1 order by PrdName")
                        .arg(anyOf(pieces)),
                    values, hits);
}

db::Result ProductsByFields(qint16 newId, const QList<QPair<qint32, QString>>& fieldValues,
                            QList<SearchHit>* hits) {
    QStringList pieces;
    QVariantList values{newId};
    for (const auto& [fieldId, value] : fieldValues) {
        pieces << QStringLiteral("(PrdDetFld.PrdFldId = ? And PrdDetFld.PrdFldVal = ?)");
        values << fieldId << value;
    }
    return readHits(QStringLiteral("Select PrdMst.PrdCode, PrdMst.PrdName, PrdMst.PrdId from "
                                   "PrdMst, PrdDetFld where PrdMst.NewId = ? And PrdMst.PrdId = "
                                   "PrdDetFld.PrdId%1 order by PrdMst.PrdName")
                        .arg(anyOf(pieces)),
                    values, hits);
}

db::Result ProductsBySource(qint16 newId, qint32 actId, QList<SearchHit>* hits) {
    return readHits(QStringLiteral("Select PrdMst.PrdCode, PrdMst.PrdName, PrdMst.PrdId from "
                                   "PrdMst, PrdSource where PrdMst.NewId = ? And PrdMst.PrdId = "
                                   "PrdSource.PrdId And PrdSource.ActId = ? order by "
                                   "PrdMst.PrdName"),
                    {newId, actId}, hits);
}

bool RefusesPatternKey(const QString& text, QChar typed, bool* emptyBoxTyped) {
    if (text.isEmpty()) *emptyBoxTyped = true;
    if (typed == QLatin1Char('\'')) return true;
    if (typed == QLatin1Char('*') && text.contains(QLatin1Char('?'))) return true;
    if (typed == QLatin1Char('?') && text.contains(QLatin1Char('*'))) return true;
    if (typed == QLatin1Char('*') && !*emptyBoxTyped) return true;
    if (text.indexOf(QLatin1Char('*')) > 0) return true;
    *emptyBoxTyped = false;
    return false;
}

}  // namespace products::search
