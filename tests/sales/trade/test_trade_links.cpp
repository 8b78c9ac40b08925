// The links of the trade documents: an invoice made from a delivery challan
// and a sales return made from a bill, each copying the source's party,
// header entries and lines.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>
#include <functional>

#include "masters/accounts/FrmBilAdjDoc.h"
#include "support/party_choosing.h"
#include "support/typing.h"
#include "trade_entry_fixture.h"

using namespace sales::trade;
using testing_support::BoxRecorder;
namespace db = platform::db;

namespace {

class TradeLinks : public trade_testing::TradeEntryTest {
  protected:
    void SetUp() override {
        TradeEntryTest::SetUp();
        ram = account("RAM DAS", 4, "RD1");
        sita = account("SITA RAM", 4, "SR1");
    }
    qint32 challanOf(qint32 party, const QList<double>& rates = {100, 0}) {
        const qint32 id = addDoc(10, "D", 1, "2024-05-01", rates);
        db::exec(db::cnYear,
                 "update SP set Act1Id = ?, Grp1Id = 4, Destination = 'Pune', PONo = 'PO7', "
                 "FreightType = '1', FreightVal = 40, DispThrough = 'Truck' where SPId = ?",
                 {party, id});
        return id;
    }
    qint32 billOf(qint32 party) {
        const qint32 id = addDoc(7, "A", 12, "2024-05-20", {100, 50});
        db::exec(db::cnYear,
                 "update SP set CNTId = ?, Act1Id = ?, DiscRate = 10, DiscVal = 15, STaxRate = "
                 "4, STaxVal = 5.4, AddOthVal = 2, LessOthVal = 1 where SPId = ?",
                 {party, party, id});
        db::exec(db::cnYear,
                 "update SPDet set Disc1Rate = 10, Disc1Val = 10 where SPId = ? and "
                 "SrNo = 1",
                 {id});
        return id;
    }
    QString tag(QWidget* box) const { return platform::Tag(box); }
    // Challan D1 of Sita typed over a line of a new invoice, then `leave`
    // done: Save clicked stops with the challan's lines shown and the focus
    // in its box; clicked again, it stores them.
    void savesTheChallanOnceSeen(const std::function<void()>& leave) {
        account_masters::FrmBilAdjDoc::setResponder(
            [](account_masters::FrmBilAdjDoc& dialog) { dialog.CmdSaveClose->click(); });
        challanOf(sita, {100, 40});
        startNew(TradeKind::Invoice, "Z");
        testing_support::TypePartyCode(screen->TxtParty, "SR1");
        putLines({{2, 50}});
        ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
        screen->TxtDcNo->setFocus();
        testing_support::TypeAtScannerSpeed("D1");
        leave();
        const QString lines =
            "select count(*) from SPDet where SPId = (select SPId from SP where DocId = 7)";
        QTest::mouseClick(screen->CmdSave, Qt::LeftButton);
        EXPECT_FALSE(screen->Saved());
        EXPECT_EQ(count(db::cnYear, "select count(*) from SP where DocId = 7"), 0);
        EXPECT_EQ(screen->document().rowCount(), 3);
        EXPECT_EQ(QApplication::focusWidget(), screen->TxtDcNo);
        QTest::mouseClick(screen->CmdSave, Qt::LeftButton);
        ASSERT_TRUE(screen->Saved());
        EXPECT_EQ(count(db::cnYear, lines), 2);
        EXPECT_EQ(count(db::cnYear,
                        "select sum(Rate) from SPDet where SPId = (select SPId from SP "
                        "where DocId = 7)"),
                  140);
        account_masters::FrmBilAdjDoc::setResponder({});
        account_masters::FrmBilAdjDoc::Unload();
    }
    // An invoice made from a challan of rates 100 and 40, its first rate
    // changed to 80 and its destination to Mumbai, saved as "A".
    void saveInvoiceFromChallanAt80() {
        account_masters::FrmBilAdjDoc::setResponder(
            [](account_masters::FrmBilAdjDoc& dialog) { dialog.CmdSaveClose->click(); });
        challanOf(sita, {100, 40});
        startNew(TradeKind::Invoice);
        screen->TxtDcNo->setFocus();
        testing_support::TypeAtScannerSpeed("D1");
        testing_support::PressKey(Qt::Key_Tab);
        ASSERT_EQ(screen->document().rowCount(), 3);
        testing_support::TypeIntoCell(screen->Fg, screen->txtGrid, 1, screen->profile().col[fRate],
                                      "80");
        ASSERT_EQ(screen->document().cell(1, fRate), "80.00");
        screen->TxtDestination->setText("Mumbai");
        screen->CmdSave->click();
        ASSERT_TRUE(screen->Saved());
    }
    qint32 ram = 0;
    qint32 sita = 0;
};

TEST_F(TradeLinks, AChallanIsCopiedIntoTheInvoiceAndLocksItsStock) {
    const qint32 challan = challanOf(sita);
    startNew(TradeKind::Invoice);
    screen->TxtDcNo->setText("1");
    EXPECT_TRUE(screen->TxtDcNo_Validate());
    EXPECT_EQ(tag(screen->TxtDcNo), "0") << "the number without its prefix finds nothing";
    EXPECT_TRUE(screen->ChkUpStk->isEnabled());
    screen->TxtDcNo->setText(" d1");
    EXPECT_TRUE(screen->TxtDcNo_Validate());
    EXPECT_EQ(tag(screen->TxtDcNo), QString::number(challan));
    EXPECT_EQ(tag(screen->TxtParty), QString::number(sita));
    EXPECT_EQ(screen->TxtParty->text(), "SR1");
    EXPECT_EQ(screen->CmbParty->currentText(), "SITA RAM");
    EXPECT_EQ(screen->TxtDestination->text(), "Pune");
    EXPECT_EQ(screen->TxtOrderNo->text(), "PO7");
    EXPECT_EQ(screen->TxtDispTrue->text(), "Truck");
    EXPECT_EQ(screen->CmbFrieghtType->currentText(), "To Pay");
    EXPECT_EQ(screen->DTPDCDate->date(), QDate(2024, 5, 1));
    EXPECT_TRUE(screen->ChkUpStk->isChecked());
    EXPECT_FALSE(screen->ChkUpStk->isEnabled());
    // Two lines and the entry row; a rate of 0 with no default rate is 1.
    const TradeDocument& doc = screen->document();
    ASSERT_EQ(doc.rowCount(), 3);
    EXPECT_EQ(doc.cell(1, fRate), "100.00");
    EXPECT_EQ(doc.cell(2, fRate), "1");
    EXPECT_EQ(doc.cell(2, fTotal), "1.00");
    EXPECT_EQ(doc.cellAt(3, 0), "3");
    EXPECT_EQ(screen->LblGross->text(), "101.00");
    // Emptied, the link goes and the stock box may be ticked again.
    screen->TxtDcNo->clear();
    EXPECT_TRUE(screen->TxtDcNo_Validate());
    EXPECT_EQ(tag(screen->TxtDcNo), "");
    EXPECT_TRUE(screen->ChkUpStk->isEnabled());
}

TEST_F(TradeLinks, AChallanAlreadyInvoicedIsRefused) {
    const qint32 challan = challanOf(sita);
    const qint32 other = addDoc(7, "A", 9, "2024-05-03");
    db::exec(db::cnYear, "update SP set DCGRN = ? where SPId = ?", {challan, other});
    startNew(TradeKind::Invoice);
    screen->TxtDcNo->setText("D1");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(screen->TxtDcNo_Validate());
    EXPECT_EQ(boxes.last().prompt, "Invoice is already prepared from this DC.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_EQ(screen->document().rowCount(), 1);
    // That very invoice, edited, takes its own challan again.
    open(TradeKind::Invoice);
    screen->TxtDocPrefix->setText("A");
    screen->TxtDocNo->setText("9");
    screen->TxtDocNo_Validate();
    screen->CmdEdit->click();
    ASSERT_EQ(screen->state(), TradeDocScreen::State::Edit);
    screen->TxtDcNo->setText("D1");
    EXPECT_TRUE(screen->TxtDcNo_Validate());
    EXPECT_EQ(tag(screen->TxtDcNo), QString::number(challan));
}

TEST_F(TradeLinks, LeavingTheBoxRunsTheLinkAndARefusalKeepsTheFocus) {
    const qint32 challan = challanOf(sita);
    const qint32 other = addDoc(7, "A", 9, "2024-05-03");
    db::exec(db::cnYear, "update SP set DCGRN = ? where SPId = ?", {challan, other});
    startNew(TradeKind::Invoice);
    QApplication::setActiveWindow(screen.get());
    screen->TxtDcNo->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), screen->TxtDcNo);
    QTest::keyClicks(screen->TxtDcNo, "D1");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    ASSERT_TRUE(screen->TxtParty->isVisible());
    screen->TxtParty->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(boxes.last().prompt, "Invoice is already prepared from this DC.");
    EXPECT_EQ(QApplication::focusWidget(), screen->TxtDcNo);
}

