// The retail purchase screen's saved purchases: the series stepped through
// by the arrows, a free number starting a new purchase, the show and an
// edit saved again, the guards of goods sold, the delete, and the print and
// labels of a shown or just saved purchase.

#include <QCheckBox>
#include <QDialog>
#include <QSqlQuery>

#include "core/ui/screen_registry.h"
#include "label_stand_in.h"
#include "purchase/labels/label_print.h"
#include "retail_screen_fixture.h"
#include "support/db_assert.h"

namespace {

using namespace purchase::variants;
using basic_testing::LabelsSeen;
using basic_testing::RetailScreenTest;
using purchase_testing::AddRow;
namespace db = platform::db;

// Gives the first column of the first row, or -1 when the query finds no row, so a missing row
// cannot pass for a count of 0. A query that fails also fails the calling test.
int firstInt(const char* cn, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery q;
    EXPECT_TRUE(testing_support::Succeeded(db::select(QLatin1String(cn), sql, values, &q)));
    return q.next() ? q.value(0).toInt() : -1;
}

// Every test calls openSaved first: until then there is no open screen, and soap and party are
// still 0.
class RetailSavedTest : public RetailScreenTest {
  protected:
    // The product and the supplier are added once the screen is open, and savePurchase finds both
    // by name. Code style 5 is passed by the test that gives its line a retail code; the others
    // keep 0.
    void openSaved(int codeStyle = 0) {
        openScreen(kTaxInFooter, codeStyle);
        soap = product("Lux Soap", "LX1");
        party = supplier("Gupta Traders");
        basic_testing::LabelStandIn::Register();
    }
    // A purchase P/<number> of `qty` soaps at 10 (MRP 15), saved by "&Save".
    qint32 savePurchase(const QString& number, const QString& qty = "3", bool noStock = false,
                        const QString& code = QString()) {
        // setText alone does not run the box's check, so TxtDocNo_Validate is called by hand. For
        // a number not yet used it starts the new purchase that the next lines fill.
        screen->TxtDocPrefix->setText("P");
        screen->TxtDocNo->setText(number);
        screen->TxtDocNo_Validate();
        screen->DTPDate->setDate(QDate(2024, 6, 1));
        screen->CmbParty->setEditText("Gupta Traders");
        EXPECT_TRUE(screen->CmbParty_Validate());
        typeName(1, "Lux Soap");
        if (!code.isEmpty()) screen->document().line(1).set(purchase::kCode, code);
        typeCell(1, rcQty, qty);
        typeCell(1, rcRate, "10");
        typeCell(1, rcMRP, "15");
        // Checked means the purchase is saved without stock: no rows in SF1 and SF2.
        screen->ChkUpStk->setChecked(noStock);
        screen->CmdsavePrint->click();
        EXPECT_TRUE(screen->blnSaved);
        // The id is read from the shared context, where the next save puts its own, so a caller
        // must keep the returned value.
        return core::ctx().lngCurTrnId;
    }
    qint32 soap = 0, party = 0;
};

TEST_F(RetailSavedTest, TheArrowsStepThroughTheSeriesAndStopAtItsEnds) {
    openSaved();
    // The answer is queued before the click because the box comes up while the click is still
    // running.
    boxes.answer(platform::vbOK);
    screen->cmdUp->click();
    EXPECT_EQ(boxes.last().prompt, "No records");
    EXPECT_EQ(boxes.last().title, "Search Bill");
    const qint32 first = savePurchase("1");
    const qint32 second = savePurchase("2");
    EXPECT_EQ(LabelsSeen::shown, 0);  // "&Save" prints nothing
    // The small letter and the blank after it still lead to series P.
    screen->TxtDocPrefix->setText("p ");
    screen->TxtDocNo->setText("77");  // no such number: the first
    screen->cmdUp->click();
    EXPECT_EQ(screen->lngTrnId, first);
    EXPECT_EQ(screen->state(), FrmPurRetlTP::State::Shown);
    EXPECT_TRUE(screen->CmdEdit->isEnabled());
    // Page Up in the prefix box does the same as cmdUp: one step from P/1 to P/2.
    QTest::keyClick(screen->TxtDocPrefix, Qt::Key_PageUp);
    EXPECT_EQ(screen->lngTrnId, second);
    boxes.answer(platform::vbOK);
    screen->cmdUp->click();
    EXPECT_EQ(boxes.last().prompt, "Last Bill of the series");
    EXPECT_EQ(screen->lngTrnId, second);
    // The first step back goes from P/2 to P/1. The second finds nothing before P/1, tells so and
    // leaves P/1 on the screen.
    screen->cmdDown->click();
    boxes.answer(platform::vbOK);
    screen->cmdDown->click();
    EXPECT_EQ(boxes.last().prompt, "First Bill of the series");
    EXPECT_EQ(screen->lngTrnId, first);
    EXPECT_EQ(screen->TxtDocNo->text(), "1");
    // A loaded quantity has two decimals, though "3" was typed. The net is 3 x 10 = 30.00.
    EXPECT_EQ(grid(1, rcQty), "3.00");
    EXPECT_EQ(screen->LblNet->text(), "30.00");
}

TEST_F(RetailSavedTest, AFreeNumberStartsANewPurchaseUnderIt) {
    openSaved();
    savePurchase("1");
    screen->TxtDocPrefix->setText("P");
    screen->TxtDocNo->setText("9");
    screen->TxtDocNo_Validate();
    // Number 9 is accepted although only P/1 exists: a gap in the series is allowed, and the
    // number is not moved back to 2.
    EXPECT_EQ(screen->state(), FrmPurRetlTP::State::New);
    EXPECT_TRUE(screen->blnNewDoc);
    EXPECT_EQ(screen->TxtDocNo->text(), "9");
    // The number is locked while the new purchase is being entered.
    EXPECT_FALSE(screen->TxtDocNo->isEnabled());
}

TEST_F(RetailSavedTest, AnEditKeepsItsNumberAndLinesAndTheStockCanBeLeftAndTakenAgain) {
    openSaved();
    const qint32 spId = savePurchase("1");
    // The line's own id is kept, so that the query after the edit can tell a changed line from one
    // deleted and written again under another id.
    const int detId = firstInt(db::cnYear, "Select SPDetId from SPDet where SPId = ?", {spId});
    screen->TxtDocPrefix->setText("P");
    screen->TxtDocNo->setText("1");
    screen->TxtDocNo_Validate();
    screen->CmdEdit->click();
    // The steps below need the Edit state, so the test stops here if the edit was refused.
    ASSERT_EQ(screen->state(), FrmPurRetlTP::State::Edit);
    typeCell(1, rcQty, "5");
    screen->ChkUpStk->setChecked(true);
    screen->CmdsavePrint->click();
    ASSERT_TRUE(screen->blnSaved);
    // Still one purchase: the edit was written over the first save and not added beside it.
    EXPECT_EQ(firstInt(db::cnYear, "Select count(*) from SP where DocId = 134"), 1);
    EXPECT_EQ(
        firstInt(db::cnYear, "Select count(*) from SPDet where SPDetId = ? and Qty = 5", {detId}),
        1);
    // Checking the box in an edit takes away the stock rows that the first save wrote.
    EXPECT_EQ(firstInt(db::cnYear, "Select count(*) from SF1"), 0);
    EXPECT_EQ(firstInt(db::cnYear, "Select count(*) from SF2"), 0);
    // Cleared again: a new stock movement.
    screen->TxtDocPrefix->setText("P");
    screen->TxtDocNo->setText("1");
    screen->TxtDocNo_Validate();
    // The box comes back checked from the saved purchase, so a later edit does not bring the stock
    // back unless the user clears it.
    EXPECT_TRUE(screen->ChkUpStk->isChecked());
    screen->CmdEdit->click();
    screen->ChkUpStk->setChecked(false);
    screen->CmdsavePrint->click();
    ASSERT_TRUE(screen->blnSaved);
    // The new movement has the edited quantity 5, not the 3 of the first save.
    EXPECT_EQ(firstInt(db::cnYear, "Select count(*) from SF2 where Qty = 5"), 1);
    EXPECT_EQ(firstInt(db::cnYear, "Select DocNo from SP where SPId = ?", {spId}), 1);
}

TEST_F(RetailSavedTest, GoodsSoldAtTheCounterKeepThePurchaseFromEditAndDelete) {
    openSaved(5);
    // Code AB1 is what ties this purchase to the counter bill added below.
    const qint32 spId = savePurchase("1", "3", false, "AB1");
    // The purchase's code sold on a counter bill.
    const qint32 bill = AddRow(db::cnYear, "SP", "SPId",
                               {{"NewId", newId}, {"OldId", oldId}, {"DocId", 135}, {"DocNo", 1}});
    // The bill's line has no id of the purchase in it. The same RetlCode in both lines is enough
    // to block the delete.
    AddRow(db::cnYear, "SPDet", "SPDetId", {{"SPId", bill}, {"RetlCode", "AB1"}});
    screen->TxtDocPrefix->setText("P");
    screen->TxtDocNo->setText("1");
    screen->TxtDocNo_Validate();
    boxes.answer(platform::vbOK);
    screen->CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Can't Delete. Some Transactions are using this entry.");
    EXPECT_EQ(boxes.last().title, "Message");
    EXPECT_EQ(screen->lngTrnId, spId);
    // A product entry moved by a counter bill refuses the edit too.
    AddRow(db::cnYear, "PrdEntDet", "PrdEntDetId",
           {{"PrdEntId", 5}, {"SPId", spId}, {"DocId", 134}});
    // Both rows have PrdEntId 5, one for the purchase (DocId 134) and one for the counter bill
    // (DocId 135). This shared entry is what refuses the edit.
    AddRow(db::cnYear, "PrdEntDet", "PrdEntDetId",
           {{"PrdEntId", 5}, {"SPId", bill}, {"DocId", 135}});
    boxes.answer(platform::vbOK);
    screen->CmdEdit->click();
    EXPECT_EQ(boxes.last().prompt, "Edit is not allowd. Transactions found using this entry.");
    EXPECT_EQ(screen->state(), FrmPurRetlTP::State::Shown);
    boxes.answer(platform::vbOK);
    screen->CmdDelete->click();
    // The code AB1 is still sold, yet the message is no longer the first one: the product entry is
    // now what the delete reports.
    EXPECT_EQ(boxes.last().prompt, "Delete is not allowd. Transactions found using this entry.");
    EXPECT_EQ(firstInt(db::cnYear, "Select count(*) from SP where SPId = ?", {spId}), 1);
}

TEST_F(RetailSavedTest, ADeleteTakesTheStockAndPostingAndLeavesOtherStockAlone) {
    openSaved();
    savePurchase("1");
    // P/2 has quantity 4 and no stock, so any stock row found later must come from P/1 with its
    // quantity 3.
    const qint32 noStock = savePurchase("2", "4", true);
    // The purchase without stock first: the other's stock stays.
    for (const QString& number : {QStringLiteral("2"), QStringLiteral("1")}) {
        screen->TxtDocPrefix->setText("P");
        screen->TxtDocNo->setText(number);
        screen->TxtDocNo_Validate();
        if (number == "2") EXPECT_EQ(screen->lngTrnId, noStock);
        // Yes is queued for the question that comes before a delete; after it the screen is Idle
        // and ready for the next number.
        boxes.answer(platform::vbYes);
        screen->CmdDelete->click();
        EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the bill?");
        EXPECT_EQ(screen->state(), FrmPurRetlTP::State::Idle);
        if (number == "2") {
            // P/2 had no stock to remove. A delete that took stock rows not its own would leave 0
            // here instead of the one of P/1.
            EXPECT_EQ(firstInt(db::cnYear, "Select count(*) from SF1"), 1);
            EXPECT_EQ(firstInt(db::cnYear, "Select count(*) from SF2 where Qty = 3"), 1);
        }
    }
    // With both purchases gone nothing may remain, and that includes MdlsDefM, whose rows tie a
    // purchase to its stock and its posting.
    for (const char* table : {"SP", "SPDet", "SF1", "SF2", "File1", "File2", "MdlsDefM"})
        EXPECT_EQ(firstInt(db::cnYear, QStringLiteral("Select count(*) from %1").arg(table)), 0)
            << table;
}

TEST_F(RetailSavedTest, LabelsFollowASaveWithF12AndAShownPurchaseTakesItsNumberBack) {
    openSaved();
    screen->TxtDocPrefix->setText("P");
    screen->TxtDocNo->setText("1");
    screen->TxtDocNo_Validate();
    boxes.answer(platform::vbOK);
    // The refused save leaves P/1 open, so the party and the line below complete the same
    // purchase.
    screen->CmdSave->click();  // no party: refused, no labels
    EXPECT_EQ(boxes.last().prompt, "Please select the party.");
    EXPECT_EQ(LabelsSeen::shown, 0);
    screen->CmbParty->setEditText("Gupta Traders");
    ASSERT_TRUE(screen->CmbParty_Validate());
    typeName(1, "Lux Soap");
    typeCell(1, rcQty, "3");
    typeCell(1, rcRate, "10");
    typeCell(1, rcMRP, "15");
    // F12 is pressed in the grid, where the last cell was typed, and both saves the purchase and
    // shows its labels.
    QTest::keyClick(screen->Fg, Qt::Key_F12);
    EXPECT_EQ(core::ctx().intDocId, 134);
    ASSERT_TRUE(screen->blnSaved);
    EXPECT_EQ(LabelsSeen::shown, 1);
    // The labels are asked for the purchase just saved, with its single line listed.
    EXPECT_EQ(LabelsSeen::spId, core::ctx().lngCurTrnId);
    EXPECT_EQ(LabelsSeen::listed, 1);

    screen->TxtDocNo->setText("1");
    screen->TxtDocNo_Validate();
    // Number and prefix are overwritten without a call to their checks, so the screen still holds
    // P/1. Printing labels puts "1" and "P" back, so the boxes agree with the purchase whose
    // labels are shown.
    screen->TxtDocNo->setText("8");
    screen->TxtDocPrefix->setText("Q");
    screen->CmdPrintLbl->click();
    EXPECT_EQ(screen->TxtDocNo->text(), "1");
    EXPECT_EQ(screen->TxtDocPrefix->text(), "P");
    EXPECT_EQ(LabelsSeen::shown, 2);
}

TEST_F(RetailSavedTest, AFailedSaveOrDeleteIsToldAndLeavesThePurchaseAsItWas) {
    openSaved();
    const qint32 spId = savePurchase("1");
    // An ASSERT inside a lambda leaves only the lambda. A failed statement is reported, but the
    // test runs on.
    const auto exec = [](const QString& sql) {
        ASSERT_TRUE(testing_support::Succeeded(db::exec(db::cnYear, sql)));
    };
    // The trigger refuses the stock row, so the save fails partway and the rows it wrote to other
    // tables have to be undone.
    exec("CREATE TRIGGER NoStock BEFORE INSERT ON SF2 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    screen->TxtDocPrefix->setText("P");
    screen->TxtDocNo->setText("2");
    screen->TxtDocNo_Validate();
    screen->CmbParty->setEditText("Gupta Traders");
    ASSERT_TRUE(screen->CmbParty_Validate());
    typeName(1, "Lux Soap");
    typeCell(1, rcQty, "2");
    typeCell(1, rcRate, "10");
    typeCell(1, rcMRP, "15");
    boxes.answer(platform::vbOK);
    screen->CmdsavePrint->click();
    EXPECT_FALSE(screen->blnSaved);
    EXPECT_EQ(boxes.last().title, "Help message - Save bill after some time");
    // The purchase stays open as typed, with "2" not reloaded as "2.00", so the user can save it
    // again.
    EXPECT_EQ(screen->state(), FrmPurRetlTP::State::New);
    EXPECT_EQ(grid(1, rcQty), "2");
    // The single rows are those of P/1. A purchase kept by half would make one of these counts 2.
    EXPECT_EQ(firstInt(db::cnYear, "Select count(*) from SP"), 1);
    EXPECT_EQ(firstInt(db::cnYear, "Select count(*) from SPDet"), 1);
    EXPECT_EQ(firstInt(db::cnYear, "Select count(*) from File1"), 1);

    exec("DROP TRIGGER NoStock");
    exec("CREATE TRIGGER KeepStock BEFORE DELETE ON SF2 BEGIN SELECT RAISE(ABORT, 'kept'); END");
    // The unsaved P/2 has to be left first, so that P/1 can be shown and deleted.
    screen->CmdCancel->click();
    screen->TxtDocPrefix->setText("P");
    screen->TxtDocNo->setText("1");
    screen->TxtDocNo_Validate();
    // Two boxes come in this order: Yes answers the question, OK closes the message about the
    // failure.
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    screen->CmdDelete->click();
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Deleting) "));
    EXPECT_EQ(screen->lngTrnId, spId);
    EXPECT_EQ(screen->state(), FrmPurRetlTP::State::Shown);
    // A purchase of one line has one row in each of these tables, so a count of 0 would show a
    // delete undone only in part.
    for (const char* table : {"SP", "SPDet", "SF1", "SF2", "File1", "File2"})
        EXPECT_EQ(firstInt(db::cnYear, QStringLiteral("Select count(*) from %1").arg(table)), 1)
            << table;
}

}  // namespace
