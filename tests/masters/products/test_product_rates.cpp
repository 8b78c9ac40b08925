// The product rate screen and its date chooser, driven through their named
// controls: the dated sheets of a product's general and party rates.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "catalogue_fixture.h"
#include "core/clock.h"
#include "masters/products/FrmProductMaster.h"
#include "masters/products/frmPrdRate.h"
#include "masters/products/frmSearchRate.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "support/box_recorder.h"
#include "support/figure_texts.h"

namespace {

namespace db = platform::db;
using products::frmPrdRate;
using products::frmSearchRate;
using testing_support::BoxRecorder;

// SetUp hands this day to core, so a product without sheets opens on 15 June 2024 whatever the
// real date is. The sheet of 2024-06-20 lies after it, those of May and 1 June before it.
const QDate kToday(2024, 6, 15);

// Each test starts with two products of one sub group and two parties with the codes MS01 and
// SD01. A test adds dated rows with addRate, shows the screen with open, and drives it through
// typeCell, typeField or button clicks. Results are read both from the controls and from
// PrtyWRate.
class ProductRates : public products_testing::CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        core::SetTodayForTests(kToday);
        addMain(1, "GARMENTS", "01");
        addSub(10, 1, "SHIRTS", "0101");
        addProduct(100, 10, "BLUE SHIRT", "0101001");
        addProduct(101, 10, "RED SHIRT", "0101002");
        supplier = companies.addAccount(newId, "Mehta Suppliers", 5);
        // addAccount is given no code, so an update of its own writes it. The grid finds a party
        // by this code in column 1 and by name in column 2.
        ASSERT_TRUE(db::exec(db::cnMst, "Update ActMst set ActUsrCode1 = 'MS01' where ActId = ?",
                             {supplier}));
        dealer = companies.addAccount(newId, "Shah Dealers", 5);
        ASSERT_TRUE(db::exec(db::cnMst, "Update ActMst set ActUsrCode1 = 'SD01' where ActId = ?",
                             {dealer}));
    }
    void TearDown() override {
        // The responders are static and can hold references to a test's locals, as the explorer
        // test's does, so they are emptied before the next test. The null QDate replaces kToday
        // for the same reason.
        frmSearchRate::setResponder({});
        frmPrdRate::setResponder({});
        core::SetTodayForTests(QDate());
        CatalogueTest::TearDown();
    }
    // Writes one row of a sheet without going through the screen. Type "1" with actId 0 is the
    // general row, type "2" a party's row. DefType "1" marks the product's own rows; "2" marks a
    // sub group's row, which can carry the same number in PrdId. WSRate 5, WSMethod '2' and
    // TaxType 2 are fixed here and looked for again when a new sheet takes them over.
    void addRate(qint32 prdId, const QString& date, const QString& type, qint32 actId,
                 double salRate, const QString& defType = "1") {
        const qint64 id =
            count(db::cnMst, "Select Coalesce(max(PrtyWRateId), 0) + 1 from PrtyWRate");
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, "
                             "RateDate, ActId, PurRate, SalRate, MRP, WSRate, WSQty, WSMethod, "
                             "TaxType, TaxRate, DefType) values (?, ?, ?, ?, ?, ?, 10, ?, 20, 5, "
                             "12, '2', 2, 4, ?)",
                             {id, newId, prdId, type, date, actId, salRate, defType}));
    }
    // The window is shown and made active because the typing helpers and the focusWidget check
    // depend on keyboard focus. The caller owns the screen, so it is destroyed when the test body
    // ends, before TearDown.
    std::unique_ptr<frmPrdRate> open(qint32 prdId) {
        auto screen = std::make_unique<frmPrdRate>(prdId);
        screen->resize(1000, 500);
        screen->show();
        QApplication::setActiveWindow(screen.get());
        return screen;
    }
    // Types into a cell: the first key on the grid, the rest into the editor
    // that opens, then Enter.
    static void typeCell(frmPrdRate& s, int row, int col, const QString& text) {
        s.Fg->setFocus();
        // Row and column are set before the first key, as the editor opens on the current cell.
        // For "ms01" the grid gets "m" and the editor "s01"; column 2 edits in cmbAct, the others
        // in txtGrid.
        s.Fg->setRow(row);
        s.Fg->setCol(col);
        QTest::keyClicks(s.Fg, text.left(1));
        QWidget* editor = col == 2 ? static_cast<QWidget*>(s.cmbAct) : s.txtGrid;
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    static void typeField(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        // Typing leaves the focus in the box, so the signal Qt sends on leaving is emitted by hand
        // to let the screen react, for example by showing 12.345 as 12.35.
        emit box->editingFinished();
    }

    qint32 supplier = 0;
    qint32 dealer = 0;
};

