// The conversion window's line entry: scanned codes under the bar-code
// styles, the packs a product lacks, the search, a product added by name,
// unit names, the row-leave check, Enter on the remark, and the search of
// documents left without a choice.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "conv_fixture.h"
#include "core/ui/frmSearchDoc.h"
#include "masters/products/search/frmSrchPrd.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "support/grid_typing.h"

namespace conv_testing {

using testing_support::BoxRecorder;
using testing_support::MakeCurrent;
using testing_support::TypeIntoCell;

// Adds line entry helpers to the window fixture: a new conversion under a chosen bar-code style,
// and a stored purchase whose batch a scanned code can find.
class ConvEntryTest : public ConvScreenTest {
  protected:
    void TearDown() override {
        // The dialog responders are shared by the whole program, and one of them captures the test
        // object, so they are cleared before the test ends.
        products::search::frmSrchPrd::setResponder({});
        core::frmSearchDoc::setResponder({});
        ConvScreenTest::TearDown();
    }
    void openNew(int codeStyle = 1) {
        // Option 6 holds the bar-code style as a single digit character, so this works for styles
        // 0 to 9. It is set before the window opens.
        f.setOption(6, QChar('0' + codeStyle));
        open();
        openNumber("RP", "1");
        // A failed assertion here leaves only this helper. The calling test would go on.
        ASSERT_TRUE(screen->NewEntry());
    }
    const ConvLine& line(int row) { return screen->document().line(row); }
    // A purchase with bar codes of one line: the batch a scanned code finds.
    void storeBatch(const QString& code) {
        // The purchase is dated before the conversion. Its figures differ from one another, so a
        // value copied into the wrong column shows up.
        const qint32 buy = f.addDocument(134, "2024-05-01");
        f.addLine(buy, pack1, 4, 11,
                  {{"RetlCode", code},
                   {"MRPRate", 20},
                   {"Disc1Rate", 2},
                   {"Disc2Rate", 1},
                   {"TaxType", "2"},
                   {"STRate", 5},
                   {"LessRate1", 10},
                   {"Qty4", 3},
                   {"WSRate", 15},
                   {"ExRate", 18}});
    }
};

TEST_F(ConvEntryTest, Style6ScanFillsOnePackFromTheStoredBatch) {
    storeBatch("B100");
    openNew(6);
    // The style also changes the heading of the code column.
    EXPECT_EQ(screen->Fg->TextMatrix(0, ccCode), "Bar Code");
    BoxRecorder boxes;
    // The code is typed in lower case: it finds batch "B100", and the cell keeps what was typed.
    TypeIntoCell(screen->Fg, screen->txtGrid, 1, ccCode, "b100");
    EXPECT_EQ(line(1).cell(ccCode), "b100");
    EXPECT_EQ(line(1).cell(ccName), "RICE 1G");
    // One scan stands for one pack, whatever the batch held. The purchase had 4.
    EXPECT_EQ(line(1).cell(ccPacks), "1.00");
    EXPECT_EQ(line(1).cell(ccRate), "11.00");
    EXPECT_EQ(line(1).cell(ccMRP), "20.00");
    EXPECT_EQ(line(1).cell(ccDiscRate), "2.00");
    // The stored tax type "2" is shown by its name.
    EXPECT_EQ(line(1).cell(ccTaxType), "CST");
    EXPECT_EQ(line(1).cell(ccTaxRate), "5.00");
    // The wholesale quantity comes from Qty4 and the sale rate below from ExRate, not from columns
    // of a similar name.
    EXPECT_EQ(line(1).cell(ccWsQty), "3.00");
    EXPECT_EQ(line(1).cell(ccWsRate), "15.00");
    EXPECT_EQ(line(1).cell(ccSaleRate), "18.00");
    // The cursor waits in the code column of the next row, ready for another scan.
    EXPECT_EQ(screen->Fg->Row(), 2);
    EXPECT_EQ(screen->Fg->Col(), int(ccCode));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// A code bought and later returned at the counter: a conversion takes the
// code's latest batch, the return; the purchase mode takes the purchase's
// rate, by code as by name, never the sale rate of a return.
TEST_F(ConvEntryTest, ThePurchaseModeTakesAPurchasesBatchNotASalesReturns) {
    storeBatch("B100");
    // The return is dated two days after the purchase and has a rate of 18 against 11, so the rate
    // on the line tells which batch was taken.
    const qint32 back = f.addDocument(142, "2024-05-03");
    f.addLine(back, pack1, 1, 18, {{"RetlCode", "B100"}, {"MRPRate", 20}, {"ExRate", 18}});
    f.setOption(6, QChar('6'));
    for (const int decide : {2, 1}) {
        SCOPED_TRACE(decide);
        // Built here instead of through open(), which always uses mode 2.
        screen = std::make_unique<FrmMatConv>(decide);
        screen->show();
        QApplication::setActiveWindow(screen.get());
        openNumber("RP", "1");
        if (decide == 2) ASSERT_TRUE(screen->NewEntry());
        BoxRecorder boxes;
        TypeIntoCell(screen->Fg, screen->txtGrid, 1, ccCode, "B100");
        // Row 1 was filled by code. Row 2 takes the same product by name: a letter on the name
        // column opens the product box, where the full name is entered.
        MakeCurrent(screen->Fg, 2, ccName);
        QTest::keyClick(screen->Fg, Qt::Key_R);
        screen->cmbPrd->setEditText("RICE 1G");
        QTest::keyClick(screen->cmbPrd, Qt::Key_Return);
        const QString rate = decide == 1 ? "11.00" : "18.00";
        for (const int row : {1, 2}) {
            EXPECT_EQ(line(row).cell(ccName), "RICE 1G") << row;
            EXPECT_EQ(line(row).cell(ccRate), rate) << row;
        }
        EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
    }
}

TEST_F(ConvEntryTest, Style5TakesTheMasterDefaultsAndUnknownCodesStaySilently) {
    storeBatch("B100");
    openNew(5);
    BoxRecorder boxes;
    TypeIntoCell(screen->Fg, screen->txtGrid, 1, ccCode, "B100");
    // Style 5 finds the product by the code but does not copy the batch as style 6 does: the packs
    // read "1" here, not "1.00".
    EXPECT_EQ(line(1).cell(ccMethod), "DOMRP");
    EXPECT_EQ(line(1).cell(ccPacks), "1");
    EXPECT_EQ(line(1).cell(ccCode), "B100");
    // An unknown code stays in its cell without a product and without a message.
    TypeIntoCell(screen->Fg, screen->txtGrid, 2, ccCode, "NEW1");
    EXPECT_EQ(line(2).cell(ccCode), "NEW1");
    EXPECT_FALSE(line(2).hasProduct());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(ConvEntryTest, ThePacksAProductLacks) {
    // Stock of 3 against a re-order level of 10 and a minimum of 5 gives 10 + 5 - 3 = 12 packs.
    db::exec(db::cnMst, "update PrdMst set PrdReOrd = 10, PrdMinLevel = 5 where PrdId = ?",
             {pack5});
    f.addOpeningStock(pack5, 3, 1);
    openNew();
    TypeIntoCell(screen->Fg, screen->txtGrid, 1, ccCode, "R5");
    EXPECT_EQ(line(1).cell(ccPacks), "12");
    // Both levels of this product are 0, so nothing is lacking and the line starts with one pack.
    TypeIntoCell(screen->Fg, screen->txtGrid, 2, ccCode, "R1");
    EXPECT_EQ(line(2).cell(ccPacks), "1");
    // With no party the sale rate is the MRP less nothing.
    EXPECT_EQ(line(2).cell(ccPct), "0.00");
    EXPECT_EQ(line(2).cell(ccSaleRate), line(2).cell(ccMRP));
}

TEST_F(ConvEntryTest, SearchGivesMarkUpWithAnUnroundedSaleRate) {
    openNew();
    products::search::frmSrchPrd::setResponder([this](products::search::frmSrchPrd& dialog) {
        // The dialog passes its choice back through the shared context, so the id is set before it
        // is accepted.
        core::ctx().lngSrchPrdId = pack1;
        dialog.accept();
    });
    // A rate already on the line stays when the product is filled.
    screen->document().line(1).set(ccRate, "12.50");
    MakeCurrent(screen->Fg, 1, ccName);
    QTest::keyClick(screen->Fg, Qt::Key_F3);
    EXPECT_EQ(line(1).cell(ccName), "RICE 1G");
    EXPECT_EQ(line(1).cell(ccMethod), "MU");
    EXPECT_EQ(line(1).cell(ccRate), "12.50");
    // The sale rate is the unrounded 12.5 at a mark-up of 0, while the rate keeps its two
    // decimals.
    EXPECT_EQ(line(1).cell(ccSaleRate), "12.5");
    EXPECT_EQ(screen->document().LineCount(), 2);
}

TEST_F(ConvEntryTest, AnEmptyRateComesFromTheInput) {
    const qint32 buy = f.addDocument(134, "2024-05-01");
    // The landing rate differs from the purchase rate on purpose: 5 / 50 x 625 is 62.50, where the
    // purchase rate of 600 would give 60.00.
    f.addLine(buy, rice, 1, 600, {{"LandRate", 625}});
    openNew();
    screen->cmbPrdIN->setCurrentIndex(screen->cmbPrdIN->findText("RICE BULK"));
    // Changing the index in code does not count as leaving the box, so the validation that takes
    // in the input product is called directly.
    screen->cmbPrdIN_Validate();
    TypeIntoCell(screen->Fg, screen->txtGrid, 1, ccCode, "R5");
    EXPECT_EQ(line(1).cell(ccRate), "62.50");  // 5 grams of a 50-gram bag at 625
}

TEST_F(ConvEntryTest, ANewNameIsAddedToTheMaster) {
    openNew();
    BoxRecorder boxes;
    // Yes is queued for the question that Return brings up when the name is not found.
    boxes.answer(platform::vbYes);
    MakeCurrent(screen->Fg, 1, ccName);
    QTest::keyClick(screen->Fg, Qt::Key_N);
    screen->cmbPrd->setEditText("NEW PACK");
    QTest::keyClick(screen->cmbPrd, Qt::Key_Return);
    EXPECT_EQ(boxes.last().prompt,
              "The following product not found in master.\nNEW PACK\n\n"
              "Do you want to add in master?");
    EXPECT_EQ(boxes.last().title, "Confirmation question");
    EXPECT_EQ(line(1).cell(ccName), "NEW PACK");
    EXPECT_EQ(line(1).cell(ccPackUnit), "NOS");
    // The first Return only adds the product and leaves the box open. The second one takes it into
    // the line and sets the method and amount.
    EXPECT_TRUE(screen->cmbPrd->isVisible());
    QTest::keyClick(screen->cmbPrd, Qt::Key_Return);
    EXPECT_EQ(line(1).cell(ccMethod), "MU");
    EXPECT_EQ(line(1).cell(ccAmount), "0.00");
    EXPECT_EQ(screen->document().LineCount(), 2);
}

TEST_F(ConvEntryTest, AUnitNameNotInTheMaster) {
    openNew();
    BoxRecorder boxes;
    TypeIntoCell(screen->Fg, screen->txtGrid, 1, ccCode, "R1");
    boxes.answer(platform::vbOK);
    MakeCurrent(screen->Fg, 1, ccPackUnit);
    QTest::keyClick(screen->Fg, Qt::Key_X);
    // An unknown unit is refused with a message, and the box can be used again for the correction
    // that follows.
    screen->cmbUnit->setEditText("XX");
    QTest::keyClick(screen->cmbUnit, Qt::Key_Return);
    EXPECT_EQ(boxes.last().prompt, "The following Unit not found in master.\nXX");
    EXPECT_EQ(boxes.last().title, "Informative message");
    screen->cmbUnit->setEditText("bag");
    QTest::keyClick(screen->cmbUnit, Qt::Key_Return);
    // "bag" in lower case finds the unit, and the line stores its id.
    EXPECT_EQ(line(1).cell(ccUnitId), QString::number(bag));
}

TEST_F(ConvEntryTest, RowLeaveCheckAndEnterOnTheRemark) {
    openNew();
    BoxRecorder boxes;
    TypeIntoCell(screen->Fg, screen->txtGrid, 1, ccCode, "R1");
    // The remark ends the line, so Enter goes on to the code column of the next row.
    MakeCurrent(screen->Fg, 1, ccRemark);
    QTest::keyClick(screen->Fg, Qt::Key_Return);
    EXPECT_EQ(screen->Fg->Row(), 2);
    EXPECT_EQ(screen->Fg->Col(), int(ccCode));
    // A quantity of 0 is let into the cell. It is the check on leaving the row that objects.
    TypeIntoCell(screen->Fg, screen->txtGrid, 1, ccPacks, "0");
    boxes.answer(platform::vbOK);
    MakeCurrent(screen->Fg, 2, ccCode);
    EXPECT_TRUE(boxes.last().prompt.startsWith("You had not entered in quantity and free"));
    // The move to row 2 is undone, and the cursor stands on the faulty line again.
    EXPECT_EQ(screen->Fg->Row(), 1);
    boxes.answer(platform::vbOK);
    // The same zero also closes the rate column to typing, with a message and no editor.
    MakeCurrent(screen->Fg, 1, ccRate);
    QTest::keyClick(screen->Fg, Qt::Key_5);
    EXPECT_EQ(boxes.last().title, "Control Message");
    EXPECT_FALSE(screen->txtGrid->isVisible());
    // Leaving the grid for another control keeps the focus there.
    screen->Fg->setFocus();
    boxes.answer(platform::vbOK);
    // Moving the focus away counts as leaving the row and sets off the same check.
    screen->txtRmk->setFocus();
    EXPECT_TRUE(boxes.last().prompt.startsWith("You had not entered in quantity and free"));
    EXPECT_TRUE(screen->Fg->hasFocus());
}

TEST_F(ConvEntryTest, AnInputProductWithoutUnits) {
    // Neither 900 nor 901 is a stored unit, so the product's units cannot be found.
    product("LOOSE TEA", "LT", 900, 901, 10);
    openNew();
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->txtPrdCode->setText("lt");
    screen->txtPrdCode_Validate();
    EXPECT_EQ(boxes.last().prompt, "There are no units defined");
    // The message does not undo the choice: the product stays selected as the input.
    EXPECT_EQ(screen->cmbPrdIN->currentText(), "LOOSE TEA");
}

TEST_F(ConvEntryTest, CancellingTheSearchShowsThePreviousConversion) {
    const Saved s = saveConv("RP", 1, {{pack1, 10, 12, "A1"}});
    // The later conversion is there so that falling back to the latest one, instead of the one
    // shown before, would be noticed.
    saveConv("RP", 2, {{pack5, 2, 60, "A2"}});
    open();
    openNumber("RP", "1");
    // The search runs as a dialog, so its Cancel has to be arranged before the button is clicked.
    core::frmSearchDoc::setResponder([](core::frmSearchDoc& dialog) { dialog.cmdCancel->click(); });
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);  // nothing saved today
    screen->CmdSearch->click();
    // The window's id is that of the output document, not of its input.
    EXPECT_EQ(screen->lngTrnId, s.out);
    EXPECT_EQ(screen->TxtDocNo->text(), "1");
    EXPECT_EQ(screen->Fg->TextMatrix(1, ccName), "RICE 1G");
}

}  // namespace conv_testing
