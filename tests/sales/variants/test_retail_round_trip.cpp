// Retail bills saved by the screens' own save and brought back: shown by
// number with what was saved, edited from five lines to three with every id
// kept, printed right after the save, deleted with the series read again,
// and a saved cash bill copied into a return that then saves.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>

#include "core/context.h"
#include "login/edit_delete_password.h"
#include "platform/text_print.h"
#include "printing/print_test_support.h"
#include "retail_save_fixture.h"

using namespace retail_testing;
using testing_support::BoxRecorder;
using namespace sales::trade;

namespace {

// Feeds the parameterised tests at the end of the document, so a kind listed here runs through
// each of them.
const RetailKind kKinds[] = {RetailKind::CashBill, RetailKind::Counter, RetailKind::CreditInvoice,
                             RetailKind::Return};

// Saves bills through the screens and brings them back through a newly opened screen, comparing
// either the row ids in the tables or the texts shown. Database and screen come from the base
// fixture; what is added here is a known password, the lookups and the collecting of texts.
class RetailRoundTrip : public RetailSaveTest {
  protected:
    // The base comes first, since it sets up the company and the databases used here. The password
    // stored for the company and the one kept in the fixture must be the same text for the edits
    // and deletes below to go through.
    void SetUp() override {
        RetailSaveTest::SetUp();
        bool set = false;
        ASSERT_TRUE(login::SetEditDeletePassword(newId, "right", &set));
        password = "right";
    }
    // The bill last saved, shown by typing its prefix and number.
    qint32 showLastSaved() {
        QSqlQuery q;
        // The highest SPId stands for the bill saved last, which holds as long as ids grow with
        // each save.
        EXPECT_TRUE(db::select(db::cnYear,
                               "Select SPId, DocPref, DocNo from SP order by SPId desc limit 1", {},
                               &q) &&
                    q.next());
        // Both boxes are filled before the number is validated, because the number alone does not
        // identify a bill: each prefix has its own series.
        screen->TxtDocPrefix->setText(q.value(1).toString());
        screen->TxtDocNo->setText(q.value(2).toString());
        screen->TxtDocNo_Validate();
        EXPECT_EQ(screen->state(), State::Viewing);
        return q.value(0).toInt();
    }
    // The ids of the rows a bill's edit must keep: SP, SF1, File1, File2
    // and both links.
    QList<qint64> keptIds(qint32 spId) {
        QList<qint64> ids{spId};
        for (const char* sql :
             {"Select SF1Id from SF1 where SF1Id = (Select EngnFrTrnId from MdlsDefM where "
              "MdlFrTrnId = ? and EngnId = 2)",
              "Select File1Id from File1 where File1Id = (Select EngnFrTrnId from MdlsDefM where "
              "MdlFrTrnId = ? and EngnId = 1)",
              "Select File2Id from File2 where File1Id = (Select EngnFrTrnId from MdlsDefM where "
              "MdlFrTrnId = ? and EngnId = 1)",
              "Select MdlDefMId from MdlsDefM where MdlFrTrnId = ? and EngnId = 1",
              "Select MdlDefMId from MdlsDefM where MdlFrTrnId = ? and EngnId = 2"})
            ids << count(db::cnYear, QString::fromLatin1(sql), {spId});
        return ids;
    }
    // Every text the screen shows of a bill: header, lines (hidden columns
    // and the stock column left out: it counts the bill shown; a cell a
    // typed line leaves empty shows the saved zero as 0.00) and footer.
    QStringList shownTexts() const {
        QStringList texts{screen->TxtParty->text(), screen->CmbParty->currentText(),
                          tag(screen->TxtParty)};
        // The kinds do not share all boxes, so one that a screen lacks is a null pointer and is
        // skipped. The list stays comparable because both snapshots are taken from the same kind.
        if (screen->txtSalCode)
            texts << screen->txtSalCode->text() << tag(screen->txtSalCode)
                  << screen->cmbSalMan->currentText();
        for (const QRadioButton* pay : {screen->optCash, screen->optCard, screen->optCredit})
            if (pay) texts << (pay->isChecked() ? "checked" : "");
        for (const QLineEdit* box : {screen->TxtDueDays, screen->TxtFrieghtValue, screen->TxtDcNo,
                                     screen->TxtBillNo, screen->txtAmtRec})
            if (box) texts << box->text();
        if (screen->CmbFrieghtType) texts << screen->CmbFrieghtType->currentText();
        // The stock column's place depends on the kind, so it is looked up instead of being
        // written as a number.
        const int stockCol = sales::retail::ColOf(screen->retail(), fStock);
        for (int row = 1; row < screen->Fg->Rows(); ++row)
            for (int col = 0; col < screen->Fg->Cols(); ++col)
                if (col != stockCol && screen->Fg->ColWidth(col) > 0)
                    texts << (cell(row, col) == "0.00" ? QString() : cell(row, col));
        // The cast is not checked at run time, so a widget added to this list has to be a
        // QLineEdit.
        for (const QWidget* w : std::initializer_list<const QWidget*>{
                 screen->TxtDiscVal, screen->TxtAOVal, screen->TxtLOVal, screen->txtRmk})
            if (w) texts << static_cast<const QLineEdit*>(w)->text();
        for (const QLabel* label :
             {screen->LblGross, screen->LblNet, screen->lblRoundNet, screen->lblQty,
              screen->lblAmtTxt, screen->lblAmtRet, screen->lblBalance})
            if (label) texts << label->text();
        return texts;
    }
    // Real key presses are used, and the focus then moves to txtRmk, so the box reacts as when a
    // user types and leaves it. Selecting the old text first makes the typed text replace it.
    void typeBox(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        screen->txtRmk->setFocus();
    }
    // A cash bill of the product P1 at 10.00 for the customer C1, saved by
    // the screen's own save.
    void saveCashBill() {
        if (rows("SP") == 0) {
            bill(RetailKind::CashBill, {10});
        } else {
            startNew(RetailKind::CashBill);
            screen->TxtParty->setText("C1");
            ASSERT_TRUE(screen->TxtParty_Validate());
            typeName(1, "P1");
        }
        screen->CmdSave->click();
    }
    QStringList printed() const {
        return print_tests::ReadPrintFile(folder.file("SalesBill99.txt"));
    }
    RecordedHandOvers handOvers;
};

// Tests on this class run once for each kind in kKinds, while those on RetailRoundTrip run once
// and choose their kind themselves.
class RetailEachKind : public RetailRoundTrip, public ::testing::WithParamInterface<RetailKind> {};

// Five lines of 10 to 50 are saved, the second and fourth are removed in an edit, and the bill is
// saved again. The rows that carry the bill must be updated in place: new ids or second rows in
// SP, SF1, File1, File2 or the links would show below.
TEST_P(RetailEachKind, AShownBillEditedFromFiveLinesToThreeKeepsEveryId) {
    options("00", "2");  // code style "2": lines of a lot get a batch entry
    bill(GetParam(), {10, 20, 30, 40, 50});
    for (int row : {1, 3, 5}) {
        screen->document().setCell(row, fCode, QStringLiteral("L%1").arg(row));
        ASSERT_TRUE(db::exec(db::cnYear, "Insert into PrdEnt (PrdEntId, RgEntNo) values (?, ?)",
                             {row, QStringLiteral("L%1").arg(row)}));
    }
    screen->CmdSave->click();
    ASSERT_EQ(rows("SP"), 1);
    open(GetParam());
    const qint32 spId = showLastSaved();
    EXPECT_EQ(screen->Fg->Rows(), 7);  // the head, five lines, the entry row
    const QList<qint64> ids = keptIds(spId);
    EXPECT_EQ(ids.size(), 6);
    // A 0 would mean that one of the linked rows was not found, and comparing two lists of zeros
    // after the edit would prove nothing.
    EXPECT_FALSE(ids.contains(0));
    const qint64 lotRows = rows("PrdEntDet");
    EXPECT_EQ(lotRows, 3);
    screen->CmdEdit->click();
    ASSERT_EQ(screen->state(), State::Editing);
    // The higher row is removed first. Removing row 2 first would move the line of 40 up to row 3,
    // and removing row 4 would then take the line of 50.
    screen->document().removeRow(4);
    screen->document().removeRow(2);
    // The rows were removed in the document behind the screen, so the grid is filled and the
    // totals are worked out again before the save.
    screen->ShowLines();
    screen->CalcTotals();
    screen->CmdSave->click();
    EXPECT_EQ(keptIds(spId), ids);
    for (const char* table : {"SP", "SF1", "File1", "File2"}) EXPECT_EQ(rows(table), 1) << table;
    EXPECT_EQ(rows("MdlsDefM"), 2);
    EXPECT_EQ(rows("SPDet"), 3);
    // The rates 20 and 40 identify the two removed lines, so their rows must be gone and not just
    // be left without a bill.
    EXPECT_EQ(rows("SPDet", "Rate in (20, 40)"), 0);
    EXPECT_EQ(rows("SF2"), 3);
    // The same number with and without the condition means that no batch entry points to a line
    // that has been deleted.
    EXPECT_EQ(rows("PrdEntDet", "SPDetId in (Select SPDetId from SPDet)"), lotRows);
    EXPECT_EQ(rows("PrdEntDet"), lotRows);
    // What is left is 10 + 30 + 50 = 90.
    EXPECT_EQ(count(db::cnYear, "Select round(sum(Rate * Qty)) from SPDet"), 90);
    EXPECT_TRUE(postingsBalance());
}

// Takes the texts of the screen before the save and again after the bill is brought back on a
// reopened screen. A field that is not saved, not read back or formatted differently shows up as a
// difference at its place in the list.
TEST_P(RetailEachKind, ABillSavedAndShownShowsWhatWasSaved) {
    account("Suresh", 23, "S1");
    bill(GetParam(), {12.40, 40});
    if (screen->txtSalCode) {
        screen->txtSalCode->setText("S1");
        ASSERT_TRUE(screen->txtSalCode_Validate());
    }
    typeBox(screen->TxtDiscVal, "2.10");
    typeBox(screen->TxtAOVal, "1.5");
    // TxtDueDays stands for the whole group: the screen that has it also has the delivery note and
    // freight boxes filled here.
    if (screen->TxtDueDays) {
        screen->TxtDueDays->setText("15");
        screen->TxtDcNo->setText("DC9");
        screen->CmbFrieghtType->setCurrentIndex(0);
        screen->TxtFrieghtValue->setText("7.00");
    }
    if (screen->TxtBillNo) screen->TxtBillNo->setText("Z9");
    if (screen->txtAmtRec) typeBox(screen->txtAmtRec, "100.00");
    screen->txtRmk->setText("shelf");
    // The snapshot has to be taken before the save, while the typed bill is still on the screen.
    const QStringList typed = shownTexts();
    screen->CmdSave->click();
    ASSERT_EQ(rows("SP"), 1);
    // The screen is opened anew, so nothing typed earlier can be mistaken for something read from
    // the tables.
    open(GetParam());
    showLastSaved();
    const QStringList shown = shownTexts();
    // An ASSERT, because the loop reads both lists by the same index.
    ASSERT_EQ(shown.size(), typed.size());
    for (int i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i].toStdString(), typed[i].toStdString())
            << i << " of " << screen->Fg->Cols() << " columns";
}

