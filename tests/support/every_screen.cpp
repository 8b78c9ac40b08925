#include "support/every_screen.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>

#include "app/wiring.h"
#include "core/clock.h"
#include "core/company_options.h"
#include "core/connections.h"
#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "login/MDIOrvane24.h"
#include "login/SubMainOrvane24.h"
#include "login/frmAbout.h"
#include "login/frmSelAccRtl.h"
#include "login/main_menu.h"
#include "support/box_recorder.h"

namespace testing_support {

namespace {

// The main window on a 1366x768 display, less a desktop panel of 40 pixels
// and a title bar of 30.
constexpr QSize kMainWindowSize{1366, 698};

// The modes of the counter window that its menu keys open it in.
constexpr int kCounterModes[] = {1, 2, 3, 8, 9, 10};

}  // namespace

AnswerEveryBox::AnswerEveryBox() : previous_(platform::boxResponder()) {
    platform::setBoxResponder([](const platform::BoxRequest&) {
        return platform::BoxAnswer{platform::vbOK, {}};
    });
}

AnswerEveryBox::~AnswerEveryBox() {
    platform::setBoxResponder(previous_);
}

void EveryScreenTest::SetUp() {
    // The company has its default settings, as after the company default
    // settings: a code style is chosen, so no screen opens on a box.
    const qint16 newId = companies.addCompany("Alpha Traders", core::CompanyDefaultsNewRes1());
    const qint16 oldId = companies.addYear(newId, QDate(2010, 4, 1), QDate(2011, 3, 31));
    companies.addLocation(newId, 1);
    // A product stands in the master: the quick stock opens on none.
    companies.addProduct(newId, "Rice", "R01");
    login::InitGlobals();
    app::WireProgram();
    ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
    // A user is logged in and one stands in the register, as when the
    // menus that open these screens are usable.
    CompanyFixture::exec(CompanyFixture::companyFile("S", newId),
                         "Insert into UserMst (UserId, NewID, UserName) values (1, ?, 'Ravi')",
                         {newId});
    core::ctx().intUserId = -1;
    BoxRecorder noBoxes;
    window = new login::MDIOrvane24;
    window->Form_Load();
    window->resize(kMainWindowSize);
    window->show();
}

void EveryScreenTest::TearDown() {
    delete window;
    core::lists().closeAll();
}

void EveryScreenTest::settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

void EveryScreenTest::forEachScreen(const std::function<void(QWidget*, const QString&)>& check) {
    AnswerEveryBox anyBox;
    auto openAndCheck = [&](QWidget* screen, const QString& what) {
        ASSERT_NE(screen, nullptr) << what.toStdString();
        settle();
        const QPointer<QWidget> kept(screen);
        check(screen, what);
        // A check may have closed the screen (by a key, say).
        if (auto* sub = kept ? qobject_cast<QMdiSubWindow*>(kept->parentWidget()) : nullptr)
            sub->close();
        settle();
    };
    for (const QString& name : core::RegisteredScreens())
        openAndCheck(window->OpenScreen(name), name);
    for (const login::MenuItem& item : login::MainMenuItems()) {
        if (item.kind != login::MenuKind::New) continue;
        openAndCheck(window->OpenScreen(QLatin1String(item.screen),
                                        {item.intDecide, QLatin1String(item.screenCaption)}, true),
                     QLatin1String(item.name));
    }
    for (int mode : kCounterModes)
        openAndCheck(window->OpenScreen(QStringLiteral("FrmSalCounterTP"), {mode}, true),
                     QStringLiteral("FrmSalCounterTP mode %1").arg(mode));
    openAndCheck(window->ShowForm<login::frmSelAccRtl>(), QStringLiteral("frmSelAccRtl"));
    openAndCheck(window->ShowForm<login::frmAbout>(), QStringLiteral("frmAbout"));
}

void InsideTheYearTest::SetUp() {
    core::SetTodayForTests(QDate(2010, 6, 15));
    EveryScreenTest::SetUp();
    core::ctx().dtYrStart = QDate(2010, 4, 1);
    core::ctx().dtYrEnd = QDate(2011, 3, 31);
}

void InsideTheYearTest::TearDown() {
    core::SetTodayForTests(QDate());
    EveryScreenTest::TearDown();
}

}  // namespace testing_support
