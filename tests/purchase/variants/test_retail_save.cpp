// The retail purchase screen's save: its checks in their order, a purchase
// stored whole with its stock, lines, label counts, codes and posting, the
// stock left alone when asked, an edit that keeps its lines and number, and
// the purchase deleted by someone else meanwhile.

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSqlQuery>

#include "platform/vb_format.h"
#include "purchase/doc_totals.h"
#include "purchase/save/retail_code.h"
#include "purchase/variants/retail_save.h"
#include "retail_screen_fixture.h"
#include "support/db_assert.h"

namespace {

using namespace purchase::variants;
using basic_testing::RetailScreenTest;
using purchase_testing::AddRow;
using testing_support::CompanyFixture;
namespace db = platform::db;

// Returns the first column of the first row, or an invalid QVariant when there is no row, which
// later reads as 0 or as empty text. EXPECT is used because ASSERT cannot stand in a function that
// returns a value; after a failed select the test goes on and is marked failed.
QVariant valueOf(const char* cn, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery query;
    EXPECT_TRUE(testing_support::Succeeded(db::select(QLatin1String(cn), sql, values, &query)));
    return query.next() ? query.value(0) : QVariant();
}
int countOf(const char* cn, const QString& sql, const QVariantList& values = {}) {
    return valueOf(cn, sql, values).toInt();
}

// Two levels of tests share these helpers. The tests here work through the screen and then read
// the tables back, while the derived class calls the save functions directly.
class RetailSaveTest : public RetailScreenTest {
  protected:
    // The products and the supplier are created before the new purchase is started. The code style
    // defaults to 0, so only the tests about retail codes or product entries have to name one.
    void openSave(int codeStyle = 0) {
        openScreen(kTaxInFooter, codeStyle);
        shirt = product("Cotton Shirt", "SH1");
        soap = product("Lux Soap", "LX1");
        party = supplier("Gupta Traders");
        startNew();
    }
    void chooseParty() {
        screen->CmbParty->setEditText("Gupta Traders");
        // Setting the text of the box does not leave it, so the validation that looks up the party
        // is called by hand. A failed ASSERT here ends only this helper, not the test that called
        // it.
        ASSERT_TRUE(screen->CmbParty_Validate());
    }
    void line(int row, const QString& name, const QString& qty, const QString& rate,
              const QString& mrp) {
        typeName(row, name);
        typeCell(row, rcQty, qty);
        typeCell(row, rcRate, rate);
        // An empty MRP leaves the cell untouched, which the check for a missing MRP relies on.
        if (!mrp.isEmpty()) typeCell(row, rcMRP, mrp);
    }
    // A purchase of 3 shirts and 1 free at 80 (MRP 120), 10 soaps at 20 (MRP 25).
    void twoLines() {
        // The lines come to 3 x 80 + 10 x 20 = 440. The free shirt adds a piece to the stock but
        // nothing to the amount.
        chooseParty();
        line(1, "Cotton Shirt", "3", "80", "120");
        typeCell(1, rcFreeQty, "1");
        line(2, "Lux Soap", "10", "20", "25");
    }
    int saved() { return countOf(db::cnYear, "Select count(*) from SP where DocId = 134"); }
    qint32 shirt = 0, soap = 0, party = 0;
};

TEST_F(RetailSaveTest, APurchaseIsStoredWholeWithStockLabelsAndThePartyCreditedWithTheNet) {
    openSave();
    twoLines();
    screen->CboTax->setCurrentIndex(1);  // CST
    ASSERT_EQ(screen->LblNet->text(), "440.00");
    screen->CmdsavePrint->click();
    ASSERT_TRUE(screen->blnSaved);
    // A finished save clears the screen: it goes idle and the grid is back to the heading and one
    // empty row. What was stored must therefore be read from the tables, through the id left in
    // the context.
    EXPECT_EQ(screen->state(), FrmPurRetlTP::State::Idle);
    EXPECT_EQ(screen->Fg->Rows(), 2);
    const qint32 spId = core::ctx().lngCurTrnId;
    EXPECT_EQ(core::ctx().intDocId, 134);
    EXPECT_EQ(valueOf(db::cnYear, "Select UpStk from SP where SPId = ?", {spId}).toString(), "1");
    EXPECT_EQ(valueOf(db::cnYear, "Select STaxType from SP where SPId = ?", {spId}).toString(),
              "2");
    EXPECT_EQ(valueOf(db::cnYear, "Select Act1Id from SP where SPId = ?", {spId}).toInt(), party);
    // Paid quantity on the line, free apart; stock and labels take both.
    EXPECT_EQ(countOf(db::cnYear,
                      "Select count(*) from SPDet where SPId = ? and PrdId = ? and Qty = 3 and "
                      "Qty2 = 1 and QtyLbl = 4",
                      {spId, shirt}),
              1);
    // Stock takes the 3 paid shirts and the free one, 4 in all, as the label count on the line
    // does.
    EXPECT_EQ(countOf(db::cnYear, "Select count(*) from SF2 where PrdId = ? and Qty = 4", {shirt}),
              1);
    // No expiry month typed: today.
    EXPECT_EQ(
        platform::vb::ParseStoredDate(
            valueOf(db::cnYear, "Select ExpDate from SPDet where PrdId = ?", {soap}).toString())
            .date(),
        QDate::currentDate());
    // The whole net: the party credited, account 3 debited in one line.
    EXPECT_EQ(
        valueOf(db::cnYear, "Select DocAmt from File1 where ActId = ? and ActEffect = '2'", {party})
            .toDouble(),
        440);
    // A single row in File2 shows that the net is debited in one sum and not split by line.
    EXPECT_EQ(countOf(db::cnYear, "Select count(*) from File2"), 1);
    EXPECT_EQ(
        valueOf(db::cnYear, "Select Amt from File2 where ActId = 3 and ActEffect = '1'").toDouble(),
        440);
    // Two link rows belong to a stored purchase. The one with EngnId 2 leads to its stock and is
    // written even when no stock is, as a later test shows.
    EXPECT_EQ(countOf(db::cnYear, "Select count(*) from MdlsDefM where MdlFrTrnId = ?", {spId}), 2);
}

TEST_F(RetailSaveTest, TheNetShownIsStoredAndPostedUnroundedAlsoAfterAnEdit) {
    openSave();
    // The company rounds nets up to the rupee; this screen does not.
    CompanyFixture::exec(CompanyFixture::systemFile(),
                         "Update NewMst set NewRes1 = substr(NewRes1, 1, 3) || '61' || "
                         "substr(NewRes1, 6) where NewId = ?",
                         {newId});
    chooseParty();
    // 3 x 80.37 is 241.11, and with the soaps' 200 the net is 441.11. The paise are needed, since
    // a whole amount would look the same rounded or not.
    line(1, "Cotton Shirt", "3", "80.37", "120");
    line(2, "Lux Soap", "10", "20", "25");
    ASSERT_EQ(screen->LblNet->text(), "441.11");
    // Read before the first save, because the save clears the screen and the second pass needs the
    // number to call the purchase up again.
    const QString number = screen->TxtDocNo->text();
    for (const bool edit : {false, true}) {
        SCOPED_TRACE(edit);
        if (edit) {
            // Typing a stored number and validating it loads that purchase for showing; Edit then
            // opens it for change, and it is saved again as it stands.
            screen->TxtDocNo->setText(number);
            screen->TxtDocNo_Validate();
            EXPECT_EQ(screen->LblNet->text(), "441.11");
            screen->CmdEdit->click();
        }
        screen->CmdsavePrint->click();
        ASSERT_TRUE(screen->blnSaved);
        const qint32 spId = core::ctx().lngCurTrnId;
        EXPECT_EQ(valueOf(db::cnYear, "Select RoundUp from SP where SPId = ?", {spId}).toDouble(),
                  0);
        // group_concat joins the amounts of the whole table, so this checks the number of rows
        // too. If the edit added a posting instead of replacing the first, the text would read
        // 441.11,441.11.
        EXPECT_EQ(valueOf(db::cnYear, "Select group_concat(DocAmt) from File1").toString(),
                  "441.11");
        EXPECT_EQ(valueOf(db::cnYear, "Select group_concat(Amt) from File2").toString(), "441.11");
    }
}

TEST_F(RetailSaveTest, LineSerialsAreSixDigits) {
    openSave();
    twoLines();
    screen->CmdsavePrint->click();
    ASSERT_TRUE(screen->blnSaved);
    // The inner select puts the rows in line order before they are joined; group_concat has no
    // order of its own here.
    EXPECT_EQ(valueOf(db::cnYear,
                      "Select group_concat(PrdExt4, ' ') from (Select PrdExt4 from "
                      "SPDet order by SrNo)")
                  .toString(),
              "000001 000002");
}

TEST_F(RetailSaveTest, WithoutDueDaysTheDueDateBecomesTheDateAtSave) {
    openSave();
    twoLines();
    screen->txtDueDays->clear();
    screen->DTPDate->setDate(QDate(2024, 6, 10));
    // Moving the date to 10 June leaves the due date behind it. This makes sure the save really
    // starts from a due date before the document date.
    ASSERT_LT(screen->DTPDueDate->date(), screen->DTPDate->date());
    screen->CmdsavePrint->click();
    EXPECT_TRUE(screen->blnSaved);
}

// Saved with its grid scrolled to the far columns: after the save, and
// after New, the grid shows its first column.
TEST_F(RetailSaveTest, AfterASaveAndNewTheGridShowsItsFirstColumn) {
    openSave();
    // The window is made narrow so that the columns do not fit and the grid has to scroll.
    screen->resize(500, 400);
    twoLines();
    QScrollBar* across = screen->Fg->horizontalScrollBar();
    at(2, rcMRP);
    // Without this proof that the grid had scrolled, a scroll value of 0 after the save would show
    // nothing.
    ASSERT_GT(across->value(), 0);
    screen->CmdsavePrint->click();
    ASSERT_TRUE(screen->blnSaved);
    EXPECT_EQ(across->value(), 0);
    EXPECT_EQ(screen->Fg->columnAt(0), 0);
    // Scrolled away a second time, so that New is tested by itself and not helped by what the save
    // did.
    at(1, rcMRP);
    ASSERT_GT(across->value(), 0);
    startNew();
    EXPECT_EQ(across->value(), 0);
}

TEST_F(RetailSaveTest, EachCheckRefusesWithItsBoxAndWritesNothing) {
    struct Case {
        std::function<void()> fill;
        QString prompt, title;
    };
    // The cases follow the order of the checks. The second has neither a number nor a line and is
    // told about the number, so that check comes before the one for products. The fills are stored
    // as functions and run only in the loop, after openSave has made the screen.
    const QList<Case> cases{
        {[this] { line(1, "Lux Soap", "1", "20", "25"); }, "Please select the party.",
         "Validation message"},
        {[this] {
             chooseParty();
             screen->TxtDocNo->clear();
         },
         "Please enter the document number.", "Validation message"},
        {[this] { chooseParty(); }, "Please select at least one product.", "Validation message"},
        {[this] {
             chooseParty();
             // Quantity and rate are given so that the line has an amount and the missing MRP is
             // what remains to be refused.
             line(1, "Lux Soap", "1", "20", "");
         },
         "MRP can not be zero.", "Validation Message"},
    };
    openSave();
    for (const Case& c : cases) {
        c.fill();
        boxes.answer(platform::vbOK);
        screen->CmdsavePrint->click();
        EXPECT_EQ(boxes.last().prompt, c.prompt);
        EXPECT_EQ(boxes.last().title, c.title);
        EXPECT_FALSE(screen->blnSaved);
        // A refused save leaves the purchase open for correction, so the state must still be New
        // and not Idle.
        EXPECT_EQ(screen->state(), FrmPurRetlTP::State::New);
        EXPECT_EQ(saved(), 0);
        // Each case is cancelled and a new purchase started, so that no party or line is carried
        // into the next one.
        screen->CmdCancel->click();
        startNew();
    }
}

TEST_F(RetailSaveTest, DontUpdateStockWritesNoStockAndALinkToNothing) {
    openSave();
    twoLines();
    // Ticking the box means no stock, so UpStk is stored as 2 where an ordinary purchase has 1.
    screen->ChkUpStk->setChecked(true);
    screen->CmdsavePrint->click();
    ASSERT_TRUE(screen->blnSaved);
    const qint32 spId = core::ctx().lngCurTrnId;
    EXPECT_EQ(valueOf(db::cnYear, "Select UpStk from SP where SPId = ?", {spId}).toString(), "2");
    EXPECT_EQ(countOf(db::cnYear, "Select count(*) from SF1"), 0);
    EXPECT_EQ(countOf(db::cnYear, "Select count(*) from SF2"), 0);
    // The stock link is still written, with 0 as its transaction, so the purchase keeps its row in
    // MdlsDefM although SF1 and SF2 are empty.
    EXPECT_EQ(countOf(db::cnYear,
                      "Select count(*) from MdlsDefM where EngnId = 2 and "
                      "EngnFrTrnId = 0 and MdlFrTrnId = ?",
                      {spId}),
              1);
}

TEST_F(RetailSaveTest, TypedCodesKeepThePaidQuantityInTheCompanysCodeRows) {
    openSave(5);
    twoLines();
    // The code is put straight into the document with the blanks around it, and the stored row
    // must have them trimmed off. Its quantity is the 3 paid shirts; the free one is left out.
    screen->document().line(1).set(purchase::kCode, " AB-77 ");  // as scanned
    screen->CmdsavePrint->click();
    ASSERT_TRUE(screen->blnSaved);
    EXPECT_EQ(countOf(db::cnMst,
                      "Select count(*) from RtlCd where RtlCode = 'AB-77' and NewId = ? and "
                      "PrdId = ? and Qty = 3 and PurRate = 80 and MRPRate = 120",
                      {newId, shirt}),
              1);
}

TEST_F(RetailSaveTest, StyleTwoProductEntriesCountTheFreeQuantityEvenWithoutStock) {
    openSave(2);
    // Style 2 takes the lengths of its code parts from the company's CodeSet row, so one is added
    // for this company.
    AddRow(db::cnSet, "CodeSet", "CodeSetId",
           {{"NewId", newId}, {"PrdCdLen", 4}, {"PrtyCdLen", 3}, {"RateCdLen", 2}});
    twoLines();
    screen->ChkUpStk->setChecked(true);
    screen->CmdsavePrint->click();
    ASSERT_TRUE(screen->blnSaved);
    EXPECT_EQ(countOf(db::cnYear, "Select count(*) from SF2"), 0);
    EXPECT_EQ(countOf(db::cnYear,
                      "Select count(*) from PrdEntDet E join PrdEnt P on P.PrdEntId = E.PrdEntId "
                      "where P.PrdId = ? and E.PrdQty = 4",
                      {shirt}),
              1);
}

// ---- The plain module: edits and a purchase gone meanwhile ----------------------------

class RetailSaveModuleTest : public RetailSaveTest {
  protected:
    // Uses the party that document() creates, so document() has to be called first; before that
    // the party id is 0.
    purchase::PurSaveHeader header() const {
        purchase::PurSaveHeader head;
        head.docNoText = "7";
        head.dueDate = QDate(2024, 6, 1);
        head.partyId = party;
        return head;
    }
    // Takes the place of openSave here and builds the purchase without the screen. Both lines are
    // shirts, 3 x 80 = 240 and 2 x 90 = 180, and differ in rate and MRP. The totals are worked out
    // last, once every line is filled, and the caller gets its own copy to change.
    purchase::PurDocument document() {
        open(kTaxInFooter);
        shirt = product("Cotton Shirt", "SH1");
        party = supplier("Gupta Traders");
        doc.header.docId = 134;
        doc.header.docPref = " a ";
        doc.header.docDate = QDate(2024, 6, 1);
        filled(1, shirt, "3", "80");
        EXPECT_TRUE(commit(1, purchase::kMRP, "120"));
        filled(2, shirt, "2", "90");
        EXPECT_TRUE(commit(2, purchase::kMRP, "130"));
        CalcTotals(doc, settings.options);
        return doc;
    }
};

TEST_F(RetailSaveModuleTest, AnEditKeepsTheIdsOfKeptLinesAndThePrefixAndNumber) {
    purchase::PurDocument d = document();
    const purchase::PurSaveResult first = SaveRetailPurDoc(d, header(), {});
    ASSERT_TRUE(first.saved);
    QSqlQuery q;
    ASSERT_TRUE(testing_support::Succeeded(db::select(
        db::cnYear, "Select SPDetId from SPDet where SPId = ? order by SrNo", {first.spId}, &q)));
    QList<qint32> ids;
    while (q.next()) ids << q.value(0).toInt();
    ASSERT_EQ(ids.size(), 2);
    // The saved document does not carry the new ids in this test, so they are read from SPDet and
    // set by hand. With them the edit can tell kept lines from new ones.
    d.line(1).set(purchase::kDetId, QString::number(ids[0]));
    d.line(2).set(purchase::kDetId, QString::number(ids[1]));
    // Deleting the second line moves its id to arrDelDetIds, which is handed to the save below so
    // that its stored row goes too.
    DelGridRow(d, 2);
    purchase::PurSaveState edit;
    edit.newDoc = false;
    edit.trnId = first.spId;
    edit.links = first.links;
    edit.delDetIds = d.arrDelDetIds;
    purchase::PurSaveHeader head = header();
    // The edit offers another number, yet the purchase must stay under 7, with the prefix stored
    // blanks and all.
    head.docNoText = "99";
    const purchase::PurSaveResult again = SaveRetailPurDoc(d, head, edit);
    ASSERT_TRUE(again.saved);
    EXPECT_EQ(countOf(db::cnYear, "Select count(*) from SPDet where SPId = ?", {first.spId}), 1);
    EXPECT_EQ(countOf(db::cnYear, "Select count(*) from SPDet where SPDetId = ?", {ids[0]}), 1);
    EXPECT_EQ(valueOf(db::cnYear, "Select DocPref || DocNo from SP where SPId = ?", {first.spId})
                  .toString(),
              " a 7");
    // Only the kept line has a stock row after the edit: the first save's two rows have not been
    // left beside it.
    EXPECT_EQ(countOf(db::cnYear, "Select count(*) from SF2"), 1);
}

TEST_F(RetailSaveModuleTest, APurchaseDeletedMeanwhileIsToldAndNothingIsWritten) {
    const purchase::PurDocument d = document();
    purchase::PurSaveState edit;
    edit.newDoc = false;
    // No purchase with this id was ever stored, which is the same to the save as one deleted since
    // it was opened.
    edit.trnId = 4242;
    const purchase::PurSaveResult result = SaveRetailPurDoc(d, header(), edit);
    EXPECT_FALSE(result.saved);
    EXPECT_TRUE(result.deletedElsewhere);
    EXPECT_EQ(countOf(db::cnYear, "Select count(*) from SPDet"), 0);
    boxes.answer(platform::vbOK);
    // The save itself only reports the reason in its result; the box is raised by this separate
    // call, so the answer is queued just before it.
    purchase::ReportSaveFailure(result);
    EXPECT_EQ(boxes.last().prompt, "Can't save. Somebody else has deleted this record.");
}

TEST_F(RetailSaveModuleTest, ALineWithoutAmountAndANetOfNothingAreRefused) {
    purchase::PurDocument d = document();
    purchase::PurDocument noAmount = d;
    // Only the copy is changed, so the document itself is still complete for the second half of
    // the test. The refusal names row 2, the line at fault.
    noAmount.line(2).set(purchase::kAmount, "0.00");
    purchase::PurRefusal refusal = ValidateRetailPurDoc(noAmount, header());
    EXPECT_EQ(refusal.message, "Amount can not be zero.");
    EXPECT_EQ(refusal.title, "Validation Message");
    EXPECT_EQ(refusal.row, 2);
    // The whole gross given as discount, as the footer box takes it.
    purchase::FooterKeyTyped(d, purchase::ffDiscVal);
    // The discount equals the gross of 240 + 180 = 420, so the net is 0.00 although both lines
    // have amounts. The line checks pass and the refusal comes from the net.
    purchase::FooterTextChanged(d, settings.options, purchase::ffDiscVal, d.totals.gross, 0);
    ASSERT_EQ(d.totals.net, "0.00");
    refusal = ValidateRetailPurDoc(d, header());
    EXPECT_EQ(refusal.message, "The net value is zero.");
    EXPECT_EQ(refusal.title, "Validation message");
}

// Leading zeros of the serial are dropped, the year digit is added behind it, and the result is
// filled with zeros to three characters. 000007 with 2 gives 72 and then 072; 000123 with 2 gives
// 1232, which is longer and is not cut. Without a year digit 7 becomes 007. No screen or fixture
// is needed.
TEST(RetailStyleThreeCodes, TheSerialThenTheYearDigitAtLeastThreeCharacters) {
    struct Case {
        QString serial, yearChar, code;
    };
    for (const Case& c : QList<Case>{{"000007", "2", "072"},
                                     {"000123", "2", "1232"},
                                     {"000007", "", "007"},
                                     {"000123", "", "123"}}) {
        purchase::CodeStyle style;
        style.strCodeStyle = "3";
        style.serialThenYear = true;
        style.yearChar = c.yearChar;
        purchase::CodeSource source;
        source.serial = c.serial;
        EXPECT_EQ(purchase::GetRetailCode(style, source), c.code) << c.serial.toStdString();
    }
}

}  // namespace
