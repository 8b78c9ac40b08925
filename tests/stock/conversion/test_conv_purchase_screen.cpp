// The conversion window in its purchase mode, driven through its controls:
// a purchase saved with its posting and deleted with it, the purchase
// order typed or chosen (refused when a purchase already refers to it), the
// party question of an order of another party, and the checks that stop a
// save with nothing written.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QTest>

#include "conv_fixture.h"
#include "core/ui/screen_registry.h"
#include "platform/ui/flexgrid.h"
#include "support/company_fixture.h"
#include "support/grid_typing.h"

namespace {

using namespace conv_testing;
using testing_support::BoxRecorder;

// The order search: "chooses" the order the test names.
class OrderSearchStandIn : public QDialog {
  public:
    static inline qint32 chosen = 0;
    int exec() override {
        // The choice travels through the shared context and not through the dialog: the window
        // reads the id there once exec returns Accepted.
        core::ctx().lngSrchDocId = chosen;
        return QDialog::Accepted;
    }
};

class ConvPurchaseScreen : public ConvScreenTest {
  protected:
    qint32 supplier = 0, other = 0;

    void SetUp() override {
        ConvScreenTest::SetUp();
        ASSERT_TRUE(testing_support::CompanyFixture::openWorkingYear(f.newId, f.oldId));
        supplier = party("SUPPLIER", "SUP");
        other = party("OTHER", "OTH");
        // The static outlives a test, so a choice made by the previous one is cleared here.
        OrderSearchStandIn::chosen = 0;
        core::RegisterScreen(
            "FrmSrchOrd", [](const core::ScreenRequest&) { return new OrderSearchStandIn; }, true);
        // The argument 1 selects the purchase mode, in which the window works on document kind
        // 134.
        screen = std::make_unique<FrmMatConv>(1);
        screen->show();
        // Qt reports a focus widget only for the active window, and the focus checks below depend
        // on it.
        QApplication::setActiveWindow(screen.get());
    }
    qint32 party(const char* name, const char* code) {
        return RateFixture::insertRow(
            db::cnMst, "ActMst", "ActId",
            {{"NewId", f.newId}, {"ActName", name}, {"ActGrpId", 5}, {"ActUsrCode1", code}});
    }
    // Leaves a box after typing into it.
    static void typeAndLeave(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->setText(text);
        // setText does not emit this signal, so it is sent by hand to run what the window does on
        // leaving a box.
        emit box->editingFinished();
    }
    // A line of 100 packs at 10.00 (MRP 15.00) on the entry.
    void typeLine() {
        ConvDocument& doc = screen->document();
        ConvLine line;
        line.set(ccSr, "1");
        line.set(ccPrdId, QString::number(pack1));
        line.set(ccPacks, "100");
        line.set(ccUnitId, QString::number(pkt));
        line.setAmt(ccRate, 10);
        line.setAmt(ccMRP, 15);
        // Works out the amounts of the line from its packs and rate: 100 x 10.00 = 1000.00.
        RunConvChain(line, 1);
        doc.SetLines({line});
        // Totals are summed from the lines of the document, so this comes after SetLines, and
        // ShowLines last so that the controls show the finished figures.
        CalcConvTotals(doc);
        screen->ShowLines();
    }
    qint32 order(qint32 partyId, int number) {
        const qint32 spId = f.addDocument(
            143, "2024-06-01", {{"Act1Id", partyId}, {"DocPref", "PO"}, {"DocNo", number}});
        // The order line is 4 packs of pack5 with a rate of 0 and an MRP of 20.
        f.addLine(spId, pack5, 4, 0, {{"SrNo", 1}, {"UnitId", pkt}, {"MRPRate", 20}});
        return spId;
    }
};

TEST_F(ConvPurchaseScreen, ShowsThePurchaseFieldsAndNotTheInputRow) {
    EXPECT_EQ(screen->DocId(), 134);
    // isVisible is true only when the window itself is shown too, which SetUp takes care of.
    for (QWidget* w : std::initializer_list<QWidget*>{
             screen->TxtParty, screen->TxtOrderNo, screen->CmdOrd, screen->TxtBillNo,
             screen->txtGRNNo, screen->TxtDueDays, screen->ChkUpStk, screen->TxtDiscRate,
             screen->TxtAOVal, screen->LblNet})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{screen->txtPrdCode, screen->txtwquantity,
                                                      screen->TxtSTaxRate, screen->TxtSTaxVal})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(screen->CmdOrd->text(), "Selec&t ...");
}