// 100.10 + 50 = 150.10 is rounded down to 150.00, hence the negative RoundUp in the saved row and
// the rounded figure on paper.
TEST_F(RetailRoundTrip, SaveAndPrintPrintsTheCashBillJustSaved) {
    testing_support::DocumentFixture(newId, oldId).setMargins(135, 0, 0);
    bill(RetailKind::CashBill, {100.10, 50});
    // Read before the click, as the screen does not stay on the bill: it is back in Ready
    // afterwards.
    const QString number = screen->TxtDocNo->text();
    screen->CmdsavePrint->click();
    EXPECT_EQ(rows("SP", "DocNo = ? and RoundUp < 0", {number}), 1);
    EXPECT_EQ(screen->state(), State::Ready);
    const QStringList out = printed();
    ASSERT_GT(out.size(), 8);
    EXPECT_EQ(out[0], "{18}" + QString(42, ' ') + "Cash / A " + number);
    EXPECT_TRUE(out[6].startsWith("{15}1       P1")) << out[6].toStdString();
    EXPECT_TRUE(out[7].startsWith("{15}2       P2")) << out[7].toStdString();
    EXPECT_TRUE(out.contains("{18}" + QString("150.00").rightJustified(56)));
    EXPECT_EQ(handOvers.size(), 1);
}

