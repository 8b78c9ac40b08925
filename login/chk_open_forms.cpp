/*
 * Collects the titles of the windows still open and, if there are any, shows them in one message.
 * Child windows come from the MDI area of each main window, the rest from Qt's list of top-level
 * windows, and both paths leave out the window with the given object name. A true answer tells the
 * caller to stop.
 */
#include "login/chk_open_forms.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include "platform/msgbox.h"

namespace login {

namespace {

bool isNamed(const QWidget* widget, const QString& name) {
    return widget->objectName() == name;
}

// A window the user can see and close: not a menu, tooltip or other popup.
bool isUserWindow(const QWidget* widget) {
    if (!widget->isWindow() || !widget->isVisible()) return false;
    // Qt's popup and tooltip types also contain the Window bit, so the whole type is compared
    // instead of testing that bit.
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

void addChildWindows(const QMainWindow* main, const QString& name, QStringList* captions) {
    const auto* area = qobject_cast<const QMdiArea*>(main->centralWidget());
    if (!area) return;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder)) {
        QWidget* screen = sub->widget();
        // A minimised child is not hidden and so still counts.
        if (!screen || sub->isHidden() || isNamed(screen, name)) continue;
        captions->append(screen->windowTitle());
    }
}

}  // namespace

QStringList OpenWindowCaptions(const QString& name) {
    QStringList captions;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        if (auto* main = qobject_cast<QMainWindow*>(window)) addChildWindows(main, name, &captions);
    for (QWidget* window : windows) {
        // Main windows are not listed themselves; the loop before has already added their
        // children, which puts child captions first.
        if (qobject_cast<QMainWindow*>(window) || !isUserWindow(window)) continue;
        if (!isNamed(window, name)) captions.append(window->windowTitle());
    }
    return captions;
}

bool ChkOpenForms(const QString& name) {
    const QStringList captions = OpenWindowCaptions(name);
    if (captions.isEmpty()) return false;
    const QString cr = QStringLiteral("\r");
    QString message;
    // Captions Sales and Stock give two lines, and the extra return added next leaves a blank line
    // before the text.
    for (const QString& caption : captions) message += caption + cr;
    message += cr +
               QStringLiteral(
                   "Vornix Detector has detected that the Entry Window(s) or Report(s) "
                   "listed ") +
               cr +
               QStringLiteral(
                   "above is/are opened. Please close all these opened "
                   "Window(s)/Report(s) then select ") +
               cr + QStringLiteral("the year you want to work.");
    platform::MsgBox(message, platform::vbInformation + platform::vbOKOnly,
                     QStringLiteral("Some forms are opened."));
    return true;
}

}  // namespace login
