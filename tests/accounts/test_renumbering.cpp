// The renumbering of vouchers and trade documents in date order, with the
// posting and stock headers of a document, whole or not at all; and its
// screen.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "accounts/FrmReNumVchr.h"
#include "accounts/voucher_renumbering.h"
#include "app/wiring.h"
#include "core/ui/screen_registry.h"
#include "support/box_recorder.h"
#include "voucher_fixture.h"

namespace {

using namespace voucher_testing;

// Inserts numbered rows directly, so that ids, old numbers and dates can run in different orders,
// renumbers them, and reads the result back as one line of text. Voucher kinds are given as DocId
// values, groups by their codes.
class Renumbering : public VoucherTest {
  protected:
    void voucher(int id, const QString& kind, const QString& prefix, int no, const QString& date) {
        ASSERT_TRUE(Succeeded(db::exec(db::cnYear,
                                       "Insert into File1 (File1Id, DocId, DocPref, DocNo, NewId, "
                                       "OldId, DocDate, ActId, ActEffect, DocAmt) values (?, ?, ?, "
                                       "?, ?, ?, ?, 1, '1', 10)",
                                       {id, kind, prefix, no, newId, oldId, date})));
    }
    // A sales invoice with its posting and stock movement headers, tied by
    // link rows; its posting and stock rows carry the invoice's number.
    void invoice(int spId, const QString& prefix, int no, const QString& date) {
        // The ids are fixed offsets: invoice 1 has posting header 101 and stock header 201, which
        // the tests rely on when they order or pick rows.
        ASSERT_TRUE(Succeeded(db::exec(db::cnYear,
                                       "Insert into SP (SPId, DocId, DocPref, DocNo, NewId, OldId, "
                                       "DocDate) values (?, 7, ?, ?, ?, ?, ?)",
                                       {spId, prefix, no, newId, oldId, date})));
        voucher(spId + 100, "7", prefix, no, date);
        ASSERT_TRUE(Succeeded(db::exec(db::cnYear,
                                       "Insert into SF1 (SF1Id, DocId, DocPrefix, DocNo, NewId, "
                                       "OldId, DocDate) values (?, 7, ?, ?, ?, ?, ?)",
                                       {spId + 200, prefix, no, newId, oldId, date})));
        // Engine 1 links the invoice to its File1 row, engine 2 to its SF1 row; the link's own id
        // is the highest so far plus one.
        for (const auto& [engine, id] : {std::pair{1, spId + 100}, std::pair{2, spId + 200}})
            ASSERT_TRUE(Succeeded(db::exec(
                db::cnYear,
                "Insert into MdlsDefM (MdlDefMId, MdlId, MdlFrTrnId, EngnId, EngnFrTrnId) values "
                "((select coalesce(max(MdlDefMId), 0) + 1 from MdlsDefM), 2, ?, ?, ?)",
                {spId, engine, id})));
    }
    // Joins the first column of the rows with spaces, so the query must order them for the text to
    // be predictable.
    static QString numbers(const QString& sql) {
        QSqlQuery q;
        EXPECT_TRUE(Succeeded(db::select(db::cnYear, sql, {}, &q)));
        QStringList out;
        while (q.next()) out << q.value(0).toString();
        return out.join(' ');
    }
    // Goes past the screen to the renumbering itself. The documents flag chooses trade documents
    // over vouchers, and the group codes are first turned into the kinds they cover.
    static accounts::RenumberOutcome run(const QStringList& codes, bool documents,
                                         const QString& from, const QString& to, int start = 1) {
        accounts::RenumberRequest r;
        r.documents = documents;
        EXPECT_TRUE(Succeeded(accounts::GroupKinds(codes, &r.kinds)));
        r.oldPrefix = from;
        r.newPrefix = to;
        r.start = start;
        return accounts::Renumber(r);
    }
};

TEST_F(Renumbering, ReceiptsOfBothKindsRunInDateOrderEachFromTheStart) {
    voucher(1, "67", "R", 7, "2024-06-03");
    voucher(2, "67", "r ", 8, "2024-06-01");
    voucher(3, "67", "R", 9, "2024-06-02");
    voucher(4, "15", "R", 4, "2024-06-05");
    voucher(5, "15", "R", 3, "2024-06-04");
    voucher(6, "68", "R", 50, "2024-06-01");  // a payment stays as it is
    // By date, kind 67 runs through ids 2, 3, 1 and kind 15 through ids 5, 4, each from 1. Read by
    // id this gives 3 1 2, then 2 1, then the payment's untouched 50.
    ASSERT_TRUE(run({"RCPT", "RVWP"}, false, "R", "R").ok());
    EXPECT_EQ(numbers("Select DocNo from File1 order by File1Id"), "3 1 2 2 1 50");
    // The row with "r " was matched in spite of case and space, and now carries the new prefix
    // exactly as given.
    EXPECT_EQ(numbers("Select DocPref from File1 where File1Id = 2"), "R");
}

TEST_F(Renumbering, AnEmptyNewPrefixMovesTheRowsToTheEmptyPrefixAndJoinsItsSeries) {
    voucher(1, "69", "J", 5, "2024-06-03");
    voucher(2, "69", "", 1, "2024-06-01");
    voucher(3, "69", "K", 1, "2024-06-01");
    // The row already under the empty prefix is dated 1 June and takes 10; the one from J, dated 3
    // June, takes 11. K is another series and stays.
    ASSERT_TRUE(run({"JRVH", "JVWP"}, false, "J", "", 10).ok());
    EXPECT_EQ(numbers("Select DocPref || ':' || DocNo from File1 order by File1Id"), ":11 :10 K:1");
}

TEST_F(Renumbering, InvoicesTakeTheirPostingAndStockHeadersAlong) {
    invoice(1, "A", 30, "2024-05-02");
    invoice(2, "A", 31, "2024-05-01");
    // A receipt tied to the second invoice keeps its own number.
    voucher(50, "67", "A", 99, "2024-05-03");
    // This link has the same form as the one to the invoice's posting header, engine 1 included.
    // Only the kind of the File1 row, 67 and not 7, tells that the receipt must keep A99.
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear,
                                   "Insert into MdlsDefM (MdlDefMId, MdlId, MdlFrTrnId, EngnId, "
                                   "EngnFrTrnId) values (90, 2, 2, 1, 50)")));
    const auto out = run({"SALE"}, true, "a", "B");
    ASSERT_TRUE(out.ok());
    // Counts the two invoices, not the posting and stock headers renumbered with them.
    EXPECT_EQ(out.renumbered, 2);
    // Invoice 2 is the earlier by date and becomes B1. Both header tables must show the same
    // numbers as their invoices.
    EXPECT_EQ(numbers("Select DocPref || DocNo from SP order by SPId"), "B2 B1");
    EXPECT_EQ(numbers("Select DocPref || DocNo from File1 order by File1Id"), "A99 B2 B1");
    EXPECT_EQ(numbers("Select DocPrefix || DocNo from SF1 order by SF1Id"), "B2 B1");
}

