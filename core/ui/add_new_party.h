#pragma once
// Opens the account master ready to add a new party: its name typed in
// capitals and locked, its group chosen, new-record mode on, shown non-modal.

#include <QString>

namespace core {

// Opens the account master "frmActMst" (through the screen registry) for a
// new party of that name in the account group actGrpId. False, and nothing
// opened, when the account master is not available.
bool AddNewParty(const QString& name, qint32 actGrpId);

}  // namespace core
