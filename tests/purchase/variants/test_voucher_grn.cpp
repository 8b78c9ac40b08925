// A goods received note copied into a purchase voucher through txtGRNNo:
// found however its number is typed, copied once with its party, dates and
// lines (rates and units filled in where the note has none), refused when
// another voucher was made from it, asked about when its party is not the
// voucher's, and checked again at the save.

#include <QCheckBox>
#include <QSqlQuery>

#include "purchase/documents/pur_doc_save.h"
#include "support/typing.h"
#include "voucher_screen_fixture.h"

namespace {

using namespace purchase::variants;
using basic_testing::VoucherScreenTest;
namespace db = platform::db;
namespace docs = purchase::documents;

class VoucherGrnTest : public VoucherScreenTest {
  protected:
    void SetUp() override {
        VoucherScreenTest::SetUp();
        openScreen();
        soap = product("Lux Soap", "LX1");
        rin = product("Rin Bar", "RB1");
        comb = product("Comb", "CM1");
        rateRow(soap, 0, "1", {{"PurRate", 25}});
        stock(soap, 7);
        gupta = supplier("Gupta Traders");
        shah = supplier("Shah Stores");
    }
    // Note GRN 5 of the party: 4 soaps without rate or unit, 2 Rin bars at
    // 12 and a comb without rate (nor a rate of the history).
    qint32 saveNote(qint32 party) {
        docs::PurDocSaveRequest request;
        docs::PurDocHeader& h = request.doc.header;
        h.docPrefix = "GRN";
        h.docNo = 5;
        h.docDate = QDate(2024, 5, 20);
        h.dueDate = h.docDate;
        h.partyId = party;
        h.orderNo = "PO7";
        h.orderDate = QDate(2024, 5, 10);
        request.doc.lines = {
            {soap, 4, 0, 0, 0, 0}, {rin, 2, unitId, 12, 0, 0}, {comb, 1, 0, 0, 0, 0}};
        const docs::PurDocSaveOutcome saved = docs::SavePurDoc(request);
        EXPECT_TRUE(saved.result.ok());
        return saved.spId;
    }
    void chooseParty(const QString& name) {
        screen->CmbParty->setEditText(name);
        ASSERT_TRUE(screen->CmbParty_Validate());
    }
    bool leaveNoteBox(const QString& text) {
        screen->txtGRNNo->setText(text);
        return screen->txtGRNNo_Validate();
    }
    QString tag(QWidget* w) const { return platform::Tag(w); }
    // GRN 5 typed over a line and the save asked by `save`.
    void savesTheNoteOnlyOnceSeen(const std::function<void()>& save) {
        saveNote(gupta);
        startNew();
        typeCell(1, vcCode, "lx1");
        typeCell(1, vcQty, "9");
        typeCell(1, vcRate, "11");
        screen->txtGRNNo->setFocus();
        QTest::keyClicks(screen->txtGRNNo, "GRN5");
        save();
        EXPECT_FALSE(screen->blnSaved);
        EXPECT_EQ(value("Select count(*) from SP where DocId = 8").toInt(), 0);
        EXPECT_EQ(grid(1, vcQty), "4.00");
        EXPECT_EQ(grid(2, vcCode), "RB1");
        save();
        ASSERT_TRUE(screen->blnSaved);
        EXPECT_EQ(value("Select group_concat(Qty || 'x' || Rate, ' ') from (Select SPDet.* from "
                        "SPDet join SP on SP.SPId = SPDet.SPId where SP.DocId = 8 order by SrNo)")
                      .toString(),
                  "4.0x25.0 2.0x12.0 1.0x1.0");
    }
    static QVariant value(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery query;
        if (!db::select(db::cnYear, sql, values, &query) || !query.next()) return {};
        return query.value(0);
    }

