// The purchase with MRP screen's save: its checks in their order, a
// purchase stored whole with its stock, lines, retail codes, label counts
// and posting, an edit that writes every line anew under the same codes
// and number, the stock left alone when asked, the rates kept only under
// the company's option, and failures that write nothing and keep the
// screen.

#include <QCheckBox>

#include "core/company_options.h"
#include "core/ui/screen_registry.h"
#include "mrp_screen_fixture.h"
#include "purchase/doc_totals.h"
#include "purchase/variants/mrp/mrp_save.h"

namespace {

using namespace purchase::variants;
using basic_testing::MrpScreenTest;
using purchase_testing::AddRow;
using testing_support::CompanyFixture;
namespace db = platform::db;

// Saves purchases, mostly by way of the screen, and reads the rows back with SQL, so that the
// tables are compared and not only the grid. twoLines begins a purchase of 3 shirts and 10 soaps
// worth 440.00, and save or a button's click stores it. To change a stored one, its number is
// validated and CmdEdit clicked before the next save. MdlsDefM ties a purchase to its other rows:
// EngnId 1 leads to the posting in File1 and File2, EngnId 2 to the stock in SF1 and SF2. A box's
// answer is queued before the step that raises it.
class MrpSaveTest : public MrpScreenTest {
  protected:
    void SetUp() override { openScreen(); }
    // Counts DocId 134 alone, so the SP rows that tests add under DocId 1 do not disturb the
    // figure.
    int purchases() { return countOf(db::cnYear, "Select count(*) from SP where DocId = 134"); }
    // The screens the test's clicks open, by name.
    QStringList opened;
    // The opener keeps the name and returns nullptr, so no screen is built. A test can then assert
    // that a dialog was asked for, or that none was.
    void watchScreens() {
        core::SetScreenOpener({[this](const QString& name, const core::ScreenRequest&, bool) {
                                   opened << name;
                                   return nullptr;
                               },
                               {}});
    }
    void TearDown() override {
        // The opener holds a pointer to this fixture, so it is taken out before the fixture goes;
        // a click after that would call into a destroyed object.
        core::SetScreenOpener({});
        MrpScreenTest::TearDown();
    }
    // The last character of OldRes1 becomes part of the retail code: "03" gives 3, "1X" gives X
    // and an empty text gives nothing. It has to be set before the save that builds the codes.
    void yearDigit(const QString& oldRes1) {
        CompanyFixture::exec(CompanyFixture::systemFile(),
                             "Update OldMst set OldRes1 = ? where OldId = ?", {oldRes1, oldId});
    }
};

TEST_F(MrpSaveTest, APurchaseIsStoredWholeWithItsCodesLabelsStockAndTheWholeNetPosted) {
    yearDigit("03");
    twoLines();
    screen->TxtDocPrefix->setText("MP");
    // A date left outside the year is fitted into it by the save.
    screen->DTPDate->setDate(QDate(2025, 5, 2));
    // The due date moves along with the document date, because a due date before the document date
    // is refused. Once the save has brought the document date back to 31-03-2025, the due date
    // still lies after it.
    screen->DTPDueDate->setDate(QDate(2025, 5, 2));
    ASSERT_EQ(screen->LblNet->text(), "440.00");
    watchScreens();
    boxes.answer(platform::vbOK);
    const qint32 spId = save();
    EXPECT_EQ(boxes.last().prompt,
              "Date is after the selected financial year. 31-03-2025 will be assigned.");
    EXPECT_TRUE(opened.isEmpty());  // "&Save" never prints
    EXPECT_EQ(screen->state(), FrmPurMRP::State::Idle);
    EXPECT_EQ(screen->Fg->Rows(), 2);
    EXPECT_EQ(purchases(), 1);
    // In SQLite a null in any part makes the whole joined text null, so a match also proves that
    // none of these columns is null. The empty place between two colons is STaxType, stored as an
    // empty text.
    EXPECT_EQ(valueOf(db::cnYear,
                      "Select DocPref || ':' || DocNo || ':' || substr(DocDate, 1, 10) || ':' || "
                      "UpStk || ':' || STaxType || ':' || Act1Id || ':' || Act2Id || ':' || CNTId "
                      "from SP where SPId = ?",
                      {spId})
                  .toString(),
              QStringLiteral("MP:1:2025-03-31:1::%1:3:0").arg(party));
    // The code's tail is the year character 3 and the purchase's id filled to six digits. The
    // shirt on purchase 1 would get 0000SH1, 3 and 000001, which makes 0000SH13000001.
    const QString codeEnd = QStringLiteral("3%1").arg(spId, 6, 10, QLatin1Char('0'));
    const QList<std::tuple<qint32, QString, int>> lines{{shirt, "0000SH1" + codeEnd, 3},
                                                        {soap, "0000LX1" + codeEnd, 10}};
    for (const auto& [prdId, code, qty] : lines)
        EXPECT_EQ(
            countOf(db::cnYear,
                    "Select count(*) from SPDet where SPId = ? and PrdId = ? and RetlCode = ? "
                    "and Qty = ? and QtyLbl = ? and PrdExt4 = '' and MRPRate > 0",
                    {spId, prdId, code, qty, qty}),
            1)
            << code.toStdString();
    // Two stock rows, one for each line, reached through the purchase's EngnId 2 link. The posting
    // below is read as one text: 31 is account 3 followed by effect 1, and a second File2 row
    // would show up after a comma.
    EXPECT_EQ(countOf(db::cnYear,
                      "Select count(*) from SF2 where SF1Id = (Select EngnFrTrnId from MdlsDefM "
                      "where EngnId = 2 and MdlFrTrnId = ?)",
                      {spId}),
              2);
    // The whole net: the party credited, account 3 debited in one line.
    EXPECT_EQ(valueOf(db::cnYear,
                      "Select group_concat(H.ActId || H.ActEffect || ':' || H.DocAmt || ':' || "
                      "F.ActId || F.ActEffect || ':' || F.Amt) from File1 H, File2 F where "
                      "F.File1Id = H.File1Id")
                  .toString(),
              QString::number(party) + "2:440.0:31:440.0");
    // One link for the posting and one for the stock.
    EXPECT_EQ(countOf(db::cnYear, "Select count(*) from MdlsDefM where MdlFrTrnId = ?", {spId}), 2);
    // No code rows of the code database.
    EXPECT_EQ(countOf(db::cnCD, "Select count(*) from CDMst"), 0);
}

// Calls SaveMrpPurDoc on a document built by hand, without the screen, so that the product code,
// the year character and the purchase's id can be chosen freely.
TEST_F(MrpSaveTest, TheRetailCodeIsTheProductCodeTheYearCharacterAndThePurchase) {
    struct Case {
        QString prdCode, oldRes1;
        qint32 lastSpId;
        QString code;
    };
    // The product code is filled with zeros or cut to seven characters, and the id to six.
    // LONGCODE9 becomes LONGCOD, and id 1234567 keeps its first six digits, 123456. Without a year
    // character the code is one shorter. The ids must rise from case to case, since each one has
    // to be the highest in SP when its purchase is saved.
    const QList<Case> cases{{"AB12", "03", 56, "000AB123000057"},
                            {"AB12", "", 60, "000AB12000061"},
                            {"LONGCODE9", "1X", 1234566, "LONGCODX123456"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        yearDigit(c.oldRes1);
        const qint32 prdId = product("Item " + c.prdCode, c.prdCode);
        // A row with a chosen id makes the next purchase take the id after it: 56 here gives 57
        // and so the ending 000057.
        AddRow(db::cnYear, "SP", "SPId", {{"SPId", c.lastSpId}, {"DocId", 1}});
        purchase::PurDocument doc;
        doc.header.docId = 134;
        doc.header.docDate = QDate(2024, 6, 1);
        purchase::PurLine& l = doc.line(1);
        l.set(purchase::kSr, "1");
        l.set(purchase::kPrdId, QString::number(prdId));
        l.setAmt(purchase::kQty, 2);
        l.setAmt(purchase::kRate, 10);
        l.setAmt(purchase::kAmount, 20);
        l.setAmt(purchase::kMRP, 15);
        doc.AddEntryLine();
        purchase::CalTotal(doc, options, 1);
        purchase::PurSaveHeader head;
        // The last id serves as the document number too, which gives each case a number of its
        // own.
        head.docNoText = QString::number(c.lastSpId);
        head.dueDate = doc.header.docDate;
        head.partyId = party;
        const purchase::PurSaveResult saved = SaveMrpPurDoc(doc, head, {});
        ASSERT_TRUE(saved.saved);
        EXPECT_EQ(saved.spId, c.lastSpId + 1);
        EXPECT_EQ(valueOf(db::cnYear, "Select RetlCode from SPDet where SPId = ?", {saved.spId})
                      .toString(),
                  c.code);
    }
}

// Each case spoils one thing in a purchase that would otherwise pass, so the box that comes up
// belongs to that check. A row above 0 is the line the cursor must be sent to.
TEST_F(MrpSaveTest, EachCheckRefusesWithItsBoxWritesNothingAndPrintsNothing) {
    struct Case {
        std::function<void()> spoil;
        QString prompt, title;
        int row;
    };
    const QList<Case> cases{
        {[this] { screen->CmbParty->setEditText(""), screen->CmbParty_Validate(); },
         "Please select the party.", "Validation message", 0},
        {[this] { screen->TxtDocNo->clear(); }, "Please enter the document number.",
         "Validation message", 0},
        {[this] {
             for (int row = 2; row >= 1; --row) screen->document().RemoveLine(row);
         },
         "Please select at least one product.", "Validation message", 0},
        {[this] { screen->document().line(1).set(purchase::kMRP, ""); }, "MRP can not be zero.",
         "Validation Message", 1},
        {[this] {
             // Typing 440 here takes the whole 440.00 off, which leaves a net of 0 while both
             // lines keep their amounts.
             screen->TxtLOVal->setFocus();
             QTest::keyClicks(screen->TxtLOVal, "440");
         },
         "The net value is zero.", "Validation message", 0},
        {[this] {
             // One day before the document date is the nearest due date that is refused.
             screen->DTPDate->setDate(QDate(2024, 6, 10));
             screen->DTPDueDate->setDate(QDate(2024, 6, 9));
         },
         "The due date should be greather than or equal to document date", "Validation message", 0},
        // Last: the line left without an amount would stop the next case.
        {[this] { screen->document().line(1).set(purchase::kAmount, "0.00"); },
         "Amount can not be zero.", "Validation Message", 1},
    };
    watchScreens();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt.toStdString());
        // Every case starts from a fresh purchase, so nothing spoiled by the case before it is
        // carried over. Both dates are set again for the same reason.
        screen->CmdCancel->click();
        twoLines();
        screen->DTPDate->setDate(QDate(2024, 6, 1));
        screen->DTPDueDate->setDate(QDate(2024, 6, 1));
        c.spoil();
        // Some cases change the document directly and not through the cell editor, so the totals
        // are worked out again before the save looks at them.
        screen->CalcTotals();
        ASSERT_EQ(screen->Fg->Row(), 2);
        boxes.answer(platform::vbOK);
        // Save and print is used and not plain save, so that the empty list of opened screens also
        // shows that a refusal stops the printing.
        screen->CmdsavePrint->click();
        EXPECT_FALSE(screen->blnSaved);
        EXPECT_EQ(boxes.last().prompt, c.prompt);
        EXPECT_EQ(boxes.last().title, c.title);
        if (c.row > 0) EXPECT_EQ(screen->Fg->Row(), c.row);
        EXPECT_EQ(screen->state(), FrmPurMRP::State::New);
    }
    EXPECT_EQ(purchases(), 0);
    EXPECT_TRUE(opened.isEmpty());
    // Passing the checks, save and print opens the print dialog for it.
    screen->document().line(1).set(purchase::kAmount, "240.00");
    screen->CmdCancel->click();
    twoLines();
    screen->CmdsavePrint->click();
    ASSERT_TRUE(screen->blnSaved);
    EXPECT_EQ(opened, QStringList{"RptBill"});
    // The print dialog is given no argument with the document type; the shared context has to
    // carry it.
    EXPECT_EQ(core::ctx().intDocId, 134);
}

