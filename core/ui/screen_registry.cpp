/*
 * Keeps a table of screen factories and a separate set of opener callbacks. Registration and
 * lookup normalise names in the same way. Opening by name goes through the installed opener,
 * whereas modal execution takes the factory straight from the table and runs the dialog itself.
 */
#include "core/ui/screen_registry.h"

#include <QDialog>
#include <QHash>
#include <memory>

namespace core {
namespace {

QHash<QString, ScreenEntry>& registry() {
    // Built on first use, so a registration made during static initialisation finds the table
    // ready.
    static QHash<QString, ScreenEntry> screens;
    return screens;
}

QString keyOf(const QString& name) {
    // " FrmCompInfo " and "frmcompinfo" both give the key "frmcompinfo".
    return name.trimmed().toLower();
}

}  // namespace

void RegisterScreen(const QString& name, ScreenFactory factory, bool newInstanceEachTime) {
    // Registering a name again replaces its earlier entry.
    registry().insert(keyOf(name), {std::move(factory), newInstanceEachTime});
}

void UnregisterScreen(const QString& name) {
    registry().remove(keyOf(name));
}

bool IsScreenRegistered(const QString& name) {
    return registry().contains(keyOf(name));
}

const ScreenEntry* FindScreen(const QString& name) {
    const auto it = registry().constFind(keyOf(name));
    // The pointer leads into the table, so use it before screens are registered or removed.
    return it == registry().constEnd() ? nullptr : &it.value();
}

QStringList RegisteredScreens() {
    return registry().keys();
}

namespace {

ScreenOpener& opener() {
    static ScreenOpener installed;
    return installed;
}

}  // namespace

void SetScreenOpener(ScreenOpener installed) {
    opener() = std::move(installed);
}

QWidget* OpenScreenByName(const QString& name, const ScreenRequest& request, bool newInstance) {
    return opener().open ? opener().open(name, request, newInstance) : nullptr;
}

void OpenMenuForm(const QString& menuKey) {
    if (opener().openMenuForm) opener().openMenuForm(menuKey);
}

bool ExecScreenByName(const QString& name, QWidget* owner,
                      const std::function<void(QWidget*)>& prepare) {
    const ScreenEntry* entry = FindScreen(name);
    if (!entry || !entry->factory) return false;
    // Ownership starts before the type check, so a screen that is no dialog is deleted on the
    // early return.
    std::unique_ptr<QWidget> screen(entry->factory({}));
    auto* dialog = qobject_cast<QDialog*>(screen.get());
    if (!dialog) return false;
    dialog->setParent(owner, dialog->windowFlags() | Qt::Dialog);
    if (prepare) prepare(dialog);
    dialog->exec();
    return true;
}

}  // namespace core
