#include "login/transit_watch.h"

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"

namespace login {

namespace db = platform::db;

double DocumentsInTransit(db::Result* result) {
    // Without a year connection there is nothing to watch; its failure to
    // open was reported at the selection.
    if (core::ctx().intNewId <= 0 || !db::isOpen(db::cnYear)) return 0;
    return core::NumVal(core::GetScalar(
        db::cnYear, QStringLiteral("Select count(DocId) as TotDoc from SP where DocId in (230)"),
        {}, result));
}

}  // namespace login
