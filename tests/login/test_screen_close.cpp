// A screen closed through its own Close button takes its child window with
// it: the work area and the Window menu keep no empty frame.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "app/wiring.h"
#include "core/company_options.h"
#include "core/connections.h"
#include "core/context.h"
#include "login/MDIOrvane24.h"
#include "login/SubMainOrvane24.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

namespace {

using login::MDIOrvane24;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;

// Opens a working year before the main window is built, so a test can open screens directly
// without passing through the company selection. The tests judge a close by counting child
// windows, so they rely on an empty work area after SetUp.
class ScreenClose : public ::testing::Test {
  protected:
    void SetUp() override {
        const qint16 newId = companies.addCompany("Alpha Traders", core::CompanyDefaultsNewRes1());
        const qint16 oldId = companies.addYear(newId, QDate(2010, 4, 1), QDate(2011, 3, 31));
        companies.addLocation(newId, 1);
        login::InitGlobals();
        app::WireProgram();
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
        core::ctx().intUserId = -1;
        BoxRecorder noBoxes;
        window = new MDIOrvane24;
        window->Form_Load();
        window->resize(1366, 698);
        window->show();
    }
    void TearDown() override {
        // The window and its screens are destroyed while the shared lists are still open; closeAll
        // comes after.
        delete window;
        core::lists().closeAll();
    }
    static void settle() {
        // An event handled in one round may post another, so three rounds are run. processEvents
        // alone leaves deleteLater requests waiting when no event loop is running, hence the
        // explicit DeferredDelete pass; without it a closed frame could still be counted.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    int frames() const { return window->mdiArea()->subWindowList().size(); }

    ProgramFolder folder;
    CompanyFixture companies;
    MDIOrvane24* window = nullptr;
};

TEST_F(ScreenClose, AScreensOwnCloseTakesItsChildWindowAlong) {
    struct Case {
        const char* screen;
        const char* closeButton;
        bool asks;  // "Are you sure to quit?"
    };
    const Case cases[] = {
        {"frmRecVchrWP", "cmdVchr(8)", true},
        {"rptLedger", "cmdClose", false},
        {"frmUnitMaster", "Command1(4)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        QWidget* screen = window->OpenScreen(QLatin1String(c.screen));
        ASSERT_NE(screen, nullptr);
        settle();
        ASSERT_EQ(frames(), 1);
        auto* close = screen->findChild<QPushButton*>(QLatin1String(c.closeButton));
        ASSERT_NE(close, nullptr);
        BoxRecorder boxes;
        // The answer has to be queued before the click, as click() runs the button's handler
        // before it returns.
        if (c.asks) boxes.answer(platform::vbYes);
        close->click();
        settle();
        EXPECT_EQ(frames(), 0);
        // Opened again, it comes back in a frame of its own.
        QWidget* again = window->OpenScreen(QLatin1String(c.screen));
        ASSERT_NE(again, nullptr);
        settle();
        ASSERT_EQ(frames(), 1);
        EXPECT_TRUE(again->isVisible());
        // Empties the work area so that the next case again counts from zero.
        window->mdiArea()->closeAllSubWindows();
        settle();
    }
}

// A close refused with No must leave nothing pending: the later minimise and restore change the
// window's state, and the frame count has to stay at 1 with the screen still visible.
TEST_F(ScreenClose, MinimisingLeavesTheWindowAndNoRefusedCloseClosesItLater) {
    QWidget* screen = window->OpenScreen(QStringLiteral("frmRecVchrWP"));
    settle();
    // The screen is a child of its QMdiSubWindow, so the parent is the frame to minimise.
    auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget());
    ASSERT_NE(sub, nullptr);
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbNo);
        screen->findChild<QPushButton*>(QStringLiteral("cmdVchr(8)"))->click();
    }
    settle();
    sub->showMinimized();
    settle();
    sub->showNormal();
    settle();
    EXPECT_EQ(frames(), 1);
    EXPECT_TRUE(screen->isVisible());
}

}  // namespace
