// The road a newcomer walks: an empty program folder, the first company,
// its selection, the login of the built-in user and the menus it unlocks.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

#include "app/wiring.h"
#include "core/clock.h"
#include "core/context.h"
#include "login/MDIOrvane24.h"
#include "login/SubMainOrvane24.h"
#include "login/main_menu.h"
#include "platform/db.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/every_screen.h"
#include "support/program_folder.h"

using testing_support::BoxRecorder;
using testing_support::ProgramFolder;
namespace db = platform::db;

namespace {

QWidget* activeScreen(login::MDIOrvane24* window, const QString& name) {
    for (QMdiSubWindow* sub : window->mdiArea()->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == name && sub->isVisible())
            return sub->widget();
    return nullptr;
}

QAction* action(QWidget* window, const QString& name) {
    return window->findChild<QAction*>(name);
}

// The menu items whose click leaves no window of their screen open. Each
// screen is closed again before the next item.
QStringList itemsOpeningNoScreen(login::MDIOrvane24* window) {
    testing_support::AnswerEveryBox anyBox;
    QStringList failed;
    for (const login::MenuItem& item : login::MainMenuItems()) {
        if (item.kind != login::MenuKind::Show && item.kind != login::MenuKind::New &&
            item.kind != login::MenuKind::Form)
            continue;
        action(window, QLatin1String(item.name))->trigger();
        QApplication::processEvents();
        QMdiSubWindow* sub = window->mdiArea()->activeSubWindow();
        // An entry-form item opens the screen the company's entry-form
        // settings name for it.
        const bool opened = sub && sub->isVisible() && sub->widget() &&
                            (item.kind == login::MenuKind::Form ||
                             sub->widget()->objectName().compare(QLatin1String(item.screen),
                                                                 Qt::CaseInsensitive) == 0);
        if (!opened) failed << QLatin1String(item.name) + " " + QLatin1String(item.screen);
        if (sub) sub->close();
        QApplication::processEvents();
    }
    return failed;
}

}  // namespace

TEST(MainRoad, FromAnEmptyFolderToALoggedInSuperUser) {
    ProgramFolder folder(false);
    core::SetTodayForTests(QDate(2011, 2, 10));
    app::WireProgram();
    ASSERT_TRUE(login::Main());
    std::unique_ptr<login::MDIOrvane24> window(login::MDIOrvane24::instance());

    // The first company, created on the screen the program opens with.
    QWidget* creation = activeScreen(window.get(), "frmCompInfo");
    ASSERT_NE(creation, nullptr);
    creation->findChild<QLineEdit*>("TxtName")->setText("Sharma Stores");
    creation->findChild<QPushButton*>("CmdSave")->click();
    EXPECT_EQ(core::ctx().intNewId, 0);
    EXPECT_TRUE(QFile::exists(folder.file("T11.sdb")));

    // Before a login the rights-controlled items are greyed.
    QAction* addCompany = action(window.get(), "mnuAddComp1");
    ASSERT_NE(addCompany, nullptr);
    EXPECT_FALSE(addCompany->isEnabled());
    EXPECT_EQ(window->findChild<QLabel*>("StatusPanel3")->text(), "User: Not log in");

    // Log In leads to the selection of the new company's year.
    action(window.get(), "mnuLogIn")->trigger();
    QWidget* selection = activeScreen(window.get(), "frmSelAccRtl");
    ASSERT_NE(selection, nullptr);
    auto* tree = selection->findChild<QTreeWidget*>("TvwNewOld");
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* year = tree->topLevelItem(0)->child(0);
    ASSERT_NE(year, nullptr);
    tree->setCurrentItem(year);
    emit tree->itemClicked(year, 0);
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);  // location not registered, once
        selection->findChild<QPushButton*>("cmdOk")->click();
    }
    EXPECT_EQ(core::ctx().intNewId, 1);
    EXPECT_EQ(core::ctx().intOldId, 1);
    EXPECT_EQ(core::ctx().dtYrStart, QDate(2010, 4, 1));
    EXPECT_EQ(db::filePath(db::cnYear), folder.file("T11.sdb"));

    // The built-in user logs in with the configured password (empty at first).
    QWidget* loginScreen = activeScreen(window.get(), "frmLoginRtl");
    ASSERT_NE(loginScreen, nullptr);
    EXPECT_EQ(loginScreen->findChild<QLineEdit*>("txtUserName")->text(), "su");
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        loginScreen->findChild<QPushButton*>("cmdOK")->click();
        EXPECT_EQ(boxes.last().prompt, "Welcome su");
    }
    EXPECT_EQ(core::ctx().intUserId, -1);
    EXPECT_TRUE(core::ctx().blnLoggedIn);
    EXPECT_TRUE(addCompany->isEnabled());
    EXPECT_EQ(window->findChild<QLabel*>("StatusPanel3")->text(), "User: su");
    // Every menu item that opens a screen opens it, and the screen stays (a
    // product stands in the master: the quick stock opens on none).
    testing_support::CompanyFixture().addProduct(1, "Rice", "R01");
    const QStringList openingNone = itemsOpeningNoScreen(window.get());
    EXPECT_TRUE(openingNone.isEmpty()) << openingNone.join('\n').toStdString();
}
