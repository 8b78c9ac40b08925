/*
 * Checks that screens and message boxes show their controls and titles whole: at opening size,
 * maximised, with a larger font and after growing for extra options. The fixture supplies a main
 * window; a test opens a screen in it, lets pending events settle so that the layout is done, and
 * then has the screen measured against the work area. Measuring before settling could read sizes
 * that are not yet final. One test also writes pictures of four screens to a folder, and the last
 * one measures message boxes without the fixture.
 */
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

#include "login/MDIOrvane24.h"
#include "login/SubMainOrvane24.h"
#include "login/frmSelAccRtl.h"
#include "platform/msgbox.h"
#include "platform/ui/message_dialogs.h"
#include "support/box_recorder.h"
#include "support/every_screen.h"
#include "support/screen_fit.h"

namespace {

using login::MDIOrvane24;
using testing_support::AnswerEveryBox;
using testing_support::BoxRecorder;
using testing_support::WhatDoesNotFit;

class ScreensWhole : public testing_support::EveryScreenTest {
  protected:
    void expectFits(QWidget* screen, const QString& what) {
        // An empty list means that the screen fits; otherwise its entries become the failure text.
        const QStringList misfits = WhatDoesNotFit(screen, window->mdiArea());
        EXPECT_TRUE(misfits.isEmpty())
            << what.toStdString() << ":\n  " << misfits.join(QLatin1String("\n  ")).toStdString();
    }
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
    // An unset variable and one set to nothing both lead to the default folder.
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
        // grab returns device pixels, so the size check below holds at a scale factor of 1.
        const QPixmap picture = window->grab();
        EXPECT_EQ(picture.size(), QSize(1366, 768)) << name;
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
        std::printf("screenshot: %s\n", qPrintable(path));
        // Each screen is closed before the next opens, so a picture shows one screen.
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
    // Two roots: the company added here and the one the fixture already had.
    EXPECT_EQ(screen->findChild<QTreeWidget*>(QStringLiteral("TvwNewOld"))->topLevelItemCount(), 2);
    expectFits(screen, QStringLiteral("frmSelAccRtl"));
    // The application font is shared by the whole process and would carry over into later tests.
    // The checks above are EXPECTs, which do not leave the test early, so this line is reached.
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
    // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so the
    // test emits it to reach the handler of such a choice.
    emit forms->activated(index);
    settle();
    EXPECT_TRUE(screen->findChild<QWidget*>("chkPack")->isVisible());
    EXPECT_EQ(testing_support::BrokenControls(screen), QStringList());
}

TEST_F(ScreensWhole, MainWindowOpensMaximised) {
    BoxRecorder noBoxes;
    delete window;
    // Cleared at once, so that the fixture holds no dangling pointer if the assertion on Main ends
    // the test here. Afterwards it takes over the window that Main made.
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
        // Measured in the font of a sub-window title bar; the box must offer this width plus the
        // allowance for the rest of the bar.
        const int titleWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar"))
                                   .horizontalAdvance(QString::fromLatin1(title));
        EXPECT_GE(box->sizeHint().width(), titleWidth + platform::TitleBarAllowance()) << title;
    }
}

}  // namespace
