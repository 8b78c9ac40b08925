// The multiple product selection and the product search of the product
// master, driven through their named controls; the test plays the report
// screen and the product master that call them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "../catalogue_fixture.h"
#include "core/clock.h"
#include "core/context.h"
#include "masters/products/search/frmSrchMultiPrd.h"
#include "masters/products/search/frmSrchPrdAll.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "support/box_recorder.h"

namespace {

namespace db = platform::db;
using products::search::frmSrchMultiPrd;
using products::search::frmSrchPrdAll;
using products::search::ProductSelectionDialog;
using testing_support::BoxRecorder;

// Each test builds its own dialog, or lets a public function build one and answers it through a
// responder, against the same four products. The ids 12, 40, 7 and 9 are deliberately out of name
// order, so an expected list also proves the sort.
class ProductSelection : public products_testing::CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        core::SetTodayForTests(QDate(2024, 6, 15));
        // With no caption row the part labels fall back to Part1 to Part5, and with no old fields
        // the grid holds just the two fields added below.
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdCaption"));
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdFld"));
        // The last argument is the id of a part value inserted below: SHIRT and SHOE carry 3
        // (COTTON), SHAWL carries 4 (WOOL) and CAP has none.
        addProduct(12, 1, "SHIRT", "0101001", 1, 3);
        addProduct(40, 1, "SHAWL", "0101002", 1, 4);
        addProduct(7, 1, "SHOE", "0102001", 1, 3);
        addProduct(9, 1, "CAP", "0103001");
        for (const auto& [id, name] : {std::pair{3, "COTTON"}, std::pair{4, "WOOL"}})
            ASSERT_TRUE(db::exec(db::cnMst,
                                 "Insert into PrdMst1 (PrdId1, NewID, PrdName1) values (?, ?, ?)",
                                 {id, newId, name}));
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Insert into PrdFld (PrdFldId, NewId, PrdFldName, PrdFldValId) "
                             "values (1, ?, 'Colour', '0'), (2, ?, 'Size', '2')",
                             {newId, newId}));
        // Id, product, field, value. The "40" is the size of product 12 and has nothing to do with
        // product 40, so a size search for it must list 12.
        const QList<std::tuple<int, int, int, const char*>> values{
            {1, 12, 1, "RED"}, {2, 12, 2, "40"}, {3, 7, 1, "RED"}, {4, 7, 2, "9"}};
        for (const auto& [id, prd, fld, value] : values)
            ASSERT_TRUE(db::exec(db::cnMst,
                                 "Insert into PrdDetFld (PrdDetFldId, PrdId, PrdFldId, PrdFldVal) "
                                 "values (?, ?, ?, ?)",
                                 {id, prd, fld, value}));
        // The accounts differ in their last argument, 5 against 6, and the source test expects
        // just the first to be accepted as a source.
        supplier = companies.addAccount(newId, "Mehta Suppliers", 5);
        sales = companies.addAccount(newId, "Local Sales", 6);
        ASSERT_TRUE(db::exec(db::cnMst, "Update ActMst set ActUsrCode1 = 'MS01' where ActId = ?",
                             {supplier}));
        ASSERT_TRUE(
            db::exec(db::cnMst, "Update ActMst set ActUsrCode1 = 'LS01' where ActId = ?", {sales}));
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Insert into PrdSource (PrdSourceId, PrdId, ActId) values (1, 40, ?), "
                             "(2, 9, ?)",
                             {supplier, supplier}));
    }
    // The responders are static, so one left in place would answer the dialogs of a later test.
    void TearDown() override {
        frmSrchMultiPrd::setResponder({});
        frmSrchPrdAll::setResponder({});
        core::SetTodayForTests(QDate());
        CatalogueTest::TearDown();
    }
    // Column 2 holds the product id; column 0 holds the code and, in the search with rates,
    // columns 3 and 4 hold the two rates.
    static QStringList listed(const ProductSelectionDialog& d, int col = 2) {
        QStringList out;
        for (int i = 0; i < d.lvwPrd->topLevelItemCount(); ++i)
            out << d.lvwPrd->topLevelItem(i)->text(col);
        return out;
    }
    // The row must exist: topLevelItem gives a null pointer beyond the list, which is why the
    // callers check or know the list first.
    static void tick(ProductSelectionDialog& d, int row) {
        d.lvwPrd->topLevelItem(row)->setCheckState(0, Qt::Checked);
    }
    // Setting the text does not stand for leaving the box, so the search is called directly; this
    // needs neither focus nor a shown window.
    static void searchName(ProductSelectionDialog& d, const QString& typed) {
        d.txtPrdName->setText(typed);
        d.SearchBox(d.txtPrdName);
    }

    qint32 supplier = 0;
    qint32 sales = 0;
};

