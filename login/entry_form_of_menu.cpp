/*
 * Finds the FormDef row of a menu key for the company and OldId held in the working context, and
 * returns its form and menu names; should several rows match, the first one read is taken.
 */
#include "login/entry_form_of_menu.h"

#include <QSqlQuery>

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"

namespace login {

namespace db = platform::db;

std::optional<EntryFormOfMenu> ReadEntryFormOfMenu(const QString& conSet, const QString& menuKey,
                                                   bool* failed) {
    *failed = false;
    const core::WorkingContext& c = core::ctx();
    QSqlQuery query;
    if (const db::Result read = db::select(conSet,
                                           QStringLiteral("Select * from FormDef where NewId = ? "
                                                          "and OldId = ? and MenuName = ?"),
                                           {c.intNewId, c.intOldId, menuKey}, &query);
        !read) {
        core::ShowLibError(QStringLiteral("Vornix internal error"), read.error());
        *failed = true;
        return std::nullopt;
    }
    if (!query.next()) return std::nullopt;
    // The query selects every column, so these are fetched by name and do not depend on the
    // table's column order.
    return EntryFormOfMenu{core::TextVal(query.value(QStringLiteral("FormName"))),
                           core::TextVal(query.value(QStringLiteral("MenuName")))};
}

}  // namespace login
