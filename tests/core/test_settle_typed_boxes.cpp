// A save's check of its typed boxes stops at a refused box; where the
// keyboard goes then.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "core/ui/typed_check.h"

namespace {

class SettleTypedBoxesTest : public ::testing::Test {
  protected:
    // Qt gives a widget the keyboard focus only in an active window, so the area must be active
    // before the box can take it. The final assertion makes sure that each test starts with the
    // keyboard in the box.
    void SetUp() override {
        area.resize(800, 600);
        area.show();
        QApplication::setActiveWindow(&area);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&area, 500));
        auto* document = new QWidget;
        box = new QLineEdit(document);
        area.addSubWindow(document)->show();
        box->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), box);
    }

    // A box whose check refuses the text, having done what it does.
    core::TypedBox refusing(std::function<void()> whatTheCheckDoes) {
        return {box, box,
                [whatTheCheckDoes] {
                    // The side effect runs before the refusal, so the focus has already moved when
                    // SettleTypedBoxes learns that the box is refused.
                    whatTheCheckDoes();
                    return false;
                },
                [] { return true; }};
    }

    QMdiArea area;
    QLineEdit* box = nullptr;
};

TEST_F(SettleTypedBoxesTest, ARefusedBoxTakesTheKeyboardBack) {
    // The second box shares the parent of the first, so the focus moves within one window and has
    // to be brought back.
    auto* other = new QLineEdit(box->parentWidget());
    bool refused = false;
    EXPECT_FALSE(core::SettleTypedBoxes({refusing([other] { other->setFocus(); })}, &refused));
    EXPECT_TRUE(refused);
    EXPECT_EQ(QApplication::focusWidget(), box);
}

TEST_F(SettleTypedBoxesTest, AWindowTheCheckOpenedKeepsTheKeyboardAndStaysInFront) {
    QLineEdit* master = nullptr;
    EXPECT_FALSE(core::SettleTypedBoxes({refusing([&] {
        auto* form = new QWidget;
        master = new QLineEdit(form);
        area.addSubWindow(form)->show();
        master->setFocus();
        QApplication::processEvents();
    })}));
    // Focus or activation changes still queued after the call are delivered here, so a late return
    // to the refused box would show up.
    QApplication::processEvents();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), master);
    ASSERT_NE(area.activeSubWindow(), nullptr);
    EXPECT_EQ(area.activeSubWindow()->widget(), master->parentWidget());
}

}  // namespace
