#include "login/edit_delete_password.h"

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"

namespace login {

bool IsEditDeletePassword(const QString& typed) {
    const QString stored = core::TextVal(
        core::GetScalar(platform::db::cnSys,
                        QStringLiteral("Select Trim(left(NewRes2,15)) from NewMst where NewId = ?"),
                        {core::ctx().intNewId}));
    return typed == stored;
}

}  // namespace login