TEST_F(ProductSelection, OkReturnsTheTickedIdsInListOrderAndCancelNothing) {
    frmSrchMultiPrd::setResponder([](frmSrchMultiPrd& d) {
        EXPECT_EQ(d.windowTitle(), "Search Product");
        EXPECT_FALSE(d.cmdOk->isEnabled());
        EXPECT_FALSE(d.lvwPrd->isEnabled());
        searchName(d, "*H");  // SHAWL, SHIRT, SHOE by name
        // An ASSERT that fails in here returns from the lambda alone; the outer test goes on to
        // compare the result.
        ASSERT_EQ(listed(d), (QStringList{"40", "12", "7"}));
        // Rows are ticked in the order 1, 0, 2, yet the result must read 40,12,7: the ids follow
        // the list and not the order of ticking.
        tick(d, 1);
        tick(d, 0);
        tick(d, 2);
        d.cmdOk->click();
    });
    // A leftover selection in the context must not show up in the new result.
    core::ctx().strSelPrdIds = "99";
    EXPECT_EQ(products::search::SelectProducts(), "40,12,7");
    frmSrchMultiPrd::setResponder([](frmSrchMultiPrd& d) {
        searchName(d, "sh");
        tick(d, 0);
        d.cmdCancel->click();
    });
    EXPECT_EQ(products::search::SelectProducts(), "");
    frmSrchMultiPrd::setResponder([](frmSrchMultiPrd& d) {
        searchName(d, "sh");
        d.cmdOk->click();  // nothing ticked
    });
    EXPECT_EQ(products::search::SelectProducts(), "");
}

TEST_F(ProductSelection, SelectAllTicksEveryNewListAndClearingItClearsThem) {
    frmSrchMultiPrd d;
    // The box is ticked while the list is still empty, so the ticks checked below can come only
    // from the search that fills it afterwards.
    d.ChSelAll->click();
    searchName(d, "S");
    EXPECT_EQ(d.TickedIds(), "40,12,7");
    d.ChSelAll->click();
    EXPECT_EQ(d.TickedIds(), "");
}

