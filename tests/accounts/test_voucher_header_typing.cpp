// The voucher header typed as the staff type it: a code and Tab, the name
// list that opens next, Enter in it; unknown text in both account boxes;
// the number box; the arrows of the series.

#include <gtest/gtest.h>

#include <QDateEdit>

#include "platform/ui/tags.h"
#include "receipt_screen_fixture.h"
#include "support/typing.h"

namespace {

using namespace voucher_testing;
using testing_support::PressKey;
using testing_support::TypeAtScannerSpeed;

class VoucherHeaderTyping : public ReceiptScreenTest {
  protected:
    static void settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    // Into the own-account code box, as a click puts the caret there.
    void typeOwnCode(const QString& code) {
        screen->txtActCode->setFocus(Qt::MouseFocusReason);
        settle();
        TypeAtScannerSpeed(code);
    }
};

TEST_F(VoucherHeaderTyping, ACodeAndTabOpenTheNameListOnThatAccountAndEnterKeepsIt) {
    open();
    startNew();
    boxes.clear();
    for (const char* code : {"SBI", "CITY"}) {
        SCOPED_TRACE(code);
        typeOwnCode(code);
        PressKey(Qt::Key_Tab);
        settle();
        const QString expected = QString(code) == "SBI" ? "State Bank" : "City Bank";
        EXPECT_EQ(screen->cmbActName->currentText(), expected);
        PressKey(Qt::Key_Return);  // taken by the open list
        settle();
        PressKey(Qt::Key_Tab);
        settle();
        EXPECT_EQ(screen->cmbActName->currentText(), expected);
        EXPECT_EQ(screen->txtActCode->text(), code);
        EXPECT_EQ(platform::Tag(screen->txtActCode).toInt(),
                  QString(code) == "SBI" ? bank : otherBank);
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(VoucherHeaderTyping, UnknownTextInBothAccountBoxesShowsOneBoxAndTheFocusStays) {
    open();
    startNew();
    boxes.clear();
    screen->cmbActName->setEditText("Nobody");
    typeOwnCode("ZZZ");
    boxes.answer(platform::vbOK);
    PressKey(Qt::Key_Tab);
    settle();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, "There is no Account with this code!");
    EXPECT_TRUE(screen->txtActCode->hasFocus());
    EXPECT_EQ(screen->txtActCode->selectedText(), "ZZZ");
}

TEST_F(VoucherHeaderTyping, TheAccountNameListIsWiderThanItsCodeBox) {
    open();
    screen->show();
    settle();
    EXPECT_GT(screen->cmbActName->width(), 2 * screen->txtActCode->width());
    EXPECT_GT(screen->cmbBnkName->width(), 2 * screen->txtBnkCode->width());
    EXPECT_LE(screen->dtpCheque->width(), screen->dtpCheque->sizeHint().width());
}

TEST_F(VoucherHeaderTyping, ANumberOfZeroIsNoNumber) {
    save(receipt(kCash, 2, {{kSales, 70}}));
    open();
    for (const char* typed : {"", "0", "00"}) {
        SCOPED_TRACE(typed);
        screen->TxtDocNo[0]->setText("R");
        screen->TxtDocNo[1]->setFocus(Qt::MouseFocusReason);
        TypeAtScannerSpeed(QString::fromLatin1(typed) + "\b\b\b");  // cleared first
        TypeAtScannerSpeed(QString::fromLatin1(typed));
        PressKey(Qt::Key_Tab);
        settle();
        EXPECT_TRUE(boxes.boxes().isEmpty());  // no "Do you want to add new voucher?"
        EXPECT_EQ(screen->state(), VoucherScreen::State::Browsing);
        EXPECT_EQ(screen->TxtDocNo[0]->text(), "");
    }
}

TEST_F(VoucherHeaderTyping, TheSeriesButtonsShowArrows) {
    open();
    EXPECT_EQ(screen->cmdUp->text(), QString(QChar(0x25B2)));
    EXPECT_EQ(screen->cmdDown->text(), QString(QChar(0x25BC)));
    // Either still steps through the series.
    save(receipt(kCash, 2, {{kSales, 70}}));
    screen->cmdUp->click();
    EXPECT_EQ(screen->TxtDocNo[1]->text(), "1");
}

}  // namespace
