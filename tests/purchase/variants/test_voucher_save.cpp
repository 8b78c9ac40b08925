// The purchase voucher's save through its screen: its checks, the voucher
// stored as type 8 with its lines' discounts, the footer amounts posted to
// the accounts of the voucher's tax-account definition, and "Don't Update
// Stock", a changed voucher's posting, a number taken meanwhile, a voucher
// deleted meanwhile, and the print dialog after a save and of a shown one.

#include <QCheckBox>
#include <QDialog>

#include "core/last_document.h"
#include "core/ui/screen_registry.h"
#include "voucher_save_fixture.h"

namespace {

using namespace purchase::variants;
using basic_testing::VoucherSaveTest;
namespace db = platform::db;

// Types a purchase voucher into the screen, saves it with the button and reads the stored rows
// back by SQL. A save tells its result in blnSaved and leaves the voucher's SPId in lngTemp, which
// the queries and the later showing of the voucher take. The tax accounts are defined before the
// voucher is typed, and the footer is filled after it. A change goes through showSaved(), CmdEdit,
// the new input and CmdSave, in that order. The last fixture registers a dialog of its own under
// the print screen's name to record what printing is handed.
TEST_F(VoucherSaveTest, WithAllFourAccountsThePurchaseLineIsTheGross) {
    definition(discAct, taxAct, addAct, lessAct);
    typeVoucher();
    // The footer figures are amounts: the line gives 100 less 10% = 90, and 90 - 10 + 4.5 + 2 - 1
    // = 85.50 net.
    footer("10", "4.5", "2", "1");
    EXPECT_EQ(screen->LblGross->text(), "90.00");
    EXPECT_EQ(screen->LblNet->text(), "85.50");
    screen->CmdSave->click();
    ASSERT_TRUE(screen->blnSaved);
    const qint32 spId = screen->lngTemp;
    EXPECT_EQ(value("Select DocId from SP where SPId = ?", {spId}).toInt(), 8);
    EXPECT_EQ(value("Select DocId from File1 where File1Id = (Select File1Id from SP where SPId "
                    "= ?)",
                    {spId})
                  .toString(),
              "8");
    EXPECT_EQ(value("Select DocAmt from File1 where File1Id = (Select File1Id from SP where "
                    "SPId = ?)",
                    {spId})
                  .toDouble(),
              85.5);
    EXPECT_EQ(
        value("Select Disc1Rate || '/' || Disc1Val from SPDet where SPId = ?", {spId}).toString(),
        "10.0/10.0");
    // Each entry ends in the side, 1 for debit and 2 for credit, and the amount. Debits 90 + 4.5 +
    // 2 = 96.5 less credits 10 + 1 = 11 leave 85.5, the DocAmt checked above.
    EXPECT_EQ(postingOf(spId), QStringList({":1:90", "6:2:10", "7:1:4.5", "8:1:2", "9:2:1"}));
    EXPECT_EQ(value("Select count(*) from SF2 where SF1Id = (Select SF1Id from SF1 where DocId "
                    "= 8)")
                  .toInt(),
              1);
    EXPECT_EQ(screen->state(), FrmPur::State::Idle);
}

TEST_F(VoucherSaveTest, ADiscountWithoutItsAccountStaysInThePurchaseLine) {
    // Only the tax has an account. The discount of 10 is therefore taken off the purchase line, 90
    // - 10 = 80, and the tax, being zero, gets no line although its account is defined.
    definition(0, taxAct, 0, 0);
    typeVoucher();
    footer("10", "0", "0", "0");
    screen->CmdSave->click();
    ASSERT_TRUE(screen->blnSaved);
    EXPECT_EQ(postingOf(screen->lngTemp), QStringList({":1:80"}));
}

TEST_F(VoucherSaveTest, DontUpdateStockWritesNoStock) {
    typeVoucher();
    screen->ChkUpStk->setChecked(true);
    screen->CmdSave->click();
    ASSERT_TRUE(screen->blnSaved);
    EXPECT_EQ(value("Select count(*) from SF2").toInt(), 0);
    // The choice is kept with the voucher: UpStk is 2 when the box is ticked.
    EXPECT_EQ(value("Select UpStk from SP where SPId = ?", {screen->lngTemp}).toString(), "2");
}

TEST_F(VoucherSaveTest, TheChecksRefuseInTheirOrder) {
    // The answer is queued before the click, since the box opens while the click is still being
    // handled.
    boxes.answer(platform::vbOK);
    screen->CmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Please select the party.");
    EXPECT_FALSE(screen->blnSaved);
    typeVoucher();
    // A line discount of 100% takes the whole 100 off, so the party check now passes and the zero
    // total is what refuses.
    typeCell(1, vcDiscRate, "100");
    boxes.answer(platform::vbOK);
    screen->CmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Total Amount can not be zero.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_FALSE(screen->blnSaved);
    EXPECT_EQ(value("Select count(*) from SP").toInt(), 0);
}

}  // namespace

