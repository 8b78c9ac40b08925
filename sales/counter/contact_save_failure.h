#pragma once
// How the customer and prescription saves report a failure: another user
// holding the contacts database is asked to be waited for; any other error
// is shown with its number and source, followed by the request to save
// again. Either way the entry stays on the screen as typed.

namespace platform::db {
struct DbError;
}

namespace sales::counter {

void ReportContactSaveFailure(const platform::db::DbError& error);

}  // namespace sales::counter