TEST_F(TradeLinks, AnotherPartysChallanAsksFirst) {
    challanOf(sita);
    startNew(TradeKind::Invoice);
    choose(ram);
    putLines({{1, 10}});
    screen->TxtDcNo->setText("D1");
    BoxRecorder boxes;
    boxes.answer(platform::vbNo);
    EXPECT_TRUE(screen->TxtDcNo_Validate());
    EXPECT_EQ(boxes.last().prompt,
              "This DC no. is not of selected party. Do you want to copy and change the party "
              "name.");
    EXPECT_EQ(boxes.last().style, platform::vbYesNo + platform::vbQuestion);
    EXPECT_EQ(tag(screen->TxtDcNo), "");
    EXPECT_EQ(tag(screen->TxtParty), QString::number(ram));
    EXPECT_EQ(screen->document().rowCount(), 2);
    boxes.answer(platform::vbYes);
    EXPECT_TRUE(screen->TxtDcNo_Validate());
    EXPECT_EQ(tag(screen->TxtParty), QString::number(sita));
    EXPECT_EQ(screen->document().rowCount(), 3);
}

TEST_F(TradeLinks, ABillIsCopiedIntoTheReturnWhenAsked) {
    billOf(ram);
    startNew(TradeKind::Return);
    screen->TxtBillNo->setText("12");
    EXPECT_TRUE(screen->TxtBillNo_Validate());  // no bill, no question
    EXPECT_EQ(tag(screen->TxtBillNo), "0");
    screen->TxtBillNo->setText("a12");
    BoxRecorder boxes;
    boxes.answer(platform::vbNo);
    EXPECT_TRUE(screen->TxtBillNo_Validate());
    EXPECT_EQ(boxes.last().prompt, "Do you want to copy the contents of the bill?");
    EXPECT_EQ(tag(screen->TxtBillNo), "");
    EXPECT_EQ(screen->document().rowCount(), 1);
    boxes.answer(platform::vbYes);
    EXPECT_TRUE(screen->TxtBillNo_Validate());
    EXPECT_EQ(tag(screen->TxtParty), QString::number(ram));
    EXPECT_EQ(screen->DTPBillDate->date(), QDate(2024, 5, 20));
    const TradeDocument& doc = screen->document();
    ASSERT_EQ(doc.rowCount(), 3);
    EXPECT_EQ(doc.cell(1, fDiscVal), "10.00");
    EXPECT_EQ(doc.cell(1, fTotal), "90.00");
    EXPECT_EQ(screen->TxtDiscVal->text(), "15.00");
    // The bill's net before rounding: 140 - 15 + 5.40 + 2 - 1.
    EXPECT_EQ(screen->LblGross->text(), "140.00");
    EXPECT_EQ(screen->LblNet->text(), "131.40");
}

