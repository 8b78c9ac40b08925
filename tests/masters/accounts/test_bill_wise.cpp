// The data side of bill-wise adjustment: open items, the spread of an
// amount, the checks, the save of a new and an edited document, removal and
// trimming.

#include <gtest/gtest.h>

#include "bill_wise_fixture.h"
#include "core/doc_types.h"
#include "masters/accounts/bill_wise.h"

namespace {

using namespace bill_wise_testing;
using namespace account_masters;

// The three ids stay 0 until addThreeReceipts runs, so a test that names may02, may10 or may20
// must call it first. The helpers wrap the calls under test with non-fatal checks, because they
// return values and a fatal ASSERT works only in a void function.
class BillWise : public BillWiseTest {
  protected:
    // Three receipts of the customer: 500 on 10 May (200 of it settled by
    // an earlier sale), 300 on 2 May and 250 on 20 May; a sale of its own
    // side that no sale may settle.
    void addThreeReceipts() {
        // After the earlier sale's 200, this receipt has 500 - 200 = 300 pending. With 300 on
        // may02 and 250 on may20 the customer has 850 open in all, the figure behind the sums in
        // the tests below.
        may10 = addItem(kReceipt, "R", 2, QDate(2024, 5, 10), customer, "2", 500);
        addAdj(may10, kSale, "S", 90, QDate(2024, 5, 11), customer, "1", 200);
        may02 = addItem(kReceipt, "R", 1, QDate(2024, 5, 2), customer, "2", 300);
        may20 = addItem(kReceipt, "R", 3, QDate(2024, 5, 20), customer, "2", 250);
        // On the sale's own side "1" and older than every receipt here, so it would head the list
        // if open items were not filtered by side.
        addItem(kSale, "S", 80, QDate(2024, 4, 20), customer, "1", 999);
    }
    QList<AdjRow> openItems(const BillAdjDocument& doc) {
        QList<AdjRow> rows;
        EXPECT_TRUE(Succeeded(LoadOpenItems(doc, {}, false, &rows)));
        return rows;
    }
    // Derives the totals from the document's amount, adjBy and the rows, so a test only sets the
    // adjusted amounts. It expects no refusal; a test of a refusal calls SaveDocAdj itself. The
    // database result is handed back unchecked, so that a failing save can be tested through it
    // too.
    db::Result save(const BillAdjDocument& doc, bool edit, const QList<AdjRow>& rows,
                    double adjBy = 0, double preAmt = 0) {
        AdjRefusal refusal;
        const db::Result saved =
            SaveDocAdj(doc, edit, rows, CalcAdjTotals(doc.VXAmt, adjBy, rows), preAmt, &refusal);
        EXPECT_FALSE(refusal.refused()) << refusal.message.toStdString();
        return saved;
    }
    EditLoad editLoad(const BillAdjDocument& doc) {
        EditLoad load;
        EXPECT_TRUE(Succeeded(LoadEditDocAdj(doc, &load)));
        return load;
    }

    qint64 may02 = 0, may10 = 0, may20 = 0;
};

TEST_F(BillWise, OpenItemsOfTheOppositeSideListOldestFirstWithWhatIsPending) {
    addThreeReceipts();
    // Settled in full, 100 of 100, and dated before the others: it would be the first row if items
    // with nothing pending were listed.
    const qint64 settled = addItem(kReceipt, "R", 4, QDate(2024, 5, 1), customer, "2", 100);
    addAdj(settled, kSale, "S", 91, QDate(2024, 5, 3), customer, "1", 100);
    const QList<AdjRow> rows = openItems(sale(1, 400));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].aga1Id, may02);
    // The list follows the date, not the order of insertion: may10 was added before may02.
    EXPECT_EQ(rows[0].date, "02-05-2024");
    EXPECT_EQ(rows[0].docNo, "R1");
    EXPECT_EQ(rows[0].type, core::GetDocType(kReceipt));
    EXPECT_EQ(rows[0].side, "Cr");
    EXPECT_EQ(rows[1].aga1Id, may10);
    // The amount of a row is what is pending, 500 - 200, not the receipt's own 500.
    EXPECT_DOUBLE_EQ(rows[1].amount, 300);
    EXPECT_EQ(rows[2].aga1Id, may20);
    // No adjustment of this sale is saved yet, so the row carries no AgA2 id.
    EXPECT_EQ(rows[2].aga2Id, 0);
}

