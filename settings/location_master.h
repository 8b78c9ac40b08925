#pragma once
// The locations (shops) of the company: this installation's own row of
// LocMst (LocPk 1) with the copies of the company's other locations, the
// city, state and country look-up lists, the checks and the save of the own
// row, and the stamping of the registered location's id into the rows that
// have none. Plain values; every value bound.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "platform/db.h"

namespace settings {

// One row of LocMst, in the table's column order.
struct LocationRow {
    qint16 locPk = 1;
    qint16 locId = 0;  // the id the central server gave; 0 until registered
    qint16 newId = 0;
    QString code, name, add1, add2, add3;
    qint32 cityId = 0;
    qint32 stateId = 0;
    qint16 countryId = 0;
    QString pin, phone1, phone2, fax, email, head1, head2, remarks;
};

// The nineteen columns of LocMst in order (the same on the central server).
const QStringList& LocationColumns();
QVariantList LocationValues(const LocationRow& row);
LocationRow LocationFromValues(const QVariantList& values);

inline constexpr int kLocRemarksLength = 50;

// The own row; with a company id only that company's.
platform::db::Result ReadOwnLocation(LocationRow* row, bool* exists, qint16 newId = 0);

// The look-up lists of the location screen.
enum class LookupList { City, State, Country };
struct LookupItem {
    qint64 id = 0;
    QString name;
};
platform::db::Result ReadLookupList(LookupList list, QList<LookupItem>* items);
// The id of the name (trimmed, any case); 0 when the list has none.
qint64 LookupIdByName(LookupList list, const QString& name);
QString LookupName(LookupList list, qint64 id);

enum class LocationCheck { Valid, NameEmpty, CodeTaken, NameTaken };
// Code and name must not be those of another location of the company; the
// own location (ownLocId, 0 when not registered) never counts.
LocationCheck CheckLocation(qint16 newId, const LocationRow& row, qint16 ownLocId);

// Writes the own row (adding it with LocPk 1) in one transaction; LocId is
// never changed here. A code or name holding a control character is refused
// and nothing written.
platform::db::Result WriteOwnLocation(qint16 newId, const LocationRow& row);

// Gives every master row (masters database) and every document row of the
// working year that has no location (LocId empty or not above 0) the
// location id: one transaction per database. A table the database does not
// have is passed over; a failing statement undoes that database's stamping
// and is returned, and the other database is stamped all the same. With
// EveryRow the master rows all get the id, whatever they held (the database
// update); document rows keep a location they carry.
enum class MasterStamp { Unlocated, EveryRow };
QList<platform::db::DbError> StampLocId(qint16 locId, MasterStamp masters = MasterStamp::Unlocated);

}  // namespace settings