TEST_F(ConvPurchaseScreen, SavesPostsAndDeletesThePurchase) {
    BoxRecorder boxes;
    openNumber("PU", "1");
    // The code is typed in small letters and still finds the party stored as SUP.
    typeAndLeave(screen->TxtParty, "sup");
    EXPECT_EQ(screen->CmbParty->currentText(), "SUPPLIER");
    typeAndLeave(screen->TxtBillNo, "B-77");
    typeLine();
    EXPECT_EQ(screen->LblNet->text(), "1000.00");
    screen->CmdsavePrint->click();
    // The prompt is streamed only when the assertion fails, so last() is not asked of an empty
    // recorder.
    ASSERT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
    const qint32 spId = count("Select SPId from SP where DocId = 134");
    ASSERT_GT(spId, 0);
    EXPECT_EQ(core::ctx().lngCurTrnId, spId);
    EXPECT_EQ(count("Select count(*) from SP where SPId = ? and Act1Id = ? and BillNo = 'B-77'",
                    {spId, supplier}),
              1);
    // The two sides of the posting carry the same 1000: the party with effect 2 in File1, account
    // 3 with effect 1 in File2.
    EXPECT_EQ(count("Select count(*) from File1 where DocId = '134' and ActId = ? and "
                    "ActEffect = '2' and DocAmt = 1000",
                    {supplier}),
              1);
    EXPECT_EQ(count("Select count(*) from File2 where GrpId = 7 and ActId = 3 and "
                    "ActEffect = '1' and Amt = 1000"),
              1);
    EXPECT_EQ(count("Select count(*) from MdlsDefM where MdlFrTrnId = ?", {spId}), 2);

    // Shown again: the header comes back; then deleted with its posting.
    openNumber("PU", "1");
    EXPECT_EQ(screen->lngTrnId, spId);
    EXPECT_EQ(screen->TxtParty->text(), "SUP");
    EXPECT_EQ(screen->TxtBillNo->text(), "B-77");
    EXPECT_TRUE(boxes.boxes().isEmpty()) << "no input-product message in a purchase";
    boxes.answer(platform::vbYes);
    screen->CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the bill?");
    // Whole tables are counted, which works because this purchase is the only document in them.
    // Any row left in one of the seven shows a part of the save that the deletion missed.
    for (const char* table : {"SP", "SPDet", "SF1", "SF2", "File1", "File2", "MdlsDefM"})
        EXPECT_EQ(count(QStringLiteral("Select count(*) from %1").arg(table)), 0) << table;
}