namespace {

using namespace purchase::variants;
using basic_testing::VoucherSaveTest;
namespace db = platform::db;

TEST_F(VoucherSaveTest, DontUpdateStockTickedOnAChangeDropsTheStockAndUntickedTakesItAgain) {
    typeVoucher();
    screen->CmdSave->click();
    ASSERT_TRUE(screen->blnSaved);
    const qint32 spId = screen->lngTemp;
    const QString stockLink =
        "Select EngnFrTrnId from MdlsDefM where EngnId = 2 and MdlFrTrnId = ?";
    // The order matters: the first pass removes the stock of the saved voucher, and the second
    // starts from that voucher without stock and must write it anew.
    for (const bool noStock : {true, false}) {
        SCOPED_TRACE(noStock);
        showSaved(spId);
        screen->CmdEdit->click();
        screen->ChkUpStk->setChecked(noStock);
        screen->CmdSave->click();
        ASSERT_TRUE(screen->blnSaved);
        EXPECT_EQ(value("Select count(*) from SF1").toInt(), noStock ? 0 : 1);
        EXPECT_EQ(value("Select count(*) from SF2 where Qty = 4").toInt(), noStock ? 0 : 1);
        // The link must name the SF1 row that exists now, so stock written again without renewing
        // the link would fail here.
        EXPECT_EQ(value(stockLink, {spId}).toInt(),
                  noStock ? 0 : value("Select SF1Id from SF1").toInt());
    }
}

TEST_F(VoucherSaveTest, ANumberTakenMeanwhileSavesUnderTheNextWithoutAsking) {
    typeVoucher();
    // The row goes in after the voucher is typed and before its save, as another user's would: it
    // holds number 1 of the same type, prefix and year, which leaves 2 for this voucher.
    basic_testing::AddRow(db::cnYear, "SP", "SPId",
                          {{"NewId", newId},
                           {"OldId", oldId},
                           {"DocId", 8},
                           {"DocPref", ""},
                           {"DocNo", 1},
                           {"DocDate", "2024-06-01 00:00:00"}});
    const qsizetype asked = boxes.boxes().size();
    screen->CmdSave->click();
    ASSERT_TRUE(screen->blnSaved);
    EXPECT_EQ(boxes.boxes().size(), asked);
    EXPECT_EQ(value("Select DocNo from SP where SPId = ?", {screen->lngTemp}).toInt(), 2);
}

TEST_F(VoucherSaveTest, AChangeDropsTheDiscountLineAndAddsTheTaxLine) {
    definition(discAct, taxAct, 0, 0);
    typeVoucher();
    footer("10", "0", "0", "0");
    screen->CmdSave->click();
    ASSERT_TRUE(screen->blnSaved);
    const qint32 spId = screen->lngTemp;
    EXPECT_EQ(postingOf(spId), QStringList({":1:90", "6:2:10"}));
    showSaved(spId);
    screen->CmdEdit->click();
    footer("0", "4.5", "0", "0");
    screen->CmdSave->click();
    ASSERT_TRUE(screen->blnSaved);
    EXPECT_EQ(postingOf(spId), QStringList({":1:90", "7:1:4.5"}));
    // A single File1 row shows that the change did not leave the old posting beside the new one.
    EXPECT_EQ(value("Select count(*) || '/' || Max(DocAmt) from File1").toString(), "1/94.5");
    EXPECT_EQ(value("Select count(*) from SPDet where SPId = ?", {spId}).toInt(), 1);
}

TEST_F(VoucherSaveTest, AVoucherDeletedMeanwhileIsToldAndNotWrittenAgain) {
    typeVoucher();
    screen->CmdSave->click();
    ASSERT_TRUE(screen->blnSaved);
    const qint32 spId = screen->lngTemp;
    showSaved(spId);
    screen->CmdEdit->click();
    // The row is deleted behind the screen, which is already in Edit, so only the save can find
    // out.
    ASSERT_TRUE(db::exec(db::cnYear, "Delete from SP where SPId = ?", {spId}));
    boxes.answer(platform::vbOK);
    screen->CmdSave->click();
    EXPECT_FALSE(screen->blnSaved);
    EXPECT_EQ(boxes.last().prompt, "Can't save. Somebody else has deleted this record.");
    EXPECT_EQ(boxes.last().style, platform::vbExclamation);
    EXPECT_EQ(boxes.last().title, platform::applicationTitle());  // no title of its own
    // The screen stays in Edit after the refusal, so what was typed is not thrown away.
    EXPECT_EQ(screen->state(), FrmPur::State::Edit);
    EXPECT_EQ(value("Select count(*) from SP").toInt(), 0);
    EXPECT_EQ(value("Select count(*) from File1").toInt(), 1);  // as the first save left it
}

// The print dialog, standing in for the voucher print: what it is handed.
class VoucherPrintTest : public VoucherSaveTest {
  protected:
    struct Seen {
        qint16 docId;
        qint32 voucher;
    };
    // Its exec() returns at once, so the test does not wait for a user, and it reads the document
    // type and last voucher at the moment of printing, not when the dialog is made.
    class StandIn : public QDialog {
      public:
        explicit StandIn(QList<Seen>* seen) : seen_(seen) {}
        int exec() override {
            seen_->append({core::ctx().intDocId, core::LastDocument("FrmPur")});
            return QDialog::Accepted;
        }