TEST_F(MrpSaveTest, AnEditWritesEveryLineAnewUnderTheSameCodesAndNumber) {
    twoLines();
    screen->TxtDocPrefix->setText("MP");
    const qint32 spId = save();
    // Holds pairs of line id and code, such as 1:0000SH13000001,2:0000LX13000001. The checks below
    // cut it apart to get the old ids and the old codes.
    const QString before =
        valueOf(db::cnYear,
                "Select group_concat(SPDetId || ':' || RetlCode, ',') from SPDet where SPId = ?",
                {spId})
            .toString();
    // With this row in place the edited purchase no longer has the highest id, so codes built from
    // the newest id and not from its own would differ.
    AddRow(db::cnYear, "SP", "SPId", {{"DocId", 1}});  // a later purchase of another screen
    screen->TxtDocPrefix->setText("MP");
    screen->TxtDocNo->setText("1");
    screen->TxtDocNo_Validate();
    screen->CmdEdit->click();
    ASSERT_EQ(screen->state(), FrmPurMRP::State::Edit);
    EXPECT_FALSE(screen->TxtDocNo->isEnabled());
    typeCell(1, mcQty, "4");
    screen->TxtDocPrefix->setText("ZZ");  // typed while disabled: not the stored prefix
    save();
    EXPECT_EQ(purchases(), 1);
    EXPECT_EQ(countOf(db::cnYear, "Select count(*) from SPDet where SPId = ?", {spId}), 2);
    // Dropping each colon and what follows up to the comma leaves the old line ids, as in 1,2.
    // None may be left, which shows that the lines were inserted again and not updated.
    EXPECT_EQ(countOf(db::cnYear,
                      "Select count(*) from SPDet where SPId = ? and SPDetId in (" +
                          QString(before).replace(QRegularExpression(":[^,]*"), "") + ")",
                      {spId}),
              0);
    // Here the ids and their colons are dropped and the codes stay. Labels already printed from
    // the first save therefore still match.
    EXPECT_EQ(valueOf(db::cnYear,
                      "Select group_concat(RetlCode, ',') from (Select RetlCode from SPDet where "
                      "SPId = ? order by SrNo)",
                      {spId})
                  .toString(),
              QString(before).replace(QRegularExpression("\\d+:"), ""));
    EXPECT_EQ(countOf(db::cnYear, "Select count(*) from SPDet where SPId = ? and Qty = 4", {spId}),
              1);
    // The purchase, its stock and its posting each keep a copy of the prefix and number, and all
    // three must still read MP1 and not ZZ1.
    for (const char* sql :
         {"Select DocPref || DocNo from SP where SPId = ?",
          "Select DocPrefix || DocNo from SF1 where SF1Id = (Select EngnFrTrnId from MdlsDefM "
          "where EngnId = 2 and MdlFrTrnId = ?)",
          "Select DocPref || DocNo from File1 where File1Id = (Select EngnFrTrnId from MdlsDefM "
          "where EngnId = 1 and MdlFrTrnId = ?)"})
        EXPECT_EQ(valueOf(db::cnYear, sql, {spId}).toString(), "MP1") << sql;
    // The whole table is counted, so stock rows left behind by the first save would show. The
    // posting follows the new quantity: 4 at 80 is 320, and with 200 for the soap that makes 520.
    EXPECT_EQ(countOf(db::cnYear, "Select count(*) from SF2"), 2);
    EXPECT_EQ(valueOf(db::cnYear, "Select DocAmt from File1").toDouble(), 520);
}

