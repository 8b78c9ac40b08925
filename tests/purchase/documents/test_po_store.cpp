// The purchase order's save, load and deletion: the rows and their fixed
// values, an edit rewriting its lines, a number taken meanwhile, an order
// deleted elsewhere, and a failed statement leaving nothing; and the order
// search listing each order not yet used once.

#include <QDate>
#include <QTreeWidget>

#include "core/ui/screen_registry.h"
#include "pur_doc_fixture.h"
#include "purchase/documents/FrmSrchOrd.h"
#include "purchase/documents/order_search.h"
#include "purchase/documents/po_fill.h"
#include "purchase/documents/po_store.h"
#include "purchase/documents/register_screens.h"
#include "support/box_recorder.h"
#include "support/own_words.h"

namespace pur_doc_testing {
namespace {

using namespace purchase::documents::po;

// Exercises saving, loading, deleting, searching and generating purchase orders against the year
// and master databases of the fixture. Orders are built in memory by order() and line(), passed
// through saveOrder(), then checked both as raw SP and SPDet rows and as what LoadOrder() gives
// back. The search tests add a scripted dialog on top of the same helpers. The last test needs no
// saved order: it seeds purchases and rates, then compares generated lines with one filled singly.
class PoStore : public PurDocTest {
  protected:
    // The identifying cells are plain text, while rate and quantity go through CommitNumber, so
    // the tests enter numbers by the function the order code supplies. A null rateType leaves that
    // cell empty, which the save must cope with.
    PoLine line(qint32 prdId, double qty, double rate, const QString& rateType = kMarkUp) const {
        PoLine l;
        l.cells[cPrdId] = QString::number(prdId);
        l.cells[cRateType] = rateType;
        l.cells[cUnitId] = QString::number(unit);
        CommitNumber(l, cRate, rate);
        CommitNumber(l, cQty, qty);
        return l;
    }
    // Products cycle through shirt, soap and comb, and just the first line is marked up; the
    // others carry an empty rate type. The add-other figures are fixed inputs and do not follow
    // the number of lines. The apostrophes in the narration would break a statement that pasted
    // the text in unescaped. The number is 12 on each call, so saving two of these orders makes
    // them clash.
    PurOrder order(int lines = 2) const {
        PurOrder o;
        o.header.docPrefix = QStringLiteral("PO");
        o.header.docNo = 12;
        o.header.docDate = QDate(2024, 6, 15);
        o.header.partyId = party;
        o.header.narration = QStringLiteral("D'Souza's order");
        o.header.aoRate = 10;
        o.header.aoVal = 80;
        const qint32 products[] = {shirt, soap, comb};
        for (int i = 0; i < lines; ++i) {
            o.lines << line(products[i % 3], 10, 80, i == 0 ? kMarkUp : QString());
            // Serial numbers count from 1, and the SrNo values the tests query and the trigger
            // refuses depend on that.
            o.lines.last().cells[cSr] = QString::number(i + 1);
        }
        return o;
    }
    // An spId of 0 asks for a new document; any other value asks for an edit of that stored order.
    static PoSaveOutcome saveOrder(const PurOrder& o, qint32 spId = 0) {
        PoSaveRequest request;
        request.order = o;
        request.newDoc = spId == 0;
        request.spId = spId;
        return SaveOrder(request);
    }
};

TEST_F(PoStore, AnOrderWritesItsHeaderAndLinesWithTheirFixedValues) {
    PurOrder o = order();
    o.lines[0].cells[cFrQty] = QStringLiteral("2");
    CommitNumber(o.lines[0], cMarkRate, 10);
    const PoSaveOutcome out = saveOrder(o);
    ASSERT_TRUE(testing_support::Succeeded(out.result));
    // The four dates expected here are 2024-07-01 although the order is dated 2024-06-15, so these
    // columns do not follow the order's own date.
    EXPECT_EQ(yearCount("Select count(*) from SP where SPId = ? and DocId = 143 and Grp2Id = 6 "
                        "and Act2Id = 2 and LocId = 1 and Act1Id = ? and AddOthRate = 10 and "
                        "AddOthVal = 80 and DocRmk = ? and DocPref = 'PO' and DocNo = 12 and "
                        "DcDate = '2024-07-01' and PODate = '2024-07-01' and DispDocDate = "
                        "'2024-07-01' and LRDate = '2024-07-01' and DCGRN = 0",
                        {out.spId, party, "D'Souza's order"}),
              1);
    EXPECT_EQ(yearValue("Select group_concat(SrNo || ':' || Qty3 || ':' || TaxType || ':' || "
                        "PrdExt5 || ':' || LessRate1 || ':' || LessVal1 || ':' || SalesRate, "
                        "'|') from (Select * from SPDet where SPId = ? order by SrNo)",
                        {out.spId})
                  .toString(),
              "1:2.0:0:1:10.0:8.0:88.0|2:0.0:0:2:0.0:0.0:0.0");
    const SavedOrder shown = LoadOrder(out.spId);
    ASSERT_TRUE(shown.found);
    EXPECT_EQ(shown.partyName, "RAM DAS");
    ASSERT_EQ(shown.lines.size(), 2);
    // The stored codes come back as words: 1 as MU and 2 as DOMRP. The line amount is 10 x 80 =
    // 800.00.
    EXPECT_EQ(shown.lines[0].cells[cRateType], "MU");
    EXPECT_EQ(shown.lines[1].cells[cRateType], "DOMRP");
    EXPECT_EQ(shown.lines[0].cells[cLineAmt], "800.00");
    EXPECT_EQ(shown.lines[0].cells[cCode], "SH1");
}

TEST_F(PoStore, AnEditRewritesTheLinesUnderNewKeysAndAStoredEmptyRateTypeShowsDomrp) {
    const PoSaveOutcome first = saveOrder(order(3));
    // Taken before the edit, this is the highest key of the three original lines, so a row above
    // it must have been inserted by the edit.
    const qint64 maxKey = yearCount("Select max(SPDetId) from SPDet");
    const PoSaveOutcome again = saveOrder(order(2), first.spId);
    ASSERT_TRUE(testing_support::Succeeded(again.result));
    EXPECT_EQ(yearCount("Select count(*) from SPDet where SPId = ? and SPDetId > ?",
                        {first.spId, maxKey}),
              2);
    // Two new rows and two rows in total mean that the three old ones are gone, not merely joined
    // by others.
    EXPECT_EQ(yearCount("Select count(*) from SPDet"), 2);
    ASSERT_TRUE(db::exec(db::cnYear, "Update SPDet set PrdExt5 = ''"));
    EXPECT_EQ(LoadOrder(first.spId).lines[0].cells[cRateType], "DOMRP");
}

TEST_F(PoStore, ANumberTakenMeanwhileSavesUnderTheNextAndADeletedOrderIsNotRewritten) {
    const PoSaveOutcome first = saveOrder(order());
    // Both orders ask for number 12; the second is moved to 13 instead of being refused.
    const PoSaveOutcome second = saveOrder(order());
    EXPECT_EQ(second.docNo, 13);
    ASSERT_TRUE(testing_support::Succeeded(DeleteOrder(first.spId)));
    const PoSaveOutcome edited = saveOrder(order(), first.spId);
    EXPECT_TRUE(edited.deletedElsewhere);
    EXPECT_EQ(edited.result.error().description,
              "Can't save. Somebody else has deleted this record.");
    // The one header and two lines left belong to the second order. The deletion therefore took
    // the first order's lines too, and the refused edit wrote nothing back.
    EXPECT_EQ(yearCount("Select count(*) from SP"), 1);
    EXPECT_EQ(yearCount("Select count(*) from SPDet"), 2);
}

TEST_F(PoStore, AFailedLineLeavesNothingOfANewOrderAndKeepsAnEditedOne) {
    const PoSaveOutcome saved = saveOrder(order(2));
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Create trigger refuse_line before insert on SPDet when new.SrNo = 2 "
                         "begin select raise(abort, 'disk full'); end"));
    const PoSaveOutcome failed = saveOrder(order(3));
    EXPECT_FALSE(failed.result.ok());
    EXPECT_EQ(failed.spId, 0);
    EXPECT_TRUE(testing_support::ToldInOwnWords(
        OrderFailureText(false, failed.result),
        "The purchase order is not saved:\nThe data refused a value that does not fit.",
        "disk full"));
    // An edit replaces the old lines, so a failure halfway could lose them. The stored order must
    // still have its two lines, not the three of the failed edit.
    const PoSaveOutcome edit = saveOrder(order(3), saved.spId);
    EXPECT_FALSE(edit.result.ok());
    EXPECT_EQ(yearCount("Select count(*) from SP"), 1);
    EXPECT_EQ(yearCount("Select count(*) from SPDet where SPId = ?", {saved.spId}), 2);
}

