// Saved retail bills found by number, by the document search and by the
// series arrows, and shown with their header, lines, charges and totals.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>

#include "login/edit_delete_password.h"
#include "retail_saved_fixture.h"

using namespace retail_testing;
using testing_support::BoxRecorder;

namespace {

// Adds two helpers to the shared fixture: a small run of numbered bills to step and search
// through, and a stock position for one product.
class RetailSaved : public RetailSavedTest {
  protected:
    // The series A1, A2, A3 and B1 of the cash bill, saved in that order.
    QList<qint32> series() {
        QList<qint32> ids;
        // Each bill has one product named after its prefix and number, such as "Item A2", so a
        // test can tell whose lines are on the screen. The ids come back in saving order, which
        // the tests rely on when they index the list.
        for (const auto& [prefix, number] : {std::pair{"A", 1}, {"A", 2}, {"A", 3}, {"B", 1}})
            ids << saveBill(135, prefix, number,
                            {{QStringLiteral("Item %1%2").arg(prefix).arg(number), 1, 10, {}}});
        return ids;
    }
    // Gives a product an opening quantity and one sale on the given date. The product's id doubles
    // as the id of every row written, so call it once for a product. It returns nothing because
    // ASSERT_TRUE can only be used in a void function.
    void stock(qint32 prdId, double opening, double sold, const QString& date) {
        ASSERT_TRUE(db::exec(db::cnYear,
                             "Insert into OpStk (OpStkId, NewId, OldId, PrdId, Qty) values (?, ?, "
                             "?, ?, ?)",
                             {prdId, newId, oldId, prdId, opening}));
        ASSERT_TRUE(db::exec(db::cnYear,
                             "Insert into SF1 (SF1Id, NewId, OldId, DocId, DocDate) values (?, ?, "
                             "?, 135, ?)",
                             {prdId, newId, oldId, date}));
        ASSERT_TRUE(db::exec(db::cnYear,
                             "Insert into SF2 (SF2Id, SF1Id, PrdId, Qty) values (?, ?, ?, ?)",
                             {prdId, prdId, prdId, sold}));
    }
};

TEST_F(RetailSaved, ACashBillShowsItsHeaderLinesChargesAndTotals) {
    contact(701, "C7", "ASHA", "", "RAO", 0);
    const qint32 spId =
        saveBill(135, "A", 1,
                 {{"SOAP", 2, 10.5, {{"RetlCode", "R1"}, {"MRPRate", 12}}}, {"OIL", 1, 100, {}}},
                 {{"CNTId", 701},
                  {"DiscRate", 10},
                  {"DiscVal", 12.1},
                  {"AmtRct", 200},
                  {"DocRmk", "thanks"},
                  {"TPTName", "carry"}});
    open(RetailKind::CashBill);
    // The bill was saved under "A"; asking for " a " shows that the prefix is matched trimmed and
    // in any case, while the box then shows the stored form.
    showByNumber(" a ", 1);
    ASSERT_EQ(screen->state(), State::Viewing);
    EXPECT_EQ(screen->lngTrnId, spId);
    EXPECT_EQ(screen->TxtDocPrefix->text(), "A");
    EXPECT_EQ(screen->TxtParty->text(), "C7");
    EXPECT_EQ(tag(screen->TxtParty), "701");
    // The two spaces are expected: the middle name is empty, but the spaces on both sides of it
    // stay.
    EXPECT_EQ(screen->CmbParty->currentText(), "ASHA  RAO");
    EXPECT_EQ(screen->txtSalCode->text(), "");  // a bill without a salesman
    EXPECT_EQ(tag(screen->txtSalCode), "0");
    EXPECT_EQ(screen->txtRmk->text(), "thanks");
    EXPECT_EQ(screen->TxtAORmk->text(), "carry");
    // The cells of the first line in column order. Column 4 is skipped by the loop, so its empty
    // text here only holds the place.
    const QStringList first{"1", "R1", "SOAP", "2.00", "", "10.50", "21.00"};
    for (int col = 0; col < first.size(); ++col)
        if (col != 4) EXPECT_EQ(cell(1, col), first[col]) << col;
    EXPECT_EQ(cell(1, 9), "12.00");
    EXPECT_EQ(cell(2, 6), "100.00");
    // A heading row, the two lines, and an empty row already numbered 3 for the next line.
    EXPECT_EQ(screen->Fg->Rows(), 4);
    EXPECT_EQ(cell(3, 0), "3");
    EXPECT_EQ(screen->TxtDiscVal->text(), "12.10");
    EXPECT_EQ(screen->LblGross->text(), "121.00");
    EXPECT_EQ(screen->LblNet->text(), "108.90");
    EXPECT_EQ(screen->lblRoundNet->text(), "109.00");
    EXPECT_EQ(screen->lblQty->text(), "3");
    EXPECT_EQ(screen->lblAmtRet->text(), "91.00");
    EXPECT_EQ(screen->lblBalance->text(), "0.00");
    EXPECT_TRUE(screen->lblAmtTxt->text().endsWith(" Only"));
    // The fixture derives the link ids from the bill's id, so for a bill with id 1 they are 11 and
    // 101 for the posting, 12 and 102 for the stock. An edit needs them to find the rows it must
    // update.
    EXPECT_EQ(screen->savedLinks.actLinkId, spId * 10 + 1);
    EXPECT_EQ(screen->savedLinks.file1Id, spId * 100 + 1);
    EXPECT_EQ(screen->savedLinks.stkLinkId, spId * 10 + 2);
    EXPECT_EQ(screen->savedLinks.sf1Id, spId * 100 + 2);
    EXPECT_TRUE(screen->CmdEdit->isEnabled());
    EXPECT_TRUE(screen->CmdPrint->isEnabled());
}

TEST_F(RetailSaved, TheArrowsWalkTheSeriesAndSayWhereItEnds) {
    const QList<qint32> ids = series();
    const qint32 a1 = ids[0], a2 = ids[1], a3 = ids[2], b1 = ids[3];
    // One walk: the prefix and number typed first, the direction, the bill expected after each
    // click, and the message the walk ends with, empty where no box may appear.
    struct Case {
        const char* prefix;
        const char* number;
        bool up;
        QList<qint32> shown;  // after each step
        const char* lastMessage;
    };
    // A bill listed twice at the end of a walk is the step past the end: the message comes up and
    // the same bill stays shown.
    const Case cases[] = {
        // the last bill's number with the series closed starts at the first
        {"A", "3", true, {a1, a2, a3, a3}, "Last Bill of the series"},
        // a number not in the series starts at the first bill
        {"A", "9", false, {a1, a1}, "First Bill of the series"},
        {"A", "2", false, {a1}, ""},
        // an empty prefix walks every prefix
        {"", "", true, {a1, a2, a3, b1}, ""},
    };
    for (const Case& c : cases) {
        // Opening the screen anew for each case drops the series reached by the one before, so
        // every walk starts from what is typed.
        open(RetailKind::CashBill);
        screen->TxtDocPrefix->setText(c.prefix);
        screen->TxtDocNo->setText(c.number);
        BoxRecorder boxes;
        // An answer is queued only where a box is expected.
        if (*c.lastMessage) boxes.answer(platform::vbOK);
        for (qint32 expected : c.shown) {
            (c.up ? screen->cmdUp : screen->cmdDown)->click();
            EXPECT_EQ(screen->lngTrnId, expected) << c.prefix << c.number;
            EXPECT_EQ(screen->state(), State::Viewing);
        }
        // Asking for the last box when there was none is avoided; an empty text stands in for it
        // and must match the empty message.
        EXPECT_EQ(boxes.boxes().isEmpty() ? QString() : boxes.last().prompt, c.lastMessage)
            << c.prefix << c.number;
    }
}

TEST_F(RetailSaved, PageUpInThePrefixBoxStepsAndAnEmptySeriesSaysNoRecords) {
    const QList<qint32> ids = series();
    open(RetailKind::CashBill);
    screen->TxtDocPrefix->setText("B");
    // B has a single bill, the fourth saved, so landing on it shows that the prefix limits the
    // walk without a number being typed.
    QTest::keyClick(screen->TxtDocPrefix, Qt::Key_PageUp);
    EXPECT_EQ(screen->lngTrnId, ids[3]);
    EXPECT_EQ(screen->TxtDocPrefix->text(), "B");
    // The shown bill is left first, so that the next prefix starts a new series from an idle
    // screen.
    screen->CmdCancel->click();
    screen->TxtDocPrefix->setText("Z");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    QTest::keyClick(screen->TxtDocPrefix, Qt::Key_PageDown);
    EXPECT_EQ(boxes.last().prompt, "No records");
    EXPECT_EQ(boxes.last().title, "Search Bill");
    EXPECT_EQ(screen->state(), State::Ready);
    // The heading and one empty row: nothing of the bill shown before is left in the grid.
    EXPECT_EQ(screen->Fg->Rows(), 2);
}

TEST_F(RetailSaved, SearchShowsTheChosenBillAndCancelKeepsTheOneShown) {
    const QList<qint32> ids = series();
    open(RetailKind::CashBill);
    search(ids[1]);
    EXPECT_EQ(screen->lngTrnId, ids[1]);
    EXPECT_EQ(screen->TxtDocNo->text(), "2");
    EXPECT_EQ(screen->state(), State::Viewing);
    EXPECT_EQ(core::ctx().intDocId, 135);
    // A search of 0 stands for closing the search without a choice; the bill on the screen, lines
    // included, must survive it.
    search(0);
    EXPECT_EQ(screen->lngTrnId, ids[1]);
    EXPECT_EQ(cell(1, 2), "Item A2");
    // The credit invoice left without a choice and no bill shown empties the number.
    open(RetailKind::CreditInvoice);
    screen->TxtDocNo->setText("5");
    search(0);
    EXPECT_EQ(screen->TxtDocNo->text(), "");
    EXPECT_EQ(screen->state(), State::Ready);
}

// The bill is saved with CNTId 0 and its party only in Act1Id, so the code, name and tag of the
// party have to be found through the account.
TEST_F(RetailSaved, AnOldCreditInvoiceTakesItsPartyFromItsFirstAccount) {
    const qint32 party = account("Mehta Stores", 4, "MS");
    const qint32 salesman = account("Ravi", 23, "RV");
    const qint32 spId = saveBill(141, "CR", 4, {{"RICE", 5, 40, {}}},
                                 {{"CNTId", 0},
                                  {"Act1Id", party},
                                  {"SManId", salesman},
                                  {"Grp1Id", 4},
                                  {"DueDays", 10},
                                  {"UpStk", "2"},
                                  {"FreightType", "1"},
                                  {"DcNo", "D9"}});
    open(RetailKind::CreditInvoice);
    showByNumber("CR", 4);
    ASSERT_EQ(screen->state(), State::Viewing);
    EXPECT_EQ(screen->TxtParty->text(), "MS");
    EXPECT_EQ(screen->CmbParty->currentText(), "Mehta Stores");
    EXPECT_EQ(tag(screen->TxtParty), QString::number(party));
    // Showing the bill also writes to it: CNTId was saved as 0 and now holds the party's account
    // id.
    EXPECT_EQ(scalar(db::cnYear, "Select CNTId from SP where SPId = ?", {spId}),
              QString::number(party));
    EXPECT_EQ(screen->txtSalCode->text(), "RV");
    EXPECT_EQ(tag(screen->txtSalCode), QString::number(salesman));
    EXPECT_TRUE(screen->optCredit->isChecked());
    // Ten due days counted from the bill's date of 1 May.
    EXPECT_EQ(screen->DTPDueDate->date(), QDate(2024, 5, 11));
    EXPECT_TRUE(screen->ChkUpStk->isChecked());
    EXPECT_EQ(screen->CmbFrieghtType->currentText(), "To Pay");
    EXPECT_EQ(screen->TxtDcNo->text(), "D9");
    EXPECT_EQ(screen->LblNet->text(), "200.00");
    // On this screen the amount in words lacks the closing " Only" that the cash bill has.
    EXPECT_FALSE(screen->lblAmtTxt->text().endsWith(" Only"));
}

// The line is 3 x 33.25 = 99.75, and the stored RoundUp of 0.25 brings it to 100.00, which the
// amount received covers exactly, so the balance is 0.00.
TEST_F(RetailSaved, TheCounterBillShowsStockAfterItPaymentAndStoredRounding) {
    const qint32 spId = saveBill(135, "", 7, {{"TEA", 3, 33.25, {{"MRPRate", 35}}}},
                                 {{"Grp1Id", 3}, {"RoundUp", 0.25}, {"AmtRct", 100}});
    stock(productId("TEA"), 10, 3, "2024-05-01");
    open(RetailKind::Counter);
    search(spId);
    ASSERT_EQ(screen->state(), State::Viewing);
    // 10 in opening stock less the 3 sold is 7.00.
    EXPECT_EQ(cell(1, 3), "7.00");  // after this bill
    EXPECT_EQ(cell(1, 6), "35.00");
    EXPECT_EQ(cell(1, 8), "99.75");
    // The payment choice is restored from the header: Grp1Id 3 selects the card.
    EXPECT_TRUE(screen->optCard->isChecked());
    EXPECT_EQ(screen->LblNet->text(), "99.75");
    EXPECT_EQ(screen->lblRoundNet->text(), "100.00");
    EXPECT_EQ(screen->lblBalance->text(), "0.00");
    EXPECT_FALSE(screen->TxtParty->isEnabled());  // locked while shown
}

// Tax is added line by line: 2 x 50 + 5.00 is 105.00 and 20 + 0.80 is 20.80, so the gross of
// 125.80 already includes it.
TEST_F(RetailSaved, TheReturnShowsItsPartyOldBillAndLineTax) {
    const qint32 party = account("Mehta Stores", 4, "MS");
    saveBill(142, "R", 2,
             {{"SOAP", 2, 50, {{"PrdExt5", "11"}, {"Disc2Rate", 5}, {"Disc2Val", 5}}},
              {"OIL", 1, 20, {{"PrdExt5", "2"}, {"Disc2Rate", 4}, {"Disc2Val", 0.8}}}},
             {{"Act1Id", party}, {"BillNo", "A12"}, {"BillDate", "2024-04-20"}});
    taxPosition("2");
    open(RetailKind::Return);
    showByNumber("R", 2);
    ASSERT_EQ(screen->state(), State::Viewing);
    EXPECT_EQ(screen->TxtParty->text(), "MS");
    EXPECT_EQ(screen->TxtBillNo->text(), "A12");
    EXPECT_EQ(screen->DTPBillDate->date(), QDate(2024, 4, 20));
    // The grid shows a label for the tax code in PrdExt5, 11 as URD and 2 as CST, while column 14
    // keeps the code itself.
    EXPECT_EQ(cell(1, 7), "URD");
    EXPECT_EQ(cell(1, 9), "5.00");
    EXPECT_EQ(cell(1, 10), "105.00");
    EXPECT_EQ(cell(1, 14), "11");
    EXPECT_EQ(cell(2, 7), "CST");
    EXPECT_EQ(screen->LblGross->text(), "125.80");
}

TEST_F(RetailSaved, EditUnlocksTheShownBillOnlyWithTheRightPassword) {
    bool passwordSet = false;
    // The password is stored for the company period in newId before the screen opens; the
    // fixture's password member is what gets entered when Edit asks.
    ASSERT_TRUE(login::SetEditDeletePassword(newId, "right", &passwordSet));
    contact(701, "C7", "ASHA", "", "RAO", 0);
    const qint32 spId = saveBill(135, "A", 1, {{"SOAP", 1, 10, {}}}, {{"CNTId", 701}});
    open(RetailKind::CashBill);
    showByNumber("A", 1);
    password = "wrong";
    {
        // The recorder lives only in this block, so its queued answer covers the refusal and not
        // the later click with the right password.
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        screen->CmdEdit->click();
    }
    // After a wrong password the bill is still shown and still locked.
    EXPECT_EQ(screen->state(), State::Viewing);
    EXPECT_FALSE(screen->TxtParty->isEnabled());
    password = "right";
    screen->CmdEdit->click();
    EXPECT_EQ(screen->state(), State::Editing);
    EXPECT_TRUE(screen->TxtParty->isEnabled());
    EXPECT_EQ(screen->TxtParty->text(), "C7");
    EXPECT_EQ(cell(1, 2), "SOAP");
    // Unlocking keeps the bill's id and links, so a later save updates this bill and does not add
    // another.
    EXPECT_EQ(screen->lngTrnId, spId);
    EXPECT_EQ(screen->savedLinks.file1Id, spId * 100 + 1);
}

}  // namespace
