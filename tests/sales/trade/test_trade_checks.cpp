// The checks of a trade document before its save: their order and
// messages per kind, the date held in the year, the failing line made
// current, the hidden sales account, and the challan's party.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>
#include <functional>

#include "sales/trade/trade_checks.h"
#include "trade_entry_fixture.h"

using namespace sales::trade;
using testing_support::BoxRecorder;
namespace db = platform::db;

namespace {

// A document of the kind that passes every check.
struct Passing {
    // `in` points at `doc` of the same object, so a Passing must stay where it was built: a copy's
    // input would still point at the first one's document.
    TradeDocument doc;
    TradeCheckInput in;
    explicit Passing(TradeKind kind) : doc(kind) {
        const int row = doc.rowCount();
        doc.setCell(row, fPrdId, "1");
        doc.setCell(row, fQty, "1.00");
        doc.setCell(row, fTotal, "10.00");
        // A blank line is left at the end, as on the entry screen. The checks must pass over it
        // and not report its missing product, quantity or total.
        doc.appendRow();
        in.doc = &doc;
        in.partyTag = "40";
        in.docNo = "5";
        in.salesActTag = "2";
        // Gross and net are given to the checks as figures of their own and are not summed from
        // the lines, so a case can spoil one and leave the line of 10.00 valid.
        in.gross = 10;
        in.net = 10;
        in.docDate = QDate(2024, 6, 1);
        // Equal to the document date, the earliest due date that is accepted.
        in.dueDate = QDate(2024, 6, 1);
    }
};

TEST(TradeChecks, EachKindRefusesWithItsOwnWords) {
    struct Case {
        TradeKind kind;
        std::function<void(TradeCheckInput&, TradeDocument&)> spoil;
        QString message;  // empty: passes
        QString title;
    };
    // Quantity and total are both zeroed so that one spoiler serves all kinds: a challan is
    // refused for the quantity, an invoice or a quotation for the total.
    const auto zeroLine = [](TradeCheckInput&, TradeDocument& d) {
        d.setCell(1, fTotal, "0.00");
        d.setCell(1, fQty, "0.00");
    };
    const auto noNet = [](TradeCheckInput& in, TradeDocument&) { in.net = 0; };
    const auto numberZero = [](TradeCheckInput& in, TradeDocument&) { in.docNo = "0"; };
    const auto noGross = [](TradeCheckInput& in, TradeDocument&) { in.gross = 0; };
    // Each row is a kind, one fault and the exact box expected. The same fault can pass in one
    // kind and fail in another: number 0 stops an invoice but not a return or a quotation. Titles
    // are compared letter by letter, so "Message" and "message" differ.
    const Case cases[] = {
        {TradeKind::Invoice, numberZero, "Please enter the document number.", "Validation message"},
        {TradeKind::Return, numberZero, "", ""},
        {TradeKind::Quotation, numberZero, "", ""},
        {TradeKind::Invoice, zeroLine, "Total Amount can not be zero.", "Validation Message"},
        {TradeKind::Challan, zeroLine, "Quantity can not be zero.", "Validation Message"},
        {TradeKind::Quotation, zeroLine, "Total Amount should not be zero.", "Validation message"},
        {TradeKind::Return, noGross, "The gross value of voucher is zero.", "Validation message"},
        {TradeKind::Challan, noGross, "", ""},
        {TradeKind::Invoice, noNet, "The net value is zero.", "Validation message"},
        {TradeKind::Quotation, noNet, "The Net value of voucher is zero.", "Validation message"},
        {TradeKind::Challan, noNet, "", ""},
        {TradeKind::Return, [](TradeCheckInput& in, TradeDocument&) { in.partyTag = "0"; },
         "Please select the party.", "Validation message"},
        {TradeKind::Invoice, [](TradeCheckInput& in, TradeDocument&) { in.salesActTag = ""; },
         "please select Sales Account.", "Message"},
        {TradeKind::Invoice,
         [](TradeCheckInput& in, TradeDocument& d) {
             // Two faults at once: the due date falls before the document date and no product is
             // left. The product's message is expected, which fixes its check ahead of the due
             // date's.
             in.dueDate = in.docDate.addDays(-1);
             d.clearLines();  // the first failure only is told
         },
         "Please select at least one product.", "Validation message"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that one case's fault does not carry over into the next.
        Passing p(c.kind);
        c.spoil(p.in, p.doc);
        const TradeCheckResult r = CheckTradeDoc(p.in);
        EXPECT_EQ(r.ok, c.message.isEmpty()) << c.message.toStdString();
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.title, c.title) << c.message.toStdString();
    }
}

TEST(TradeChecks, TheDueDateIsTestedWhereTheKindShowsIt) {
    for (TradeKind kind : {TradeKind::Invoice, TradeKind::Return, TradeKind::Challan}) {
        Passing p(kind);
        p.in.dueDate = p.in.docDate.addDays(-5);
        const TradeCheckResult r = CheckTradeDoc(p.in);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, "The due date should be greather than or equal to document date");
        EXPECT_EQ(r.focus, CheckFocus::DueDate);
        p.in.dueDateVisible = false;
        // Hiding the due date lifts its check for a challan alone; an invoice and a return are
        // still refused.
        EXPECT_EQ(CheckTradeDoc(p.in).ok, kind == TradeKind::Challan);
    }
}