// A ticked box is stored as UpStk 2, where the ordinary save stores 1.
TEST_F(MrpSaveTest, DontUpdateStockWritesNoStockAndPointsItsLinkToNothing) {
    twoLines();
    screen->ChkUpStk->setChecked(true);
    const qint32 spId = save();
    const QString stockLink =
        "Select EngnFrTrnId from MdlsDefM where EngnId = 2 and MdlFrTrnId = ?";
    EXPECT_EQ(valueOf(db::cnYear, "Select UpStk from SP where SPId = ?", {spId}).toString(), "2");
    EXPECT_EQ(countOf(db::cnYear, "Select count(*) from SF1") +
                  countOf(db::cnYear, "Select count(*) from SF2"),
              0);
    // The stock link must read as 0, so that nothing takes some other movement for this purchase's
    // own.
    EXPECT_EQ(valueOf(db::cnYear, stockLink, {spId}).toInt(), 0);
    // Cleared on an edit: a new stock movement.
    screen->TxtDocNo->setText("1");
    // Validating the number shows the stored purchase, which has to happen before CmdEdit can open
    // it for change.
    screen->TxtDocNo_Validate();
    screen->CmdEdit->click();
    screen->ChkUpStk->setChecked(false);
    save();
    EXPECT_GT(valueOf(db::cnYear, stockLink, {spId}).toInt(), 0);
    EXPECT_EQ(countOf(db::cnYear, "Select count(*) from SF2"), 2);
}