TEST_F(BillWise, OpeningBalanceItemListsAsOpblWithoutANumber) {
    // An opening balance is an item with document type -1, an empty prefix and number 0; the list
    // must show an empty number, not "0".
    addItem(-1, "", 0, QDate(2024, 4, 1), customer, "2", 75);
    const QList<AdjRow> rows = openItems(sale(1, 10));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].type, "OPBL");
    EXPECT_EQ(rows[0].docNo, "");
}

TEST_F(BillWise, AmountSpreadsFromTheTop) {
    // Each row takes the smaller of its amount and what is left. For 400 the first takes 300, the
    // second the remaining 100 and the third nothing. For 900 the rows hold only 850, so 50 stays
    // unplaced.
    struct Case {
        double amount;
        std::vector<double> taken;
    };
    for (const Case& c : {Case{400, {300, 100, 0}}, Case{300, {300, 0, 0}},
                          Case{900, {300, 300, 250}}, Case{0, {0, 0, 0}}}) {
        QList<AdjRow> rows(3);
        rows[0].amount = 300;
        rows[1].amount = 300;
        rows[2].amount = 250;
        // A leftover from an earlier spread. It must be overwritten even when the amount runs out
        // before this row, as 0 is expected here for 400, 300 and 0.
        rows[2].adjusted = 99;
        SpreadAmount(c.amount, rows);
        for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(rows[i].adjusted, c.taken[i]) << c.amount;
    }
}

TEST_F(BillWise, TypedAmountIsRefusedInTheOrderOfItsChecks) {
    QList<AdjRow> rows(2);
    rows[0].amount = 300;
    rows[1].amount = 500;
    // Counts towards the total when row 0 is typed into, and is replaced when row 1 itself is.
    rows[1].adjusted = 100;
    struct Case {
        int row;
        double typed, total, adjBy;
        const char* message;
    };
    // The first case breaks both the row's limit (350 > 300) and the total's (350 > 200), and the
    // row's message wins. The third adds the other row and what others took: 150 + 100 + 100 = 350
    // > 300. The fourth makes exactly 300 and passes, as limits are inclusive. In the last, the
    // row's earlier 100 is not added to the typed 500, or 600 would exceed the total.
    const Case cases[] = {
        {0, 350, 200, 0, "Adjusted amount can not be more than Doc Amount."},
        {0, 250, 200, 0, "Adjusted amount can not be more than Total Amount."},
        {0, 150, 300, 100, "Total Adjusted amount can not be more than Total Amount."},
        {0, 100, 300, 100, ""},
        {1, 500, 500, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckTypedAmount(rows, c.row, c.typed, c.total, c.adjBy), c.message)
            << c.row << " " << c.typed;
}

TEST_F(BillWise, SaveRefusesAdjustmentsBeyondTheItemOrTheTotal) {
    QList<AdjRow> rows(2);
    rows[0].amount = 300;
    rows[0].adjusted = 300;
    rows[1].amount = 100;
    rows[1].adjusted = 150;
    // The rows adjust 450, well within 1000, so only the second row's 150 against 100 is at fault.
    // The refusal gives its index counted from 0.
    EXPECT_EQ(ValidateAdj(rows, CalcAdjTotals(1000, 0, rows)).row, 1);
    EXPECT_EQ(ValidateAdj(rows, CalcAdjTotals(1000, 0, rows)).message,
              "Amount is greater than Doc Amount.");
    // Now 450 also exceeds the total of 400, and the message about the total comes before the one
    // about the row.
    EXPECT_EQ(ValidateAdj(rows, CalcAdjTotals(400, 0, rows)).message,
              "Amount is not adjusted properly");
    rows[1].adjusted = 100;
    // 300 + 100 meets the total of 400 exactly, which is allowed.
    EXPECT_FALSE(ValidateAdj(rows, CalcAdjTotals(400, 0, rows)).refused());
}

TEST_F(BillWise, NewDocumentWritesOneAdjustmentPerItemAndKeepsTheRestOnAccount) {
    addThreeReceipts();
    BillAdjDocument doc = sale(1, 1000);
    QList<AdjRow> rows = openItems(doc);
    SpreadAmount(doc.VXAmt, rows);
    ASSERT_TRUE(Succeeded(save(doc, false, rows)));
    // The filter on number 1 leaves out the earlier sale 90, whose adjustment also stands against
    // the 10 May receipt.
    EXPECT_EQ(count("AgA2", "DocId = ? And DocNo = 1", {kSale}), 3);
    EXPECT_DOUBLE_EQ(pending(may02), 0);
    EXPECT_DOUBLE_EQ(pending(may10), 0);
    EXPECT_DOUBLE_EQ(pending(may20), 0);
    // The receipts take 300 + 300 + 250 = 850 of the 1000; the other 150 becomes the sale's own
    // open item.
    EXPECT_DOUBLE_EQ(ownItemAmt(kSale, "S", 1).toDouble(), 150);
    // The adjustment carries the document, its party's group and its amount.
    QSqlQuery q;
    ASSERT_TRUE(Succeeded(db::select(
        db::cnYear,
        "Select DocDate, DueDate, File1Id, GrpId, ActEffect, DocAmt, AdjAmt, NewId, OldId, LocId "
        "from AgA2 where AgA1Id = ? And DocNo = 1",
        {may02}, &q)));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "2024-06-01");
    EXPECT_EQ(q.value(1).toString(), "2024-07-01");
    EXPECT_EQ(q.value(2).toInt(), 901);
    EXPECT_EQ(q.value(3).toInt(), 4);
    EXPECT_EQ(q.value(4).toString(), "1");
    // DocAmt is the whole amount of the sale, while AdjAmt is the part set against this one
    // receipt.
    EXPECT_DOUBLE_EQ(q.value(5).toDouble(), 1000);
    EXPECT_DOUBLE_EQ(q.value(6).toDouble(), 300);
    EXPECT_EQ(q.value(7).toInt(), newId);
    EXPECT_EQ(q.value(8).toInt(), oldId);
    EXPECT_EQ(q.value(9).toInt(), kLoc);
    // The extension of the own item is stored as eight blanks, neither empty nor Null. The
    // document type is needed in the filter because receipt R1 also has number 1.
    EXPECT_EQ(scalar("Select AgA1Ext from AgA1 where DocNo = 1 And DocId = ?", {kSale}).toString(),
              QString(8, ' '));
}