// The counterpart of the hooked test in the print tests, with the screen's real save. The format
// decides about the printing alone: the bill is in SP and the next number is shown even when the
// format is refused.
TEST_F(RetailRoundTrip, TheCounterSavesThenPrintsTheSavedBillByItsFormat) {
    testing_support::DocumentFixture(newId, oldId).setMargins(135, 0, 0);
    const struct {
        const char* format;
        const char* box;  // empty: printed
    } cases[] = {{"2", "Printing format is not allowd here."}, {"4", ""}};
    for (const auto& c : cases) {
        // Emptying the table also frees PrnFrmtId 1, which the insert uses in each pass.
        db::exec(db::cnSet, "DELETE FROM PrnFrmt");
        ASSERT_TRUE(db::exec(db::cnSet,
                             "INSERT INTO PrnFrmt (PrnFrmtId, NewId, OldId, DocId, FrmtName) "
                             "VALUES (1, ?, 2, 135, ?)",
                             {newId, c.format}));
        // A file left from an earlier print must not pass for the output of this case.
        QFile::remove(folder.file("SalesBill99.txt"));
        handOvers.clear();
        bill(RetailKind::Counter, {33.25});
        const QString number = screen->TxtDocNo->text();
        // Number and rounded total are noted before the click, because the screen then moves on to
        // the next bill.
        const QString roundNet = screen->lblRoundNet->text();
        BoxRecorder boxes;
        if (*c.box) boxes.answer(platform::vbOK);
        screen->CmdsavePrint->click();
        EXPECT_EQ(rows("SP", "DocNo = ?", {number}), 1) << c.format;  // saved either way
        EXPECT_EQ(screen->state(), State::New) << c.format;
        EXPECT_EQ(screen->TxtDocNo->text(), QString::number(number.toInt() + 1)) << c.format;
        if (*c.box) {
            // One box and no more: the refusal of the format is reported once, and the save itself
            // asks nothing.
            ASSERT_EQ(boxes.boxes().size(), 1) << c.format;
            EXPECT_EQ(boxes.last().prompt, c.box);
            EXPECT_TRUE(handOvers.isEmpty());
            continue;
        }
        const QStringList out = printed();
        ASSERT_GT(out.size(), 6);
        EXPECT_TRUE(out[0].endsWith("Cash /  " + number)) << out[0].toStdString();
        EXPECT_TRUE(out[6].startsWith("{15}1       P1")) << out[6].toStdString();
        EXPECT_TRUE(out.contains("{18}" + roundNet.rightJustified(56)));
        EXPECT_EQ(handOvers.size(), 1);
    }
}