TEST_F(ConvPurchaseScreen, ChecksStopTheSaveOnTheirField) {
    BoxRecorder boxes;
    openNumber("PU", "1");
    // Lines are given but no party. Each later step repairs the fault just reported and brings in
    // the next, so one message at a time is met.
    typeLine();
    boxes.answer(platform::vbOK);
    screen->CmdsavePrint->click();
    EXPECT_EQ(boxes.last().prompt, "Please select the party.");
    EXPECT_EQ(boxes.last().title, "Validation message");
    EXPECT_EQ(QApplication::focusWidget(), screen->TxtParty);

    typeAndLeave(screen->TxtParty, "SUP");
    // Changed in the document without redrawing the grid: the check reads the document, not the
    // cells shown.
    screen->document().line(1).set(ccMRP, "0");
    boxes.answer(platform::vbOK);
    screen->CmdsavePrint->click();
    EXPECT_EQ(boxes.last().prompt, "MRP can not be zero.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    // The grid moves to the line at fault, so the user lands on the row to correct.
    EXPECT_EQ(screen->Fg->Row(), 1);

    screen->document().line(1).setAmt(ccMRP, 15);
    screen->TxtDueDays->setText("5");
    screen->DTPDueDate->setDate(screen->DTPDate->date().addDays(-1));
    // Setting the date works the days out again, replacing the 5 typed before: one day before the
    // document date gives -1.
    EXPECT_EQ(screen->TxtDueDays->text(), "-1");
    boxes.answer(platform::vbOK);
    screen->CmdsavePrint->click();
    EXPECT_EQ(boxes.last().prompt,
              "The due date should be greather than or equal to document date");
    // Three refused saves have written nothing, and the window is still on the new entry.
    EXPECT_EQ(count("Select count(*) from SP"), 0);
    EXPECT_TRUE(screen->NewEntry());
}

TEST_F(ConvPurchaseScreen, AnOrderAlreadyTakenIsRefusedTypedOrChosen) {
    const qint32 taken = order(supplier, 4);
    // DCGRN holds the id of the order a purchase was made from; this reference is what makes the
    // order count as taken.
    const qint32 purchase = f.addDocument(
        134, kDate, {{"Act1Id", supplier}, {"DocPref", "PU"}, {"DocNo", 1}, {"DCGRN", taken}});
    f.addLine(purchase, pack1, 1, 10, {{"SrNo", 1}, {"UnitId", pkt}});
    BoxRecorder boxes;
    openNumber("PU", "2");
    boxes.answer(platform::vbOK);
    // Blanks around the number and small letters do not matter: this finds order PO 4.
    typeAndLeave(screen->TxtOrderNo, " po4 ");
    EXPECT_EQ(boxes.last().prompt, "Purchase Voucher of selected order already made.");
    EXPECT_EQ(boxes.last().title, "Message");
    // The refusal comes before any copying, so the entry still has no lines.
    EXPECT_EQ(screen->document().FilledRows(), 0);

    OrderSearchStandIn::chosen = taken;
    boxes.answer(platform::vbOK);
    screen->CmdOrd->click();
    EXPECT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.last().prompt, "Purchase Voucher of selected order already made.");

    // Editing the purchase made from it: typing its number is taken,
    // choosing it is refused.
    screen->CmdCancel->click();
    openNumber("PU", "1");
    ASSERT_EQ(screen->lngTrnId, purchase);
    screen->CmdEdit->click();
    ASSERT_TRUE(screen->EditEntry());
    typeAndLeave(screen->TxtOrderNo, "PO4");
    // Still two boxes: typing the order again raised no message, because the purchase that refers
    // to it is the one being edited.
    EXPECT_EQ(boxes.boxes().size(), 2);
    ASSERT_EQ(screen->document().FilledRows(), 1);
    // The purchase held pack1 before; the line copied from the order has replaced it.
    EXPECT_EQ(screen->document().line(1).num(ccPrdId), pack5);
    boxes.answer(platform::vbOK);
    screen->CmdOrd->click();
    EXPECT_EQ(boxes.boxes().size(), 3);
    EXPECT_EQ(boxes.last().prompt, "Purchase Voucher of selected order already made.");
}

TEST_F(ConvPurchaseScreen, AnOrderOfAnotherPartyAsksToChangeTheParty) {
    const qint32 theirs = order(other, 9);
    BoxRecorder boxes;
    openNumber("PU", "1");
    // The party is chosen first, as the question arises only when the order belongs to a different
    // one.
    typeAndLeave(screen->TxtParty, "SUP");
    // Yes: the order's party is taken with its lines.
    boxes.answer(platform::vbYes);
    OrderSearchStandIn::chosen = theirs;
    screen->CmdOrd->click();
    EXPECT_EQ(boxes.last().prompt,
              "Selected party not matches with Party of the Purchase Order.\n"
              "Do you want to change the party name.");
    EXPECT_EQ(boxes.last().title, "Message");
    EXPECT_EQ(screen->TxtParty->text(), "OTH");
    EXPECT_EQ(screen->CmbParty->currentText(), "OTHER");
    // The order's prefix and number are joined into the text shown, PO and 9.
    EXPECT_EQ(screen->TxtOrderNo->text(), "PO9");
    EXPECT_EQ(screen->DTPOrderDate->date(), QDate(2024, 6, 1));
    EXPECT_EQ(screen->document().FilledRows(), 1);

    // No: the party stays, and the save refuses the mismatch.
    typeAndLeave(screen->TxtParty, "SUP");
    boxes.answer(platform::vbNo);
    screen->CmdOrd->click();
    EXPECT_EQ(screen->TxtParty->text(), "SUP");
    boxes.answer(platform::vbOK);
    screen->CmdsavePrint->click();
    // Answering No keeps the party but also leaves the order on the entry, so the two disagree and
    // the save stops.
    EXPECT_EQ(boxes.last().prompt, "Selected party not matches with Party of the Purchase Order.");
    EXPECT_EQ(count("Select count(*) from SP where DocId = 134"), 0);
}