TEST_F(BillWise, FullyAdjustedNewDocumentHasNoItemOfItsOwn) {
    addThreeReceipts();
    BillAdjDocument doc = sale(1, 400);
    QList<AdjRow> rows = openItems(doc);
    SpreadAmount(doc.VXAmt, rows);
    ASSERT_TRUE(Succeeded(save(doc, false, rows)));
    // The first entry is the 200 that addThreeReceipts recorded for the earlier sale, so it is
    // skipped. The third receipt got 0 from the spread and must have no adjustment row at all.
    EXPECT_EQ(adjustments().mid(1),
              QStringList({QString("%1:300.00").arg(may02), QString("%1:100.00").arg(may10)}));
    // An invalid value means that there is no row, which is stricter than an amount of 0.
    EXPECT_FALSE(ownItemAmt(kSale, "S", 1).isValid());
}

TEST_F(BillWise, EditReloadsTheDocumentAsSavedAndMovesTheOwnItemWithItsAdjustments) {
    addThreeReceipts();
    BillAdjDocument doc = sale(1, 700);
    QList<AdjRow> rows = openItems(doc);
    SpreadAmount(doc.VXAmt, rows);  // 300 + 300 + 100
    ASSERT_TRUE(Succeeded(save(doc, false, rows)));

    // The amount is raised before the load, so that preAmt can be seen to come from the saved
    // records (700) and not from the document passed in.
    doc.VXAmt = 900;
    EditLoad load = editLoad(doc);
    EXPECT_DOUBLE_EQ(load.preAmt, 700);
    // The 700 was adjusted in full, so the first save left no item of its own; the second has to
    // create one.
    EXPECT_FALSE(load.hasOwnItem);
    ASSERT_EQ(load.rows.size(), 3);
    EXPECT_EQ(load.rows[0].date, "02-05-2024");  // adjusted rows keep the fixed form
    // 250 is the 150 still pending plus the 100 this sale took itself. Without its own part added
    // back, the row could not be raised to 250 below.
    EXPECT_DOUBLE_EQ(load.rows[2].amount, 250);  // what it may take: all it had, and its own
    EXPECT_EQ(load.rows[2].lastSaved, "100.00");
    load.rows[0].adjusted = 0;  // given back
    load.rows[2].adjusted = 250;
    ASSERT_TRUE(Succeeded(save(doc, true, load.rows, 0, load.preAmt)));
    // A row brought to 0 loses its adjustment record rather than keeping one of zero.
    EXPECT_EQ(count("AgA2", "AgA1Id = ?", {may02}), 0);
    EXPECT_DOUBLE_EQ(pending(may20), 0);
    EXPECT_DOUBLE_EQ(ownItemAmt(kSale, "S", 1).toDouble(), 900 - 300 - 250);
}

