// The menu bar given the keys from a box is no leaving of it: the box learns
// nothing of it, nor of getting the focus back; it is left only when the
// focus goes on from the menu bar to another control. (A menu dropped open
// from a box is walked in the main window, by the road tests.)

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>

#include "platform/ui/leave_check.h"

// Named: the platform tests are built as one unit.
namespace menus_not_leaving {
namespace {

class MenusNotLeaving : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::InstallMenusAreNotLeaving(&window);
        auto* central = new QWidget;
        auto* layout = new QVBoxLayout(central);
        layout->addWidget(code);
        layout->addWidget(other);
        window.setCentralWidget(central);
        window.menuBar()->addMenu(QStringLiteral("&Entries"))->addAction(QStringLiteral("&Sales"));
        window.show();
        QApplication::setActiveWindow(&window);
        code->setFocus();
        QTest::keyClicks(code, QStringLiteral("zz"));
        QObject::connect(code, &QLineEdit::editingFinished, [this] { ++left; });
        entered = 0;
        code->installEventFilter(&countEntries);
    }

    struct CountEntries : QObject {
        int* entered;
        explicit CountEntries(int* counter) : entered(counter) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::FocusIn) ++*entered;
            return false;
        }
    };

    QMainWindow window;
    QLineEdit* code = new QLineEdit;
    QLineEdit* other = new QLineEdit;
    int left = 0;
    int entered = 0;
    CountEntries countEntries{&entered};
};

TEST_F(MenusNotLeaving, TheMenuBarGivenTheKeysTellsTheBoxNothing) {
    QTest::keyClick(code, Qt::Key_Alt, Qt::AltModifier);
    ASSERT_TRUE(window.menuBar()->hasFocus());
    QTest::keyClick(window.menuBar(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), code);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(entered, 0);
}

// From the menu bar the user clicks another box: the box is left then.
TEST_F(MenusNotLeaving, TheBoxIsLeftWhenTheFocusGoesOnFromTheMenus) {
    QTest::keyClick(code, Qt::Key_Alt, Qt::AltModifier);
    ASSERT_TRUE(window.menuBar()->hasFocus());
    other->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(left, 1);
}

}  // namespace
}  // namespace menus_not_leaving
