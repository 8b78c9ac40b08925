/*
 * Reads, checks, saves and deletes rows of UnitMst through SQL with bound values on the shared
 * masters connection, handing failures back as db::Result. The reads of whole units share one
 * column list and one row builder. The usage test goes further than the masters: it opens the
 * company's year files in turn, each on a private connection, and stops at the first one that uses
 * the unit or cannot be read. The delete does not run that test itself, so callers must ask for it
 * first.
 */
#include "masters/products/unit_records.h"

#include <QFileInfo>
#include <QSqlQuery>

#include "core/clock.h"
#include "core/company_years.h"
#include "core/name_checks.h"
#include "core/query_helpers.h"
#include "platform/jet_functions.h"
#include "platform/vb_format.h"

namespace products {

using core::CompanyYear;
using core::FindsRow;
using core::ReadCompanyYears;
using core::YearFilePath;

namespace db = platform::db;

namespace {

// The order matters: rowOf reads these columns by position, so a change here needs the same change
// there.
const QString kColumns =
    QStringLiteral("select UnitId, UnitName, UnitSName, Unit2Id, UnitConv from UnitMst");

UnitRow rowOf(const QSqlQuery& query) {
    return {static_cast<qint32>(core::NumVal(query.value(0))), core::TextVal(query.value(1)),
            core::TextVal(query.value(2)), static_cast<qint32>(core::NumVal(query.value(3))),
            core::NumVal(query.value(4))};
}

// Has to run inside the transaction of the insert: on SQLite that holds the write lock, so no
// other connection can take the same number in between. With 7 as the highest id it gives 8.
db::Result nextUnitId(qint32* id) {
    QSqlQuery query;
    if (db::Result read =
            db::select(db::cnMst, QStringLiteral("select max(UnitId) from UnitMst"), {}, &query);
        !read)
        return read;
    *id = query.next() ? static_cast<qint32>(core::NumVal(query.value(0))) + 1 : 1;
    return {};
}

bool namedByProduct(qint32 unitId, bool* failed) {
    return FindsRow(db::cnMst,
                    QStringLiteral("select PrdId from PrdMst where PrdUnit1Id = ? or Unit2Id = ?"),
                    {unitId, unitId}, failed);
}

// Whether a line of the year's documents or stock movements carries the unit;
// Unreadable when the year's file cannot be opened or read.
UnitUsage::Verdict usageInYear(const CompanyYear& year, qint32 unitId) {
    const QString path = YearFilePath(year.dbName);
    // A missing file is caught here because trying to open it would also write to the failure log.
    if (year.dbName.trimmed().isEmpty() || !QFileInfo(path).isFile())
        return UnitUsage::YearUnreadable;
    db::PrivateConnection connection(path);
    if (!connection.isOpen()) return UnitUsage::YearUnreadable;
    bool failed = false;
    const bool used =
        FindsRow(connection.name(), QStringLiteral("select UnitId from SPDet where UnitId = ?"),
                 {unitId}, &failed) ||
        FindsRow(connection.name(), QStringLiteral("Select UnitId from SF2 where UnitId = ?"),
                 {unitId}, &failed);
    if (failed) return UnitUsage::YearUnreadable;
    return used ? UnitUsage::Used : UnitUsage::Free;
}

}  // namespace

db::Result ListUnits(QList<UnitRow>* rows) {
    rows->clear();
    QSqlQuery query;
    if (db::Result read =
            db::select(db::cnMst, kColumns + QStringLiteral(" order by UnitId"), {}, &query);
        !read)
        return read;
    while (query.next()) rows->append(rowOf(query));
    return {};
}

db::Result ReadUnit(qint32 unitId, UnitRow* row, bool* found) {
    QSqlQuery query;
    if (db::Result read =
            db::select(db::cnMst, kColumns + QStringLiteral(" where UnitId = ?"), {unitId}, &query);
        !read)
        return read;
    *found = query.next();
    // When there is no such unit, row keeps what the caller had in it.
    if (*found) *row = rowOf(query);
    return {};
}

db::Result IsUnitNameTaken(UnitField field, const QString& typed, qint32 exceptId, bool* taken) {
    *taken = false;
    const QString wanted = db::FoldCase(platform::vb::Trim(typed));
    if (wanted.isEmpty()) return {};
    // A column name cannot be bound as a value, so it is put into the text from this fixed pair;
    // what the user typed goes in only as a bound value.
    const QString column =
        field == UnitField::Name ? QStringLiteral("UnitName") : QStringLiteral("UnitSName");
    db::Result read;
    *taken = core::IsRecExist(
        db::cnMst,
        QStringLiteral("select %1 from UnitMst where Ucase(Trim(%1)) = ? and UnitId <> ?")
            .arg(column),
        {wanted, exceptId}, &read);
    return read;
}

db::Result SaveUnit(UnitRow& row, qint32 locId) {
    if (db::Result refused =
            core::ControlCharacterCheck({{QStringLiteral("Unit name"), row.unitName},
                                         {QStringLiteral("Unit's short name"), row.unitSName}});
        !refused)
        return refused;
    // A copy, so that row keeps its old id when the transaction fails; it is set only after the
    // commit.
    qint32 id = row.unitId;
    const QString today = platform::vb::StoredDate(core::Today());
    const db::Result saved = db::inTransaction(db::cnMst, [&]() -> db::Result {
        if (id <= 0) {
            if (db::Result key = nextUnitId(&id); !key) return key;
            // A new unit starts as a row with only its id; the update below then fills new and
            // existing units alike.
            if (db::Result added = db::exec(
                    db::cnMst, QStringLiteral("insert into UnitMst (UnitId) values (?)"), {id});
                !added)
                return added;
        }
        return db::exec(
            db::cnMst,
            QStringLiteral("update UnitMst set UnitName = ?, UnitSName = ?, "
                           "Unit2Id = ?, UnitConv = ?, LocId = ?, MOut = 0, MDT = ?, "
                           "EDT = ?, LocIdD = 0, LocIdS = 0 where UnitId = ?"),
            {row.unitName, row.unitSName, row.unit2Id, row.unitConv, locId, today, today, id});
    });
    if (saved) row.unitId = id;
    return saved;
}

UnitUsage CheckUnitUsage(qint32 unitId, qint16 newId) {
    bool failed = false;
    if (namedByProduct(unitId, &failed)) return {UnitUsage::Used, {}};
    if (failed) return {UnitUsage::YearUnreadable, {}};
    QList<CompanyYear> years;
    if (!ReadCompanyYears(newId, &years)) return {UnitUsage::YearUnreadable, {}};
    for (const CompanyYear& year : years) {
        const UnitUsage::Verdict verdict = usageInYear(year, unitId);
        // An unreadable year ends the search like a used one, so a unit is reported free only
        // after every listed year was opened and searched.
        if (verdict != UnitUsage::Free) return {verdict, year.dbName};
    }
    return {};
}

db::Result DeleteUnit(qint32 unitId) {
    return db::inTransaction(db::cnMst, [&] {
        return db::exec(db::cnMst, QStringLiteral("Delete from UnitMst where UnitId = ?"),
                        {unitId});
    });
}

}  // namespace products
