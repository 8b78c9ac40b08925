#include "core/ui/main_window.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace core {
namespace {

QPointer<QMainWindow>& current() {
    static QPointer<QMainWindow> window;
    return window;
}

}  // namespace

QMainWindow* MainWindow() {
    return current();
}

void SetMainWindow(QMainWindow* window) {
    current() = window;
}

QString ActiveScreenName() {
    // A dialog or window of its own in front (modal or not) is where the user
    // works, whatever child window stands behind it in the main window.
    QWidget* active = QApplication::activeModalWidget();
    if (!active) active = QApplication::activeWindow();
    if (active && active != MainWindow()) return active->objectName();
    if (QMainWindow* main = MainWindow())
        if (auto* area = main->findChild<QMdiArea*>())
            if (QMdiSubWindow* sub = area->activeSubWindow(); sub && sub->widget())
                return sub->widget()->objectName();
    return active ? active->objectName() : QString();
}

}  // namespace core
