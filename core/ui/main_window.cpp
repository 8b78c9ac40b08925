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
    if (QMainWindow* main = MainWindow())
        if (auto* area = main->findChild<QMdiArea*>())
            if (QMdiSubWindow* sub = area->activeSubWindow(); sub && sub->widget())
                return sub->widget()->objectName();
    QWidget* active = QApplication::activeWindow();
    return active ? active->objectName() : QString();
}

}  // namespace core