// Bills 1 to 3 are walked with cmdUp and the second is deleted while it is shown. The next step
// must come from the series as it now stands, 1 and 3, and must not bring back the deleted bill.
TEST_F(RetailRoundTrip, ADeleteReadsTheSeriesBeingWalkedAgain) {
    for (int i = 0; i < 3; ++i) saveCashBill();
    ASSERT_EQ(rows("SP"), 3);
    open(RetailKind::CashBill);
    // The prefix chooses the series to walk. The first step shows bill 1 and the second bill 2.
    screen->TxtDocPrefix->setText("A");
    screen->cmdUp->click();
    screen->cmdUp->click();
    ASSERT_EQ(screen->TxtDocNo->text(), "2");
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbYes);
        screen->CmdDelete->click();
        EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the bill?");
    }
    ASSERT_EQ(rows("SP"), 2);
    EXPECT_EQ(screen->state(), State::Ready);
    // The walk goes on from the first bill left: up is the third.
    screen->cmdUp->click();
    EXPECT_EQ(screen->TxtDocNo->text(), "3");
    EXPECT_EQ(screen->state(), State::Viewing);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // Bill 3 is the end of the series, so a further step gives a message.
    screen->cmdUp->click();
    EXPECT_EQ(boxes.last().prompt, "Last Bill of the series");
}