TEST_F(Renumbering, AFailureHalfWayKeepsEveryOldNumberAndNamesTheStep) {
    invoice(1, "A", 30, "2024-05-02");
    invoice(2, "A", 31, "2024-05-01");
    // Fails the update of row 201, the stock header of invoice 1. A temp trigger exists only on
    // the connection that made it, so it has to be created on cnYear. Abort undoes just the
    // failing statement; earlier updates vanish only if the whole transaction is rolled back,
    // which the snapshot proves.
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear,
                                   "Create temp trigger no_stock before update on SF1 when "
                                   "old.SF1Id = 201 begin select raise(abort, 'disk full'); end")));
    const QStringList before = snapshot();
    const auto out = run({"SALE"}, true, "A", "A");
    EXPECT_FALSE(out.ok());
    EXPECT_EQ(out.step, "SF1");
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(numbers("Select DocNo from SF1 order by SF1Id"), "30 31");
}

class RenumberScreen : public Renumbering {
  protected:
    void SetUp() override {
        Renumbering::SetUp();
        // Built after the base SetUp, so that the year's data is open before the screen is
        // created.
        screen = std::make_unique<accounts::FrmReNumVchr>();
        screen->show();
    }
    testing_support::BoxRecorder boxes;
    std::unique_ptr<accounts::FrmReNumVchr> screen;
};