TEST_F(ProductRates, AProductWithoutRatesShowsTheEmptyStateAndAsksToAddOnEnter) {
    auto s = open(100);
    EXPECT_EQ(s->windowTitle(), "Product Rate");
    EXPECT_EQ(s->lblPrdName->text(), "BLUE SHIRT");
    EXPECT_EQ(s->DTPDate->date(), kToday);
    EXPECT_EQ(s->txtPurRate->text(), "");
    EXPECT_EQ(s->Fg->Rows(), 2);
    EXPECT_EQ(s->Fg->TextMatrix(1, 0), "1");
    EXPECT_FALSE(s->cmdEdit->isEnabled());
    EXPECT_FALSE(s->cmdDelete->isEnabled());
    EXPECT_FALSE(s->cmdSave->isEnabled());
    EXPECT_FALSE(s->Fg->isEnabled());
    BoxRecorder boxes;
    // One answer is queued before each key press. No must leave Save off; the same key answered
    // with Yes starts the new sheet, locks its date and moves the focus to the purchase rate.
    boxes.answer(platform::vbNo);
    s->DTPDate->setFocus();
    QTest::keyClick(s->DTPDate, Qt::Key_Return);
    EXPECT_EQ(boxes.last().prompt, "Do you want to add rate entries for this date?");
    EXPECT_EQ(boxes.last().title, "Question");
    EXPECT_FALSE(s->cmdSave->isEnabled());
    boxes.answer(platform::vbYes);
    QTest::keyClick(s->DTPDate, Qt::Key_Return);
    EXPECT_TRUE(s->cmdSave->isEnabled());
    EXPECT_FALSE(s->DTPDate->isEnabled());
    EXPECT_TRUE(s->Fg->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), s->txtPurRate);
}

