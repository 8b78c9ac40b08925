#pragma once
// Registration of this location on the company's central server: the own
// row of LocMst gets the next free location id of its company there (or its
// server row is brought up to date), the company's other registered
// locations are copied back into the local LocMst, and every local row
// without a location is stamped with the id. The server is reached through
// the "Web/" settings (platform/settings.h); every value sent is bound.

#include "platform/db.h"

namespace settings {

// The name of the server connection while a registration runs.
inline constexpr const char* cnWorld = "cnWorld";

enum class RegistrationEnd {
    NoLocation,  // the own row was never saved
    Registered,  // a new registration: the location has its id now
    Updated,     // registered before: the server row was brought up to date
    Failed,      // the server could not be reached or did not take the row
};

struct RegistrationOutcome {
    RegistrationEnd end = RegistrationEnd::Failed;
    qint16 locId = 0;  // the own location's id afterwards (0: not registered)
};

// Runs the registration for the company, telling its course in boxes, and
// sets intLocId of the working context to the registered id.
RegistrationOutcome RegisterLocation(qint16 newId);

}  // namespace settings
