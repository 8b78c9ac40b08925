// The purchase return on its screen: its purchase account, the line and
// footer figures, the guards of its grid, a return saved with its posting
// and shown again, the drill-down and the print it hands over.

#include <QDialog>

#include "core/last_document.h"
#include "core/ui/screen_registry.h"
#include "pur_screen_fixture.h"
#include "support/rate_fixture.h"

namespace pur_doc_testing {
namespace {

// What a print screen would find in the shared context at the moment it is run.
struct PrintSeen {
    qint16 docId = 0;
    qint32 last = 0;
};

// The list lives as long as the test process, so entries would carry over from one test to the
// next if SetUp did not clear it.
QList<PrintSeen>& printsSeen() {
    static QList<PrintSeen> seen;
    return seen;
}

// Stands in for the print screen and returns at once. A real exec would wait for a user and hang
// the test.
class StandInPrint : public QDialog {
  public:
    int exec() override {
        // The context is read when the dialog is run, not when it is created, so the return screen
        // has to set the document kind and the last document before it calls exec.
        printsSeen().append({core::ctx().intDocId, core::LastDocument("FrmPurRet")});
        return QDialog::Accepted;
    }
};

class ReturnScreen : public PurScreenTest {
  protected:
    void SetUp() override {
        PurScreenTest::SetUp();
        printsSeen().clear();
        core::RegisterScreen("RptsalesBill",
                             [](const core::ScreenRequest&) { return new StandInPrint; });
    }
    // Selecting everything makes the typed text replace the old figure. The focus then moves to
    // the grid because the box has to be left before its figure counts as entered.
    void typeFooter(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        screen->Fg->setFocus();
    }
    QString footer(const QLineEdit* box) const { return box->text(); }
};

TEST_F(ReturnScreen, OpensOnThePurchaseAccountAndRefusesOtherAccounts) {
    openReturn();
    EXPECT_EQ(platform::Tag(screen->txtActCode), "3");
    EXPECT_EQ(screen->cmbActName->currentText(), "Purchase Account");
    startNew("PR");
    // The party is given this code so that it does exist in ActMst. The refusal then shows that
    // the code box accepts only suitable accounts, not just any known code.
    ASSERT_TRUE(
        db::exec(db::cnMst, "Update ActMst set ActUsrCode1 = 'RD' where ActId = ?", {party}));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    screen->txtActCode->setText("rd");
    EXPECT_FALSE(screen->txtActCode_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no party with this code.");
    // A refused code also clears the account chosen before, so the return cannot be saved against
    // the old account while the box shows something else.
    EXPECT_TRUE(platform::Tag(screen->txtActCode).isEmpty());
    EXPECT_TRUE(screen->cmbActName->currentText().isEmpty());
    screen->cmbActName->setEditText("NO SUCH ACCOUNT");
    EXPECT_FALSE(screen->cmbActName_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no account with this name!");
    EXPECT_EQ(boxes.last().title, "Search message");
}

TEST_F(ReturnScreen, TheFiguresFollowTheBoxTypedInLast) {
    openReturn();
    startNew("PR");
    typeCell(1, 1, "SH1");
    typeCell(1, 4, "2");
    // The amount is typed and the rate follows from it: 150 / 2 = 75.
    typeCell(1, 6, "150");
    EXPECT_EQ(cell(1, 5), "75.00");
    typeCell(1, 6, "1000");
    EXPECT_EQ(screen->LblGross->text(), "1000.00");
    // The discount is taken first and the tax is worked on what remains: 10% of 1000 is 100, 5% of
    // 900 is 45, and the net is 1000 - 100 + 45 = 945.
    typeFooter(screen->TxtDiscRate, "10");
    typeFooter(screen->TxtSTaxRate, "5");
    EXPECT_EQ(footer(screen->TxtDiscVal), "100.00");
    EXPECT_EQ(footer(screen->TxtSTaxVal), "45.00");
    EXPECT_EQ(screen->LblNet->text(), "945.00");
    // Typing a value works its rate back: 90 on 900 is 10%, and the net becomes 900 + 90 = 990.
    typeFooter(screen->TxtSTaxVal, "90");
    EXPECT_EQ(footer(screen->TxtSTaxRate), "10.00");
    EXPECT_EQ(screen->LblNet->text(), "990.00");
    // The tax uses the 10% worked back above, not the 5% typed first: 2000 less 200 is 1800, its
    // tax is 180 and the net is 1980.
    typeCell(1, 6, "2000");  // a line edited: every value from its rate again
    EXPECT_EQ(footer(screen->TxtDiscVal), "200.00");
    EXPECT_EQ(footer(screen->TxtSTaxVal), "180.00");
    EXPECT_EQ(screen->LblNet->text(), "1980.00");
}

TEST_F(ReturnScreen, TheGridGuardsItsRowsAndRefusesUnknownNames) {
    openReturn();
    startNew("PR");
    typeCell(1, 1, "SH1");
    // The cells are set directly because the test needs a row in a state that the guards are there
    // to prevent.
    screen->lines().setCell(1, sales::trade::fQty, "0");
    BoxRecorder boxes;
    // One answer for each of the four messages this test brings up, in the order they appear.
    for (int i = 0; i < 4; ++i) boxes.answer(platform::vbOK);
    at(1, 5);
    QTest::keyClick(screen->Fg, Qt::Key_1);
    EXPECT_EQ(boxes.last().prompt, "Quantity can not be zero.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    screen->lines().setCell(1, sales::trade::fQty, "1");
    screen->lines().setCell(1, sales::trade::fAmount, "0");
    screen->lines().setCell(1, sales::trade::fTotal, "0");
    at(1, 7);
    QTest::keyClick(screen->Fg, Qt::Key_1);
    EXPECT_EQ(boxes.last().prompt, "Amount can not be zero.");
    // Leaving the row is refused as well, and the cursor has to be back on row 1 afterwards.
    at(2, 1);
    EXPECT_EQ(boxes.last().prompt, "Amount should not be less than or zero.");
    EXPECT_EQ(screen->Fg->Row(), 1);
    // Row 1 needs valid figures again, or the move to row 2 would be refused once more.
    screen->lines().setCell(1, sales::trade::fAmount, "10.00");
    screen->lines().setCell(1, sales::trade::fTotal, "10.00");
    at(2, 2);
    QTest::keyClick(screen->Fg, Qt::Key_Z);
    screen->cmbPrd->setEditText("ZEBRA");
    QTest::keyClick(screen->cmbPrd, Qt::Key_Return);
    EXPECT_EQ(boxes.last().prompt, "The following product not found in master.\nZEBRA");
    EXPECT_EQ(boxes.last().title, "Informative message");
    // The product box stays open after the refusal so that the name can be corrected.
    EXPECT_TRUE(screen->cmbPrd->isVisible());
}

TEST_F(ReturnScreen, ASavedReturnIsPostedShownEditedInPlaceAndPrinted) {
    defineAccounts("2024-04-01");
    openReturn();
    startNew("PR");
    screen->CboTax->setCurrentIndex(screen->CboTax->findText("LST"));
    screen->CmbFrieghtType->setCurrentText("Paid");
    typeCell(1, 1, "SH1");
    typeCell(1, 4, "4");
    typeCell(1, 6, "1050");
    typeFooter(screen->TxtDiscVal, "50");
    EXPECT_EQ(screen->LblNet->text(), "1000.00");
    BoxRecorder boxes;
    screen->CmdsavePrint->click();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    const qint32 spId = yearValue("Select SPId from SP where DocId = 12").toInt();
    ASSERT_GT(spId, 0);
    ASSERT_EQ(printsSeen().size(), 1);
    EXPECT_EQ(printsSeen()[0].docId, 12);
    EXPECT_EQ(printsSeen()[0].last, spId);
    // The purchase account takes the full 1050 and the discount 50 on the other side, which leaves
    // the party's 1000. No tax was entered, so there is no line with code 7.
    EXPECT_EQ(yearValue("Select group_concat(ChqNo || ':' || ActEffect || ':' || Amt, ' ') from "
                        "(Select * from File2 order by File2Id)")
                  .toString(),
              ":2:1050.0 6:1:50.0");
    EXPECT_EQ(yearCount("Select count(*) from File1 where DocAmt = 1000 And ActEffect = '1' And "
                        "ActId = ?",
                        {party}),
              1);
    // Two stored codes read as one text: 3 for the tax type LST and 2 for the freight type Paid.
    EXPECT_EQ(yearValue("Select STaxType || FreightType from SP").toString(), "32");

    // The key has to be in the context before the screen opens. Opening uses it up and sets it
    // back to 0, so that a later opening does not show this return again.
    core::ctx().lngShowTrnId = spId;  // a drill-down opens it with the focus on Edit
    screen.reset();
    openReturn();
    EXPECT_EQ(core::ctx().lngShowTrnId, 0);
    ASSERT_EQ(screen->state(), State::Shown);
    EXPECT_TRUE(screen->CmdEdit->hasFocus());
    EXPECT_EQ(screen->CboTax->currentText(), "LST");
    EXPECT_EQ(screen->CmbFrieghtType->currentText(), "Paid");
    EXPECT_EQ(screen->LblNet->text(), "1000.00");
    const PurDocLinks before = screen->links();
    screen->CmdEdit->click();
    // With the discount at 0 its posting line has to disappear, while the document and its posting
    // header keep their keys.
    typeFooter(screen->TxtDiscVal, "0");
    screen->CmdSave->click();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(yearValue("Select group_concat(ChqNo || ':' || Amt, ' ') from File2").toString(),
              ":1050.0");
    EXPECT_EQ(yearValue("Select File1Id from File1").toInt(), before.file1Id);
    EXPECT_EQ(yearValue("Select SPId from SP").toInt(), spId);
}

// A return whose stored tax type no item names keeps it when saved again,
// and its tax line uses that type's account.
TEST_F(ReturnScreen, AStoredTaxTypeNoItemNamesIsKept) {
    defineAccounts("2024-04-01");
    // This gives tax type 5 an account of its own. The tax line can then reach addAct only through
    // the type, since the setting's usual tax account is a different one.
    ASSERT_TRUE(db::exec(db::cnSet,
                         "Insert into TaxSet2 (TaxSet2Id, TaxSet1Id, ValType, StaxType, ValActId) "
                         "values (99, 1, 2, '5', ?)",
                         {addAct}));
    // The return is saved directly because the screen offers no item for type 5 and could not
    // produce it.
    PurDocument doc = purReturn(1000, 0, 40);
    doc.header.taxType = 5;
    const PurDocSaveOutcome saved = save(doc);
    openReturn();
    showSaved(saved.spId);
    screen->CmdEdit->click();
    BoxRecorder boxes;
    // Nothing is changed between Edit and Save, so a type lost in the combo box would show up in
    // the stored row.
    screen->CmdSave->click();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(yearValue("Select STaxType from SP").toString(), "5");
    EXPECT_EQ(yearValue("Select ActId from File2 where ChqNo = '7'").toInt(), addAct);
}

// A product by name takes the party's own purchase rate dated on or
// before the return, else the general one.
TEST_F(ReturnScreen, AProductByNameBringsItsPurchaseRate) {
    // Type 1 with account 0 is a general rate and type 2 belongs to one party. The sales rate of
    // 99 differs from both purchase rates, so reading the wrong column would be noticed.
    const auto rate = [this](const char* type, qint32 actId, const char* date, double purRate) {
        testing_support::RateFixture::insertRow(db::cnMst, "PrtyWRate", "PrtyWRateId",
                                                {{"NewId", newId},
                                                 {"PrdId", shirt},
                                                 {"RateDate", date},
                                                 {"ActId", actId},
                                                 {"RateType", type},
                                                 {"PurRate", purRate},
                                                 {"SalRate", 99}});
    };
    rate("1", 0, "2024-04-01", 40);
    rate("2", party, "2024-06-01", 35);
    openReturn();
    startNew("PR");
    // A letter typed in the name column opens the product box, and Return takes the name from it.
    // The lower-case text also shows that the name is matched regardless of case.
    const auto byName = [this](int row) {
        at(row, 2);
        QTest::keyClick(screen->Fg, Qt::Key_S);
        screen->cmbPrd->setEditText("shirt");
        QTest::keyClick(screen->cmbPrd, Qt::Key_Return);
    };
    byName(1);
    EXPECT_EQ(cell(1, 5), "35.00");
    // With the party cleared, its own rate of 35 no longer applies and the second row falls back
    // to the general 40.
    screen->ClearParty();
    byName(2);
    EXPECT_EQ(cell(2, 5), "40.00");
}

// No rate is stored for the product here, so the line comes to 0.00. The check runs before
// anything is written, which is why SP is still empty after the message.
TEST_F(ReturnScreen, TheChecksOfAReturnRefuseEmptyFigures) {
    openReturn();
    startNew("PR");
    typeCell(1, 1, "SH1");  // no purchase rate: a total of 0.00
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->CmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Total Amount can not be zero.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_EQ(yearCount("Select count(*) from SP"), 0);
}

}  // namespace
}  // namespace pur_doc_testing