TEST_F(ProductRates, SaveWritesTheGeneralAndPartyRowsAndShowsTheLatestSheet) {
    addRate(100, "2024-06-20", "1", 0, 90);
    auto s = open(100);
    ASSERT_EQ(s->DTPDate->date(), QDate(2024, 6, 20));
    EXPECT_EQ(s->txtSalRate->text(), "90.00");
    BoxRecorder boxes;
    // This Yes is meant for DTPDate_Validate. A box raised by setDate would use it up too early,
    // and the check of remaining after the save shows that it was used.
    boxes.answer(platform::vbYes);
    s->DTPDate->setDate(QDate(2024, 5, 1));  // no sheet: the one shown stays
    EXPECT_EQ(s->txtSalRate->text(), "90.00");
    s->DTPDate_Validate();
    // The wholesale and tax terms carry over into the new sheet.
    EXPECT_EQ(s->txtWSPer->text(), "5.00");
    EXPECT_EQ(s->cmbMethod->currentText(), "DOMRP");
    EXPECT_EQ(s->cmbTaxType->currentText(), "CST");
    EXPECT_EQ(s->txtSalRate->text(), "");
    typeField(s->txtPurRate, "40");
    // TxtmuRat and TxtmuVal exclude each other: the 10 entered here goes back to 0.00 once 5 is
    // entered in the other box. Columns 5 and 6 of a party row behave the same way.
    typeField(s->TxtmuRat, "10");
    typeField(s->TxtmuVal, "5");
    EXPECT_EQ(s->TxtmuRat->text(), "0.00");
    // The code is matched without regard to case and fills in the name. Since this was the last
    // line, an empty one is added after it, taking Rows from 2 to 3.
    typeCell(*s, 1, 1, "ms01");
    EXPECT_EQ(s->Fg->TextMatrix(1, 2), "Mehta Suppliers");
    EXPECT_EQ(s->Fg->Rows(), 3);
    EXPECT_EQ(s->Fg->TextMatrix(2, 0), "2");
    typeCell(*s, 1, 5, "10");
    typeCell(*s, 1, 6, "5");
    EXPECT_EQ(s->Fg->TextMatrix(1, 5), "0.00");
    EXPECT_EQ(s->Fg->TextMatrix(1, 6), "5.00");
    typeCell(*s, 2, 2, "shah dealers");
    EXPECT_EQ(s->Fg->TextMatrix(2, 1), "SD01");
    typeCell(*s, 2, 9, "55.5");
    EXPECT_EQ(s->Fg->TextMatrix(2, 9), "55.50");
    s->cmdSave->click();
    EXPECT_TRUE(boxes.remaining() == 0);
    EXPECT_EQ(count(db::cnMst,
                    "Select count(*) from PrtyWRate where PrdId = 100 and RateDate = '2024-05-01' "
                    "and RateType = '1' and ActId = 0 and PurRate = 40 and MarkRate = 0 and "
                    "MarkVal = 5 and WSRate = 5 and WSMethod = '2' and TaxType = 2 and "
                    "DefType = '1'"),
              1);
    EXPECT_EQ(count(db::cnMst,
                    "Select count(*) from PrtyWRate where PrdId = 100 and RateDate = '2024-05-01' "
                    "and RateType = '2' and ((ActId = ? and MarkRate = 0 and MarkVal = 5) or "
                    "(ActId = ? and SalRate = 55.5))",
                    {supplier, dealer}),
              2);
    // The latest sheet is shown again, in view mode.
    EXPECT_EQ(s->DTPDate->date(), QDate(2024, 6, 20));
    EXPECT_EQ(s->txtSalRate->text(), "90.00");
    EXPECT_TRUE(s->cmdEdit->isEnabled());
    EXPECT_FALSE(s->cmdSave->isEnabled());
}

TEST_F(ProductRates, AnEmptySheetSavesARowOfZerosAndResavingReplacesTheSheet) {
    auto s = open(100);
    BoxRecorder boxes;
    boxes.answer(platform::vbYes);
    s->DTPDate_Validate();
    s->cmdSave->click();
    // Empty boxes are saved as zeros and an unset method as one blank. Nulls would not match these
    // comparisons, so the count would be 0.
    EXPECT_EQ(count(db::cnMst,
                    "Select count(*) from PrtyWRate where PrdId = 100 and RateType = '1' and "
                    "PurRate = 0 and SalRate = 0 and TaxType = 0 and WSMethod = ' '"),
              1);
    s->cmdEdit->click();
    typeField(s->txtSalRate, "12.345");
    EXPECT_EQ(s->txtSalRate->text(), "12.35");
    s->cmdSave->click();
    // Saving an edited sheet deletes its old row and writes a new one, so the count stays at 1
    // instead of growing to 2.
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrtyWRate where PrdId = 100"), 1);
    EXPECT_EQ(s->txtSalRate->text(), "12.35");
}

TEST_F(ProductRates, ARateCellOfTheEmptyRowAsksForThePartyAndUnknownPartiesAreRefused) {
    auto s = open(100);
    BoxRecorder boxes;
    boxes.answer(platform::vbYes);
    s->DTPDate_Validate();
    boxes.answer(platform::vbOK);
    s->Fg->setFocus();
    s->Fg->setRow(1);
    s->Fg->setCol(4);
    QTest::keyClicks(s->Fg, "5");
    EXPECT_EQ(boxes.last().prompt, "Please select the party first.");
    EXPECT_EQ(boxes.last().title, "Validation message");
    EXPECT_FALSE(s->txtGrid->isVisible());
    boxes.answer(platform::vbOK);
    typeCell(*s, 1, 1, "XX99");
    EXPECT_EQ(boxes.last().prompt, "There is no party with this code!");
    EXPECT_TRUE(s->txtGrid->isVisible());
    // After a refused code the editor stays open over the cell. It is closed by hand because the
    // next typeCell has to start on the grid again.
    s->txtGrid->Close();
    // A party of another company is not found by name.
    const qint16 other = companies.addCompany("Beta Stores", QString(50, '0'));
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Insert into ActMst (ActId, NewId, ActName, ActGrpId, ActUsrCode1) "
                         "values (900, ?, 'Far Away Traders', 5, 'FA01')",
                         {other}));
    boxes.answer(platform::vbOK);
    typeCell(*s, 1, 2, "Far Away Traders");
    EXPECT_EQ(boxes.last().prompt, "The following party not found in master.\nFar Away Traders");
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_EQ(s->Fg->TextMatrix(1, 10), "");
}