TEST_F(TradeLinks, AnotherCustomersBillAnsweredNoChangesNothing) {
    billOf(sita);
    startNew(TradeKind::Return);
    choose(ram);
    putLines({{1, 10}});
    screen->TxtBillNo->setText("A12");
    BoxRecorder boxes;
    boxes.answer(platform::vbYes).answer(platform::vbNo);
    EXPECT_TRUE(screen->TxtBillNo_Validate());
    EXPECT_EQ(boxes.last().prompt,
              "This Bill no. is not of selected party. Do you want to copy and change the party "
              "name.");
    EXPECT_EQ(tag(screen->TxtBillNo), "");
    EXPECT_EQ(tag(screen->TxtParty), QString::number(ram));
    EXPECT_EQ(screen->document().rowCount(), 2);
}

// A challan's number typed takes the challan of that prefix and number: a
// text two challans fit when their prefix and number run together is
// refused until typed as prefix/number.
TEST_F(TradeLinks, AChallanNumberIsMatchedAsTypedAndNeverGuessed) {
    const qint32 d1 = addDoc(10, "D1", 1, "2024-05-01");
    const qint32 d11 = addDoc(10, "D", 11, "2024-05-02");
    db::exec(db::cnYear, "update SP set Act1Id = ? where SPId = ?", {ram, d1});
    db::exec(db::cnYear, "update SP set Act1Id = ? where SPId = ?", {sita, d11});
    const struct {
        const char* typed;
        qint32 challan;  // -1: refused
        qint32 party;
    } cases[] = {{"D11", -1, 0}, {"d/11", d11, sita}, {"D1/1", d1, ram}, {" D1/1 ", d1, ram}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        startNew(TradeKind::Invoice);
        screen->TxtDcNo->setText(c.typed);
        BoxRecorder boxes;
        if (c.challan < 0) {
            boxes.answer(platform::vbOK);
            EXPECT_FALSE(screen->TxtDcNo_Validate());
            EXPECT_EQ(boxes.last().prompt,
                      "More than one DC has this number. Type it as prefix/number.");
            EXPECT_EQ(tag(screen->TxtParty), "");
            EXPECT_EQ(screen->document().rowCount(), 1);
            continue;
        }
        EXPECT_TRUE(screen->TxtDcNo_Validate());
        EXPECT_EQ(tag(screen->TxtDcNo), QString::number(c.challan));
        EXPECT_EQ(tag(screen->TxtParty), QString::number(c.party));
    }
}

