// Amounts pasted or typed into a voucher, then Save: a text is read whole or
// refused with a box and nothing is saved, and no amount or total beyond
// what whole paise hold is kept.

#include <gtest/gtest.h>

#include "accounts/frmCashWi.h"
#include "receipt_screen_fixture.h"
#include "support/grid_typing.h"

namespace {

using namespace voucher_testing;
using accounts::cmdCancel;
using accounts::cmdSave;
using accounts::vcAmount;
using accounts::vcCode;
using State = VoucherScreen::State;

const QString kTooLarge = "%1 is too large. A figure can be at most 99999999999.99.";
const QString kNotANumber =
    "\"%1\" is not a number. Type the figure in digits, with a point before the paise.";

// A pasted text, and the amount saved from it (refused: the box it gets).
struct Paste {
    const char* text;
    double saved;  // 0: refused
    QString box;
};

const Paste kPastes[] = {
    {"1,000", 1000, {}},
    {"1,00,000", 100000, {}},
    {"12.50", 12.5, {}},
    {"12abc", 0, kNotANumber.arg("12abc")},
    {"3-", 0, kNotANumber.arg("3-")},
    {"2\n5", 0, kNotANumber.arg("2\n5")},
    {"99999999999999999999", 0, kTooLarge.arg("99999999999999999999")},
    {"1e308", 0, kTooLarge.arg("1e308")},
    {"1e309", 0, kTooLarge.arg("1e309")},
};

class ReceiptFigures : public ReceiptScreenTest {};

// The line's amount cell: a refused text keeps the editor open on it, and
// Save, taking what the open cell shows, refuses it again and saves nothing.
TEST_F(ReceiptFigures, APastedAmountIsSavedAsShownOrRefused) {
    open();
    for (const Paste& p : kPastes) {
        SCOPED_TRACE(p.text);
        startNew();
        own("CASH");
        typeCell(1, vcCode, "SALES");
        boxes.clear();
        if (!p.saved) boxes.answer(platform::vbOK);
        testing_support::PasteIntoCell(screen->Fg, screen->txtGrid, 1, vcAmount, p.text);
        boxes.answer(platform::vbOK);
        press(cmdSave);
        if (p.saved) {
            ASSERT_EQ(boxes.boxes().size(), 1);
            EXPECT_EQ(boxes.last().prompt, "Voucher Saved.");
            EXPECT_EQ(scalar("Select DocAmt from File1 where File1Id = (Select max(File1Id) "
                             "from File1)")
                          .toDouble(),
                      p.saved);
            EXPECT_EQ(scalar("Select Amt from File2 where File1Id = (Select max(File1Id) from "
                             "File1)")
                          .toDouble(),
                      p.saved);
            continue;
        }
        ASSERT_EQ(boxes.boxes().size(), 2);
        EXPECT_EQ(boxes.boxes()[0].prompt, p.box);
        EXPECT_EQ(boxes.boxes()[0].title, "Validation message");
        EXPECT_EQ(boxes.last().prompt, p.box);
        EXPECT_TRUE(screen->txtGrid->isVisible());
        EXPECT_EQ(cell(1, vcAmount), "");
        EXPECT_EQ(screen->state(), State::New);
        screen->txtGrid->Close();
        screen->cmdVchr[cmdCancel]->setFocus();  // as the mouse gives it
        press(cmdCancel);
    }
    EXPECT_EQ(count("File1"), 3);
    EXPECT_EQ(scalar("Select count(*) from File2 where not Amt between 0 and 1e11").toInt(), 0);
}

// Lines each within bounds whose total is not: the line that would pass it
// is refused, and the voucher saves what the grid shows.
TEST_F(ReceiptFigures, ALineThatWouldTakeTheTotalPastTheLargestFigureIsRefused) {
    open();
    startNew();
    own("CASH");
    line(1, "SALES", "60,000,000,000");
    typeCell(2, vcCode, "KIR");
    boxes.answer(platform::vbOK);
    testing_support::PasteIntoCell(screen->Fg, screen->txtGrid, 2, vcAmount, "60000000000");
    EXPECT_EQ(boxes.last().prompt,
              "The figures worked out from it would be too large. A figure "
              "can be at most 99999999999.99.");
    EXPECT_EQ(cell(2, vcAmount), "");
    screen->txtGrid->Close();
    typeCell(2, vcAmount, "39999999999.99");
    boxes.answer(platform::vbOK);
    press(cmdSave);
    EXPECT_EQ(boxes.last().prompt, "Voucher Saved.");
    EXPECT_EQ(scalar("Select DocAmt from File1").toDouble(), 99999999999.99);
}

// An amount typed into a line's cell and not yet taken by Enter when Save
// is pressed by its access key (the focus stays in the cell): the save takes
// it as Enter would, or refuses it and keeps the cell open with it, and never
// stores the amount the open cell no longer shows.
TEST_F(ReceiptFigures, AnAmountStillInItsCellIsTakenOrRefusedBySave) {
    open();
    // A voucher of 1000 whose amount cell is opened again and typed into.
    const auto typeOverAmount = [this](const QString& typed) {
        startNew();
        own("CASH");
        typeCell(1, vcCode, "SALES");
        typeCell(1, vcAmount, "1000");
        at(1, vcAmount);
        screen->Fg->setFocus();
        QTest::keyClicks(screen->Fg, typed.left(1));
        ASSERT_TRUE(screen->txtGrid->isVisible());
        screen->txtGrid->setText(typed);
        boxes.clear();
        boxes.answer(platform::vbOK);
        press(cmdSave);
        ASSERT_EQ(boxes.boxes().size(), 1);
    };
    typeOverAmount("500");
    EXPECT_EQ(boxes.last().prompt, "Voucher Saved.");
    EXPECT_EQ(scalar("Select DocAmt from File1 where File1Id = (Select max(File1Id) from File1)")
                  .toDouble(),
              500);

    typeOverAmount("5x");
    EXPECT_EQ(boxes.last().prompt, kNotANumber.arg("5x"));
    EXPECT_TRUE(screen->txtGrid->isVisible());
    EXPECT_EQ(screen->state(), State::New);
    EXPECT_EQ(scalar("Select count(*) from File1").toInt(), 1);
}

class WithdrawalFigures : public VoucherScreenTest<accounts::frmCashWi> {};

// The amount box: typed, a comma is dropped as it is typed; pasted, the
// text is read whole at Save or refused there with nothing saved.
TEST_F(WithdrawalFigures, ThePastedAmountIsSavedAsShownOrRefused) {
    open();
    for (const Paste& p : kPastes) {
        SCOPED_TRACE(p.text);
        startNew("C");
        screen->txtBnkCode->setText("SBI");
        ASSERT_TRUE(screen->txtActCode_Validate());
        screen->txtChq->setText("123456");
        testing_support::PasteInto(screen->txtAmt, p.text);
        boxes.clear();
        boxes.answer(platform::vbOK);
        press(cmdSave);
        ASSERT_EQ(boxes.boxes().size(), 1);
        if (p.saved) {
            EXPECT_EQ(boxes.last().prompt, "Voucher Saved.");
            EXPECT_EQ(scalar("Select DocAmt from File1 where File1Id = (Select max(File1Id) "
                             "from File1)")
                          .toDouble(),
                      p.saved);
            continue;
        }
        EXPECT_EQ(boxes.last().prompt, p.box);
        EXPECT_EQ(boxes.last().title, "Validation message");
        EXPECT_EQ(screen->state(), State::New);
        EXPECT_TRUE(screen->txtAmt->hasFocus());
        press(cmdCancel);
    }
    EXPECT_EQ(count("File1"), 3);
    startNew("C");
    screen->txtAmt->setFocus();
    QTest::keyClicks(screen->txtAmt, "2,500");
    EXPECT_EQ(screen->txtAmt->text(), "2500");
}

}  // namespace
