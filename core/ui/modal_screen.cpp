/*
 * Makes a registered screen, lets the caller prepare it and returns only once it has closed,
 * through exec() for a QDialog and through a local event loop for a plain window.
 */
#include "core/ui/modal_screen.h"

#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <memory>

#include "core/ui/screen_registry.h"

namespace core {

bool ShowScreenModal(const QString& name, QWidget* owner,
                     const std::function<void(QWidget*)>& prepare) {
    const core::ScreenEntry* entry = core::FindScreen(name);
    if (!entry || !entry->factory) return false;
    QWidget* screen = entry->factory({});
    if (!screen) return false;
    if (prepare) prepare(screen);
    if (auto* dialog = qobject_cast<QDialog*>(screen)) {
        std::unique_ptr<QDialog> owned(dialog);
        dialog->setParent(owner, dialog->windowFlags() | Qt::Dialog);
        dialog->exec();
        return true;
    }
    // A window that is no dialog is made modal and waited for until it
    // closes.
    QPointer<QWidget> open(screen);
    screen->setParent(owner, Qt::Window);
    // Closing must destroy the window, since its destroyed signal is what ends the loop; a window
    // merely hidden would leave the caller waiting.
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(screen, &QObject::destroyed, &loop, &QEventLoop::quit);
    screen->show();
    // A screen already destroyed while being shown has sent its signal, and a quit() before exec()
    // would be lost.
    if (open) loop.exec();
    return true;
}

}  // namespace core
