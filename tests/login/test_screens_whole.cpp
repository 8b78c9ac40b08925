#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPixmap>
#include <QTreeWidget>
#include <cstdio>
#include <functional>

#include "app/wiring.h"
#include "core/company_options.h"
#include "core/connections.h"
#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "login/MDIOrvane24.h"
#include "login/SubMainOrvane24.h"
#include "login/frmAbout.h"
#include "login/frmSelAccRtl.h"
#include "login/main_menu.h"
#include "platform/msgbox.h"
#include "platform/ui/message_dialogs.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"
#include "support/screen_fit.h"

namespace {

using login::MDIOrvane24;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
using testing_support::WhatDoesNotFit;

// The main window on a 1366x768 display, less a desktop panel of 40 pixels
// and a title bar of 30.
constexpr QSize kMainWindowSize{1366, 698};

// The modes of the counter window that its menu keys open it in.
constexpr int kCounterModes[] = {1, 2, 3, 8, 9, 10};

// Answers every box a screen shows as it opens with OK: a new company has
// no terms, a search finds no document; what they say is not in question.
class AnswerEveryBox {
  public:
    AnswerEveryBox() : previous_(platform::boxResponder()) {
        platform::setBoxResponder([](const platform::BoxRequest&) {
            return platform::BoxAnswer{platform::vbOK, {}};
        });
    }
    ~AnswerEveryBox() { platform::setBoxResponder(previous_); }

  private:
    platform::BoxResponder previous_;
};

class ScreensWhole : public ::testing::Test {
  protected:
    void SetUp() override {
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
        window = new MDIOrvane24;
        window->Form_Load();
        window->resize(kMainWindowSize);
        window->show();
    }
    void TearDown() override {
        delete window;
        core::lists().closeAll();
    }
    static void settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    void expectFits(QWidget* screen, const QString& what) {
        const QStringList misfits = WhatDoesNotFit(screen, window->mdiArea());
        EXPECT_TRUE(misfits.isEmpty())
            << what.toStdString() << ":\n  " << misfits.join(QLatin1String("\n  ")).toStdString();
    }
    // Opens every screen a user can reach from the menus: each registered
    // screen, each mode a "New" menu item opens, each counter mode, Select
    // Company and About; checks each as it stands, then closes it.
    void forEachScreen(const std::function<void(QWidget*, const QString&)>& check) {
        AnswerEveryBox anyBox;
        auto openAndCheck = [&](QWidget* screen, const QString& what) {
            ASSERT_NE(screen, nullptr) << what.toStdString();
            settle();
            check(screen, what);
            if (auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget())) sub->close();
            settle();
        };
        for (const QString& name : core::RegisteredScreens())
            openAndCheck(window->OpenScreen(name), name);
        for (const login::MenuItem& item : login::MainMenuItems()) {
            // An item whose screen is not built yet stays greyed.
            if (item.kind != login::MenuKind::New ||
                !core::IsScreenRegistered(QLatin1String(item.screen)))
                continue;
            openAndCheck(
                window->OpenScreen(QLatin1String(item.screen),
                                   {item.intDecide, QLatin1String(item.screenCaption)}, true),
                QLatin1String(item.name));
        }
        for (int mode : kCounterModes)
            openAndCheck(window->OpenScreen(QStringLiteral("FrmSalCounterTP"), {mode}, true),
                         QStringLiteral("FrmSalCounterTP mode %1").arg(mode));
        openAndCheck(window->ShowForm<login::frmSelAccRtl>(), QStringLiteral("frmSelAccRtl"));
        openAndCheck(window->ShowForm<login::frmAbout>(), QStringLiteral("frmAbout"));
    }

    ProgramFolder folder;
    CompanyFixture companies;
    MDIOrvane24* window = nullptr;
};

TEST_F(ScreensWhole, EveryScreenFitsTheWorkAreaWholeAtItsOpeningSize) {
    forEachScreen([this](QWidget* screen, const QString& what) { expectFits(screen, what); });
}

TEST_F(ScreensWhole, EveryScreenMaximisedShowsItsControlsWhole) {
    forEachScreen([this](QWidget* screen, const QString& what) {
        auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget());
        ASSERT_NE(sub, nullptr);
        sub->showMaximized();
        settle();
        expectFits(screen, what);
        sub->showNormal();
    });
}

