// The save of a conversion: the lines produced (200) and the product
// consumed (201) in one transaction, with their stock movements and links;
// its numbering, "Don't Update Stock", an edit, a consumed input deleted
// elsewhere, a failure half-way, and the document shown and deleted again.

#include <gtest/gtest.h>

#include "platform/msgbox.h"
#include "purchase/doc_load.h"
#include "purchase/entry/purchase_delete.h"
#include "purchase/purchase_save_fixture.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"

namespace {

using namespace purchase;
using namespace purchase_testing;
using testing_support::BoxRecorder;
using testing_support::Succeeded;
namespace db = platform::db;

class ConversionSave : public PurSaveTest {
  protected:
    void SetUp() override {
        openStyled();
        cloth = addProduct(QStringLiteral("CLOTH"), QStringLiteral("CL1"));
    }
    // Adds the consumed product to an ordinary credit header: 12.5 of cloth in unit 1. The
    // produced lines are in the document, whereas the input exists only in these header fields.
    PurSaveHeader convHeader(const QString& number = "1") {
        PurSaveHeader head = creditHeader(number);
        head.inPrdId = cloth;
        head.inQty = 12.5;
        head.inUnitId = 1;
        return head;
    }
    PurSaveResult saveConv(const PurDocument& doc, const PurSaveHeader& head,
                           const PurSaveState& state = {}) {
        return SaveConvDoc(doc, head, state);
    }
    // An edit of a conversion needs one id more than editOf supplies: links.trnId has to name the
    // output document.
    static PurSaveState editOfConv(const PurSaveResult& saved) {
        PurSaveState state = editOf(saved);
        state.links.trnId = saved.spId;
        return state;
    }
    // Reads several columns of one SP row as a single text. A null column makes the joined value
    // null, which arrives here as an empty string and fails the comparison.
    QString spText(const QString& columns, qint32 spId) {
        return yearValue(
                   QStringLiteral("Select ") + columns + QStringLiteral(" from SP where SPId = ?"),
                   {spId})
            .toString();
    }
    int rowsOf(const QString& table) {
        return yearCount(QStringLiteral("Select count(*) from ") + table);
    }
    // Gives the stock document a link row points to. A link with no target and a link that does
    // not exist both read as 0, so tests that expect 0 count the MdlsDefM rows as well.
    qint32 linkTarget(qint32 linkId) {
        return yearValue("Select EngnFrTrnId from MdlsDefM where MdlDefMId = ?", {linkId}).toInt();
    }

