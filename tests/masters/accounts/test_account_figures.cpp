// The figures the account screens take, typed and pasted as the staff do:
// each is read whole or refused with the reader's box, and what the screen
// shows is what is stored.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/context.h"
#include "masters/accounts/FrmOpenBal.h"
#include "masters/accounts/FrmProfitShrDist.h"
#include "opening_balances_fixture.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "support/box_recorder.h"
#include "support/figure_texts.h"

namespace {

using namespace opening_balances_testing;
using account_masters::FrmOpenBal;
using account_masters::FrmProfitShrDist;
using testing_support::BoxRecorder;
using testing_support::FigureText;

enum Col { kCode = 1, kAmount = 3 };

std::vector<FigureText> AmountTexts() {
    std::vector<FigureText> texts = testing_support::RefusedFigureTexts();
    for (const FigureText& t : testing_support::TakenFigureTexts()) texts.push_back(t);
    texts.push_back(testing_support::NegativeFigureText());
    return texts;
}

class AccountFigures : public OpeningBalancesTest {
  protected:
    void SetUp() override {
        OpeningBalancesTest::SetUp();
        core::ctx().dtYrStart = QDate(2024, 4, 1);
        core::ctx().intLocId = 1;
        core::ctx().strSttsId = "1";
    }
    // The stored opening balance of the account, or "none".
    QString storedOf(qint32 actId) const {
        for (const QString& row : opBalRows())
            if (row.startsWith(QString::number(actId) + ":")) return row.section(':', 1, 1);
        return "none";
    }
};

// The amount cell shows the figure kept, to the paisa; a refused text leaves
// the editor open on it and the line as it was.
TEST_F(AccountFigures, AnOpeningBalanceIsReadWholeOrRefused) {
    const QMap<QString, QString> shown{
        {"1,000", "1000.00"}, {"1,00,000", "100000.00"}, {"0.005", "0.01"}};
    for (const FigureText& t : AmountTexts())
        for (const bool pasted : {false, true}) {
            SCOPED_TRACE(QString("%1 %2").arg(t.text).arg(pasted).toStdString());
            FrmOpenBal screen;
            screen.show();
            testing_support::TypeIntoCell(screen.Fg, screen.txtGrid, 1, kCode, "kir");
            const QString before = screen.Fg->TextMatrix(1, kAmount);
            BoxRecorder boxes;
            if (!t.taken) boxes.answer(platform::vbOK);
            if (pasted)
                testing_support::PasteIntoCell(screen.Fg, screen.txtGrid, 1, kAmount, t.text);
            else
                testing_support::TypeIntoCell(screen.Fg, screen.txtGrid, 1, kAmount, t.text);
            if (!t.taken)
                testing_support::ExpectRefusedInEditor(boxes, t, screen.txtGrid);
            else
                EXPECT_TRUE(boxes.boxes().isEmpty());
            const QString cell = screen.Fg->TextMatrix(1, kAmount);
            EXPECT_EQ(cell, t.taken ? shown[t.text] : before);
            boxes.answer(platform::vbOK);
            screen.CmdSave->click();
            EXPECT_EQ(boxes.last().prompt, "Records Saved.");
            EXPECT_EQ(storedOf(kiran), QString::number(cell.toDouble()));
        }
}

// The opening stock value takes a sign from the keys; the rest is refused
// with the reader's box and nothing is written.
TEST_F(AccountFigures, TheOpeningStockValueIsReadWholeOrRefused) {
    for (const FigureText& t : AmountTexts())
        for (const bool pasted : {false, true}) {
            if (t.text == "-5") continue;  // a sign the keys take
            SCOPED_TRACE(QString("%1 %2").arg(t.text).arg(pasted).toStdString());
            FrmOpenBal screen;
            screen.show();
            testing_support::EnterIntoBox(screen.txtOpStkVal, t.text, pasted);
            EXPECT_EQ(screen.txtOpStkVal->text(), t.text);
            BoxRecorder boxes;
            boxes.answer(platform::vbOK);
            screen.CmdSave->click();
            ASSERT_EQ(boxes.boxes().size(), 1);
            if (!t.taken) {
                EXPECT_EQ(boxes.last().prompt, t.box);
                EXPECT_EQ(opBalRows(), QStringList());
                continue;
            }
            EXPECT_EQ(boxes.last().prompt, "Records Saved.");
            EXPECT_EQ(storedOf(14), QString::number(t.figure));
        }
}

// Lines each within the limit whose total passes it are refused before
// anything is written.
TEST_F(AccountFigures, BalancesWhoseTotalPassesTheLimitAreNotSaved) {
    FrmOpenBal screen;
    screen.show();
    testing_support::TypeIntoCell(screen.Fg, screen.txtGrid, 1, kCode, "kir");
    testing_support::TypeIntoCell(screen.Fg, screen.txtGrid, 1, kAmount, "99999999999");
    testing_support::TypeIntoCell(screen.Fg, screen.txtGrid, 2, kCode, "meh");
    testing_support::TypeIntoCell(screen.Fg, screen.txtGrid, 2, kAmount, "99999999999");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen.CmdSave->click();
    EXPECT_EQ(boxes.last().prompt, testing_support::kWorkedOutTooLarge);
    EXPECT_EQ(opBalRows(), QStringList());
}

// A partner's share shows the figure taken, and the total follows it; a
// refused text leaves the editor open on it and the share as it was.
TEST_F(AccountFigures, AProfitShareIsReadWholeOrRefused) {
    const qint32 partner = companies.addAccount(newId, "Arun Partner", 1);
    ASSERT_GT(partner, 0);
    const QMap<QString, QString> shown{
        {"1,000", "1000.00"}, {"1,00,000", "100000.00"}, {"0.005", "0.01"}};
    constexpr int kShare = 2;
    for (const FigureText& t : AmountTexts())
        for (const bool pasted : {false, true}) {
            SCOPED_TRACE(QString("%1 %2").arg(t.text).arg(pasted).toStdString());
            FrmProfitShrDist screen;
            screen.show();
            BoxRecorder boxes;
            if (!t.taken) boxes.answer(platform::vbOK);
            if (pasted)
                testing_support::PasteIntoCell(screen.Fg, screen.txtGrid, 1, kShare, t.text);
            else
                testing_support::TypeIntoCell(screen.Fg, screen.txtGrid, 1, kShare, t.text);
            if (!t.taken) testing_support::ExpectRefusedInEditor(boxes, t, screen.txtGrid);
            EXPECT_EQ(screen.Fg->TextMatrix(1, kShare), t.taken ? shown[t.text] : "0.00");
            EXPECT_EQ(screen.LblNet->text(), t.taken ? shown[t.text] : "0.00");
        }
}

}  // namespace