// A return's old bill number is matched as a challan's is: a text two bills
// fit when their prefix and number run together is refused until typed as
// prefix/number.
TEST_F(TradeLinks, AnOldBillNumberIsMatchedAsTypedAndNeverGuessed) {
    const qint32 a1 = addDoc(7, "A1", 1, "2024-05-01");
    const qint32 a11 = addDoc(7, "A", 11, "2024-05-02");
    // The trade save keeps a prefix as typed, blank and all: the prefix is
    // trimmed before it runs into the number.
    const qint32 c12 = addDoc(7, "C ", 12, "2024-05-03");
    const struct {
        const char* typed;
        qint32 bill;  // -1: refused
    } cases[] = {{"A11", -1}, {"a/11", a11}, {"A1/1", a1}, {" A1/1 ", a1},
                 {"B7", 0},   {"C12", c12},  {"c12", c12}, {"C/12", c12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        startNew(TradeKind::Return);
        screen->TxtBillNo->setText(c.typed);
        BoxRecorder boxes;
        if (c.bill < 0) {
            boxes.answer(platform::vbOK);
            EXPECT_FALSE(screen->TxtBillNo_Validate());
            EXPECT_EQ(boxes.last().prompt,
                      "More than one bill has this number. Type it as prefix/number.");
            EXPECT_EQ(tag(screen->TxtBillNo), "");
            EXPECT_EQ(screen->document().rowCount(), 1);
            continue;
        }
        if (c.bill) boxes.answer(platform::vbYes);
        EXPECT_TRUE(screen->TxtBillNo_Validate());
        EXPECT_EQ(tag(screen->TxtBillNo), QString::number(c.bill));
    }
}

// An invoice made from a challan and changed, shown again and edited: the
// challan box passed with Tab copies nothing again, and the save keeps what
// the user changed.
TEST_F(TradeLinks, AChallanPassedOnEditIsNotCopiedAgain) {
    ASSERT_NO_FATAL_FAILURE(saveInvoiceFromChallanAt80());
    showAndEdit("A");
    screen->TxtParty->setFocus(Qt::TabFocusReason);
    for (int presses = 0; presses < 30 && QApplication::focusWidget() != screen->Fg; ++presses) {
        if (QApplication::activePopupWidget()) testing_support::PressKey(Qt::Key_Escape);
        testing_support::PressKey(Qt::Key_Tab);
    }
    screen->CmdSave->click();
    ASSERT_TRUE(screen->Saved());
    QSqlQuery q;
    db::select(db::cnYear,
               "select SP.Destination, group_concat(SPDet.Rate, '/') from SP join SPDet on "
               "SPDet.SPId = SP.SPId where SP.DocId = 7 group by SP.SPId",
               {}, &q);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "Mumbai");
    EXPECT_EQ(q.value(1).toString(), "80.0/40.0");
    EXPECT_FALSE(q.next());
    account_masters::FrmBilAdjDoc::setResponder({});
    account_masters::FrmBilAdjDoc::Unload();
}