    qint32 cloth = 0;
};

TEST_F(ConversionSave, OutputAndConsumedInputAreWrittenTogether) {
    PurSaveHeader head = convHeader();
    head.payment = PurSaveHeader::Cash;  // plays no part in a conversion
    const PurSaveResult saved = saveConv(purchaseOf(200, "C"), head);
    ASSERT_TRUE(saved.saved) << saved.failure.error().description.toStdString();
    const DocLinks& l = saved.links;
    // File1Id is 0 although the payment was set to Cash, so no account entry was made, while the
    // party is still kept on the output.
    EXPECT_EQ(spText("DocId || '/' || Grp1Id || '/' || Act1Id || '/' || CNTId || '/' || File1Id",
                     saved.spId),
              QString("200/5/%1/0/0").arg(supplier));
    // The lines: coded as made, no purchase code, six-digit serials; the
    // stock brought in counts quantity, free and wastage.
    EXPECT_EQ(yearCount("Select count(*) from SPDet where SPId = ? and RetlCode <> '' and "
                        "RgEntNo = '' and length(PrdExt4) = 6",
                        {saved.spId}),
              2);
    EXPECT_DOUBLE_EQ(
        yearValue("Select Qty from SF2 where SF1Id = ? and PrdId = ?", {l.sf1Id, shirt}).toDouble(),
        5);
    EXPECT_EQ(linkTarget(l.linkStkId), l.sf1Id);

    // The input: the output's number and header, its own kind, no party, the
    // quantity and unit where the output keeps its discount.
    ASSERT_GT(l.inSpId, saved.spId);
    // The input row reads 201/C/1 with three zeros for group, party and CNTId. The 12.5 in
    // DiscRate is the quantity consumed and the 1.0 in DiscVal is its unit, so these two columns
    // must not be read as a discount on a 201 row.
    EXPECT_EQ(spText("DocId || '/' || DocPref || '/' || DocNo || '/' || Grp1Id || '/' || Act1Id "
                     "|| '/' || CNTId || '/' || DiscRate || '/' || DiscVal || '/' || DocDate",
                     l.inSpId),
              QString("201/C/1/0/0/0/12.5/1.0/%1").arg(spText("DocDate", saved.spId)));
    // Expected is 1/cloth/12.5/0.0//6: serial 1, the quantity from the header, no rate, an empty
    // code between the doubled slashes, and a PrdExt4 of six characters.
    EXPECT_EQ(yearValue("Select SrNo || '/' || PrdId || '/' || Qty || '/' || Rate || '/' || "
                        "RetlCode || '/' || length(PrdExt4) from SPDet where SPId = ?",
                        {l.inSpId})
                  .toString(),
              QString("1/%1/12.5/0.0//6").arg(cloth));
    EXPECT_EQ(yearCount("Select count(*) from SPDet where SPId = ?", {l.inSpId}), 1);
    EXPECT_EQ(yearValue("Select DocId from SF1 where SF1Id = ?", {l.inSF1Id}).toInt(), 201);
    EXPECT_EQ(
        yearValue("Select PrdId || '/' || Qty from SF2 where SF1Id = ?", {l.inSF1Id}).toString(),
        QString("%1/12.5").arg(cloth));
    // A link row ties the two sides together: MdlFrTrnId names the document in SP and EngnFrTrnId
    // its stock document in SF1. Both ends are checked for the input.
    EXPECT_EQ(
        yearValue("Select MdlFrTrnId from MdlsDefM where MdlDefMId = ?", {l.inLinkStkId}).toInt(),
        l.inSpId);
    EXPECT_EQ(linkTarget(l.inLinkStkId), l.inSF1Id);

    // Nothing of accounts or code rows; purchase rates and sources only.
    for (const char* table : {"File1", "File2", "AgA1", "AgA2", "SPDetExt"})
        EXPECT_EQ(rowsOf(table), 0) << table;
    // One link for the output and one for the input, so no further link, such as one for accounts,
    // was written.
    EXPECT_EQ(rowsOf("MdlsDefM"), 2);
    EXPECT_EQ(count("cnCD", "Select count(*) from CDMst"), 0);
    EXPECT_DOUBLE_EQ(value("cnMst",
                           "Select PurRate from PrtyWRate where RateType = '2' and ActId = ? "
                           "and PrdId = ?",
                           {supplier, shirt})
                         .toDouble(),
                     80);
    EXPECT_EQ(count("cnMst", "Select count(*) from PrtyWRate where RateType = '1'"), 0);
}

TEST_F(ConversionSave, WithoutPartyOrLinesItSavesAsEntered) {
    PurDocument doc;
    doc.header.docId = 200;
    doc.header.docPref = "C";
    doc.header.docDate = QDate(2024, 6, 1);
    // Apart from the number the header keeps its defaults, and the document has no lines. Both
    // headers must still be written, as 200/1 and 201/1.
    PurSaveHeader head;
    head.docNoText = "1";
    const PurSaveResult saved = saveConv(doc, head);
    ASSERT_TRUE(saved.saved);
    EXPECT_EQ(spText("DocId || '/' || Act1Id", saved.spId), "200/0");
    EXPECT_EQ(spText("DocId || '/' || DocNo", saved.links.inSpId), "201/1");
    EXPECT_EQ(yearCount("Select count(*) from SPDet where SPId = ?", {saved.spId}), 0);
}

TEST_F(ConversionSave, TheInputTakesTheNumberTheOutputWasGiven) {
    // Takes number 1 beforehand, so the output is moved to 2. The input must follow the number
    // finally given, not the one typed, because the pair is recognised by its shared number.
    addDocument(200, "C", 1, 0);
    const PurSaveResult saved = saveConv(purchaseOf(200, "C"), convHeader("1"));
    ASSERT_TRUE(saved.saved);
    EXPECT_EQ(saved.docNo, 2);
    EXPECT_EQ(spText("DocPref || '/' || DocNo", saved.links.inSpId), "C/2");
}

TEST_F(ConversionSave, DontUpdateStockLeavesNeitherDocumentAStockRow) {
    PurDocument doc = purchaseOf(200, "C");
    const PurSaveResult first = saveConv(doc, convHeader());
    ASSERT_TRUE(first.saved);
    // Guards the checks below: had the first save moved no stock, finding none after the edit
    // would prove nothing.
    ASSERT_GT(rowsOf("SF2"), 0);
    // Ticked on an edit, the movements both documents had go.
    takeSavedIds(doc, first.spId);
    PurSaveHeader head = convHeader();
    head.noStock = true;
    const PurSaveResult saved = saveConv(doc, head, editOfConv(first));
    ASSERT_TRUE(saved.saved);
    EXPECT_EQ(rowsOf("SF1"), 0);
    EXPECT_EQ(rowsOf("SF2"), 0);
    // The stock documents go but the link rows stay, with their target set to 0. The count of 2 in
    // MdlsDefM below confirms that the rows themselves still exist.
    EXPECT_EQ(linkTarget(saved.links.linkStkId), 0);
    EXPECT_EQ(linkTarget(saved.links.inLinkStkId), 0);
    EXPECT_EQ(spText("UpStk", saved.spId), "2");
    EXPECT_EQ(spText("UpStk", saved.links.inSpId), "2");
    EXPECT_EQ(rowsOf("SP"), 2);
    EXPECT_EQ(rowsOf("MdlsDefM"), 2);
}

TEST_F(ConversionSave, AnEditRewritesTheInputInPlace) {
    PurDocument doc = purchaseOf(200, "C");
    const PurSaveResult first = saveConv(doc, convHeader());
    ASSERT_TRUE(first.saved);
    takeSavedIds(doc, first.spId);
    PurSaveHeader head = convHeader();
    // Product and quantity both change, so a row left over from the first save could not pass for
    // the new one.
    head.inPrdId = soap;
    head.inQty = 4;
    const PurSaveResult saved = saveConv(doc, head, editOfConv(first));
    ASSERT_TRUE(saved.saved);
    // The input keeps its id through the edit. With SP still at two rows, it was rewritten and not
    // deleted and added again under a new id.
    EXPECT_EQ(saved.links.inSpId, first.links.inSpId);
    EXPECT_EQ(rowsOf("SP"), 2);
    EXPECT_EQ(
        yearValue("Select PrdId || '/' || Qty from SPDet where SPId = ?", {saved.links.inSpId})
            .toString(),
        QString("%1/4.0").arg(soap));
    // group_concat joins the quantities of all rows of the stock document, so the text 4.0 also
    // proves that there is just one. A leftover movement would show up as a second figure beside
    // it.
    EXPECT_EQ(yearValue("Select group_concat(Qty) from SF2 where SF1Id = ?", {saved.links.inSF1Id})
                  .toString(),
              "4.0");
    EXPECT_DOUBLE_EQ(
        yearValue("Select DiscRate from SP where SPId = ?", {saved.links.inSpId}).toDouble(), 4);
}

TEST_F(ConversionSave, AnEditWhoseInputIsGoneWritesNothing) {
    PurDocument doc = purchaseOf(200, "C");
    const PurSaveResult first = saveConv(doc, convHeader());
    ASSERT_TRUE(first.saved);
    // Only the input's header is removed and the output stays. The edit has to check both
    // documents, since looking at the output alone would find nothing wrong.
    ASSERT_TRUE(
        Succeeded(db::exec(db::cnYear, "Delete from SP where SPId = ?", {first.links.inSpId})));
    takeSavedIds(doc, first.spId);
    doc.line(1).setAmt(kQty, 9);
    const PurSaveResult again = saveConv(doc, convHeader(), editOfConv(first));
    EXPECT_FALSE(again.saved);
    EXPECT_TRUE(again.deletedElsewhere);
    EXPECT_EQ(yearCount("Select count(*) from SPDet where Qty = 9"), 0);
    // The one remaining row is the output: the refused edit must not put the missing input back.
    EXPECT_EQ(rowsOf("SP"), 1);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    ReportSaveFailure(again);
    EXPECT_EQ(boxes.last().prompt, "Can't save. Somebody else has deleted this record.");
}

TEST_F(ConversionSave, AFailureHalfWayLeavesNeitherDocument) {
    // The consumed input's stock line is the last row the year takes.
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear,
                                   "Create trigger StopInput before insert on SF2 when "
                                   "new.SrNo = 0 begin select raise(abort, 'stopped'); end")));
    const PurSaveResult saved = saveConv(purchaseOf(200, "C"), convHeader());
    EXPECT_FALSE(saved.saved);
    // The stage tells which step failed. It shows that the output had already been passed when the
    // trigger stopped the save.
    EXPECT_EQ(saved.stage, PurSaveStage::ConsumedInput);
    for (const char* table : {"SP", "SPDet", "SF1", "SF2", "MdlsDefM", "PrdEntDet"})
        EXPECT_EQ(rowsOf(table), 0) << table;
    // Rates are on the cnMst connection, not the year's, so undoing the year's rows alone would
    // not be enough.
    EXPECT_EQ(count("cnMst", "Select count(*) from PrtyWRate"), 0);
}