TEST_F(ProductSelection, PatternsAndPastedTextReachTheQueryAsValues) {
    frmSrchMultiPrd d;
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    searchName(d, "?A?B");
    EXPECT_EQ(boxes.last().prompt, "Selection Criteria string is not correct.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    // Each question mark stands for one character and the rest of the name is free: S, H, then O
    // fits SHOE, while SHIRT, SHAWL and CAP have I, A and P in third place.
    searchName(d, "??O");
    EXPECT_EQ(listed(d), (QStringList{"7"}));
    // Joined into the SQL text, this condition would hold for every product and list them; as a
    // bound value it is merely a name that matches nothing.
    searchName(d, "x' or '1'='1");  // pasted: finds nothing, breaks nothing
    EXPECT_EQ(listed(d), QStringList{});
    // The second option moves the search to the code box, where "0101" matches as a beginning:
    // 0101001 and 0101002 are listed, 0102001 is not.
    d.optPrdSel[1]->click();
    EXPECT_FALSE(d.txtPrdName->isEnabled());
    d.txtPrdCode->setText("0101");
    d.SearchBox(d.txtPrdCode);
    EXPECT_EQ(listed(d, 0), (QStringList{"0101001", "0101002"}));
}

TEST_F(ProductSelection, PartsListAnyChosenValueWithPlainCaptionsWhenNoneAreNamed) {
    frmSrchMultiPrd d;
    EXPECT_EQ(d.lbl[0]->text(), "Part1");
    EXPECT_EQ(d.lbl[4]->text(), "Part5");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    d.cmbPrd[0]->setEditText("silk");
    // ValidatePart counts parts from 1, while cmbPrd and lbl count from 0.
    EXPECT_FALSE(d.ValidatePart(1));
    EXPECT_EQ(boxes.last().prompt, "Part1 not found.");
    // An empty part is valid, but with nothing chosen there is nothing to list, so the button
    // stays disabled.
    d.cmbPrd[0]->setEditText("");
    EXPECT_TRUE(d.ValidatePart(1));
    EXPECT_FALSE(d.cmdShow1->isEnabled());
    // Outer spaces and letter case are ignored in matching the stored COTTON.
    d.cmbPrd[0]->setEditText(" cotton ");
    EXPECT_TRUE(d.ValidatePart(1));
    EXPECT_TRUE(d.cmdShow1->isEnabled());
    d.cmdShow1->click();
    EXPECT_EQ(listed(d), (QStringList{"12", "7"}));
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Insert into PrdCaption (PrdCapId, NewId, Cap1, Cap2, Cap3, Cap4, Cap5) "
                         "values (1, ?, 'Fabric', 'Fit', '', '', '')",
                         {newId}));
    // A second dialog is built so that its labels are read with the caption row present; the
    // refusal must then use the caption too, Fit in place of Part2.
    frmSrchMultiPrd named;
    EXPECT_EQ(named.lbl[0]->text(), "Fabric");
    named.cmbPrd[1]->setEditText("slim");
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(named.ValidatePart(2));
    EXPECT_EQ(boxes.last().prompt, "Fit not found.");
}

TEST_F(ProductSelection, ExtraFieldValuesListTheProductsThatHaveAnyOfThem) {
    frmSrchMultiPrd d;
    d.resize(1000, 600);
    d.show();
    QApplication::setActiveWindow(&d);
    // One heading row and the two fields, which puts Size in row 2.
    ASSERT_EQ(d.Fg->Rows(), 3);
    EXPECT_EQ(d.Fg->TextMatrix(2, 1), "Size");
    d.cmdShow2->click();  // no value: once per value row
    EXPECT_EQ(listed(d), (QStringList{"12", "12", "7", "7"}));
    d.Fg->setFocus();
    // Column 2 of the grid takes the value to search for; column 1 shows the field name.
    d.Fg->setRow(2);
    d.Fg->setCol(2);
    QTest::keyClick(d.Fg, Qt::Key_Minus);  // opens the editor with the sign
    EXPECT_EQ(d.txtGrid->text(), "-");
    QTest::keyClick(d.txtGrid, Qt::Key_Backspace);
    // The sign is dropped and the digits stay, so the text is 40, and Return writes it back to the
    // cell.
    QTest::keyClicks(d.txtGrid, "4-0");  // the editor refuses the sign
    QTest::keyClick(d.txtGrid, Qt::Key_Return);
    EXPECT_EQ(d.Fg->TextMatrix(2, 2), "40");
    d.cmdShow2->click();
    EXPECT_EQ(listed(d), (QStringList{"12"}));
}