// Adds nothing to the entry fixture but a suite name of its own, since googletest does not let
// TEST and TEST_F share one suite.
class TradeCheckScreens : public trade_testing::TradeEntryTest {};

TEST_F(TradeCheckScreens, ADateBeforeTheYearTakesItsStartAndTheChecksGoOn) {
    startNew(TradeKind::Invoice);
    screen->TxtDueDays->setText("3");
    screen->DTPDate->setDate(QDate(2024, 3, 31));
    BoxRecorder boxes;
    // Two answers, because the first box only tells of the changed date. The checks then go on and
    // stop at the missing party.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    EXPECT_FALSE(screen->ChkBeforeSave());
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes()[0].prompt,
              "Date is ealier than the selected financial year. 01-04-2024 will be assigned.");
    EXPECT_EQ(screen->DTPDate->date(), QDate(2024, 4, 1));
    // The due date follows the corrected date: 1 April and the 3 due days give 4 April. Counted
    // from the typed 31 March it would be 3 April.
    EXPECT_EQ(screen->DTPDueDate->date(), QDate(2024, 4, 4));
    EXPECT_EQ(boxes.boxes()[1].prompt, "Please select the party.");
    EXPECT_EQ(boxes.boxes()[1].style, platform::vbInformation + platform::vbOKOnly);
    EXPECT_EQ(QApplication::focusWidget(), screen->TxtParty);
}

TEST_F(TradeCheckScreens, AZeroLineIsMadeCurrent) {
    startNew(TradeKind::Invoice);
    choose(account("RAM DAS", 4, "RD1"));
    putLines({{1, 10}, {2, 10}, {1, 0}, {0, 5}, {1, 7}});
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(screen->ChkBeforeSave());
    EXPECT_EQ(boxes.last().prompt, "Total Amount can not be zero.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_EQ(screen->Fg->Row(), 3);
}

TEST_F(TradeCheckScreens, AHiddenSalesAccountSavesAccountTwo) {
    startNew(TradeKind::Invoice);
    recordSaves();
    outcome = committed(9);
    choose(account("RAM DAS", 4, "RD1"));
    putLines({{1, 10}});
    // An empty tag would normally be refused with "please select Sales Account." While the box is
    // hidden the user could not choose one, so account 2 is taken and the save goes through.
    platform::SetTag(screen->txtActCode, "");
    screen->txtActCode->hide();
    screen->CmdSave->click();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->header.salesActId, 2);
    EXPECT_EQ(savedLines, 1);
}

TEST_F(TradeCheckScreens, AnInvoiceFromAChallanMustHaveTheChallansParty) {
    const qint32 ram = account("RAM DAS", 4, "RD1");
    const qint32 sita = account("SITA RAM", 4, "SR1");
    const qint32 challan = addDoc(10, "D", 1, "2024-05-01");
    // The challan belongs to the second party, so an invoice made from it passes for that party
    // and is refused for the other.
    db::exec(db::cnYear, "update SP set Act1Id = ?, Grp1Id = 4 where SPId = ?", {sita, challan});
    struct Case {
        bool cash;
        qint32 party;
        bool passes;
    };
    // The wrong party is tried both as cash and as credit, since choosing cash must not get round
    // the comparison.
    for (const Case& c :
         {Case{true, ram, false}, Case{false, ram, false}, Case{false, sita, true}}) {
        startNew(TradeKind::Invoice);
        (c.cash ? screen->optCash : screen->optCredit)->setChecked(true);
        choose(c.party);
        putLines({{1, 10}});
        // The tag of the challan box carries the challan's SPId, which is what the check looks the
        // party up by; the box's text is left empty.
        platform::SetTag(screen->TxtDcNo, QString::number(challan));
        BoxRecorder boxes;
        // The matching party raises no box, so no answer is prepared for it.
        if (!c.passes) boxes.answer(platform::vbOK);
        EXPECT_EQ(screen->ChkBeforeSave(), c.passes);
        if (c.passes) continue;
        EXPECT_EQ(boxes.last().prompt, "Party Name of DC and Sales Invoice is not matching.");
        EXPECT_EQ(boxes.last().title, "Validation Message");
        EXPECT_EQ(QApplication::focusWidget(), screen->CmbParty);
    }
}

TEST_F(TradeCheckScreens, AnEarlyDueDateIsRefusedWithItsFocus) {
    startNew(TradeKind::Return);
    choose(account("RAM DAS", 4, "RD1"));
    putLines({{1, 10}});
    screen->DTPDate->setDate(QDate(2024, 6, 10));
    screen->DTPDueDate->setDate(QDate(2024, 6, 8));
    // Setting the due date by hand works the days out backwards: 8 June less 10 June is -2. The
    // negative count is left standing, and it is the check before the save that refuses it.
    EXPECT_EQ(screen->TxtDueDays->text(), "-2");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(screen->ChkBeforeSave());
    EXPECT_EQ(boxes.last().prompt,
              "The due date should be greather than or equal to document date");
    EXPECT_EQ(QApplication::focusWidget(), screen->DTPDueDate);
}

}  // namespace