TEST_F(ConversionSave, ShownAgainTheInputComesBackAndDeletedBothGo) {
    const PurSaveResult saved = saveConv(purchaseOf(200, "C"), convHeader());
    ASSERT_TRUE(saved.saved);
    db::Result read;
    const SavedDoc shown = LoadSavedDoc(saved.spId, 3, &read);
    ASSERT_TRUE(Succeeded(read));
    ASSERT_TRUE(shown.input.found);
    EXPECT_EQ(shown.input.prdId, cloth);
    EXPECT_EQ(shown.input.prdCode, "CL1");
    // The quantity comes back as text with two decimals: 12.5 is shown as 12.50.
    EXPECT_EQ(shown.input.quantity, "12.50");
    EXPECT_EQ(shown.input.unitId, 1);
    EXPECT_EQ(shown.links.inSpId, saved.links.inSpId);
    EXPECT_EQ(shown.links.inLinkStkId, saved.links.inLinkStkId);

    // Deletes by the links read back with the document, not by those the save returned, so loading
    // must restore the input's ids for both documents to go.
    ASSERT_TRUE(Succeeded(DeletePurchaseDoc(2, shown.links)));
    for (const char* table : {"SP", "SPDet", "SF1", "SF2", "MdlsDefM"})
        EXPECT_EQ(rowsOf(table), 0) << table;
}

