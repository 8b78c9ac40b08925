// Access keys inside the main window, as a shop uses them all day: the
// counter, the purchase window, a quotation and a receipt voucher opened
// from the menus, each key pressed as Alt and a letter on the box that has
// the focus. Every button of the window with its own letter is pressed by
// it, every label gives the focus to its box, a letter two controls share
// moves the focus between them, and the menu bar stays closed with the focus
// in the window; a letter the window does not use opens its menu, and F10
// and Alt alone reach the menu bar. Company Information saves by Alt+S.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "app/wiring.h"
#include "core/clock.h"
#include "login/MDIOrvane24.h"
#include "login/SubMainOrvane24.h"
#include "platform/msgbox.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/marked_letter.h"
#include "support/new_shop.h"
#include "support/program_folder.h"

namespace {

using testing_support::ProgramFolder;

using testing_support::MarkedLetter;

Qt::Key keyOf(QChar letter) {
    return static_cast<Qt::Key>(letter.unicode());
}

bool usable(const QWidget* w) {
    return w && w->isVisible() && w->isEnabled();
}

// The controls of a window that carry an access key, by their letter: its
// visible and enabled buttons, and its labels whose box can take the focus.
QMap<QChar, QList<QWidget*>> accessControls(QWidget* screen) {
    QMap<QChar, QList<QWidget*>> byLetter;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if (!usable(w) || w->window() != screen->window()) continue;
        QString caption;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) caption = button->text();
        if (auto* label = qobject_cast<QLabel*>(w); label && usable(label->buddy()))
            caption = label->text();
        if (const QChar letter = MarkedLetter(caption); !letter.isNull()) byLetter[letter] << w;
    }
    return byLetter;
}

// Answers a question Yes and any other box OK: a new document is begun
// whatever the windows ask on the way.
class AnswerYes {
  public:
    AnswerYes() : previous_(platform::boxResponder()) {
        platform::setBoxResponder([](const platform::BoxRequest& box) {
            const int buttons = platform::buttonsOf(box.style);
            const bool question =
                buttons == platform::vbYesNo || buttons == platform::vbYesNoCancel;
            return platform::BoxAnswer{question ? platform::vbYes : platform::vbOK, {}};
        });
    }
    ~AnswerYes() { platform::setBoxResponder(previous_); }

  private:
    platform::BoxResponder previous_;
};

class AccessKeys : public ::testing::Test {
  protected:
    void SetUp() override { core::SetTodayForTests(QDate(2011, 2, 10)); }
    void TearDown() override {
        window.reset();
        core::SetTodayForTests(QDate());
    }

    void openShop() {
        ASSERT_NO_FATAL_FAILURE(testing_support::StartWithNewCompany(window, "Key Stores"));
        ASSERT_NO_FATAL_FAILURE(testing_support::LogInFirstYear(*window));
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    QWidget* openByMenu(const char* item, const QString& screenName) {
        QAction* action = window->findChild<QAction*>(QLatin1String(item));
        if (!action || !action->isEnabled()) return nullptr;
        action->trigger();
        QApplication::processEvents();
        return testing_support::ShownScreen(*window, screenName);
    }

    QMenuBar* bar() const { return window->menuBar(); }
    bool menuBarClosed() const {
        return !bar()->activeAction() && !QApplication::activePopupWidget() && !bar()->hasFocus();
    }
    // Escape closes the open menu, then leaves the menu bar.
    void closeMenuBar() {
        if (QWidget* popup = QApplication::activePopupWidget())
            QTest::keyClick(popup, Qt::Key_Escape);
        if (bar()->activeAction() || bar()->hasFocus()) QTest::keyClick(bar(), Qt::Key_Escape);
        // A closed menu gives the keys back to the main window (the
        // offscreen platform activates the menu's window late).
        QApplication::processEvents();
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), window.get());
    }
    static void pressAlt(QChar letter) {
        QTest::keyClick(QApplication::focusWidget(), keyOf(letter), Qt::AltModifier);
        QApplication::processEvents();
    }

    // The box of a new document of the screen, opened in its first mode, with
    // the keyboard; null when the box cannot take it.
    QLineEdit* boxOfNewDocument(const char* screenName, const char* boxName) {
        QWidget* screen =
            window->OpenScreen(QLatin1String(screenName), {1, QString(), QString()}, true);
        if (!screen) return nullptr;
        QApplication::processEvents();
        if (auto* create = screen->findChild<QAbstractButton*>("CmdNew");
            create && create->isEnabled())
            create->click();
        auto* box = screen->findChild<QLineEdit*>(QLatin1String(boxName));
        if (!usable(box)) return nullptr;
        box->setFocus(Qt::TabFocusReason);
        return box;
    }
    static void closeScreenOf(QWidget* box) {
        for (QWidget* w = box; w; w = w->parentWidget())
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) sub->close();
        QApplication::processEvents();
    }

    void walkAccessKeys(QWidget* screen, const QString& what);
    void lettersOutsideTheWindowOpenTheMenuBar(QWidget* screen, QWidget* home);

    ProgramFolder folder{false};
    std::unique_ptr<login::MDIOrvane24> window;
};