TEST_F(BillWise, EditThatBringsAnUnadjustedOwnItemToZeroDeletesIt) {
    BillAdjDocument doc = sale(1, 200);
    // With no rows the whole 200 goes on account, which creates the own item that the edit has to
    // remove.
    ASSERT_TRUE(Succeeded(save(doc, false, {})));
    ASSERT_DOUBLE_EQ(ownItemAmt(kSale, "S", 1).toDouble(), 200);
    // Added after the first save, so the edit has to offer open items the document has not
    // adjusted yet, besides those it has.
    addItem(kReceipt, "R", 1, QDate(2024, 5, 2), customer, "2", 300);
    EditLoad load = editLoad(doc);
    // The receipt takes all 200, leaving 0 for the own item, and nobody has adjusted against that
    // item, so it can be deleted.
    SpreadAmount(doc.VXAmt, load.rows);
    ASSERT_TRUE(Succeeded(save(doc, true, load.rows, load.adjBy, load.preAmt)));
    EXPECT_FALSE(ownItemAmt(kSale, "S", 1).isValid());
}

TEST_F(BillWise, EverythingOnAccountDeletesEarlierAdjustmentsAndKeepsWhatOthersTook) {
    addThreeReceipts();
    BillAdjDocument doc = sale(1, 1000);
    QList<AdjRow> rows = openItems(doc);
    SpreadAmount(doc.VXAmt, rows);
    ASSERT_TRUE(Succeeded(save(doc, false, rows)));
    const qint64 own =
        scalar("Select AgA1Id from AgA1 where DocId = ? And DocNo = 1", {kSale}).toLongLong();
    // A payment takes 100 of the 150 the sale kept on account. From here the own item must survive
    // any edit, since this record refers to it by id.
    addAdj(own, kPayment, "P", 5, QDate(2024, 6, 5), customer, "2", 100);

    EditLoad load = editLoad(doc);
    // What others took from the own item comes back as adjBy and is passed to the save, where it
    // counts towards the document's total.
    EXPECT_DOUBLE_EQ(load.adjBy, 100);
    for (AdjRow& row : load.rows) row.adjusted = 0;
    ASSERT_TRUE(Succeeded(save(doc, true, load.rows, load.adjBy, load.preAmt)));
    EXPECT_EQ(count("AgA2", "DocId = ? And DocNo = 1", {kSale}), 0);
    // Looked up by the id read before the edit, so the item was updated in place; a new row would
    // cut the payment's adjustment loose. Of its 1000, the payment's 100 is used and 900 stays
    // pending.
    EXPECT_DOUBLE_EQ(itemAmt(own).toDouble(), 1000);
    EXPECT_DOUBLE_EQ(pending(own), 900);
}

TEST_F(BillWise, SaveRefusesAnItemThatAnotherCounterSettledSinceTheLoad) {
    addThreeReceipts();
    BillAdjDocument doc = sale(1, 400);
    QList<AdjRow> rows = openItems(doc);
    SpreadAmount(doc.VXAmt, rows);  // 300 of the 2 May receipt, 100 of the 10 May one
    addAdj(may10, kSale, "S", 92, QDate(2024, 6, 1), customer, "1", 250);  // leaves 50
    // Taken after the other counter's adjustment, so the comparison below covers only what the
    // refused save might write.
    const QStringList before = snapshot();
    AdjRefusal refusal;
    // A refusal is not a database failure: the result is a success and the reason comes back in
    // the last argument. The rows still say 300 is pending on the 10 May receipt, but only 50 is,
    // so its 100 is refused; the save must check against the stored figures, not the loaded ones.
    ASSERT_TRUE(Succeeded(SaveDocAdj(doc, false, rows, CalcAdjTotals(400, 0, rows), 0, &refusal)));
    EXPECT_EQ(refusal.message, "Amount is greater than Doc Amount.");
    EXPECT_EQ(refusal.row, 1);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(BillWise, FailureMidwayUndoesTheSaveAndKeepsTheCallersWork) {
    addThreeReceipts();
    // The trigger refuses every new row in AgA1, so the receipts have to be added before it
    // exists.
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear,
                                   "Create trigger NoItems before insert on AgA1 begin "
                                   "select raise(abort, 'disk is full'); end")));
    const QStringList before = snapshot();
    // The save runs inside a transaction that the caller already holds. It must undo its own
    // writes and leave the caller's transaction fit to commit.
    db::Transaction caller(db::cnYear);
    ASSERT_TRUE(Succeeded(caller.begun()));
    // The amount has to exceed the 850 that is open: only then is an own item inserted and the
    // trigger reached.
    BillAdjDocument doc = sale(1, 1000);
    QList<AdjRow> rows = openItems(doc);
    SpreadAmount(doc.VXAmt, rows);
    EXPECT_FALSE(save(doc, false, rows));
    ASSERT_TRUE(Succeeded(caller.commit()));
    // The caller did commit, so an adjustment left behind by the failed save would show up here.
    EXPECT_EQ(snapshot(), before);
}

