// The physical stock taking screen driven offscreen: Show, counts typed into
// the grid and saved, scanning, the find box, the reset to zero, print,
// closing and the list of taken dates.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "core/ui/screen_registry.h"
#include "grid_typing.h"
#include "login/edit_delete_password.h"
#include "login/frmEdtDelPass.h"
#include "phys_stock_fixture.h"
#include "platform/ui/flexgrid.h"
#include "stock/adjustments/FrmPhysStk.h"
#include "stock/adjustments/frmSearchPhStk.h"
#include "support/bar_steps.h"
#include "support/figure_texts.h"

namespace {

using namespace phys_testing;
using platform::vbNo;
using platform::vbOK;
using platform::vbYes;

// Drives the real FrmPhysStk through its buttons, grid and boxes, then compares what the cells
// show with what the PhysStk table holds. A test usually clicks Show to fill the grid, types
// counts and clicks Save, with the answers to message boxes queued beforehand. Printing is
// replaced by a dialog registered under the report's name, which notes the document id in a list.
// That list is static and so shared by the tests, and SetUp has to empty it.
QList<qint16>& printKinds() {
    static QList<qint16> kinds;
    return kinds;
}

// Returns at once instead of waiting for a user, so a click on Print cannot block the test. The id
// is read from the program context at the moment the dialog is run.
class StandInPrint : public QDialog {
  public:
    int exec() override {
        printKinds().append(core::ctx().intDocId);
        return QDialog::Accepted;
    }
};

class PhysStkScreen : public ::testing::Test {
  protected:
    PhysFixture x;
    qint32 pen = 0, ink = 0;
    std::unique_ptr<FrmPhysStk> screen;

    void SetUp() override {
        pen = x.addProduct(QStringLiteral("PEN"));
        ink = x.addProduct(QStringLiteral("INK"));
        x.f.addOpeningStock(pen, 10, 1);
        printKinds().clear();
        core::RegisterScreen(QStringLiteral("RptStock"),
                             [](const core::ScreenRequest&) { return new StandInPrint; });
        screen = std::make_unique<FrmPhysStk>();
        screen->show();
        // Key and focus handling in Qt needs an active window.
        QApplication::setActiveWindow(screen.get());
        // The date has to be the count day, because the queries below look for rows of 2024-06-15.
        screen->DTPDate->setDate(kCountDay);
    }
    void TearDown() override {
        // The screen goes before the fixture it works on, whose members are destroyed only after
        // TearDown.
        screen.reset();
        // The responder is static and would otherwise answer password prompts in later tests.
        login::frmEdtDelPass::setResponder({});
    }