      private:
        // Points to the fixture's list, which has to outlive the dialog.
        QList<Seen>* seen_;
    };
    void SetUp() override {
        VoucherSaveTest::SetUp();
        core::RegisterScreen("RptsalesBill",
                             [this](const core::ScreenRequest&) { return new StandIn(&seen); });
    }
    QList<Seen> seen;
};

TEST_F(VoucherPrintTest, SaveAndPrintPrintsTheVoucherJustSavedAndPrintTheOneShown) {
    typeVoucher();
    screen->CmdSave->click();
    ASSERT_TRUE(screen->blnSaved);
    const qint32 first = screen->lngTemp;
    // A plain save opens no print dialog, so the one entry found later comes from CmdsavePrint
    // alone.
    EXPECT_TRUE(seen.isEmpty());
    startNew();
    typeVoucher();
    screen->CmdsavePrint->click();
    ASSERT_TRUE(screen->blnSaved);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].docId, 8);
    EXPECT_EQ(seen[0].voucher, screen->lngTemp);
    EXPECT_NE(seen[0].voucher, first);
    // The older voucher is shown again, so that printing the last saved one instead of the one on
    // the screen would be caught.
    ASSERT_TRUE(screen->ShowDoc(first));
    screen->CmdPrint->click();
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[1].voucher, first);
}

}  // namespace