TEST_F(BillWise, RemovalReopensSettledItemsAndGivesAdjustmentsAgainstItBack) {
    addThreeReceipts();
    BillAdjDocument doc = sale(1, 1000);
    QList<AdjRow> rows = openItems(doc);
    SpreadAmount(doc.VXAmt, rows);
    ASSERT_TRUE(Succeeded(save(doc, false, rows)));
    const qint64 own =
        scalar("Select AgA1Id from AgA1 where DocId = ? And DocNo = 1", {kSale}).toLongLong();
    // A payment keeps 40 on account; a second one has no item of its own.
    addItem(kPayment, "P", 5, QDate(2024, 6, 5), customer, "2", 40);
    addAdj(own, kPayment, "P", 5, QDate(2024, 6, 5), customer, "2", 60);
    // The two payments use 60 + 30 = 90 of the sale's 150 on account. Removing the sale must give
    // each payment its part back.
    addAdj(own, kPayment, "P", 6, QDate(2024, 6, 9), customer, "2", 30);

    ASSERT_TRUE(Succeeded(RemoveDocAdj(doc)));
    // Each receipt returns to what it had before this sale. The 10 May one goes back to 300, not
    // 500, since the earlier sale's 200 stays.
    EXPECT_DOUBLE_EQ(pending(may02), 300);
    EXPECT_DOUBLE_EQ(pending(may10), 300);
    EXPECT_DOUBLE_EQ(pending(may20), 250);
    EXPECT_FALSE(ownItemAmt(kSale, "S", 1).isValid());
    EXPECT_EQ(count("AgA2", "AgA1Id = ?", {own}), 0);
    // The returned 60 is added to the 40 the payment already had on account.
    EXPECT_DOUBLE_EQ(ownItemAmt(kPayment, "P", 5).toDouble(), 100);
    QSqlQuery q;
    // Payment 6 had no item to add to, so removal creates a complete one for its 30, with the
    // payment's own date, due date, party and side instead of the sale's.
    ASSERT_TRUE(Succeeded(
        db::select(db::cnYear,
                   "Select DocAmt, DocDate, DueDate, File1Id, GrpId, ActId, ActEffect, AgA1Ext, "
                   "DocRmk from AgA1 where DocId = ? And DocNo = 6",
                   {kPayment}, &q)));
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 30);
    EXPECT_EQ(q.value(1).toString(), "2024-06-09");
    EXPECT_EQ(q.value(2).toString(), "2024-06-24");
    EXPECT_EQ(q.value(3).toInt(), 5);
    EXPECT_EQ(q.value(4).toInt(), 4);
    EXPECT_EQ(q.value(5).toInt(), customer);
    EXPECT_EQ(q.value(6).toString(), "2");
    EXPECT_EQ(q.value(7).toString(), QString(8, ' '));
    EXPECT_FALSE(q.value(8).isNull());  // the empty remark, never Null
    EXPECT_EQ(q.value(8).toString(), "");
}

TEST_F(BillWise, RemovingADocumentWithoutRowsChangesNothing) {
    addThreeReceipts();
    const QStringList before = snapshot();
    // Sale 7 was never saved for bill-wise; its removal has to succeed all the same and leave
    // other documents' rows alone.
    ASSERT_TRUE(Succeeded(RemoveDocAdj(sale(7, 100))));
    EXPECT_EQ(snapshot(), before);
}