TEST_F(RenumberScreen, RenumbersTheChosenPrefixFromTheStartNumber) {
    voucher(1, "67", "R", 7, "2024-06-03");
    voucher(2, "67", "R", 8, "2024-06-01");
    voucher(3, "67", "", 2, "2024-06-01");
    EXPECT_EQ(screen->windowTitle(), "ReNumber Vouchers");
    // The button stays off until a list with at least one prefix is shown.
    EXPECT_FALSE(screen->CmdReNum->isEnabled());
    screen->CboDocFile1->setCurrentText("Receipt Voucher");
    screen->CmdShowFile1->click();
    ASSERT_EQ(screen->LstPref->count(), 2);
    EXPECT_EQ(screen->LstPref->item(0)->text(), "");
    EXPECT_TRUE(screen->CmdReNum->isEnabled());
    // The empty prefix is listed first, so row 1 is R.
    screen->LstPref->setCurrentRow(1);
    boxes.answer(platform::vbOK);
    screen->CmdReNum->click();
    EXPECT_EQ(boxes.last().prompt, "Enter Number To Start From.");
    EXPECT_EQ(boxes.last().title, "Message");
    // The mask keeps only the icon bits of the box style, leaving the buttons out of the
    // comparison.
    EXPECT_EQ(boxes.last().style & 0x70, platform::vbCritical);
    screen->TxtDocNo->setText("1");
    screen->TxtNewPref->setText("R");
    boxes.answer(platform::vbOK);
    screen->CmdReNum->click();
    EXPECT_EQ(boxes.last().prompt, "Vouchers Renumbered.");
    EXPECT_EQ(boxes.last().title, "Message");
    // In R the voucher of 1 June gets 1 and that of 3 June gets 2; the third, with the empty
    // prefix, keeps its old 2.
    EXPECT_EQ(numbers("Select DocNo from File1 order by File1Id"), "2 1 2");
}

TEST_F(RenumberScreen, DocumentsSayTheSameWhenRenumbered) {
    invoice(1, "A", 30, "2024-05-02");
    screen->CmdShowSp->click();
    ASSERT_EQ(screen->LstPref->count(), 1);
    // No list row is picked and the new prefix stays blank, so the screen's own selection is
    // renumbered and A is replaced by the empty prefix, leaving just 5.
    screen->TxtDocNo->setText("5");
    boxes.answer(platform::vbOK);
    screen->CmdReNum->click();
    EXPECT_EQ(boxes.last().prompt, "Vouchers Renumbered.");
    EXPECT_EQ(numbers("Select DocPref || DocNo from SP"), "5");
    EXPECT_EQ(numbers("Select DocPrefix || DocNo from SF1"), "5");
}

TEST_F(RenumberScreen, AGroupTheCatalogueLacksListsNoPrefix) {
    // A matching voucher exists, so an empty list can come only from the group missing in the
    // catalogue. The screen must then show nothing and keep the button off.
    voucher(1, "63", "W", 1, "2024-06-03");
    ASSERT_TRUE(
        Succeeded(db::exec(db::cnDef, "Delete from DocIdDef where upper(trim(DocType)) = 'CSWT'")));
    screen->CboDocFile1->setCurrentText("Cash Withdrawal");
    screen->CmdShowFile1->click();
    EXPECT_EQ(screen->LstPref->count(), 0);
    EXPECT_FALSE(screen->CmdReNum->isEnabled());
}

// A plain TEST, since looking up the registry needs no year data.
TEST(RenumberScreens, IsKeptOnce) {
    app::WireProgram();
    const core::ScreenEntry* entry = core::FindScreen("FrmReNumVchr");
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->newInstanceEachTime);
}

}  // namespace
