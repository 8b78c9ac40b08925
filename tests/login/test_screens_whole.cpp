#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>

#include "app/wiring.h"
#include "core/company_options.h"
#include "core/connections.h"
#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "login/MDIOrvane24.h"
#include "login/SubMainOrvane24.h"
#include "login/frmAbout.h"
#include "login/frmSelAccRtl.h"
#include "platform/msgbox.h"
#include "platform/ui/message_dialogs.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

namespace {

using login::MDIOrvane24;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;

bool isControl(const QWidget* w) {
    return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
}

// Every visible control of the screen that is smaller than it needs, stands
// outside its parent or over a visible sibling control, as "name: what".
QStringList brokenControls(QWidget* screen) {
    QStringList broken;
    for (QWidget* control : screen->findChildren<QWidget*>()) {
        if (!isControl(control) || !control->isVisible()) continue;
        const QRect place = control->geometry();
        const QSize need = control->minimumSizeHint();
        if (place.height() < need.height() || place.width() < need.width())
            broken << control->objectName() + ": crushed";
        if (!control->parentWidget()->rect().contains(place))
            broken << control->objectName() + ": cut off by its parent";
        for (QObject* other : control->parentWidget()->children()) {
            auto* sibling = qobject_cast<QWidget*>(other);
            if (!sibling || sibling == control || !isControl(sibling) || !sibling->isVisible() ||
                sibling->isWindow())
                continue;
            if (place.intersects(sibling->geometry()) && control < sibling)
                broken << control->objectName() + ": over " + sibling->objectName();
        }
    }
    return broken;
}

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
        window->showMaximized();
    }
    void TearDown() override {
        delete window;
        core::lists().closeAll();
    }
    static void settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    ProgramFolder folder;
    CompanyFixture companies;
    MDIOrvane24* window = nullptr;
};

TEST_F(ScreensWhole, EveryScreenShowsItsControlsWholeAtItsOpeningSize) {
    QList<QWidget*> screens;
    // A new company has no terms, and the bill search finds no document of
    // type 0: those two screens tell so as they open.
    BoxRecorder openingBoxes;
    openingBoxes.answer(platform::vbOK).answer(platform::vbOK);
    for (const QString& name : core::RegisteredScreens()) screens << window->OpenScreen(name);
    screens << window->ShowForm<login::frmSelAccRtl>() << window->ShowForm<login::frmAbout>();
    settle();
    for (QWidget* screen : screens) {
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(brokenControls(screen), QStringList()) << screen->objectName().toStdString();
    }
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
    EXPECT_EQ(brokenControls(screen), QStringList());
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
