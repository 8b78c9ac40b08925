#pragma once
// The boxes both group dialogs show: a rule the group breaks, with the focus
// put on the field to correct, and a save that failed.

#include <QString>

#include "platform/db.h"

class QWidget;

namespace products {

void TellGroupFault(const QString& text, QWidget* field);
void TellGroupSaveFailure(const platform::db::DbError& error);

}  // namespace products