    void typeInto(int row, int col, const QString& text) {
        stock_grid_testing::TypeIntoGrid(screen->Fg, row, col, text);
    }
};

TEST_F(PhysStkScreen, ShowTypeAndSave) {
    EXPECT_FALSE(screen->CmdSave->isEnabled());
    screen->cmdShow->click();
    EXPECT_TRUE(screen->CmdSave->isEnabled());
    // Header, PEN, INK and the entry row make four.
    ASSERT_EQ(screen->Fg->Rows(), 4);
    EXPECT_EQ(screen->Fg->TextMatrix(1, psName), "PEN");
    EXPECT_EQ(screen->Fg->TextMatrix(1, psStock), "10.00");
    typeInto(1, psQty, QStringLiteral("8"));
    EXPECT_EQ(screen->Fg->TextMatrix(1, psQty), "8");
    EXPECT_EQ(screen->lblTotQty->text(), "8.00");
    x.boxes.answer(vbOK);
    screen->CmdSave->click();
    EXPECT_EQ(x.boxes.last().prompt, "Records Saved.");
    // After the save the grid is down to its header and entry row, and Save stays off until the
    // next Show.
    EXPECT_FALSE(screen->CmdSave->isEnabled());
    EXPECT_EQ(screen->Fg->Rows(), 2);
    EXPECT_EQ(PhysFixture::yearCount("Select count(*) from PhysStk where PrdId = ? and Qty = 8 "
                                     "and StkQty = 10 and DocDate = '2024-06-15'",
                                     {pen}),
              1);
    // Showing the date again brings back the stored count, not a fresh 0.
    screen->cmdShow->click();
    EXPECT_EQ(screen->Fg->TextMatrix(1, psQty), "8");
}

// Quantity and rate typed or pasted are read whole or refused with their
// box; the save stores what the cells then show.
TEST_F(PhysStkScreen, FiguresTypedOrPastedAreReadWholeAndStoredAsShown) {
    // What the cells show of the texts taken; any other is refused.
    const QMap<QString, QString> qtys{
        {"1,000", "1000"}, {"1,00,000", "100000"}, {"0.005", "0.005"}};
    const QMap<QString, QString> rates{
        {"1,000", "1000.00"}, {"1,00,000", "100000.00"}, {"0.005", "0.01"}};
    for (const QString& text : testing_support::FigureTexts()) {
        for (const bool pasted : {false, true}) {
            SCOPED_TRACE(text.toStdString() + (pasted ? " pasted" : " typed"));
            // Without this the count saved in the round before would come back with Show.
            db::exec(db::cnYear, "Delete from PhysStk");
            screen->cmdShow->click();
            for (const int col : {psQty, psRate}) {
                // A text missing from the map gives an empty string, which stands for a refusal
                // here: one box is expected and the cell must keep what it had.
                const QString shown = (col == psQty ? qtys : rates).value(text);
                const QString before = screen->Fg->TextMatrix(1, col);
                x.boxes.clear();
                if (shown.isEmpty()) x.boxes.answer(vbOK);
                testing_support::EnterIntoCell(screen->Fg, screen->txtGrid, 1, col, text, pasted);
                if (shown.isEmpty()) EXPECT_EQ(x.boxes.last().title, "Validation message");
                EXPECT_EQ(screen->Fg->TextMatrix(1, col), shown.isEmpty() ? before : shown) << col;
            }
            const QString qty = screen->Fg->TextMatrix(1, psQty);
            const QString rate = screen->Fg->TextMatrix(1, psRate);
            // Boxes of the entry step are dropped, so the last one read below belongs to the save.
            x.boxes.clear();
            x.boxes.answer(vbOK);
            screen->CmdSave->click();
            ASSERT_EQ(x.boxes.last().prompt, "Records Saved.");
            EXPECT_EQ(
                PhysFixture::yearValue("Select Qty from PhysStk where PrdId = ?", {pen}).toDouble(),
                qty.toDouble());
            // The stored rate equals the rounded one shown: 0.005 typed is stored as 0.01, so
            // screen and table agree.
            EXPECT_EQ(PhysFixture::yearValue("Select Rate from PhysStk where PrdId = ?", {pen})
                          .toDouble(),
                      rate.toDouble());
        }
    }
}

// Show steps the bar once per product, and the save once per line.
TEST_F(PhysStkScreen, ShowAndSaveStepTheirBar) {
    // Ten more products beside PEN and INK make the 12 steps expected below.
    for (int i = 1; i <= 10; ++i) x.addProduct(QStringLiteral("NIB %1").arg(i));
    testing_support::BarSteps shown(screen->pg);
    screen->cmdShow->click();
    EXPECT_GE(shown.distinct(), 12u);
    EXPECT_EQ(screen->pg->maximum(), 12);
    typeInto(1, psQty, QStringLiteral("8"));
    // A second recorder is started after Show, so the steps of the save are counted alone. All 12
    // lines step the bar, though a count was typed on just one.
    testing_support::BarSteps saved(screen->pg);
    x.boxes.answer(vbOK);
    screen->CmdSave->click();
    EXPECT_EQ(x.boxes.last().prompt, "Records Saved.");
    EXPECT_GE(saved.distinct(), 12u);
}

// A failed save is told instead of "Records Saved." and keeps the grid.
TEST_F(PhysStkScreen, FailedSaveIsToldAndKeepsTheGrid) {
    screen->cmdShow->click();
    typeInto(1, psQty, QStringLiteral("8"));
    // The trigger refuses any insert into PhysStk, which makes the save fail inside the database.
    ASSERT_TRUE(db::exec(db::cnYear, QStringLiteral("Create trigger NoRows before insert on "
                                                    "PhysStk begin select raise(abort, "
                                                    "'refused'); end")));
    x.boxes.answer(vbOK);
    screen->CmdSave->click();
    EXPECT_EQ(x.boxes.last().title, "Informative message");
    EXPECT_TRUE(x.boxes.last().prompt.contains("refused"));
    // Save stays enabled and the typed 8 stays in the grid, so the user can try again without
    // typing the counts anew.
    EXPECT_TRUE(screen->CmdSave->isEnabled());
    EXPECT_EQ(screen->Fg->TextMatrix(1, psQty), "8");
    EXPECT_EQ(PhysFixture::yearCount("Select count(*) from PhysStk"), 0);
}

// A main group without groups keeps the group list it had.
TEST_F(PhysStkScreen, MainGroupWithoutGroupsKeepsTheList) {
    const qint32 full = RateFixture::insertRow(db::cnMst, "PrdGrpMn", "PrdGrpMnId",
                                               {{"PrdGrpMnName", "FULL"}, {"NewId", x.f.newId}});
    RateFixture::insertRow(db::cnMst, "PrdGrpMst", "PrdGrpId",
                           {{"PrdGrpName", "WRITING"}, {"PrdGrpMnId", full}});
    RateFixture::insertRow(db::cnMst, "PrdGrpMn", "PrdGrpMnId",
                           {{"PrdGrpMnName", "BARE"}, {"NewId", x.f.newId}});
    // The screen from SetUp was built before these groups existed, so a new one is made to load
    // them.
    screen = std::make_unique<FrmPhysStk>();
    screen->cboMnGrp->setCurrentIndex(screen->cboMnGrp->findText("FULL"));
    // The validate step is called directly, since setting the index in code moves no focus.
    screen->cboMnGrp_Validate();
    ASSERT_EQ(screen->cboSubGrp->count(), 1);
    screen->cboMnGrp->setCurrentIndex(screen->cboMnGrp->findText("BARE"));
    // BARE has no groups, so the list filled for FULL stays, still with WRITING.
    screen->cboMnGrp_Validate();
    EXPECT_EQ(screen->cboSubGrp->count(), 1);
    EXPECT_EQ(screen->cboSubGrp->itemText(0), "WRITING");
}

TEST_F(PhysStkScreen, KeysRefusedAndFindBox) {
    screen->cmdShow->click();
    x.boxes.answer(vbOK);
    screen->Fg->setFocus();
    // Row 3 is the entry row, which has no product yet, so a typed digit is refused with a box.
    screen->Fg->setRow(3);
    screen->Fg->setCol(psQty);
    QTest::keyClick(screen->Fg, '5');
    EXPECT_EQ(x.boxes.last().prompt, "Please select the product first.");
    x.boxes.answer(vbOK);
    screen->CboSrchPrd->setEditText(QStringLiteral("CHALK"));
    // False means that the text is not accepted; the name typed in lower case below is.
    EXPECT_FALSE(screen->CboSrchPrd_Validate());
    EXPECT_EQ(x.boxes.last().prompt, "Product Name not found.");
    EXPECT_EQ(x.boxes.last().title, "message");
    screen->CboSrchPrd->setEditText(QStringLiteral("ink"));
    EXPECT_TRUE(screen->CboSrchPrd_Validate());
    screen->Fg->setRow(2);
    // The search begins under row 2, finds nothing there, starts again from the top and ends on
    // INK, the row it came from.
    screen->CmdSearch->click();  // from below the current row, wrapping
    EXPECT_EQ(screen->Fg->Row(), 2);
    screen->CboSrchPrd->setEditText(QStringLiteral("PEN"));
    EXPECT_TRUE(screen->CboSrchPrd_Validate());
    screen->CmdSearch->click();
    EXPECT_EQ(screen->Fg->Row(), 1);
}

TEST_F(PhysStkScreen, ScanTwiceThenTypedQuantity) {
    x.addCodedLine(134, "2024-05-01", ink, "B1", 3, 9, 7);
    screen->txtBarCode->setText(QStringLiteral("B1"));
    // Return runs the scan, and both scans fall on one line: the header, that line and the entry
    // row make three rows.
    QTest::keyClick(screen->txtBarCode, Qt::Key_Return);
    screen->txtBarCode->setText(QStringLiteral("B1"));
    QTest::keyClick(screen->txtBarCode, Qt::Key_Return);
    ASSERT_EQ(screen->Fg->Rows(), 3);
    EXPECT_EQ(screen->Fg->TextMatrix(1, psQty), "2");
    EXPECT_EQ(screen->cboPrdH->currentText(), "INK");
    // The box is emptied after a scan, ready for the next code.
    EXPECT_TRUE(screen->txtBarCode->text().isEmpty());
    // The quantity typed goes to the product scanned last and is added to its line, 2 + 5 = 7.
    screen->TxtQty->setText(QStringLiteral("5"));
    QTest::keyClick(screen->TxtQty, Qt::Key_Return);
    EXPECT_EQ(screen->Fg->TextMatrix(1, psQty), "7");
}

TEST_F(PhysStkScreen, ResetAsksPasswordThenZeroes) {
    bool found = false;
    ASSERT_TRUE(login::SetEditDeletePassword(x.f.newId, QStringLiteral("secret"), &found));
    // The responder plays the user at the password prompt; without it the prompt would wait for
    // input.
    login::frmEdtDelPass::setResponder([](login::frmEdtDelPass& prompt) {
        prompt.txtPassword->setText(QStringLiteral("secret"));
        prompt.cmdOK->click();
    });
    ASSERT_TRUE(x.save(PhysFixture::takingOf({{pen, 2}, {ink, 3}})).saved);
    screen->cmdShow->click();
    // The first click on Reset is answered No and leaves the 2, the second is answered Yes.
    x.boxes.answer(vbNo).answer(vbYes);
    screen->cmdReset->click();
    EXPECT_EQ(screen->Fg->TextMatrix(1, psQty), "2");
    EXPECT_EQ(x.boxes.last().prompt,
              "This will make zero quantity of all products displayed on screen. After reset you "
              "need to save it.\r\r Are you sure you want to make all quantity zero?");
    EXPECT_EQ(x.boxes.last().title, "Confirmation question");
    screen->cmdReset->click();
    // The reset changes the grid alone. The stored rows disappear only with the save that follows,
    // where a count of 0 removes its row.
    EXPECT_EQ(screen->Fg->TextMatrix(1, psQty), "0");
    x.boxes.answer(vbOK);
    screen->CmdSave->click();
    EXPECT_EQ(PhysFixture::yearCount("Select count(*) from PhysStk"), 0);
}

TEST_F(PhysStkScreen, PrintAndClose) {
    screen->CmdPrint->click();
    // The print sees the same document id, 198, that the save writes into the rows of PhysStk.
    EXPECT_EQ(printKinds(), QList<qint16>{198});
    EXPECT_FALSE(screen->CmdPrintLbl->isVisible());
    // No keeps the screen open, Yes closes it.
    x.boxes.answer(vbNo);
    screen->CmdClose->click();
    EXPECT_EQ(x.boxes.last().prompt, "Are you sure to Quit?");
    EXPECT_TRUE(screen->isVisible());
    x.boxes.answer(vbYes);
    screen->CmdClose->click();
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(PhysStkScreen, DatesListWritesOnlyTheDate) {
    x.boxes.answer(vbOK);
    screen->cmdSearcPh->click();
    EXPECT_EQ(x.boxes.last().prompt, "There is no Date to select .");
    // The list opens even when there are no dates, and choosing from it with nothing selected
    // leaves the date as it was.
    ASSERT_TRUE(screen->searchDialog());
    EXPECT_EQ(screen->searchDialog()->lvwDoc->topLevelItemCount(), 0);
    screen->searchDialog()->cmdDoc0->click();
    EXPECT_EQ(screen->DTPDate->date(), kCountDay);

    // The later date is saved first, so the order checked below is not the order of saving.
    ASSERT_TRUE(x.save(PhysFixture::takingOf({{pen, 2}}, QDate(2025, 1, 2))).saved);
    ASSERT_TRUE(x.save(PhysFixture::takingOf({{pen, 2}}, QDate(2024, 4, 1))).saved);
    // The empty list is deleted, so the next click has to build one that holds the two new dates.
    delete screen->searchDialog();
    screen->cmdSearcPh->click();
    frmSearchPhStk* list = screen->searchDialog();
    ASSERT_TRUE(list);
    // Not being modal, the list can stay open while Show is clicked on the screen behind it.
    EXPECT_FALSE(list->isModal());
    ASSERT_EQ(list->lvwDoc->topLevelItemCount(), 2);
    list->lvwDoc->sortByColumn(0, Qt::AscendingOrder);
    list->lvwDoc->setSortingEnabled(true);
    EXPECT_EQ(list->lvwDoc->topLevelItem(0)->text(0), "01-Apr-2024");
    EXPECT_EQ(list->lvwDoc->topLevelItem(1)->text(0), "02-Jan-2025");
    screen->cmdShow->click();
    list->lvwDoc->setCurrentItem(list->lvwDoc->topLevelItem(1));
    list->cmdDoc0->click();
    // Choosing a date does not load that taking: the grid keeps its four rows until Show is
    // clicked again.
    EXPECT_EQ(screen->DTPDate->date(), QDate(2025, 1, 2));
    EXPECT_TRUE(screen->CmdSave->isEnabled());  // nothing else changed
    EXPECT_EQ(screen->Fg->Rows(), 4);
}

}  // namespace