class Trimming : public BillWise {
  protected:
    // A sale of 1000 on account, settled by three receipts of 300, 200 and
    // 400 in that order; one receipt keeps 50 on account.
    void SetUp() override {
        // The base set-up has to run before the rows are added.
        BillWise::SetUp();
        own = addItem(kSale, "S", 1, QDate(2024, 6, 1), customer, "1", 1000);
        addItem(kReceipt, "R", 12, QDate(2024, 6, 12), customer, "2", 50);
        // The number doubles as the day in June, so the order by date and by number agree. The
        // three take 900 of the 1000.
        for (auto [no, amt] : {std::pair{11, 300.0}, {12, 200.0}, {13, 400.0}})
            addAdj(own, kReceipt, "R", no, QDate(2024, 6, no), customer, "2", amt);
    }
    // Uses sale number 1, the document whose item SetUp created, so the trim finds the adjustments
    // against own.
    void trimTo(double amount) {
        BillAdjDocument doc = sale(1, amount);
        ASSERT_TRUE(Succeeded(SaveNegative(doc)));
    }
    qint64 own = 0;
};

TEST_F(Trimming, KeepsTheOldestCutsTheFirstThatExceedsAndReturnsTheRestWhole) {
    // The first receipt's 300 fits. The second is cut to 400 - 300 = 100 and gets 100 back, which
    // joins its 50 to make 150. The third gets its whole 400 back as a new item. The first has
    // nothing returned and so gets no item.
    trimTo(400);
    EXPECT_EQ(adjustments(),
              QStringList({QString("%1:300.00").arg(own), QString("%1:100.00").arg(own)}));
    EXPECT_DOUBLE_EQ(ownItemAmt(kReceipt, "R", 12).toDouble(), 150);
    EXPECT_DOUBLE_EQ(ownItemAmt(kReceipt, "R", 13).toDouble(), 400);
    EXPECT_FALSE(ownItemAmt(kReceipt, "R", 11).isValid());
    EXPECT_DOUBLE_EQ(itemAmt(own).toDouble(), 400);
    EXPECT_DOUBLE_EQ(pending(own), 0);
}

TEST_F(Trimming, AnAmountMetExactlyReturnsTheNextWholeWithoutAZeroItem) {
    // 300 + 200 uses up the 500, so nothing is left for the third receipt: its adjustment must go
    // entirely, not stay with 0, and the second must not be given a return of 0.
    trimTo(500);
    EXPECT_EQ(adjustments(),
              QStringList({QString("%1:300.00").arg(own), QString("%1:200.00").arg(own)}));
    EXPECT_DOUBLE_EQ(ownItemAmt(kReceipt, "R", 13).toDouble(), 400);
    EXPECT_EQ(count("AgA1", "DocAmt = 0"), 0);
}

TEST_F(Trimming, ToZeroReturnsEverythingAndLeavesTheOwnItemAtZero) {
    const qint64 elsewhere = addItem(kPurchase, "B", 3, QDate(2024, 6, 2), supplier, "2", 80);
    // An adjustment of 0 against an item that has nothing to do with the trimmed sale.
    addAdj(elsewhere, kPayment, "P", 9, QDate(2024, 6, 3), supplier, "1", 0);
    trimTo(0);
    EXPECT_EQ(adjustments(), QStringList());  // also the zero row of another party
    EXPECT_DOUBLE_EQ(itemAmt(own).toDouble(), 0);
    EXPECT_DOUBLE_EQ(ownItemAmt(kReceipt, "R", 11).toDouble(), 300);
    // The returned 200 joins the 50 this receipt had on account.
    EXPECT_DOUBLE_EQ(ownItemAmt(kReceipt, "R", 12).toDouble(), 250);
}

TEST_F(Trimming, DropsTheDocumentsOwnAdjustments) {
    const qint64 receipt = addItem(kReceipt, "R", 20, QDate(2024, 5, 2), customer, "2", 70);
    addAdj(receipt, kSale, "S", 1, QDate(2024, 6, 1), customer, "1", 70);
    // 900 is just what the receipts took from the sale, so none of them is cut. The 70 the sale
    // had set against a receipt is dropped regardless, which opens that receipt again.
    trimTo(900);
    EXPECT_DOUBLE_EQ(pending(receipt), 70);
}

}  // namespace
