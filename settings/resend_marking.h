#pragma once
// Marking master rows to be sent to the central server again: MOut back to 0
// (still to be sent) for a whole group of master tables.

#include <QStringList>

#include "platform/db.h"

namespace settings {

enum class ResendGroup { Products, Accounts, Units };

// The master tables of a group.
QStringList ResendTables(ResendGroup group);

// Sets MOut to 0 in every row of the group's tables, in one transaction.
platform::db::Result MarkForResend(ResendGroup group);

}  // namespace settings
