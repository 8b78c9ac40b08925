#include "core/ui/screen_registry.h"

#include <QHash>

namespace core {
namespace {

QHash<QString, ScreenEntry>& registry() {
    static QHash<QString, ScreenEntry> screens;
    return screens;
}

QString keyOf(const QString& name) {
    return name.trimmed().toLower();
}

}  // namespace

void RegisterScreen(const QString& name, ScreenFactory factory, bool newInstanceEachTime) {
    registry().insert(keyOf(name), {std::move(factory), newInstanceEachTime});
}

bool IsScreenRegistered(const QString& name) {
    return registry().contains(keyOf(name));
}

const ScreenEntry* FindScreen(const QString& name) {
    const auto it = registry().constFind(keyOf(name));
    return it == registry().constEnd() ? nullptr : &it.value();
}

QStringList RegisteredScreens() {
    return registry().keys();
}

}  // namespace core