// ---- The order search ---------------------------------------------------------------

class OrderSearch : public PoStore {
  protected:
    // The responder set by listed() holds references to that call's locals and would outlive them,
    // so it is cleared before the base fixture is torn down.
    void TearDown() override {
        purchase::documents::FrmSrchOrd::setResponder({});
        PoStore::TearDown();
    }
    // The rows the search lists, run by name as the purchase window runs it.
    QStringList listed(qint32* chosen = nullptr) {
        // The dialog is run by its name below, which needs the screens registered first.
        purchase::documents::RegisterScreens();
        QStringList rows;
        // Plays the user while the dialog runs: it reads the rows and clicks OK without choosing
        // one, so the result is whatever the dialog itself has selected.
        purchase::documents::FrmSrchOrd::setResponder([&](purchase::documents::FrmSrchOrd& d) {
            d.PopOrderList();  // activated again: still each order once
            // Columns 0 and 2 are joined by a space, giving for example "PO12 RAM DAS".
            for (int i = 0; i < d.lvwDoc->topLevelItemCount(); ++i)
                rows << d.lvwDoc->topLevelItem(i)->text(0) + ' ' +
                            d.lvwDoc->topLevelItem(i)->text(2);
            d.cmdOk->click();
        });
        // A value the dialog does not return in these tests, so a 0 afterwards shows that it wrote
        // the result itself.
        core::ctx().lngSrchDocId = -1;
        EXPECT_TRUE(core::ExecScreenByName(QStringLiteral("FrmSrchOrd"), nullptr));
        if (chosen) *chosen = core::ctx().lngSrchDocId;
        return rows;
    }
};