// The challan box of an edited invoice typed in and typed back to the
// challan's number copies nothing again.
TEST_F(TradeLinks, AChallanNumberTypedBackIsNotCopiedAgain) {
    ASSERT_NO_FATAL_FAILURE(saveInvoiceFromChallanAt80());
    showAndEdit("A");
    screen->TxtDcNo->setFocus();
    testing_support::PressKey(Qt::Key_End);
    testing_support::TypeAtScannerSpeed("9");
    testing_support::PressKey(Qt::Key_Backspace);
    ASSERT_EQ(screen->TxtDcNo->text(), "D1");
    testing_support::PressKey(Qt::Key_Tab);
    EXPECT_EQ(screen->document().cell(1, fRate), "80.00");
    screen->CmdSave->click();
    ASSERT_TRUE(screen->Saved());
    EXPECT_EQ(count(db::cnYear,
                    "select Rate from SPDet where SrNo = 1 and SPId = (select SPId from SP "
                    "where DocId = 7)"),
              80);
    account_masters::FrmBilAdjDoc::setResponder({});
    account_masters::FrmBilAdjDoc::Unload();
}

// A return made from a bill, shown again and edited: the bill box passed
// with Tab asks nothing and copies nothing again.
TEST_F(TradeLinks, ABillPassedOnEditIsNotAskedAboutAgain) {
    account_masters::FrmBilAdjDoc::setResponder(
        [](account_masters::FrmBilAdjDoc& dialog) { dialog.CmdSaveClose->click(); });
    billOf(ram);
    startNew(TradeKind::Return);
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbYes);
        screen->TxtBillNo->setFocus();
        testing_support::TypeAtScannerSpeed("A12");
        testing_support::PressKey(Qt::Key_Tab);
        EXPECT_EQ(boxes.last().prompt, "Do you want to copy the contents of the bill?");
    }
    ASSERT_EQ(screen->document().rowCount(), 3);
    testing_support::TypeIntoCell(screen->Fg, screen->txtGrid, 1, screen->profile().col[fQty], "2");
    screen->CmdSave->click();
    ASSERT_TRUE(screen->Saved());

    showAndEdit("A");
    screen->TxtParty->setFocus(Qt::TabFocusReason);
    for (int presses = 0; presses < 30 && QApplication::focusWidget() != screen->Fg; ++presses) {
        if (QApplication::activePopupWidget()) testing_support::PressKey(Qt::Key_Escape);
        testing_support::PressKey(Qt::Key_Tab);
    }
    screen->CmdSave->click();
    ASSERT_TRUE(screen->Saved());
    EXPECT_EQ(count(db::cnYear,
                    "select count(*) from SPDet where SPId = (select SPId from SP "
                    "where DocId = 11)"),
              2);
    EXPECT_EQ(count(db::cnYear,
                    "select sum(Qty) from SPDet where SPId = (select SPId from SP "
                    "where DocId = 11)"),
              3);
    account_masters::FrmBilAdjDoc::setResponder({});
    account_masters::FrmBilAdjDoc::Unload();
}

// A challan number typed and left for Close, kept: the save copies the
// challan in and stops there, so its lines are seen; the next save stores
// them.
TEST_F(TradeLinks, AChallanLeftForCloseIsCopiedAndTheSaveStops) {
    savesTheChallanOnceSeen([this] {
        BoxRecorder boxes;
        boxes.answer(platform::vbNo);
        QTest::mouseClick(screen->CmdClose, Qt::LeftButton);
        ASSERT_EQ(boxes.last().prompt, "Are you sure to Quit?");
        ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
    });
}

// A challan number typed and Save clicked with the mouse: the press leaves
// the box, whose check copies the challan, and the save that follows at
// once stops as well.
TEST_F(TradeLinks, AChallanCopiedByAClickOnSaveIsSeenBeforeItIsSaved) {
    savesTheChallanOnceSeen([] {});
}