TEST_F(ConversionSave, TypedCodesStayAsTypedAndAWiderOneFails) {
    QString newRes1(50, QLatin1Char('0'));
    // Only index 5 is changed here. SHELF7 is held by the purchase saved below, yet the conversion
    // keeps it as typed, with no Z put in front.
    newRes1[5] = u'5';
    testing_support::CompanyFixture::exec(testing_support::CompanyFixture::systemFile(),
                                          "Update NewMst set NewRes1 = ? where NewId = ?",
                                          {newRes1, newId});
    PurDocument bought = purchaseOf();
    bought.line(1).set(kCode, "SHELF7");
    ASSERT_TRUE(save(bought, creditHeader()).saved);

    PurDocument doc = purchaseOf(200, "C");
    doc.line(1).set(kCode, "SHELF7");
    doc.line(2).set(kCode, "ABCDEFGHIJKLMNOPQRSTU");  // 21 characters
    const PurSaveResult tooWide = saveConv(doc, convHeader());
    EXPECT_FALSE(tooWide.saved);
    EXPECT_TRUE(tooWide.failure.error().constraint);
    // Counts kinds 200 and 201 only, because the purchase saved earlier is rightly still in SP.
    EXPECT_EQ(yearCount("Select count(*) from SP where DocId in (200, 201)"), 0);

    doc.line(2).set(kCode, "SOAPBAR");
    // Saved as a new document, with no edit state, since the failed attempt left nothing to edit.
    const PurSaveResult saved = saveConv(doc, convHeader());
    ASSERT_TRUE(saved.saved);
    EXPECT_EQ(yearValue("Select RetlCode from SPDet where SPId = ? and SrNo = 1", {saved.spId})
                  .toString(),
              "SHELF7");
}

}  // namespace
