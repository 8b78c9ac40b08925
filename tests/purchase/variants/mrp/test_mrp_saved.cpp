// The purchase with MRP screen's saved purchases: the show with the product
// code in the code column, a display that takes no key, a purchase without
// lines not found, the edit and delete with the guard of codes sold at the
// counter, a delete that removes every row of the purchase or none, and the
// print and labels of a shown purchase.

#include "core/company_options.h"
#include "core/ui/screen_registry.h"
#include "mrp_screen_fixture.h"
#include "purchase/variants/label_stand_in.h"

namespace {

using namespace purchase::variants;
using basic_testing::LabelsSeen;
using basic_testing::MrpScreenTest;
using purchase_testing::AddRow;
namespace db = platform::db;

class MrpSavedTest : public MrpScreenTest {
  protected:
    void SetUp() override {
        openScreen();
        basic_testing::LabelStandIn::Register();
    }
    void TearDown() override {
        // An opener set by a test refers to that test's local variables, so it must not outlive
        // the test.
        core::SetScreenOpener({});
        MrpScreenTest::TearDown();
    }
    // The two-line purchase MP/1, saved and shown again.
    qint32 savedAndShown() {
        twoLines();
        screen->TxtDocPrefix->setText("MP");
        const qint32 spId = save();
        show("1");
        return spId;
    }
    // The prefix is filled in before the number is validated, because a purchase is looked up by
    // both together.
    void show(const QString& number) {
        screen->TxtDocPrefix->setText("MP");
        screen->TxtDocNo->setFocus();
        screen->TxtDocNo->setText(number);
        screen->TxtDocNo_Validate();
    }
    // A table's name cannot be bound as a value, so it is put into the text. The whole table is
    // counted, other documents included.
    int rowsOf(const char* table) {
        return countOf(db::cnYear, QStringLiteral("Select count(*) from %1").arg(table));
    }
};

TEST_F(MrpSavedTest, AShownPurchaseShowsTheProductCodeAndTakesNoKey) {
    const qint32 spId = savedAndShown();
    ASSERT_EQ(screen->state(), FrmPurMRP::State::Shown);
    EXPECT_EQ(screen->lngTrnId, spId);
    EXPECT_EQ(screen->lngTemp, spId);
    // The code column shows the product's SH1 and not the longer retail code stored with the line.
    // The texts are picked by column number, so their order must follow the columns from mcSr to
    // mcMRP.
    const QStringList first{"1", "SH1", "Cotton Shirt", "3.00", "PCS", "80.00", "240.00", "120.00"};
    for (int col = mcSr; col <= mcMRP; ++col) EXPECT_EQ(grid(1, col), first[col]) << col;
    EXPECT_EQ(grid(2, mcCode), "LX1");
    // Below the two stored lines stands an empty one that already has its number.
    EXPECT_EQ(grid(3, mcSr), "3");
    EXPECT_EQ(screen->LblGross->text(), "440.00");
    EXPECT_EQ(screen->LblNet->text(), "440.00");
    for (QWidget* w : std::initializer_list<QWidget*>{screen->CmdEdit, screen->CmdDelete,
                                                      screen->CmdPrint, screen->CmdPrintLbl})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    // On a new purchase a digit typed here would open the editor; on a shown one the cell must
    // stay as it is.
    at(1, mcQty);
    QTest::keyClick(screen->Fg, Qt::Key_7);
    EXPECT_FALSE(screen->txtGrid->isVisible());
    EXPECT_EQ(grid(1, mcQty), "3.00");

    // A header without lines is no purchase: its number is free.
    AddRow(db::cnYear, "SP", "SPId",
           {{"NewId", newId},
            {"OldId", oldId},
            {"DocId", 134},
            {"DocPref", "MP"},
            {"DocNo", 5},
            {"DocDate", "2024-06-01 00:00:00"}});
    boxes.answer(platform::vbNo);
    show("5");
    EXPECT_EQ(boxes.last().prompt, "Do you want to add new purchase voucher?");
    // After No the number goes back to that of the purchase shown before, so the header does not
    // carry a number that belongs to nothing.
    EXPECT_EQ(screen->TxtDocNo->text(), "1");
}

TEST_F(MrpSavedTest, APurchaseWhoseCodeWasSoldCannotBeDeletedButCanBeEdited) {
    const qint32 spId = savedAndShown();
    const QString code =
        valueOf(db::cnYear, "Select RetlCode from SPDet where SPId = ? and SrNo = 2", {spId})
            .toString();
    // A counter bill, DocId 135, whose line carries the retail code of the soap. This shared code
    // is what marks the purchase as used.
    const qint32 bill =
        AddRow(db::cnYear, "SP", "SPId", {{"NewId", newId}, {"OldId", oldId}, {"DocId", 135}});
    AddRow(db::cnYear, "SPDet", "SPDetId",
           {{"SPId", bill}, {"SrNo", 1}, {"PrdId", soap}, {"RetlCode", code}});
    boxes.answer(platform::vbOK);
    screen->CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Can't Delete. Some Transactions are using this entry.");
    EXPECT_EQ(boxes.last().title, "Message");
    EXPECT_EQ(boxes.last().style & platform::vbCritical, platform::vbCritical);
    EXPECT_EQ(screen->state(), FrmPurMRP::State::Shown);
    // Two lines of the purchase and one of the bill.
    EXPECT_EQ(rowsOf("SPDet"), 3);
    screen->CmdEdit->click();
    EXPECT_EQ(screen->state(), FrmPurMRP::State::Edit);
    // Editing is allowed because the line keeps its code: the bill still finds it after the
    // quantity has changed. The bill's own line has no quantity of 12, so the count below is 1.
    typeCell(2, mcQty, "12");
    save();
    EXPECT_EQ(
        countOf(db::cnYear, "Select count(*) from SPDet where RetlCode = ? and Qty = 12", {code}),
        1);
}

TEST_F(MrpSavedTest, ADeleteRemovesEveryRowOfThePurchaseOrNone) {
    // The option is on so that the save leaves rates behind, which the end of the test expects to
    // outlive the purchase.
    ASSERT_TRUE(core::WriteOptionChars(core::OptionString::NewRes1, {{3, u'1'}}));
    savedAndShown();
    const char* tables[] = {"SP", "SPDet", "SF1", "SF2", "File1", "File2", "MdlsDefM"};
    // No keeps it; a failed statement keeps it shown.
    boxes.answer(platform::vbNo);
    screen->CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the bill?");
    // Makes the delete fail at the links, so rows already removed from other tables have to come
    // back.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Create Trigger KeepLinks Before Delete on MdlsDefM Begin Select "
                         "Raise(Abort, 'refused'); End")
                    .ok());
    // Yes answers the question and OK the box about the failure. An empty queue afterwards proves
    // that both came up.
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    screen->CmdDelete->click();
    EXPECT_EQ(boxes.remaining(), 0);
    EXPECT_EQ(screen->state(), FrmPurMRP::State::Shown);
    for (const char* table : tables) EXPECT_GT(rowsOf(table), 0) << table;
    ASSERT_TRUE(db::exec(db::cnYear, "Drop Trigger KeepLinks").ok());
    boxes.answer(platform::vbYes);
    screen->CmdDelete->click();
    // This purchase is the only document in the year, so every table must be empty and not merely
    // smaller.
    for (const char* table : tables) EXPECT_EQ(rowsOf(table), 0) << table;
    EXPECT_EQ(screen->state(), FrmPurMRP::State::Idle);
    // The heading row and one empty line, as on a screen with nothing on it.
    EXPECT_EQ(screen->Fg->Rows(), 2);
    // The rates the purchase taught stay.
    EXPECT_EQ(countOf(db::cnMst, "Select count(*) from PrtyWRate where ActId = ?", {party}), 2);
}

