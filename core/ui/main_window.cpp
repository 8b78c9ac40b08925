#include "core/ui/main_window.h"

#include <QMainWindow>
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

}  // namespace core
