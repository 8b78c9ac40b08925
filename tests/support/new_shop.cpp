/*
 * Takes the program from its first start to a logged-in user by working its own screens, which
 * ShownScreen finds by object name. StartWithNewCompany must come first, as LogInFirstYear needs
 * the main window and its enabled log-in action. A failed ASSERT leaves only the function it
 * stands in, so a test has to check for fatal failures before it goes on.
 */
#include "support/new_shop.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

#include "app/wiring.h"
#include "core/context.h"
#include "login/MDIOrvane24.h"
#include "login/SubMainOrvane24.h"
#include "platform/msgbox.h"
#include "support/box_recorder.h"

namespace testing_support {

QWidget* ShownScreen(const login::MDIOrvane24& window, const QString& name) {
    for (QMdiSubWindow* sub : window.mdiArea()->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == name && sub->isVisible())
            return sub->widget();
    return nullptr;
}

void StartWithNewCompany(std::unique_ptr<login::MDIOrvane24>& window, const QString& name) {
    app::WireProgram();
    ASSERT_TRUE(login::Main());
    // The caller's pointer takes ownership of the instance and deletes it when it is reset or
    // destroyed.
    window.reset(login::MDIOrvane24::instance());
    window->resize(1366, 698);
    QWidget* creation = ShownScreen(*window, "frmCompInfo");
    ASSERT_NE(creation, nullptr);
    creation->findChild<QLineEdit*>("TxtName")->setText(name);
    creation->findChild<QPushButton*>("CmdSave")->click();
}

void LogInFirstYear(login::MDIOrvane24& window) {
    QAction* logIn = window.findChild<QAction*>("mnuLogIn");
    ASSERT_NE(logIn, nullptr);
    ASSERT_TRUE(logIn->isEnabled());
    logIn->trigger();
    QWidget* selection = ShownScreen(window, "frmSelAccRtl");
    ASSERT_NE(selection, nullptr);
    auto* tree = selection->findChild<QTreeWidget*>("TvwNewOld");
    QTreeWidgetItem* year = tree->topLevelItem(0)->child(0);
    ASSERT_NE(year, nullptr);
    tree->setCurrentItem(year);
    // Selecting an item in code does not emit itemClicked, so the signal is sent by hand for
    // whatever the screen does on a click.
    emit tree->itemClicked(year, 0);
    {
        // The block ends this recorder before the one for the login screen is made.
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);  // location not registered, once
        selection->findChild<QPushButton*>("cmdOk")->click();
    }
    QWidget* login = ShownScreen(window, "frmLoginRtl");
    ASSERT_NE(login, nullptr);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    login->findChild<QPushButton*>("cmdOK")->click();
    ASSERT_TRUE(core::ctx().blnLoggedIn);
}

}  // namespace testing_support