TEST_F(MrpSavedTest, PrintAndLabelsPutTheStoredNumberBackAndHandOverThePurchase) {
    const qint32 spId = savedAndShown();
    QStringList opened;
    // The context is checked inside the opener, at the moment the dialog is asked for, since that
    // is when it has to name this purchase.
    core::SetScreenOpener({[&](const QString& name, const core::ScreenRequest&, bool) {
                               opened << name;
                               EXPECT_EQ(core::ctx().intDocId, 134);
                               EXPECT_EQ(core::ctx().lngCurTrnId, spId);
                               return nullptr;
                           },
                           {}});
    for (QPushButton* button : {screen->CmdPrint, screen->CmdPrintLbl}) {
        SCOPED_TRACE(button->objectName().toStdString());
        // Another number is typed over the shown one and the context is set to another document
        // type. Each button has to put both right by itself, so they are spoiled again for each.
        screen->TxtDocPrefix->setText("Q");
        screen->TxtDocNo->setText("8");
        core::ctx().intDocId = 8;
        button->click();
        EXPECT_EQ(screen->TxtDocPrefix->text(), "MP");
        EXPECT_EQ(screen->TxtDocNo->text(), "1");
        EXPECT_EQ(core::ctx().intDocId, 134);
    }
    EXPECT_EQ(opened, QStringList{"RptBill"});
    EXPECT_EQ(LabelsSeen::shown, 1);
    EXPECT_EQ(LabelsSeen::spId, spId);
    EXPECT_EQ(LabelsSeen::listed, 2);  // each line labelled with its quantity
}

}  // namespace