// Each button with its own letter pressed by it (its handlers set aside, so
// that the window stays as it is for the next key), each label's box given
// the focus, each shared letter moving the focus on.
void AccessKeys::walkAccessKeys(QWidget* screen, const QString& what) {
    auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget());
    ASSERT_NE(sub, nullptr) << what.toStdString();
    window->mdiArea()->setActiveSubWindow(sub);
    QWidget* home = QApplication::focusWidget();
    if (!home || !screen->isAncestorOf(home)) {
        home = screen->findChild<QLineEdit*>();
        ASSERT_NE(home, nullptr) << what.toStdString();
        home->setFocus();
    }
    const QMap<QChar, QList<QWidget*>> controls = accessControls(screen);
    QMap<QAbstractButton*, int> clicks;
    QObject counting;  // the counts are kept while the walk lasts
    for (const QList<QWidget*>& sharing : controls)
        for (QWidget* w : sharing)
            if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
                QObject::connect(button, &QAbstractButton::clicked, &counting,
                                 [&clicks, button] { ++clicks[button]; });
            }
    int pressed = 0;
    for (auto it = controls.cbegin(); it != controls.cend(); ++it) {
        const QChar letter = it.key();
        const QList<QWidget*>& sharing = it.value();
        SCOPED_TRACE((what + QStringLiteral(" Alt+") + letter).toStdString());
        home->setFocus();
        QList<QWidget*> focused;
        for (int press = 0; press < sharing.size(); ++press) {
            pressAlt(letter);
            focused << QApplication::focusWidget();
            EXPECT_TRUE(menuBarClosed());
            EXPECT_TRUE(screen->isAncestorOf(QApplication::focusWidget()));
            closeMenuBar();
        }
        if (sharing.size() > 1) {
            // Shared: each press gives the focus to the next of them.
            for (int i = 0; i < sharing.size(); ++i) {
                auto* label = qobject_cast<QLabel*>(sharing[i]);
                EXPECT_EQ(focused[i], label ? label->buddy() : sharing[i]) << i;
            }
        } else if (auto* label = qobject_cast<QLabel*>(sharing.first())) {
            EXPECT_EQ(focused.first(), label->buddy());
        } else {
            auto* button = qobject_cast<QAbstractButton*>(sharing.first());
            EXPECT_EQ(clicks.value(button), 1) << button->objectName().toStdString();
            ++pressed;
        }
        int all = 0;
        for (int n : clicks) all += n;
        EXPECT_EQ(all, pressed) << "no other button pressed";
    }
    EXPECT_GT(pressed, 3) << what.toStdString();
    home->setFocus();
    lettersOutsideTheWindowOpenTheMenuBar(screen, home);
}