TEST_F(ProductRates, ClearingAPartyInTheMiddleRemovesItsRowAndKeepsTheNumbers) {
    addRate(100, "2024-06-01", "1", 0, 90);
    addRate(100, "2024-06-01", "2", supplier, 80);
    addRate(100, "2024-06-01", "2", dealer, 70);
    auto s = open(100);
    ASSERT_EQ(s->Fg->Rows(), 4);
    EXPECT_EQ(s->Fg->TextMatrix(1, 1), "MS01");
    EXPECT_EQ(s->Fg->TextMatrix(2, 9), "70.00");
    s->cmdEdit->click();
    s->Fg->setFocus();
    s->Fg->setRow(1);
    s->Fg->setCol(1);
    QTest::keyClick(s->Fg, Qt::Key_Space);
    s->txtGrid->clear();
    QTest::keyClick(s->txtGrid, Qt::Key_Return);
    ASSERT_EQ(s->Fg->Rows(), 3);
    EXPECT_EQ(s->Fg->TextMatrix(1, 0), "1");
    EXPECT_EQ(s->Fg->TextMatrix(1, 2), "Shah Dealers");
    EXPECT_EQ(s->Fg->TextMatrix(2, 0), "2");
    EXPECT_EQ(s->Fg->TextMatrix(2, 2), "");
}

TEST_F(ProductRates, LeavingTheAccountListWithAKnownNameTakesTheParty) {
    auto s = open(100);
    BoxRecorder boxes;
    boxes.answer(platform::vbYes);
    s->DTPDate_Validate();
    s->Fg->setFocus();
    s->Fg->setRow(1);
    s->Fg->setCol(2);
    QTest::keyClicks(s->Fg, "s");
    QTest::keyClicks(s->cmbAct, "hah dealers");
    // The focus moves away without Enter, as with a mouse click elsewhere. The name typed in small
    // letters is still looked up: column 10 gets the party's ActId, column 1 its code, and a new
    // empty line follows.
    s->txtPurRate->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(s->cmbAct->isVisible());
    EXPECT_EQ(s->Fg->TextMatrix(1, 10), QString::number(dealer));
    EXPECT_EQ(s->Fg->TextMatrix(1, 1), "SD01");
    EXPECT_EQ(s->Fg->Rows(), 3);
}

TEST_F(ProductRates, DeleteRemovesOnlyThatDateOfTheProductAndNeverGroupRows) {
    addRate(100, "2024-05-01", "1", 0, 80);
    addRate(100, "2024-06-01", "1", 0, 90);
    addRate(100, "2024-06-01", "2", supplier, 85);
    addRate(101, "2024-06-01", "1", 0, 95);
    addRate(100, "2024-06-01", "1", 0, 99, "2");  // a sub group's row of the same number
    auto s = open(100);
    EXPECT_EQ(s->txtSalRate->text(), "90.00");  // the group's row is not the product's
    BoxRecorder boxes;
    boxes.answer(platform::vbNo);
    s->cmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to Delete the Rate Entries?");
    EXPECT_EQ(boxes.last().title, "Confirmation Message");
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrtyWRate"), 5);
    boxes.answer(platform::vbYes);
    s->cmdDelete->click();
    EXPECT_EQ(
        count(db::cnMst, "Select count(*) from PrtyWRate where PrdId = 100 and DefType = '1'"), 1);
    // Two of the five rows go, the general 90 and the supplier's 85. The sheet of 1 May, the row
    // of product 101 and the sub group's row of the same number and date remain, and the screen
    // falls back to the May sheet.
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrtyWRate"), 3);
    EXPECT_EQ(s->DTPDate->date(), QDate(2024, 5, 1));
    EXPECT_EQ(s->txtSalRate->text(), "80.00");
}