    qint32 soap = 0, rin = 0, comb = 0, gupta = 0, shah = 0;
};

TEST_F(VoucherGrnTest, ANoteTypedLooselyReplacesTheLinesAndKeepsTheFooterRates) {
    const qint32 note = saveNote(gupta);
    startNew();
    screen->TxtDiscRate->setFocus();
    QTest::keyClicks(screen->TxtDiscRate, "10");
    typeCell(1, vcCode, "rb1");  // a line typed before goes
    const qsizetype asked = boxes.boxes().size();
    EXPECT_TRUE(leaveNoteBox(" grn5 "));
    EXPECT_EQ(boxes.boxes().size(), asked);
    EXPECT_EQ(tag(screen->txtGRNNo), QString::number(note));
    EXPECT_EQ(screen->CmbParty->currentText(), "Gupta Traders");
    EXPECT_EQ(screen->PartyId(), gupta);
    EXPECT_EQ(screen->DTPGRNDate->date(), QDate(2024, 5, 20));
    EXPECT_EQ(screen->TxtOrderNo->text(), "PO7");
    EXPECT_EQ(screen->DTPOrderDate->date(), QDate(2024, 5, 10));
    EXPECT_EQ(screen->DTPDate->date(), QDate(2024, 6, 1));  // its own date stays
    ASSERT_EQ(screen->Fg->Rows(), 5);
    const QStringList expected[] = {
        {"1", "LX1", "Lux Soap", "11.00", "4.00", "PCS", "25", "100.00", "", "", "100.00"},
        {"2", "RB1", "Rin Bar", "2.00", "2.00", "PCS", "12.00", "24.00", "", "", "24.00"},
        {"3", "CM1", "Comb", "1.00", "1.00", "PCS", "1", "1.00", "", "", "1.00"},
        {"4", "", "", "", "", "", "", "", "", "", ""}};
    for (int row = 1; row <= 4; ++row)
        for (int col = vcSr; col <= vcTotal; ++col)
            EXPECT_EQ(grid(row, col), expected[row - 1][col]) << row << "/" << col;
    EXPECT_EQ(screen->LblGross->text(), "125.00");
    EXPECT_EQ(screen->TxtDiscVal->text(), "12.50");
    EXPECT_EQ(screen->LblNet->text(), "112.50");
    EXPECT_TRUE(screen->ChkUpStk->isChecked());
    EXPECT_FALSE(screen->ChkUpStk->isEnabled());
}

TEST_F(VoucherGrnTest, TheCopyIsSavedWithItsLinkOnceAndTheVoucherMayTakeItsNoteAgain) {
    const qint32 note = saveNote(gupta);
    startNew();
    ASSERT_TRUE(leaveNoteBox("GRN5"));
    screen->CmdSave->click();
    ASSERT_TRUE(screen->blnSaved);
    const qint32 voucher = screen->lngTemp;
    EXPECT_EQ(value("Select DCGRN || '/' || DcNo || '/' || UpStk from SP where SPId = ?", {voucher})
                  .toString(),
              QString::number(note) + "/GRN5/2");
    EXPECT_EQ(
        value("Select count(*) from SF2 where SF1Id in (Select SF1Id from SF1 where DocId = 8)")
            .toInt(),
        0);

    startNew();
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(leaveNoteBox("grn5"));
    EXPECT_EQ(boxes.last().prompt, "Purchase is already prepared from this GRN.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_EQ(screen->Fg->Rows(), 2);

    screen->CmdCancel->click();
    ASSERT_TRUE(screen->ShowDoc(voucher));
    EXPECT_EQ(tag(screen->txtGRNNo), QString::number(note));
    screen->CmdEdit->click();
    EXPECT_FALSE(screen->ChkUpStk->isEnabled());
    EXPECT_TRUE(leaveNoteBox("GRN5"));
    EXPECT_EQ(screen->Fg->Rows(), 5);
}

TEST_F(VoucherGrnTest, ANoteOfAnotherPartyIsCopiedOnlyWhenTheUserAgrees) {
    const qint32 note = saveNote(gupta);
    const struct {
        int answer;
        QString party, noteTag;
        int rows;
    } cases[] = {{platform::vbNo, "Shah Stores", "", 2},
                 {platform::vbYes, "Gupta Traders", QString::number(note), 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        screen->CmdCancel->click();
        startNew();
        chooseParty("Shah Stores");
        boxes.answer(c.answer);
        EXPECT_TRUE(leaveNoteBox("GRN5"));
        EXPECT_EQ(boxes.last().prompt,
                  "This GRN no. is not of selected party. Do you want to copy and change the "
                  "party name.");
        EXPECT_EQ(screen->CmbParty->currentText(), c.party);
        EXPECT_EQ(tag(screen->txtGRNNo), c.noteTag);
        EXPECT_EQ(screen->Fg->Rows(), c.rows);
    }
}

TEST_F(VoucherGrnTest, ThePartyChangedAfterTheCopyIsRefusedAtTheSave) {
    saveNote(gupta);
    startNew();
    ASSERT_TRUE(leaveNoteBox("GRN5"));
    chooseParty("Shah Stores");
    boxes.answer(platform::vbOK);
    screen->CmdSave->click();
    EXPECT_FALSE(screen->blnSaved);
    EXPECT_EQ(boxes.last().prompt, "Party Name of GRN and Purchase Voucher is not matching.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_EQ(value("Select count(*) from SP where DocId = 8").toInt(), 0);
}

TEST_F(VoucherGrnTest, ANumberOfNoNoteIsSavedAsTypedWithoutALink) {
    startNew();
    for (QLineEdit* box : {screen->txtGRNNo, screen->TxtOrderNo}) {
        box->setFocus();
        QTest::keyClicks(box, "A'1");
        EXPECT_EQ(box->text(), "A1") << box->objectName().toStdString();
    }
    EXPECT_TRUE(screen->txtGRNNo_Validate());
    EXPECT_EQ(tag(screen->txtGRNNo), "0");
    EXPECT_TRUE(screen->ChkUpStk->isEnabled());
    chooseParty("Gupta Traders");
    typeCell(1, vcCode, "lx1");
    screen->CmdSave->click();
    ASSERT_TRUE(screen->blnSaved);
    EXPECT_EQ(
        value("Select DcNo || '/' || DCGRN || '/' || UpStk from SP where DocId = 8").toString(),
        "A1/0/1");
}

}  // namespace

namespace {

// A voucher made from a note, its line typed over and saved: passing the
// note box under Edit copies nothing again, so that the lines and the
// posting stay as saved; typing the note again replaces the lines, and the
// saved ones go at the save.
TEST_F(VoucherGrnTest, ANotePassedAgainLeavesWhatWasTyped) {
    saveNote(gupta);
    const auto linesOf = [](qint32 spId) {
        return value(
                   "Select group_concat(Qty || 'x' || Rate, ' ') from (Select * from SPDet "
                   "where SPId = ? order by SrNo)",
                   {spId})
            .toString();
    };
    const auto amountOf = [](qint32 spId) {
        return value(
                   "Select DocAmt from File1 join SP on SP.File1Id = File1.File1Id where "
                   "SP.SPId = ?",
                   {spId})
            .toDouble();
    };
    // Shown by its number, as the staff find it, and put under Edit.
    const auto edit = [this](qint32 spId) {
        screen->TxtDocNo->setFocus();
        screen->TxtDocPrefix->setText(
            value("Select DocPref from SP where SPId = ?", {spId}).toString());
        screen->TxtDocNo->setText(value("Select DocNo from SP where SPId = ?", {spId}).toString());
        QTest::keyClick(screen->TxtDocNo, Qt::Key_Return);
        screen->CmdEdit->click();
        ASSERT_EQ(screen->state(), BasicPurScreen::State::Edit);
    };
    const auto typeNote = [this] {
        screen->txtGRNNo->setFocus();
        screen->txtGRNNo->selectAll();
        QTest::keyClicks(screen->txtGRNNo, "GRN5");
        QTest::keyClick(screen->txtGRNNo, Qt::Key_Tab);
    };
    startNew();
    typeNote();
    ASSERT_EQ(screen->Fg->Rows(), 5);
    typeCell(1, vcQty, "3");
    typeCell(1, vcRate, "30");
    screen->CmdSave->click();
    ASSERT_TRUE(screen->blnSaved);
    const qint32 voucher = screen->lngTemp;
    const QString typed = linesOf(voucher);
    ASSERT_TRUE(typed.startsWith("3.0x30.0 ")) << typed.toStdString();
    const double amount = amountOf(voucher);

    edit(voucher);
    screen->txtGRNNo->setFocus();
    QTest::keyClick(screen->txtGRNNo, Qt::Key_Tab);
    EXPECT_EQ(screen->Fg->TextMatrix(1, vcQty), "3.00");
    screen->CmdSave->click();
    ASSERT_TRUE(screen->blnSaved);
    EXPECT_EQ(linesOf(voucher), typed);
    EXPECT_EQ(amountOf(voucher), amount);

    edit(voucher);
    typeNote();
    screen->CmdSave->click();
    ASSERT_TRUE(screen->blnSaved);
    EXPECT_EQ(linesOf(voucher), "4.0x25.0 2.0x12.0 1.0x1.0");
}

// A note typed and the save asked with the focus still in its box: the
// note is copied and the save stops there, so that the user sees its lines
// before they are saved; saved again, they are.
TEST_F(VoucherGrnTest, ANoteTypedAtTheSaveIsShownBeforeItIsSaved) {
    savesTheNoteOnlyOnceSeen([] { testing_support::PressKey(Qt::Key_F12); });
}

// Clicked with the mouse, Save takes the focus first: the box's leave check
// copies the note, and the save that follows at once stops as well.
TEST_F(VoucherGrnTest, ANoteCopiedByAClickOnSaveIsShownBeforeItIsSaved) {
    savesTheNoteOnlyOnceSeen([this] { QTest::mouseClick(screen->CmdSave, Qt::LeftButton); });
}

// Another party's note typed and Save clicked with the mouse: the
// question its copy asks, answered by the user's key, is not his seeing the
// lines; that click stops the save, the next one saves.
TEST_F(VoucherGrnTest, ANoteCopiedAfterItsQuestionIsShownBeforeItIsSaved) {
    saveNote(gupta);
    startNew();
    chooseParty("Shah Stores");
    screen->txtGRNNo->setFocus();
    QTest::keyClicks(screen->txtGRNNo, "GRN5");
    QWidget elsewhere;
    boxes.whileNextBoxIsOpen([&] { QTest::keyClick(&elsewhere, Qt::Key_Return); });
    boxes.answer(platform::vbYes);
    QTest::mouseClick(screen->CmdSave, Qt::LeftButton);
    EXPECT_FALSE(screen->blnSaved);
    EXPECT_EQ(screen->CmbParty->currentText(), "Gupta Traders");
    EXPECT_EQ(screen->Fg->Rows(), 5);
    QTest::mouseClick(screen->CmdSave, Qt::LeftButton);
    EXPECT_TRUE(screen->blnSaved);
}

// A code of no party typed and Save clicked with the mouse: the refusal
// told as the press leaves the box is the save's own, told once; nothing is
// written and the focus stays in the box.
TEST_F(VoucherGrnTest, ACodeRefusedAtAClickOnSaveIsToldOnce) {
    startNew();
    chooseParty("Shah Stores");
    typeCell(1, vcCode, "lx1");
    typeCell(1, vcQty, "9");
    typeCell(1, vcRate, "11");
    screen->TxtParty->setFocus();
    screen->TxtParty->selectAll();
    QTest::keyClicks(screen->TxtParty, "NOSUCH");
    const qsizetype told = boxes.boxes().size();
    boxes.answer(platform::vbOK);
    QTest::mouseClick(screen->CmdSave, Qt::LeftButton);
    EXPECT_FALSE(screen->blnSaved);
    ASSERT_EQ(boxes.boxes().size(), told + 1);
    EXPECT_EQ(boxes.last().prompt, "There is no party with this code.");
    EXPECT_EQ(value("Select count(*) from SP where DocId = 8").toInt(), 0);
    EXPECT_EQ(QApplication::focusWidget(), screen->TxtParty);
}

}  // namespace
