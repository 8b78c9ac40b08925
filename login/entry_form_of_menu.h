#pragma once
// Which entry form the company's settings name for a menu key (FormDef of the
// working company and year), for the menu dispatch of the main window.

#include <QString>
#include <optional>

namespace login {

struct EntryFormOfMenu {
    QString formName;
    QString menuName;
};

// The FormDef row of the menu key on the settings connection; nothing when
// there is none (*failed false) or it cannot be read (*failed true, after the
// library's box).
std::optional<EntryFormOfMenu> ReadEntryFormOfMenu(const QString& conSet, const QString& menuKey,
                                                   bool* failed);

}  // namespace login