TEST_F(ProductRates, ASaveThatFailsKeepsTheOldSheet) {
    addRate(100, "2024-06-01", "1", 0, 90);
    auto s = open(100);
    s->cmdEdit->click();
    typeField(s->txtSalRate, "10");
    // Every new row is refused, so the save fails after its delete.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Create Trigger refuse Before Insert on PrtyWRate Begin "
                         "Select Raise(Abort, 'refused'); End"));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    s->cmdSave->click();
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Saving) "));
    // The old row is still there although the save had already deleted it, so the delete and the
    // inserts must stand or fall together.
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrtyWRate where PrdId = 100 and SalRate = 90"),
              1);
    EXPECT_TRUE(s->cmdSave->isEnabled());
}

TEST_F(ProductRates, SearchListsTheDatesAndOkSetsThePicker) {
    // The sheets are added out of order. The list must go by date and not by the text it shows: as
    // text, 01/05/2024 would come before 10/04/2024.
    addRate(100, "2024-06-01", "1", 0, 90);
    addRate(100, "2024-04-10", "1", 0, 70);
    addRate(100, "2024-05-01", "1", 0, 80);
    auto s = open(100);
    frmSearchRate::setResponder([](frmSearchRate& search) {
        EXPECT_EQ(search.windowTitle(), "Search Rate");
        ASSERT_EQ(search.lvwDoc->topLevelItemCount(), 3);
        EXPECT_EQ(search.lvwDoc->topLevelItem(0)->text(0), "10/04/2024");
        EXPECT_EQ(search.lvwDoc->topLevelItem(2)->text(0), "01/06/2024");
        search.cmdDoc[0]->click();  // nothing clicked: the earliest date
    });
    s->CmdSearch->click();
    EXPECT_EQ(s->DTPDate->date(), QDate(2024, 4, 10));
    EXPECT_EQ(s->txtSalRate->text(), "70.00");
    frmSearchRate::setResponder([](frmSearchRate& search) {
        // Making an item current sends no click signal, so itemClicked is emitted as well. Item 1
        // is 1 May, whose sale rate is 80.
        search.lvwDoc->setCurrentItem(search.lvwDoc->topLevelItem(1));
        emit search.lvwDoc->itemClicked(search.lvwDoc->topLevelItem(1), 0);
        search.cmdDoc[0]->click();
    });
    s->CmdSearch->click();
    EXPECT_EQ(s->txtSalRate->text(), "80.00");
}

TEST_F(ProductRates, SearchForAProductWithoutRatesOffersOnlyCancel) {
    auto s = open(101);
    BoxRecorder boxes;
    // The OK for the box about missing rates is queued before the search opens. With the list and
    // cmdDoc[0] disabled, the search is left by cmdDoc[1] and the picker keeps its date.
    boxes.answer(platform::vbOK);
    frmSearchRate::setResponder([](frmSearchRate& search) {
        EXPECT_FALSE(search.cmdDoc[0]->isEnabled());
        EXPECT_FALSE(search.lvwDoc->isEnabled());
        search.cmdDoc[1]->click();
    });
    s->CmdSearch->click();
    EXPECT_EQ(boxes.last().prompt, "There is no Rate Entries for this Product.");
    EXPECT_EQ(boxes.last().title, "Search for Voucher");
    EXPECT_EQ(s->DTPDate->date(), kToday);
}

TEST_F(ProductRates, TheExplorerOpensTheRatesOfTheSelectedProduct) {
    products::FrmProductMaster explorer;
    EXPECT_FALSE(explorer.CmdRate->isEnabled());
    // NodeOf takes a node's key: 'S10' is sub group 10 and 'P101' product 101. The rate button
    // stays off for the group and comes on for the product.
    explorer.NodeClick(explorer.NodeOf("'S10'"));
    EXPECT_FALSE(explorer.CmdRate->isEnabled());
    explorer.NodeClick(explorer.NodeOf("'P101'"));
    ASSERT_TRUE(explorer.CmdRate->isEnabled());
    QString shown;
    frmPrdRate::setResponder([&](frmPrdRate& s) { shown = s.lblPrdName->text(); });
    explorer.CmdRate->click();
    EXPECT_EQ(shown, "RED SHIRT");
    EXPECT_EQ(explorer.intId, 101);
}

}  // namespace