// A menu whose letter the window does not use opens from the window; F10
// and Alt alone reach the menu bar wherever the focus is.
void AccessKeys::lettersOutsideTheWindowOpenTheMenuBar(QWidget* screen, QWidget* home) {
    const QMap<QChar, QList<QWidget*>> controls = accessControls(screen);
    QAction* free = nullptr;
    for (QAction* top : bar()->actions())
        if (top->menu() && top->isVisible() && !controls.contains(MarkedLetter(top->text()))) {
            free = top;
            break;
        }
    ASSERT_NE(free, nullptr);
    pressAlt(MarkedLetter(free->text()));
    EXPECT_EQ(bar()->activeAction(), free) << free->text().toStdString();
    EXPECT_EQ(QApplication::activePopupWidget(), free->menu());
    closeMenuBar();

    home->setFocus();
    QTest::keyClick(home, Qt::Key_F10);
    EXPECT_NE(bar()->activeAction(), nullptr) << "F10";
    closeMenuBar();

    home->setFocus();
    QTest::keyClick(home, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_NE(bar()->activeAction(), nullptr) << "Alt alone";
    EXPECT_TRUE(bar()->hasFocus());
    QTest::keyClick(bar(), Qt::Key_Escape);
    closeMenuBar();
}

TEST_F(AccessKeys, TheEntryWindowsKeysActBeforeTheMenuBars) {
    ASSERT_NO_FATAL_FAILURE(openShop());
    const struct {
        const char* menuItem;
        const char* screen;
        const char* newButton;  // pressed first, for a document being entered
    } windows[] = {
        {"mnuSalCntrBill2", "FrmSalCounterTP", ""},   {"mnuSal2Inv2", "FrmSalCounterTP", ""},
        {"mnuPurch2", "FrmPurRetl", "CmdNew"},        {"mnuQtn1", "frmQuatation", "CmdNew"},
        {"mnuRctVoc2", "frmRecVchrWP", "cmdVchr(0)"},
    };
    AnswerYes anyBox;
    for (const auto& w : windows) {
        QWidget* screen = openByMenu(w.menuItem, QLatin1String(w.screen));
        ASSERT_NE(screen, nullptr) << w.menuItem;
        if (*w.newButton) {
            auto* button = screen->findChild<QAbstractButton*>(QLatin1String(w.newButton));
            ASSERT_NE(button, nullptr) << w.screen;
            if (button->isEnabled()) button->click();
        }
        QApplication::processEvents();
        ASSERT_NO_FATAL_FAILURE(walkAccessKeys(screen, QLatin1String(w.screen)));
        screen->parentWidget()->close();
        QApplication::processEvents();
    }
}

// A window of each kind of control that carries an access key, each letter
// one of a menu's: a check box toggles, a radio button is chosen, a label
// and a group box give the focus to their box, a tab is shown, and two
// buttons of one letter take the focus in turn without being pressed.
TEST_F(AccessKeys, EachKindOfControlAnswersItsLetterBeforeTheMenuBar) {
    ASSERT_NO_FATAL_FAILURE(openShop());
    auto* screen = new QWidget;
    screen->setObjectName(QStringLiteral("AccessKeyKinds"));
    auto* layout = new QVBoxLayout(screen);
    auto* home = new QLineEdit;
    auto* memo = new QCheckBox(QStringLiteral("&Cash Memo"));
    auto* bill = new QRadioButton(QStringLiteral("&Bill"));
    auto* credit = new QRadioButton(QStringLiteral("Cr&edit"));
    bill->setChecked(true);
    auto* amountLabel = new QLabel(QStringLiteral("A&mount"));
    auto* amount = new QLineEdit;
    amountLabel->setBuddy(amount);
    auto* items = new QGroupBox(QStringLiteral("&Items"));
    auto* item = new QLineEdit;
    (new QVBoxLayout(items))->addWidget(item);
    auto* tabs = new QTabWidget;
    tabs->addTab(new QWidget, QStringLiteral("Other"));
    tabs->addTab(new QWidget, QStringLiteral("&Rates"));
    auto* save = new QPushButton(QStringLiteral("&Save"));
    auto* send = new QPushButton(QStringLiteral("&Send"));
    for (QWidget* w :
         {static_cast<QWidget*>(home), static_cast<QWidget*>(memo), static_cast<QWidget*>(bill),
          static_cast<QWidget*>(credit), static_cast<QWidget*>(amountLabel),
          static_cast<QWidget*>(amount), static_cast<QWidget*>(items), static_cast<QWidget*>(tabs),
          static_cast<QWidget*>(save), static_cast<QWidget*>(send)})
        layout->addWidget(w);
    int pressed = 0;
    for (QPushButton* button : {save, send})
        QObject::connect(button, &QPushButton::clicked, [&pressed] { ++pressed; });
    window->ShowChild(screen);
    home->setFocus();

    const struct {
        char letter;
        std::function<bool()> done;
    } cases[] = {
        {'C', [&] { return memo->isChecked(); }},
        {'E', [&] { return credit->isChecked() && !bill->isChecked(); }},
        {'M', [&] { return amount->hasFocus(); }},
        {'I', [&] { return item->hasFocus(); }},
        {'R', [&] { return tabs->currentIndex() == 1; }},
        {'S', [&] { return save->hasFocus(); }},
        {'S', [&] { return send->hasFocus(); }},
        {'S', [&] { return save->hasFocus(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("Alt+") + c.letter);
        pressAlt(QLatin1Char(c.letter));
        EXPECT_TRUE(c.done());
        EXPECT_TRUE(menuBarClosed());
        closeMenuBar();
    }
    EXPECT_EQ(pressed, 0) << "a shared letter only moves the focus";
}

TEST_F(AccessKeys, CompanyInformationSavesByAltS) {
    app::WireProgram();
    ASSERT_TRUE(login::Main());
    window.reset(login::MDIOrvane24::instance());
    window->show();
    QApplication::setActiveWindow(window.get());
    QWidget* creation = testing_support::ShownScreen(*window, "frmCompInfo");
    ASSERT_NE(creation, nullptr);
    auto* name = creation->findChild<QLineEdit*>("TxtName");
    name->setFocus();
    name->setText("Alt Stores");
    QTest::keyClick(name, Qt::Key_S, Qt::AltModifier);
    QApplication::processEvents();
    using testing_support::CompanyFixture;
    EXPECT_EQ(CompanyFixture::scalar(CompanyFixture::systemFile(),
                                     "Select count(*) from NewMst where NewName = 'Alt Stores'")
                  .toInt(),
              1);
    EXPECT_EQ(bar()->activeAction(), nullptr);

    // The key held on: its repeats, after the window it saved has closed,
    // open no menu.
    for (int repeat = 0; repeat < 3; ++repeat)
        qt_sendShortcutOverrideEvent(
            QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), 0, Qt::Key_S,
            Qt::AltModifier, QStringLiteral("s"), true);
    QApplication::processEvents();
    EXPECT_EQ(bar()->activeAction(), nullptr) << "held Alt+S";
}

// Boxes whose own key handling drops letters (the bill's footer figures, the
// amount received) still leave Alt and a letter to the window: the button
// is pressed from them as from any other box.
TEST_F(AccessKeys, BoxesThatDropLettersLeaveTheWindowsKeysToIt) {
    ASSERT_NO_FATAL_FAILURE(openShop());
    AnswerYes anyBox;
    QWidget* counter = openByMenu("mnuSalCntrBill2", "FrmSalCounterTP");
    ASSERT_NE(counter, nullptr);
    auto* cancel = counter->findChild<QAbstractButton*>("CmdCancel");
    int pressed = 0;
    QObject::connect(cancel, &QAbstractButton::clicked, [&pressed] { ++pressed; });
    for (const char* name : {"TxtDiscRate", "TxtDiscVal", "txtAmtRec"}) {
        SCOPED_TRACE(name);
        auto* box = counter->findChild<QLineEdit*>(QLatin1String(name));
        ASSERT_TRUE(usable(box));
        box->setFocus();
        const int before = pressed;
        pressAlt(QLatin1Char('C'));
        EXPECT_EQ(pressed, before + 1);
        EXPECT_TRUE(menuBarClosed());
        closeMenuBar();
    }
}

// A code not found in a box checked on leaving, and a menu opened from the
// box by its letter (the window's own button of that letter disabled): the
// menu opens and nothing is asked, the box has the keyboard again once the
// menu is closed, and leaving it by Tab asks once, the keyboard staying in
// the box.
TEST_F(AccessKeys, AMenuOpenedFromABoxAsksNothingAndLeavingItAsksOnce) {
    ASSERT_NO_FATAL_FAILURE(openShop());
    const struct {
        const char* screen;
        const char* box;
        const char* menuLetters;
        const char* asked;
    } cases[] = {
        {"FrmVXPOS", "txtSalCode", "E", "There is no SalesMan with this code."},
        {"FrmPurRetl", "TxtParty", "EUI", "There is no party with this code."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        QLineEdit* box = boxOfNewDocument(c.screen, c.box);
        ASSERT_NE(box, nullptr);
        QTest::keyClicks(box, "zz");
        testing_support::BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        for (const char* letter = c.menuLetters; *letter; ++letter) {
            SCOPED_TRACE(std::string("Alt+") + *letter);
            pressAlt(QLatin1Char(*letter));
            EXPECT_NE(qobject_cast<QMenu*>(QApplication::activePopupWidget()), nullptr);
            EXPECT_TRUE(boxes.boxes().isEmpty());
            closeMenuBar();
            EXPECT_EQ(QApplication::focusWidget(), box);
        }
        QTest::keyClick(box, Qt::Key_Tab);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, QLatin1String(c.asked));
        EXPECT_EQ(QApplication::focusWidget(), box);
        closeScreenOf(box);
    }
}

// A purchase's save asked by Alt+S again and again, the party code unknown
// or not given: each press says the same, the code's own reason alone for
// the unknown code (the save is not asked), the save's reason and "This
// voucher not saved" when no party is given; nothing is written and the
// keyboard stays where the reason puts it.
TEST_F(AccessKeys, EachAltSOnAPurchaseWithoutItsPartySaysTheSame) {
    ASSERT_NO_FATAL_FAILURE(openShop());
    const struct {
        const char* code;
        QStringList said;
    } cases[] = {
        {"zz", {QStringLiteral("There is no party with this code.")}},
        {"",
         {QStringLiteral("Please select the party."), QStringLiteral("This voucher not saved")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("party code \"") + c.code + "\"");
        QLineEdit* party = boxOfNewDocument("FrmPurRetl", "TxtParty");
        ASSERT_NE(party, nullptr);
        QTest::keyClicks(party, QLatin1String(c.code));
        testing_support::BoxRecorder boxes;
        for (int press = 1; press <= 3; ++press) {
            SCOPED_TRACE(press);
            boxes.clear();
            for (int i = 0; i < c.said.size(); ++i) boxes.answer(platform::vbOK);
            pressAlt(QLatin1Char('S'));
            for (int i = 0; i < 3; ++i) QApplication::processEvents();
            QStringList said;
            for (const auto& box : boxes.boxes()) said << box.prompt;
            EXPECT_EQ(said.join(" | ").toStdString(), c.said.join(" | ").toStdString());
            EXPECT_EQ(QApplication::focusWidget(), party);
            EXPECT_EQ(party->text(), QLatin1String(c.code));
        }
        party->clear();
        closeScreenOf(party);
    }
}

// Alt and the letter of a disabled button, which no menu has either, types
// nothing into the box that has the keyboard: the cash bill's salesman code
// and its narration with Delete and Print disabled, the purchase's party
// code with Print Labels disabled.
TEST_F(AccessKeys, TheLetterOfADisabledButtonTypesNothing) {
    ASSERT_NO_FATAL_FAILURE(openShop());
    AnswerYes anyBox;
    const struct {
        const char* screen;
        const char* box;
        const char* letters;
    } cases[] = {
        {"FrmSalCounterTP", "txtSalCode", "DP"},
        {"FrmSalCounterTP", "txtRmk", "DP"},
        {"FrmPurRetl", "TxtParty", "B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.box);
        QLineEdit* box = boxOfNewDocument(c.screen, c.box);
        ASSERT_NE(box, nullptr);
        const QString text = box->text();
        for (const char* letter = c.letters; *letter; ++letter) {
            pressAlt(QLatin1Char(*letter));
            EXPECT_TRUE(menuBarClosed());
            EXPECT_EQ(QApplication::focusWidget(), box);
        }
        EXPECT_EQ(box->text(), text);
        closeScreenOf(box);
    }
}

// F10 does what Alt alone does: the menu bar takes the keys with no menu
// dropped open, and a letter then opens the menu of that letter (Utilities
// by U, not User Master of the first menu).
TEST_F(AccessKeys, F10ReachesTheMenuBarAsAltAloneDoes) {
    ASSERT_NO_FATAL_FAILURE(openShop());
    QWidget* counter = openByMenu("mnuSalCntrBill2", "FrmSalCounterTP");
    ASSERT_NE(counter, nullptr);
    const int windows = window->mdiArea()->subWindowList().size();
    auto* narration = counter->findChild<QLineEdit*>("txtRmk");
    narration->setFocus();
    for (const bool byF10 : {true, false}) {
        SCOPED_TRACE(byF10 ? "F10" : "Alt alone");
        if (byF10)
            QTest::keyClick(narration, Qt::Key_F10);
        else
            QTest::keyClick(narration, Qt::Key_Alt, Qt::AltModifier);
        EXPECT_TRUE(bar()->hasFocus());
        EXPECT_NE(bar()->activeAction(), nullptr);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        QTest::keyClick(bar(), Qt::Key_U);
        QApplication::processEvents();
        QMenu* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->title(), "&Utilities");
        EXPECT_EQ(window->mdiArea()->subWindowList().size(), windows);
        closeMenuBar();
        narration->setFocus();
    }
}

}  // namespace
