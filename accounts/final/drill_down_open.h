#pragma once
// Opens the accounts drill-down window from a list: a group at its
// accounts, an account at its twelve months. The window is opened by name
// through the screen registry, its boxes set, then DecideDisp called.
#include <QtGlobal>

namespace accounts::final_accounts {

enum class DrillTarget { Group, Account };

void OpenActTally(DrillTarget target, qint32 id);

}  // namespace accounts::final_accounts