TEST_F(ProductSelection, ASourceIsFoundByNameOrCodeOnlyInItsGroups) {
    frmSrchMultiPrd d;
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    d.cmbPrdSrc->setEditText("Nobody");
    EXPECT_TRUE(d.ValidateSourceName());  // an unknown name may be left
    EXPECT_EQ(boxes.last().prompt, "Source Name not found.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    boxes.answer(platform::vbOK);
    // The code exists, in another letter case, but belongs to the account outside the source
    // groups, so it is reported as not found and nothing is listed.
    d.txtPrdSrc->setText("ls01");
    EXPECT_FALSE(d.ValidateSourceCode());  // a sales account is no source
    EXPECT_EQ(boxes.last().prompt, "Source Code not found.");
    EXPECT_EQ(listed(d), QStringList{});
    // One check by name fills in the code, restores the stored spelling and lists the products of
    // the source, CAP (9) before SHAWL (40).
    d.cmbPrdSrc->setEditText("mehta suppliers");
    EXPECT_TRUE(d.ValidateSourceName());
    EXPECT_EQ(d.txtPrdSrc->text(), "MS01");
    EXPECT_EQ(d.cmbPrdSrc->currentText(), "Mehta Suppliers");
    EXPECT_EQ(listed(d), (QStringList{"9", "40"}));
}

TEST_F(ProductSelection, TheMasterSearchShowsRatesAndReturnsTheFirstRowOrZero) {
    // Today is fixed at 15 June 2024, so the June row is in force and 80.5 and 100 are shown; the
    // row of 1 July with 90 and 120 must not count yet. Product 12 has no rate and shows 0.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, RateDate, "
                         "ActId, PurRate, SalRate, DefType) values (1, ?, 40, '1', '2024-06-01', "
                         "0, 80.5, 100, '1'), (2, ?, 40, '1', '2024-07-01', 0, 90, 120, '1')",
                         {newId, newId}));
    frmSrchPrdAll::setResponder([](frmSrchPrdAll& d) {
        EXPECT_EQ(d.windowTitle(), "Search Product");
        searchName(d, "sh");
        ASSERT_EQ(listed(d), (QStringList{"40", "12", "7"}));
        EXPECT_EQ(d.lvwPrd->topLevelItem(0)->text(3), "80.5");
        EXPECT_EQ(d.lvwPrd->topLevelItem(0)->text(4), "100");
        EXPECT_EQ(d.lvwPrd->topLevelItem(1)->text(3), "0");
        d.cmdOk->click();
    });
    // No row was clicked, so OK takes the first one, SHAWL.
    EXPECT_EQ(products::search::SearchProductWithRates(), 40);
    frmSrchPrdAll::setResponder([](frmSrchPrdAll& d) {
        searchName(d, "sh");
        // Making a row current in code does not emit itemClicked, so the signal is sent by hand,
        // once before the row is current and once after; OK must then return product 7.
        emit d.lvwPrd->itemClicked(d.lvwPrd->topLevelItem(2), 0);
        d.lvwPrd->setCurrentItem(d.lvwPrd->topLevelItem(2));
        emit d.lvwPrd->itemClicked(d.lvwPrd->topLevelItem(2), 0);
        d.cmdOk->click();
    });
    EXPECT_EQ(products::search::SearchProductWithRates(), 7);
    frmSrchPrdAll::setResponder([](frmSrchPrdAll& d) {
        searchName(d, "nothing");
        EXPECT_FALSE(d.cmdOk->isEnabled());
        d.cmdCancel->click();
    });
    EXPECT_EQ(products::search::SearchProductWithRates(), 0);
}

}  // namespace

namespace {

TEST_F(ProductSelection, LeavingABoxByTabSearchesAndARefusedPartKeepsTheFocus) {
    frmSrchMultiPrd d;
    d.resize(1000, 600);
    d.show();
    // Key presses and focus changes need an active window, unlike the tests that call the checks
    // directly.
    QApplication::setActiveWindow(&d);
    d.txtPrdName->setFocus();
    QTest::keyClicks(d.txtPrdName, "s'h");  // the apostrophe is refused
    EXPECT_EQ(d.txtPrdName->text(), "sh");
    QTest::keyClick(d.txtPrdName, Qt::Key_Return);
    EXPECT_EQ(listed(d), (QStringList{"40", "12", "7"}));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    d.cmbPrd[0]->setFocus();
    QTest::keyClicks(d.cmbPrd[0]->lineEdit(), "silk");
    // Tab starts the same check that ValidatePart makes, and its refusal must undo the move to the
    // next control.
    QTest::keyClick(d.cmbPrd[0]->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(boxes.last().prompt, "Part1 not found.");
    EXPECT_TRUE(d.cmbPrd[0]->hasFocus());
}

}  // namespace