namespace {

std::vector<testing_support::FigureText> RateTexts() {
    std::vector<testing_support::FigureText> texts = testing_support::RefusedFigureTexts();
    for (const auto& t : testing_support::TakenFigureTexts()) texts.push_back(t);
    texts.push_back(testing_support::NegativeFigureText());
    return texts;
}

// A general rate typed or pasted and left: taken, it shows as kept to the
// paisa; refused, the save says why with the reader's box and writes nothing.
TEST_F(ProductRates, AGeneralRateIsReadWholeOrRefused) {
    for (const auto& t : RateTexts())
        for (const bool pasted : {false, true}) {
            SCOPED_TRACE(QString("%1 %2").arg(t.text).arg(pasted).toStdString());
            // A row left from an earlier round would open as an existing sheet and spoil the
            // counts below.
            ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrtyWRate"));
            auto s = open(100);
            BoxRecorder boxes;
            boxes.answer(platform::vbYes);
            s->DTPDate_Validate();
            testing_support::EnterIntoBox(s->txtPurRate, t.text, pasted);
            const QString entered = s->txtPurRate->text();
            if (entered.isEmpty()) EXPECT_TRUE(pasted);  // the key filter took none of it
            emit s->txtPurRate->editingFinished();
            const QString shown = s->txtPurRate->text();
            // A pasted text that the key filter dropped leaves the box empty. That is no refusal:
            // it is saved as 0, so no OK is queued for it.
            const bool refused = !t.taken && !entered.isEmpty();
            if (refused) boxes.answer(platform::vbOK);
            s->cmdSave->click();
            if (refused) {
                EXPECT_EQ(boxes.last().prompt, t.box);
                EXPECT_EQ(shown, t.text);
                EXPECT_EQ(count(db::cnMst, "Select count(*) from PrtyWRate"), 0);
                continue;
            }
            EXPECT_EQ(shown, QString::number(entered.isEmpty() ? 0 : t.figure, 'f', 2));
            // The row is looked up by the figure shown, so the stored amount must be the one
            // rounded to two places, not a longer text as typed.
            EXPECT_EQ(count(db::cnMst,
                            "Select count(*) from PrtyWRate where RateType = '1' and PurRate = ?",
                            {shown.toDouble()}),
                      1);
        }
}

// A party's rate cell likewise: a refused text keeps the editor open and the
// cell as it was.
TEST_F(ProductRates, APartyRateIsReadWholeOrRefused) {
    for (const auto& t : RateTexts())
        for (const bool pasted : {false, true}) {
            SCOPED_TRACE(QString("%1 %2").arg(t.text).arg(pasted).toStdString());
            ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrtyWRate"));
            auto s = open(100);
            BoxRecorder boxes;
            boxes.answer(platform::vbYes);
            s->DTPDate_Validate();
            typeCell(*s, 1, 1, "ms01");
            BoxRecorder refusal;
            if (!t.taken) refusal.answer(platform::vbOK);
            if (pasted)
                testing_support::PasteIntoCell(s->Fg, s->txtGrid, 1, 9, t.text);
            else
                testing_support::TypeIntoCell(s->Fg, s->txtGrid, 1, 9, t.text);
            if (!t.taken) testing_support::ExpectRefusedInEditor(refusal, t, s->txtGrid);
            const QString cell = s->Fg->TextMatrix(1, 9);
            EXPECT_EQ(cell, t.taken ? QString::number(t.figure, 'f', 2) : "");
            s->cmdSave->click();
            // The party's row is saved either way. After a refusal the cell is empty, its text
            // converts to 0, and the query looks for SalRate 0.
            EXPECT_EQ(count(db::cnMst,
                            "Select count(*) from PrtyWRate where RateType = '2' and ActId = ? "
                            "and SalRate = ?",
                            {supplier, cell.toDouble()}),
                      1);
        }
}

}  // namespace
