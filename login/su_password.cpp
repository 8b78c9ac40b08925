#include "login/su_password.h"

#include <QSqlQuery>

#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/login_settings.h"
#include "platform/password_hash.h"
#include "platform/vb_format.h"

namespace login {

namespace db = platform::db;

namespace {

const QString kTitle = QStringLiteral("Vornix internal error(CompSettings)");

bool hasSettingsRow() {
    return core::IsRecExist(db::cnSys, QStringLiteral("Select * from VXCompSettings"));
}

}  // namespace

QString SuPasswordHash(const QString& typed) {
    return platform::HashPassword(platform::vb::Trim(typed));
}

bool EnsureCompSettingsRow() {
    if (hasSettingsRow()) return true;
    // Checked again inside the transaction, so that two counters starting at
    // once make one row.
    const bool ok =
        db::begin(db::cnSys) &&
        (core::IsRecExist(db::cnSys, QStringLiteral("Select * from VXCompSettings")) ||
         db::exec(db::cnSys,
                  QStringLiteral("Insert into VXCompSettings (usPass, HideMenu) values (?, '0')"),
                  {SuPasswordHash(platform::settings::initialSuPassword())})) &&
        db::commit(db::cnSys);
    if (ok) return true;
    const db::DbError error = db::lastError();
    db::rollback(db::cnSys);
    core::ShowLibError(kTitle, error);
    return false;
}

bool IsSuPassword(const QString& typed) {
    QSqlQuery settings;
    if (!db::select(db::cnSys, QStringLiteral("select usPass from VXCompSettings"), {},
                    &settings)) {
        core::ShowLibError(kTitle, db::lastError());
        return false;
    }
    if (!settings.next()) return false;
    return platform::VerifyPassword(platform::vb::Trim(typed),
                                    platform::vb::Trim(core::TextVal(settings.value(0))));
}

}  // namespace login