TEST_F(ConvPurchaseScreen, AChargeBoxTypedMovesTheNet) {
    BoxRecorder boxes;
    openNumber("PU", "1");
    typeLine();
    screen->TxtAOVal->setFocus();
    // Real key presses are sent, as the totals have to follow the typing without the box being
    // left.
    QTest::keyClicks(screen->TxtAOVal, "50");
    // The charge is added to the gross, 1000 + 50 = 1050.00, and its rate is worked back from it:
    // 50 / 1000 x 100 = 5.00.
    EXPECT_EQ(screen->LblNet->text(), "1050.00");
    EXPECT_EQ(screen->TxtAORate->text(), "5.00");
    QTest::keyClicks(screen->TxtAOVal, "x");  // not a figure: dropped
    EXPECT_EQ(screen->TxtAOVal->text(), "50");
}

TEST_F(ConvPurchaseScreen, UndoBringsBackTheLineRemovedLast) {
    BoxRecorder boxes;
    openNumber("PU", "1");
    EXPECT_TRUE(screen->CmdUnDo->isVisible());
    // Nothing has been removed yet, so there is nothing to bring back.
    EXPECT_FALSE(screen->CmdUnDo->isEnabled());
    ConvDocument& doc = screen->document();
    QList<ConvLine> lines;
    for (const qint32 prdId : {pack1, pack5}) {
        ConvLine line;
        line.set(ccSr, QString::number(lines.size() + 1));
        // A code that differs from the one in the master, so that the test can tell a line read
        // again from the master from one left as it was.
        line.set(ccCode, "typed");
        line.set(ccPrdId, QString::number(prdId));
        line.set(ccPacks, "2");
        line.setAmt(ccRate, 10);
        RunConvChain(line, 1);
        lines << line;
    }
    doc.SetLines(lines);
    CalcConvTotals(doc);
    screen->ShowLines();
    boxes.answer(platform::vbYes);
    testing_support::MakeCurrent(screen->Fg, 1, ccName);
    QTest::keyClick(screen->Fg, Qt::Key_Delete);
    // The second line has moved up into row 1.
    EXPECT_EQ(screen->Fg->TextMatrix(1, ccPrdId), QString::number(pack5));
    ASSERT_TRUE(screen->CmdUnDo->isEnabled());
    screen->CmdUnDo->click();
    // The line brought back takes its code and name from the master again.
    EXPECT_EQ(screen->Fg->TextMatrix(1, ccCode), "R1");
    EXPECT_EQ(screen->Fg->TextMatrix(1, ccName), "RICE 1G");
    // The line that was never removed keeps its typed code; only its serial went down and back to
    // 2.
    EXPECT_EQ(screen->Fg->TextMatrix(2, ccCode), "typed");
    EXPECT_EQ(screen->Fg->TextMatrix(2, ccSr), "2");
    // Each line is 2 packs at 10.00, so with both counted again the gross is 2 x 20.00 = 40.00.
    EXPECT_EQ(screen->LblGross->text(), "40.00");
    EXPECT_FALSE(screen->CmdUnDo->isEnabled());
}

TEST_F(ConvScreenTest, TheConversionHasNoUndo) {
    // The base fixture opens the window in its conversion mode, unlike the one made in SetUp
    // above.
    open();
    openNumber("RP", "1");
    EXPECT_FALSE(screen->CmdUnDo->isVisible());
}

}  // namespace
