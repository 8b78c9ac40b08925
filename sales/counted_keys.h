#pragma once
// Keys counted in the year's TblIds table. A save that counts its keys opens
// a KeyCount inside its transaction: while it is open, every key the save
// takes for a counted table (save_sql::NextKey) is the table's highest key
// plus one, or past the table's count when the count is higher, and the
// highest key taken per table is remembered; before the commit the counts
// are written with the keys used. Screens that add rows without counting
// thus never make a counted save collide, and a count never runs behind.

#include <QHash>
#include <QString>

#include "platform/db.h"

namespace sales {

class KeyCount {
  public:
    KeyCount();
    ~KeyCount();
    KeyCount(const KeyCount&) = delete;
    KeyCount& operator=(const KeyCount&) = delete;

    // The counts read (TblIds made where the year lacks it).
    platform::db::Result read();
    // The counted tables whose keys were taken, written with the last key.
    platform::db::Result write() const;

    // The key to take for a table: the count's next when it is higher.
    qint64 take(const QString& table, qint64 next);

    // The count open now, if any.
    static KeyCount* active();

  private:
    QHash<QString, qint64> counts_;  // by the table's name in capitals
    QHash<QString, qint64> used_;
    KeyCount* outer_ = nullptr;
};

// The counted tables as TblIds names them.
QStringList CountedTableNames();

}  // namespace sales