TEST_F(MrpSaveTest, RatesAndSourcesAreKeptOnlyUnderTheCompanysOption) {
    // Option 0 has to come first: the rates and sources written under option 1 stay in the master
    // database and would spoil a count of 0 after it.
    for (const QChar option : {QChar('0'), QChar('1')}) {
        SCOPED_TRACE(option.toLatin1());
        ASSERT_TRUE(core::WriteOptionChars(core::OptionString::NewRes1, {{3, option}}));
        screen->CmdCancel->click();
        twoLines();
        save();
        // One rate and one source for each of the two products, or none at all.
        const int expected = option == QChar('1') ? 2 : 0;
        EXPECT_EQ(
            countOf(db::cnMst, "Select count(*) from PrtyWRate where RateType = '2' and ActId = ?",
                    {party}),
            expected);
        EXPECT_EQ(countOf(db::cnMst, "Select count(*) from PrdSource where ActId = ?", {party}),
                  expected);
    }
}

TEST_F(MrpSaveTest, AFailedStatementOrAPurchaseGoneWritesNothingAndKeepsTheScreen) {
    twoLines();
    // The trigger lets the purchase and its lines be written and fails at the posting, so the
    // empty SP and SPDet below show that the earlier inserts were rolled back.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Create Trigger NoPosting Before Insert on File2 Begin Select "
                         "Raise(Abort, 'posting refused'); End")
                    .ok());
    boxes.answer(platform::vbOK);
    screen->CmdSave->click();
    EXPECT_FALSE(screen->blnSaved);
    // Nothing left in the queue means that the failure did raise its box.
    EXPECT_EQ(boxes.remaining(), 0);
    EXPECT_EQ(purchases(), 0);
    EXPECT_EQ(countOf(db::cnYear, "Select count(*) from SPDet"), 0);
    EXPECT_EQ(screen->state(), FrmPurMRP::State::New);
    EXPECT_EQ(grid(2, mcName), "Lux Soap");
    ASSERT_TRUE(db::exec(db::cnYear, "Drop Trigger NoPosting").ok());
    // The screen kept the purchase, so the same entry can be saved once the cause is gone, with
    // nothing typed again.
    const qint32 spId = save();

    // Deleted by someone else while it is being changed.
    screen->TxtDocNo->setText("1");
    screen->TxtDocNo_Validate();
    screen->CmdEdit->click();
    // Only the header is deleted and the two lines are left. Finding both afterwards shows that
    // the refused edit stopped before it replaced any line.
    ASSERT_TRUE(db::exec(db::cnYear, "Delete from SP where SPId = ?", {spId}).ok());
    boxes.answer(platform::vbOK);
    screen->CmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Can't save. Somebody else has deleted this record.");
    EXPECT_FALSE(screen->blnSaved);
    EXPECT_EQ(screen->state(), FrmPurMRP::State::Edit);
    EXPECT_EQ(countOf(db::cnYear, "Select count(*) from SPDet where SPId = ?", {spId}), 2);
}

}  // namespace
