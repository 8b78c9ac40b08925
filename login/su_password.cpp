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
    if (!hasSettingsRow()) {
        // Checked again inside the transaction, so that two counters starting
        // at once make one row.
        const db::Result made = db::inTransaction(db::cnSys, [] {
            db::Result read;
            if (core::IsRecExist(db::cnSys, QStringLiteral("Select * from VXCompSettings"), {},
                                 &read))
                return db::Result();
            if (!read) return read;
            return db::exec(db::cnSys,
                            QStringLiteral("Insert into VXCompSettings (usPass, HideMenu) values "
                                           "(?, '0')"),
                            {SuPasswordHash(platform::settings::initialSuPassword())});
        });
        if (!made) {
            core::ShowLibError(kTitle, made.error());
            return false;
        }
    }
    // Also when an earlier run made the row and left the setting behind.
    platform::settings::forgetInitialSuPassword();
    return true;
}

bool IsSuPassword(const QString& typed) {
    QSqlQuery settings;
    if (const db::Result read = db::select(
            db::cnSys, QStringLiteral("select usPass from VXCompSettings"), {}, &settings);
        !read) {
        core::ShowLibError(kTitle, read.error());
        return false;
    }
    if (!settings.next()) return false;
    return platform::VerifyPassword(platform::vb::Trim(typed),
                                    platform::vb::Trim(core::TextVal(settings.value(0))));
}

db::Result RehashSuPassword(const QString& typed) {
    QString stored;
    {
        QSqlQuery settings;
        if (const db::Result read = db::select(
                db::cnSys, QStringLiteral("select usPass from VXCompSettings"), {}, &settings);
            !read)
            return read;
        if (!settings.next()) return {};
        stored = core::TextVal(settings.value(0));
    }
    const QString hash = platform::vb::Trim(stored);
    if (!platform::PasswordHashNeedsRewrite(hash) ||
        !platform::VerifyPassword(platform::vb::Trim(typed), hash))
        return {};
    // Hashed before the transaction, so that the system database is not held
    // for the time a hash takes; only the value read is replaced, so that a
    // password changed meanwhile stays as it is.
    const QString renewed = SuPasswordHash(typed);
    return db::inTransaction(db::cnSys, [&] {
        return db::exec(db::cnSys,
                        QStringLiteral("update VXCompSettings set usPass = ? where usPass = ?"),
                        {renewed, stored});
    });
}

}  // namespace login
