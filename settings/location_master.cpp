/*
 * Turns the own LocMst row, the city, state and country lists and the stamping of location ids
 * into SQL. LocationColumns sets the one column order that the row select, LocationValues and
 * LocationFromValues share, so a row travels between a query and a LocationRow by position alone.
 * CheckLocation only reports a clash and WriteOwnLocation does not call it, so a caller that needs
 * unique codes and names has to run the check before the save. Both writing functions work inside
 * db::inTransaction and hand their errors back to the caller.
 */
#include "settings/location_master.h"

#include <QSqlQuery>

#include "core/name_checks.h"
#include "core/query_helpers.h"
#include "platform/jet_functions.h"

namespace settings {

namespace db = platform::db;
using core::NumVal;
using core::TextVal;

namespace {

// These names are put into the SQL text itself, since a table or column name cannot be a bound
// value. They must therefore come only from the literals in tableOf.
struct ListTable {
    const char* table;
    const char* idColumn;
    const char* nameColumn;
};

// Country breaks out to the last return, which gives the function a result on every path. A list
// added to the enum without its own case here would read CountryMst.
ListTable tableOf(LookupList list) {
    switch (list) {
        case LookupList::City:
            return {"CityMst", "CityId", "CityName"};
        case LookupList::State:
            return {"StateMst", "StateId", "StateName"};
        case LookupList::Country:
            break;
    }
    return {"CountryMst", "CountryId", "CountryName"};
}

// The tables that carry a location, in the order they are stamped.
const char* const kStampedMasters[] = {
    "ActGrpMst", "ActMst",  "ActDet",  "PrdGrpMn",  "PrdGrpMst", "PrdMst",  "PrdMst1", "PrdMst2",
    "PrdMst3",   "PrdMst4", "PrdMst5", "PrdSetMst", "PrtyWRate", "TermMst", "UnitMst"};
const char* const kStampedYear[] = {"AgA1",    "File1",  "OpBal", "OpStk",
                                    "PhysStk", "PrdEnt", "SF1",   "SP"};

// Runs one update per table, all in a single transaction, and stops at the first that fails. With
// locId 3, rows holding 0, null and 2 end as 3, 3 and 2; with everyRow set they all end as 3.
template <std::size_t N>
db::Result stampDatabase(const QString& cn, const char* const (&tables)[N], qint16 locId,
                         bool everyRow) {
    return db::inTransaction(cn, [&]() -> db::Result {
        for (const char* table : tables) {
            // Tables that later versions add are not there yet in every file.
            if (!db::hasTable(cn, QLatin1String(table))) continue;
            // Null is tested separately because in SQL "LocId <= 0" is not true for a null, and
            // such rows would be left out.
            if (const db::Result stamped = db::exec(
                    cn,
                    QString::fromLatin1(everyRow
                                            ? "Update %1 set LocId = ?"
                                            : "Update %1 set LocId = ? where LocId <= 0 or LocId "
                                              "is null")
                        .arg(QLatin1String(table)),
                    {locId});
                !stamped)
                return stamped;
        }
        return {};
    });
}

}  // namespace

// A column added or moved here must move in LocationValues and LocationFromValues too. LocPk,
// LocId and NewId have to stay the first three, because the registration code skips them by count.
const QStringList& LocationColumns() {
    static const QStringList columns{
        QStringLiteral("LocPk"),      QStringLiteral("LocId"),        QStringLiteral("NewId"),
        QStringLiteral("LocCode"),    QStringLiteral("LocName"),      QStringLiteral("LocAdd1"),
        QStringLiteral("LocAdd2"),    QStringLiteral("LocAdd3"),      QStringLiteral("LocCityId"),
        QStringLiteral("LocStateId"), QStringLiteral("LocCountryId"), QStringLiteral("LocPin"),
        QStringLiteral("LocPhone1"),  QStringLiteral("LocPhone2"),    QStringLiteral("LocFax"),
        QStringLiteral("LocEmail"),   QStringLiteral("LocHead1"),     QStringLiteral("LocHead2"),
        QStringLiteral("LocRmk")};
    return columns;
}

// Bound by position to the placeholders of an insert, so two swapped fields of the same type would
// compile and end in each other's columns.
QVariantList LocationValues(const LocationRow& r) {
    return {r.locPk, r.locId,  r.newId,   r.code,      r.name,   r.add1,   r.add2,
            r.add3,  r.cityId, r.stateId, r.countryId, r.pin,    r.phone1, r.phone2,
            r.fax,   r.email,  r.head1,   r.head2,     r.remarks};
}

// QList::value gives an empty QVariant for an index past the end, so a short list is not read out
// of bounds. The ids are narrowed to the 16 or 32 bits of their fields.
LocationRow LocationFromValues(const QVariantList& v) {
    const auto number = [&](int i) { return NumVal(v.value(i)); };
    const auto text = [&](int i) { return TextVal(v.value(i)); };
    LocationRow r;
    r.locPk = static_cast<qint16>(number(0));
    r.locId = static_cast<qint16>(number(1));
    r.newId = static_cast<qint16>(number(2));
    r.code = text(3);
    r.name = text(4);
    r.add1 = text(5);
    r.add2 = text(6);
    r.add3 = text(7);
    r.cityId = static_cast<qint32>(number(8));
    r.stateId = static_cast<qint32>(number(9));
    r.countryId = static_cast<qint16>(number(10));
    r.pin = text(11);
    r.phone1 = text(12);
    r.phone2 = text(13);
    r.fax = text(14);
    r.email = text(15);
    r.head1 = text(16);
    r.head2 = text(17);
    r.remarks = text(18);
    return r;
}

// Having no row counts as success, with exists false and the row at its defaults, so a caller has
// to test both the result and exists. With newId 5, a LocPk 1 row of company 4 is reported as
// missing; newId 0 drops that condition.
db::Result ReadOwnLocation(LocationRow* row, bool* exists, qint16 newId) {
    *row = LocationRow{};
    *exists = false;
    QString sql = QStringLiteral("Select %1 from LocMst where LocPk = 1")
                      .arg(LocationColumns().join(QStringLiteral(", ")));
    QVariantList values;
    if (newId > 0) {
        sql += QStringLiteral(" AND NewId = ?");
        values << newId;
    }
    QSqlQuery query;
    if (const db::Result read = db::select(db::cnMst, sql, values, &query); !read) return read;
    if (!query.next()) return {};
    QVariantList read;
    for (int i = 0; i < LocationColumns().size(); ++i) read << query.value(i);
    *row = LocationFromValues(read);
    *exists = true;
    return {};
}

// The list is emptied first, so after a failed read the caller holds no entries from an earlier
// call.
db::Result ReadLookupList(LookupList list, QList<LookupItem>* items) {
    items->clear();
    const ListTable t = tableOf(list);
    QSqlQuery query;
    if (const db::Result read =
            db::select(db::cnMst,
                       QStringLiteral("Select %1, %2 from %3 order by %2")
                           .arg(QLatin1String(t.idColumn), QLatin1String(t.nameColumn),
                                QLatin1String(t.table)),
                       {}, &query);
        !read)
        return read;
    while (query.next())
        items->append({static_cast<qint64>(NumVal(query.value(0))), TextVal(query.value(1))});
    return {};
}

// Both sides of the comparison are trimmed and folded, the column in SQL and the name here.
// Changing one side alone would stop names from matching.
qint64 LookupIdByName(LookupList list, const QString& name) {
    const ListTable t = tableOf(list);
    return static_cast<qint64>(NumVal(core::GetScalar(
        db::cnMst,
        QStringLiteral("Select %1 from %2 where Trim(Ucase(%3)) = ?")
            .arg(QLatin1String(t.idColumn), QLatin1String(t.table), QLatin1String(t.nameColumn)),
        {db::FoldCase(name.trimmed())})));
}

QString LookupName(LookupList list, qint64 id) {
    const ListTable t = tableOf(list);
    return TextVal(core::GetScalar(
        db::cnMst,
        QStringLiteral("Select %1 from %2 where %3 = ?")
            .arg(QLatin1String(t.nameColumn), QLatin1String(t.table), QLatin1String(t.idColumn)),
        {id}));
}

// Only the first problem found is returned, in the order empty name, code, then name. The code may
// be empty as far as this check goes, but it is still looked up.
LocationCheck CheckLocation(qint16 newId, const LocationRow& row, qint16 ownLocId) {
    if (row.name.trimmed().isEmpty()) return LocationCheck::NameEmpty;
    // A clash needs a found LocId above 0 that differs from ownLocId. With ownLocId 3, a row
    // numbered 3 is passed over and one numbered 4 clashes; before registration ownLocId is 0, and
    // rows without a number do not count.
    const auto taken = [&](const char* column, const QString& text) {
        return NumVal(core::GetScalar(
                   db::cnMst,
                   QStringLiteral("Select LocId from LocMst where NewId = ? And Trim(Ucase(%1)) = "
                                  "? And LocId <> ?")
                       .arg(QLatin1String(column)),
                   {newId, db::FoldCase(text.trimmed()), ownLocId})) > 0;
    };
    if (taken("LocCode", row.code)) return LocationCheck::CodeTaken;
    if (taken("LocName", row.name)) return LocationCheck::NameTaken;
    return LocationCheck::Valid;
}

// The id fields inside row are ignored: the company id comes from newId, and the row written is
// the one with LocPk 1. The character check comes first, so a refusal never opens a transaction.
db::Result WriteOwnLocation(qint16 newId, const LocationRow& row) {
    if (db::Result refused =
            core::ControlCharacterCheck({{QStringLiteral("Location code"), row.code},
                                         {QStringLiteral("Location name"), row.name}});
        !refused)
        return refused;
    return db::inTransaction(db::cnMst, [&]() -> db::Result {
        QSqlQuery query;
        if (const db::Result read = db::select(
                db::cnMst, QStringLiteral("Select LocPk from LocMst where LocPk = 1"), {}, &query);
            !read)
            return read;
        const bool exists = query.next();
        // Ends the select before the same connection writes to LocMst.
        query.finish();
        // A missing row is first added with just its key, so that one update serves both cases.
        // Sharing the transaction keeps a failed update from leaving that bare row behind.
        if (!exists)
            if (const db::Result added =
                    db::exec(db::cnMst, QStringLiteral("Insert into LocMst (LocPk) values (1)"));
                !added)
                return added;
        // The values must follow the order of the columns in the text. Remarks are cut to
        // kLocRemarksLength, so 60 characters are stored as the first 50.
        return db::exec(db::cnMst,
                        QStringLiteral("Update LocMst set NewId = ?, LocCode = ?, LocName = ?, "
                                       "LocAdd1 = ?, LocAdd2 = ?, LocAdd3 = ?, LocCityId = ?, "
                                       "LocStateId = ?, LocCountryId = ?, LocPin = ?, "
                                       "LocPhone1 = ?, LocPhone2 = ?, LocFax = ?, LocEmail = ?, "
                                       "LocHead1 = ?, LocHead2 = ?, LocRmk = ? where LocPk = 1"),
                        {newId, row.code, row.name, row.add1, row.add2, row.add3, row.cityId,
                         row.stateId, row.countryId, row.pin, row.phone1, row.phone2, row.fax,
                         row.email, row.head1, row.head2, row.remarks.left(kLocRemarksLength)});
    });
}

// The result holds at most one error per database, masters first. An id of 0 or below returns the
// same empty list as a full success; stamping it would mark rows with a value that means no
// location.
QList<db::DbError> StampLocId(qint16 locId, MasterStamp masters) {
    QList<db::DbError> failures;
    if (locId <= 0) return failures;
    if (const db::Result stamped =
            stampDatabase(db::cnMst, kStampedMasters, locId, masters == MasterStamp::EveryRow);
        !stamped)
        failures << stamped.error();
    // The fixed false keeps EveryRow away from the year's documents, which record where they were
    // made.
    if (const db::Result stamped = stampDatabase(db::cnYear, kStampedYear, locId, false); !stamped)
        failures << stamped.error();
    return failures;
}

}  // namespace settings
