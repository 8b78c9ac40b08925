// The document search dialog: the documents of one kind between two dates,
// with their party and amount, and the id of the one chosen.

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

#include "core/clock.h"
#include "core/context.h"
#include "core/ui/frmSearchDoc.h"
#include "platform/db.h"
#include "platform/statement_cache.h"
#include "support/box_recorder.h"
#include "support/document_fixture.h"
#include "trade_fixture.h"

using testing_support::BoxRecorder;
namespace db = platform::db;

namespace {

// Stores one-line invoices and drives the modal dialog through a responder, so that a test gets
// the list back as plain text rows. The base class supplies the company and its ids; today is
// pinned because the dialog opens on that day.
class DocSearch : public trade_testing::TradeTest {
  protected:
    void SetUp() override {
        TradeTest::SetUp();
        core::SetTodayForTests(QDate(2024, 6, 10));
        // The same kind that addInvoice passes to addDocument; the two must agree for the invoices
        // to be listed.
        core::ctx().intDocId = 7;
    }
    void TearDown() override {
        // The responder refers to local variables of search(), which are gone once it returns, so
        // it must not stay set for a later dialog.
        core::frmSearchDoc::setResponder({});
        core::SetTodayForTests({});
        TradeTest::TearDown();
    }
    testing_support::DocumentFixture docs() { return {newId, oldId}; }
    // An invoice of one line: 2 at 50 with 9.00 of line tax, 5.00 discount.
    qint32 addInvoice(int number, const QString& date, const QVariantMap& more = {}) {
        QVariantMap header{{"DocPref", "INV"},
                           {"DocNo", number},
                           {"DocDate", date},
                           {"Act1Id", 0},
                           {"DiscVal", 5}};
        // Inserting an existing key replaces its value, so a test can override a default such as
        // Act1Id as well as add columns.
        for (auto it = more.cbegin(); it != more.cend(); ++it) header.insert(it.key(), it.value());
        const qint32 spId = docs().addDocument(7, header, {{"Pen", 2, 50, 0}});
        // The line tax is set in a second step because it needs the id that addDocument returns.
        docs().setLineColumns(spId, 1, {{"STVal", 9}});
        return spId;
    }
    // Opens the dialog with the tax method; the responder reads the list.
    QList<QStringList> search(int taxSys,
                              const std::function<void(core::frmSearchDoc&)>& act = {}) {
        QList<QStringList> rows;
        // Runs while ShowModal is waiting. The test's own action goes first so that the rows read
        // afterwards reflect it, and the click on OK comes last because it ends the dialog.
        core::frmSearchDoc::setResponder([&](core::frmSearchDoc& dialog) {
            if (act) act(dialog);
            for (int i = 0; i < dialog.lvwDoc->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* item = dialog.lvwDoc->topLevelItem(i);
                // Column 3 is left out, so index 3 of a returned row is column 4, the amount.
                rows.append({item->text(0), item->text(1), item->text(2), item->text(4)});
            }
            dialog.cmdOk->click();
        });
        core::frmSearchDoc dialog;
        // Has to be set before ShowModal, as the amounts depend on it.
        dialog.intTaxSysPub = static_cast<qint16>(taxSys);
        dialog.ShowModal();
        return rows;
    }
};

TEST_F(DocSearch, ADayWithoutDocumentsSaysSoAndOkGivesNothing) {
    addInvoice(1, "2024-06-09");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // A leftover id is planted so that the final check proves OK resets it to 0 when the list is
    // empty.
    core::ctx().lngSrchDocId = 99;
    EXPECT_TRUE(search(0).isEmpty());
    EXPECT_EQ(boxes.last().prompt, "There is no Voucher.");
    EXPECT_EQ(boxes.last().title, "Search for Voucher");
    EXPECT_EQ(core::ctx().lngSrchDocId, 0);
}

TEST_F(DocSearch, TheAmountTakesTheLineTaxUnlessRatesIncludeIt) {
    const qint32 spId = addInvoice(1, "2024-06-10", {{"STaxVal", 4}, {"AddOthVal", 1.5}});
    const auto rows = search(0);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0], "INV1");
    EXPECT_EQ(rows[0][1], "10/Jun/2024");
    EXPECT_EQ(rows[0][3], "109.5");  // 100 + 9 - 5 + 4 + 1.5
    // The test selects no row itself, yet OK hands over the id of the single document listed.
    EXPECT_EQ(core::ctx().lngSrchDocId, spId);
    // With tax method 3 the 9 of line tax is left out: 100 - 5 + 4 + 1.5 = 100.5. The footer tax
    // of 4 still counts.
    EXPECT_EQ(search(3)[0][3], "100.5");
    // Each opening starts with the tax method 0 unless its caller sets one.
    EXPECT_EQ(core::frmSearchDoc().intTaxSysPub, 0);
}

// Lines brought from older files may hold no discount at all: it counts 0.
TEST_F(DocSearch, ALineWithoutADiscountCountsNone) {
    const qint32 spId = addInvoice(1, "2024-06-10");
    docs().setLineColumns(spId, 1, {{"Disc1Val", QVariant()}});
    QVariantList row;
    ASSERT_TRUE(
        db::selectFirstRow(db::cnYear, "Select Disc1Val from SPDet where SPId = ?", {spId}, &row));
    // Makes sure the column really holds null; with a stored 0 the amount below would prove
    // nothing.
    ASSERT_TRUE(row.value(0).isNull());
    const auto rows = search(0);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][3], "104");  // 100 + 9 - 5
}

TEST_F(DocSearch, ACashBillShowsItsCustomerAndACreditOneItsAccount) {
    const qint32 cntId = docs().addContact("C1", "Ravi", "", "Kumar");
    const qint32 actId = companies.addAccount(newId, "Mehta Stores", 1);
    // Account 1 is the cash case: the party comes from the contact. The third invoice has account
    // 1 and no contact, so its party stays blank.
    addInvoice(1, "2024-06-10", {{"Act1Id", 1}, {"CNTId", cntId}});
    addInvoice(2, "2024-06-10", {{"Act1Id", actId}});
    addInvoice(3, "2024-06-10", {{"Act1Id", 1}});
    const auto rows = search(0);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0][2], "Ravi");
    EXPECT_EQ(rows[1][2], "Mehta Stores");
    EXPECT_EQ(rows[2][2], "");
}

TEST_F(DocSearch, DocDateSortsAsText) {
    addInvoice(1, "2024-06-15");
    addInvoice(2, "2024-07-01");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);  // nothing on the day the dialog opens
    const auto rows = search(0, [](core::frmSearchDoc& dialog) {
        dialog.DTPFrDt->setDate(QDate(2024, 6, 1));
        dialog.DTPToDt->setDate(QDate(2024, 7, 31));
        dialog.cmdShow->click();
        // Emits the header's signal directly in place of a mouse click; section 1 is the date
        // column.
        dialog.lvwDoc->header()->sectionClicked(1);
    });
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][1], "01/Jul/2024");  // "01" before "15" as text
    EXPECT_EQ(rows[1][1], "15/Jun/2024");
}

}  // namespace