// Pictures of the busiest screens as a 1366x768 display shows them, to be
// read by eye: written to $ORVANE_SCREENSHOTS, else /tmp/orvane24-screens,
// never into the sources.
TEST_F(ScreensWhole, ScreenshotsAtTheShopDisplaySize) {
    const QString folder = qEnvironmentVariableIsEmpty("ORVANE_SCREENSHOTS")
                               ? QStringLiteral("/tmp/orvane24-screens")
                               : qEnvironmentVariable("ORVANE_SCREENSHOTS");
    ASSERT_TRUE(QDir().mkpath(folder));
    AnswerEveryBox anyBox;
    // The whole display, as a maximised main window without its frame.
    window->resize(1366, 768);
    settle();
    const std::pair<const char*, core::ScreenRequest> screens[] = {
        {"FrmSalCounterTP", {1, QStringLiteral("Sales counter (POS)")}},
        {"frmFullPrdMst", {}},
        {"frmPrdSet", {}},
        {"FrmPurRetl", {1, QStringLiteral("Purchase")}},
    };
    for (const auto& [name, request] : screens) {
        QWidget* screen = window->OpenScreen(QLatin1String(name), request, true);
        ASSERT_NE(screen, nullptr) << name;
        settle();
        const QString path = folder + QLatin1Char('/') + QLatin1String(name) + ".png";
        const QPixmap picture = window->grab();
        EXPECT_EQ(picture.size(), QSize(1366, 768)) << name;
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
        std::printf("screenshot: %s\n", qPrintable(path));
        qobject_cast<QMdiSubWindow*>(screen->parentWidget())->close();
        settle();
    }
}

TEST_F(ScreensWhole, SelectCompanyShowsALongCompanyNameAndItsYearsWhole) {
    // A name of the longest the company register keeps, in capitals as
    // shops often type it, on a display with a larger font.
    const qint16 newId = companies.addCompany("SRI MAHALAKSHMI WHOLESALE MEDICAL & GENERAL STORES");
    companies.addYear(newId, QDate(2026, 4, 1), QDate(2027, 3, 31));
    const QFont usual = QApplication::font();
    QFont larger = usual;
    larger.setPointSize(usual.pointSize() + 3);
    QApplication::setFont(larger);
    BoxRecorder noBoxes;
    QWidget* screen = window->ShowForm<login::frmSelAccRtl>();
    settle();
    EXPECT_EQ(screen->findChild<QTreeWidget*>(QStringLiteral("TvwNewOld"))->topLevelItemCount(), 2);
    expectFits(screen, QStringLiteral("frmSelAccRtl"));
    QApplication::setFont(usual);
}

TEST_F(ScreensWhole, EntryFormSettingGrowsForTheOptionsOfAChosenEntryScreen) {
    QWidget* screen = window->OpenScreen("frmFormSetting");
    ASSERT_NE(screen, nullptr);
    settle();
    auto* menus = screen->findChild<QListWidget*>("lstFrmSet");
    menus->setCurrentItem(menus->findItems("Sales Invoice", Qt::MatchExactly).value(0));
    auto* forms = screen->findChild<QComboBox*>("cboFrmSet");
    const int index = forms->findText("Sales Invoice - Standard with settings");
    ASSERT_GE(index, 0);
    forms->setCurrentIndex(index);
    emit forms->activated(index);
    settle();
    EXPECT_TRUE(screen->findChild<QWidget*>("chkPack")->isVisible());
    EXPECT_EQ(testing_support::BrokenControls(screen), QStringList());
}

TEST_F(ScreensWhole, MainWindowOpensMaximised) {
    BoxRecorder noBoxes;
    delete window;
    window = nullptr;
    ASSERT_TRUE(login::Main());
    window = MDIOrvane24::instance();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isMaximized());
}

TEST(MessageBoxes, AreWideEnoughForTheirWholeTitle) {
    for (const char* title :
         {"Login success.", "Settings Saved", "Vornix internal error(LibFun01/03)"}) {
        platform::BoxRequest request;
        request.prompt = "OK";
        request.title = title;
        const auto box = platform::MakeMessageBox(request);
        const int titleWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar"))
                                   .horizontalAdvance(QString::fromLatin1(title));
        EXPECT_GE(box->sizeHint().width(), titleWidth + platform::TitleBarAllowance()) << title;
    }
}

}  // namespace