TEST_F(OrderSearch, WithoutOrdersItSaysSoAndReturnsNothing) {
    testing_support::BoxRecorder boxes;
    boxes.answer(platform::vbOK).answer(platform::vbOK);  // opened, then activated again
    qint32 chosen = -1;
    EXPECT_TRUE(listed(&chosen).isEmpty());
    EXPECT_EQ(chosen, 0);
    ASSERT_FALSE(boxes.boxes().isEmpty());
    EXPECT_EQ(boxes.last().prompt, "There is no Voucher.");
    EXPECT_EQ(boxes.last().title, "Search for Voucher");
}

TEST_F(OrderSearch, AnOrderIsListedOnceUntilADocumentIsMadeFromIt) {
    const PoSaveOutcome saved = saveOrder(order());
    qint32 chosen = 0;
    EXPECT_EQ(listed(&chosen), QStringList{"PO12 RAM DAS"});
    EXPECT_EQ(chosen, saved.spId);
    // Another year's order, and a purchase made from this one.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Insert into SP (SPId, DocId, NewId, OldId, DocPref, DocNo, DCGRN) "
                         "values (900, 143, ?, ?, 'PO', 1, 0), (901, 134, ?, ?, 'P', 1, ?)",
                         {newId, oldId + 1, newId, oldId, saved.spId}));
    testing_support::BoxRecorder boxes;
    EXPECT_TRUE(listed(&chosen).isEmpty());
    EXPECT_EQ(chosen, 0);
    // Unlike a year without orders, a list emptied because its order is used up brings no box.
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

}  // namespace
}  // namespace pur_doc_testing

namespace pur_doc_testing {
namespace {

using namespace purchase::documents::po;
using PoFill = PurDocTest;

// The generation prices every line at once; its figures must be those the
// single-line fill gives the same product.
TEST_F(PoFill, GeneratedLinesArePricedAsALineFilledByHand) {
    // Two purchases on either side of the order date of 15 June: the one of 1 June at 60 counts,
    // the later one at 65 must not.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Insert into SP (SPId, DocId, NewId, OldId, DocPref, DocNo, DocDate, "
                         "Act1Id) values (70, 134, ?, ?, 'P', 1, '2024-06-01', ?), (71, 134, ?, "
                         "?, 'P', 2, '2024-06-20', ?)",
                         {newId, oldId, party, newId, oldId, party}));
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Insert into SPDet (SPDetId, SPId, PrdId, Rate) values (1, 70, ?, 60), "
                         "(2, 71, ?, 65)",
                         {shirt, shirt}));
    // One rate has ActId 0 and applies without a party; the other is the party's own. They explain
    // the MRP of 90 or 95 expected below.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, RateDate, "
                         "ActId, MRP, MarkRate) values (1, ?, ?, '1', '2024-05-01', 0, 90, 8), "
                         "(2, ?, ?, '2', '2024-05-02', ?, 95, 12)",
                         {newId, shirt, newId, shirt, party}));
    // Ties just the shirt to the party, so generating for him gives one line, while generating for
    // party 0 gives the three products.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Insert into PrdSource (PrdSourceId, PrdId, ActId) values (1, ?, ?)",
                         {shirt, party}));
    // The quantity of 5 expected below is the minimum level plus the reorder quantity, 3 + 2.
    ASSERT_TRUE(db::exec(db::cnMst, "Update PrdMst set PrdMinLevel = 3, PrdReOrd = 2"));
    for (qint32 who : {party, 0}) {
        QList<PoLine> generated;
        ASSERT_TRUE(
            testing_support::Succeeded(GenerateOrderLines(who, QDate(2024, 6, 15), &generated)));
        ASSERT_EQ(generated.size(), who ? 1 : 3);
        PoLine byHand;
        ASSERT_TRUE(
            testing_support::Succeeded(FillOrderLine(byHand, shirt, who, QDate(2024, 6, 15))));
        const PoLine& line = generated[who ? 0 : 1];  // by name: COMB, SHIRT, SOAP
        EXPECT_EQ(line.cells[cName], "SHIRT");
        EXPECT_EQ(line.cells[cQty], "5");
        for (int col : {cRate, cMRP, cMarkRate, cSalesRate})
            EXPECT_EQ(line.cells[col], byHand.cells[col]) << who << ' ' << col;
        // Fixed figures as well, since both ways of filling could agree on the same wrong price.
        EXPECT_EQ(line.cells[cRate], "60.00");
        EXPECT_EQ(line.cells[cMRP], who ? "95.00" : "90.00");
    }
}

}  // namespace
}  // namespace pur_doc_testing