// Typing a cash bill's prefix and number as the return's bill number copies its lines, discount
// and party. The return is then saved as a bill of its own, with its own two lines and postings.
TEST_F(RetailRoundTrip, AReturnCopiesASavedCashBillAndSaves) {
    // The cash account is given a code, so that the party copied from the bill can be checked by
    // its text as well as by its id.
    ASSERT_TRUE(db::exec(db::cnMst, "update ActMst set ActUsrCode1 = 'CA' where ActId = 1"));
    bill(RetailKind::CashBill, {20, 50.25});
    typeBox(screen->TxtDiscVal, "0.40");
    const QString number = screen->TxtDocNo->text();
    const QString roundNet = screen->lblRoundNet->text();
    screen->CmdSave->click();
    ASSERT_EQ(rows("SP", "DocId = 135"), 1);
    startNew(RetailKind::Return);
    BoxRecorder boxes;
    boxes.answer(platform::vbYes);  // the copy question only: the return has no party yet
    // The lower-case prefix still finds the bill saved under A.
    screen->TxtBillNo->setText("a" + number);
    screen->TxtBillNo_Validate();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, "Do you want to copy the contents of the bill?");
    // The cash bill's first account, the cash account, becomes the party.
    EXPECT_EQ(tag(screen->TxtParty), "1");
    EXPECT_EQ(screen->TxtParty->text(), "CA");
    EXPECT_EQ(cell(1, 2), "P1");
    EXPECT_EQ(cell(1, 6), "20.00");
    EXPECT_EQ(cell(2, 6), "50.25");
    // Two lines were copied, so row 3 is the new entry row and already carries its number.
    EXPECT_EQ(cell(3, 0), "3");
    EXPECT_EQ(screen->LblGross->text(), "70.25");
    EXPECT_EQ(screen->TxtDiscVal->text(), "0.40");
    // 70.25 less the copied discount of 0.40 gives 69.85. The rounded total must then equal the
    // one noted from the cash bill.
    EXPECT_EQ(screen->LblNet->text(), "69.85");
    EXPECT_EQ(screen->lblRoundNet->text(), roundNet);
    screen->CmdSave->click();
    EXPECT_EQ(rows("SP", "DocId = 142 and BillNo = ? and Act1Id = 1", {"a" + number}), 1);
    EXPECT_EQ(rows("SPDet", "SPId = (Select SPId from SP where DocId = 142)"), 2);
    // The highest File1Id is the posting just written, so this looks at the return's entries and
    // not at those of the cash bill.
    EXPECT_EQ(rows("File2", "ActId = 1 and File1Id = (Select max(File1Id) from File1)"), 1);
    EXPECT_TRUE(postingsBalance());
}

// A tax of 12.5 percent on the first line of 200 is 25, which makes the gross 200 + 25 + 50 =
// 275.00. The rate and value are saved in Disc2Rate and Disc2Val and must come back as the line's
// tax.
TEST_F(RetailRoundTrip, AReturnWithTaxOnItsLinesShowsItsLineTaxAsSaved) {
    taxPosition("2");
    bill(RetailKind::Return, {200, 50});
    // Positions in the return's grid when lines carry tax. They have to follow any change to the
    // order of its columns.
    constexpr int kTax = 7, kTaxRate = 8, kTaxId = 14;
    at(1, kTax);
    // Space on the tax cell brings up the list in place of typing, and Return below puts the
    // choice into the line, name and id together.
    QTest::keyClick(screen->Fg, Qt::Key_Space);
    ASSERT_TRUE(screen->cmbPrdTax->isVisible());
    screen->cmbPrdTax->setCurrentIndex(1);  // CST
    QTest::keyClick(screen->cmbPrdTax, Qt::Key_Return);
    typeCell(1, kTaxRate, "12.5");
    // The id is what ties the line to its tax; the name CST is the text shown for it. Both are
    // checked again after the bill is reopened.
    ASSERT_EQ(cell(1, kTaxId), "2");
    const QStringList typed = shownTexts();
    EXPECT_EQ(screen->LblGross->text(), "275.00");
    screen->CmdSave->click();
    ASSERT_EQ(rows("SPDet", "Disc2Rate = 12.5 and Disc2Val = 25"), 1);
    open(RetailKind::Return);
    showLastSaved();
    EXPECT_EQ(cell(1, kTax), "CST");
    EXPECT_EQ(cell(1, kTaxId), "2");
    const QStringList shown = shownTexts();
    ASSERT_EQ(shown.size(), typed.size());
    for (int i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i].toStdString(), typed[i].toStdString()) << i;
}

// Two tests on RetailEachKind times four kinds make eight runs.
INSTANTIATE_TEST_SUITE_P(Screens, RetailEachKind, ::testing::ValuesIn(kKinds));

}  // namespace