// A challan or bill number typed, then Alt+S with the focus on Close (its
// Quit question answered No) or on Cancel: the save checks the box as a
// click on Save does, copies the source in and stops there.
TEST_F(TradeLinks, ASourceNumberIsCheckedAtAnAltSWhateverHoldsTheFocus) {
    account_masters::FrmBilAdjDoc::setResponder(
        [](account_masters::FrmBilAdjDoc& dialog) { dialog.CmdSaveClose->click(); });
    challanOf(sita, {100, 40});
    billOf(sita);
    for (const bool onClose : {true, false})
        for (const TradeKind kind : {TradeKind::Invoice, TradeKind::Return}) {
            const bool invoice = kind == TradeKind::Invoice;
            SCOPED_TRACE(QString("%1, focus on %2")
                             .arg(invoice ? "challan" : "bill", onClose ? "Close" : "Cancel")
                             .toStdString());
            startNew(kind, "Z");
            testing_support::TypePartyCode(screen->TxtParty, "SR1");
            putLines({{2, 50}});
            ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
            QLineEdit* source = invoice ? screen->TxtDcNo : screen->TxtBillNo;
            source->setFocus();
            testing_support::TypeAtScannerSpeed(invoice ? "D1" : "A12");
            BoxRecorder boxes;
            if (onClose) {
                boxes.answer(platform::vbNo);
                QTest::mouseClick(screen->CmdClose, Qt::LeftButton);
                ASSERT_EQ(boxes.last().prompt, "Are you sure to Quit?");
                ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
                screen->CmdClose->setFocus(Qt::OtherFocusReason);
            } else {
                screen->CmdCancel->setFocus(Qt::TabFocusReason);
            }
            if (!invoice) boxes.answer(platform::vbYes);  // the bill's copy question
            testing_support::PressSave(screen->CmdSave, testing_support::SaveWay::AltS, [&] {
                return screen->Saved() || screen->document().rowCount() == 3;
            });
            EXPECT_FALSE(screen->Saved());
            EXPECT_EQ(count(db::cnYear, "select count(*) from SP where DocPref = 'Z'"), 0);
            EXPECT_EQ(screen->document().rowCount(), 3);
            EXPECT_EQ(QApplication::focusWidget(), source);
            screen.reset();
        }
    account_masters::FrmBilAdjDoc::setResponder({});
    account_masters::FrmBilAdjDoc::Unload();
}

// A bill typed into a return and Save clicked with the mouse: the question
// whether to copy it, answered by the user's key or mouse, is not his
// seeing the lines; that click stops the save, the next one saves.
TEST_F(TradeLinks, ABillCopiedAfterItsQuestionIsSeenBeforeItIsSaved) {
    account_masters::FrmBilAdjDoc::setResponder(
        [](account_masters::FrmBilAdjDoc& dialog) { dialog.CmdSaveClose->click(); });
    billOf(ram);
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "key" : "mouse");
        startNew(TradeKind::Return, byKey ? "R1" : "R2");
        ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
        screen->TxtBillNo->setFocus();
        testing_support::TypeAtScannerSpeed("A12");
        QWidget elsewhere;
        BoxRecorder boxes;
        boxes.whileNextBoxIsOpen([&] {
            if (byKey)
                QTest::keyClick(&elsewhere, Qt::Key_Return);
            else
                QTest::mouseClick(&elsewhere, Qt::LeftButton);
        });
        boxes.answer(platform::vbYes);
        QTest::mouseClick(screen->CmdSave, Qt::LeftButton);
        EXPECT_FALSE(screen->Saved());
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, "Do you want to copy the contents of the bill?");
        EXPECT_EQ(screen->document().rowCount(), 3);
        QTest::mouseClick(screen->CmdSave, Qt::LeftButton);
        EXPECT_TRUE(screen->Saved());
    }
    account_masters::FrmBilAdjDoc::setResponder({});
    account_masters::FrmBilAdjDoc::Unload();
}

// Another party's challan declined: the same number typed again is asked
// about again, and copied when agreed.
TEST_F(TradeLinks, AChallanDeclinedAndTypedAgainAsksAgain) {
    challanOf(sita, {100, 40});
    startNew(TradeKind::Invoice, "Z");
    testing_support::TypePartyCode(screen->TxtParty, "RD1");
    putLines({{2, 50}});
    ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
    screen->TxtDcNo->setFocus();
    testing_support::TypeAtScannerSpeed("D1");
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbNo);
        testing_support::PressKey(Qt::Key_Tab);
        ASSERT_EQ(boxes.boxes().size(), 1u);
    }
    screen->TxtDcNo->setFocus();
    screen->TxtDcNo->selectAll();
    testing_support::TypeAtScannerSpeed("D1");
    BoxRecorder boxes;
    boxes.answer(platform::vbYes);
    testing_support::PressKey(Qt::Key_Tab);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.last().prompt,
              "This DC no. is not of selected party. Do you want to copy and change the party "
              "name.");
    EXPECT_EQ(screen->document().rowCount(), 3);
    EXPECT_EQ(tag(screen->TxtParty), QString::number(sita));
}

}  // namespace
