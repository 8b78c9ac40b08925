// The save of a bar-code printing document (203): codes, code rows, rate
// history and the document itself, without stock, accounts, bill-wise
// record, links or extra fields; its checks, numbering, typed codes and a
// document deleted elsewhere.

#include <gtest/gtest.h>

#include "platform/msgbox.h"
#include "purchase/purchase_save_fixture.h"
#include "purchase/save/purchase_checks.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"

namespace {

using namespace purchase;
using namespace purchase_testing;
using testing_support::BoxRecorder;
using testing_support::Succeeded;
namespace db = platform::db;

// Tests here save through SaveBarPrnDoc and then read the tables back with SQL, so what they check
// is the stored rows and not just the returned result. A table is named by its connection:
// yearValue and yearCount read the year's data, while count and value take the connection as an
// argument.
class BarPrnSave : public PurSaveTest {
  protected:
    void SetUp() override { openStyled(); }

    PurDocument barCodeDoc() {
        PurDocument doc = purchaseOf(203, "B");
        doc.line(1).set(kLabel, "2");
        return doc;
    }
    // The default state stands for a new document. To save the same document again, pass
    // editOf(saved), and call takeSavedIds on the document first so that its lines carry the ids
    // of their rows.
    PurSaveResult saveBarPrn(const PurDocument& doc, const PurSaveHeader& head,
                             const PurSaveState& state = {}) {
        return SaveBarPrnDoc(doc, head, state);
    }
    // Counts the whole table, with no filter on the document, so an expected 0 also covers rows
    // written under a wrong id. The name is joined into the text because SQL cannot bind a table
    // name as a parameter.
    int rowsOf(const QString& table) {
        return yearCount(QStringLiteral("Select count(*) from ") + table);
    }
};

TEST_F(BarPrnSave, CodesAndRatesWithoutStockAccountsOrLinks) {
    // Scratch extra fields of the window's lines are not saved.
    const qint16 lane = 3;
    // Plants one scratch row in the work database under lane 3, the same lane the state passes to
    // the save. Without it, the later check that the year's SPDetExt is empty would pass even if
    // the save did copy such rows.
    ASSERT_TRUE(Succeeded(
        db::exec(db::cnWork,
                 "Insert into SPDetExt (SPDetExtId, SPId, SPDetId, SPDetFldDocType, SPDetFldId, "
                 "SPDetFldName, SPDetFldVal, TempId, TempLanId) values (1, 0, 1, '1', 4, 'Size', "
                 "'42', 1, ?)",
                 {lane})));
    // Both turns save into the same data, first number 1 with stock updating on, then number 2
    // with it off. The checks after the loop therefore cover two saved documents.
    for (const bool noStock : {false, true}) {
        SCOPED_TRACE(noStock);
        PurSaveHeader head = creditHeader(noStock ? "2" : "1");
        head.noStock = noStock;
        PurSaveState state;
        state.tempLanId = lane;
        const PurSaveResult saved = saveBarPrn(barCodeDoc(), head, state);
        ASSERT_TRUE(saved.saved) << saved.failure.error().description.toStdString();
        // Joining the columns checks them in one comparison. For the first turn the text is
        // 203/5/supplier/0/0//1: the doubled slash is the empty TPTName, and the last figure is
        // UpStk, 1 normally and 2 with noStock. A null in one column would make the whole text
        // null and fail the test.
        EXPECT_EQ(yearValue("Select DocId || '/' || Grp1Id || '/' || Act1Id || '/' || CNTId || "
                            "'/' || File1Id || '/' || TPTName || '/' || UpStk from SP where "
                            "SPId = ?",
                            {saved.spId})
                      .toString(),
                  QString("203/5/%1/0/0//%2").arg(supplier).arg(noStock ? 2 : 1));
        // Every line coded, no purchase code, the label count kept.
        EXPECT_EQ(yearCount("Select count(*) from SPDet where SPId = ? and RetlCode <> '' and "
                            "RgEntNo = ''",
                            {saved.spId}),
                  2);
        EXPECT_EQ(
            yearValue("Select QtyLbl from SPDet where SPId = ? and SrNo = 1", {saved.spId}).toInt(),
            2);
        EXPECT_EQ(count("cnCD", "Select count(*) from CDMst where DocId = 203 and DocNo = ?",
                        {saved.docNo}),
                  2);
        EXPECT_EQ(saved.links.sf1Id, 0);
        EXPECT_EQ(saved.links.linkStkId, 0);
    }
    // SF1 and SF2 must be empty although the first turn left noStock false: this kind of document
    // moves no stock whatever the flag says.
    for (const char* table :
         {"SF1", "SF2", "File1", "File2", "MdlsDefM", "AgA1", "AgA2", "SPDetExt"})
        EXPECT_EQ(rowsOf(table), 0) << table;
    EXPECT_EQ(billWiseShown, 0);
    // Nothing was bought, yet the rate history moves.
    EXPECT_DOUBLE_EQ(value("cnMst",
                           "Select PurRate from PrtyWRate where RateType = '2' and ActId = ? "
                           "and PrdId = ?",
                           {supplier, shirt})
                         .toDouble(),
                     80);
    // Two saves of two products leave 2 source rows, not 4, so saving the same supplier and
    // products again must not pile up rows.
    EXPECT_EQ(count("cnMst", "Select count(*) from PrdSource where ActId = ?", {supplier}), 2);
    EXPECT_GT(count("cnMst", "Select count(*) from PrtyWRate where RateType = '1' and ActId = ?",
                    {supplier}),
              0);
}

TEST_F(BarPrnSave, WithoutAPartyCodesAreMadeForPartyZero) {
    QString newRes1(50, QLatin1Char('0'));
    // The option string is fifty characters long and counted from 0; only the character at index 5
    // differs from '0'. It has to be stored before the save whose codes it affects.
    newRes1[5] = u'2';
    testing_support::CompanyFixture::exec(testing_support::CompanyFixture::systemFile(),
                                          "Update NewMst set NewRes1 = ? where NewId = ?",
                                          {newRes1, newId});
    // The three widths add up to the nine characters of the code expected below: 4 + 3 + 2 splits
    // 0SH100001 into 0SH1, 000 and 01. The middle part is the party, here zero filled out to three
    // places.
    insert("cnSet", "CodeSet", "CodeSetId",
           {{"NewId", newId}, {"PrdCdLen", 4}, {"PrtyCdLen", 3}, {"RateCdLen", 2}});
    PurSaveHeader head = creditHeader();
    head.partyId = 0;
    // A value other than zero, so that the 0 expected for CNTId proves that the save drops it and
    // did not merely copy an empty field.
    head.cntId = 9;
    head.payment = PurSaveHeader::Cash;  // hidden in this mode: no cash account
    const PurSaveResult saved = saveBarPrn(barCodeDoc(), head);
    ASSERT_TRUE(saved.saved);
    EXPECT_EQ(yearValue("Select Grp1Id || '/' || Act1Id || '/' || CNTId from SP where SPId = ?",
                        {saved.spId})
                  .toString(),
              "0/0/0");
    EXPECT_EQ(
        yearValue("Select RetlCode from SPDet where SPId = ? and PrdId = ?", {saved.spId, shirt})
            .toString(),
        "0SH100001");
    // The code register has the document's lines; its code rows keep their
    // location as they had it.
    EXPECT_EQ(
        yearCount("Select count(*) from PrdEntDet where DocId = 203 and SPId = ?", {saved.spId}),
        2);
    EXPECT_EQ(yearCount("Select count(*) from PrdEnt where LocId is null"), 2);
}

TEST_F(BarPrnSave, OnlyTheNumberLinesAndDuplicateCodeChecksApply) {
    // Each case changes a valid document and header in one way and names the message
    // ValidatePurDoc must give. An empty message means that the document passes.
    struct Case {
        const char* what;
        std::function<void(PurDocument&, PurSaveHeader&)> change;
        QString message;
    };
    const QList<Case> cases{
        {"no party, no amounts, due before the date",
         [](PurDocument& d, PurSaveHeader& h) {
             // Four conditions are broken together in this case. If a check on just one of them
             // applied to this kind of document, its message would take the place of the empty one
             // expected.
             h.partyId = 0;
             h.dueDate = QDate(2024, 5, 1);
             d.line(1).set(kAmount, "0.00");
             d.totals.gross = d.totals.net = "0.00";
         },
         QString()},
        {"no number", [](PurDocument&, PurSaveHeader& h) { h.docNoText.clear(); },
         "Please enter the document number."},
        {"no lines", [](PurDocument& d, PurSaveHeader&) { d.Reset(); },
         "Please select at least one product."},
        {"duplicate code",
         [](PurDocument& d, PurSaveHeader&) {
             d.line(1).set(kCode, "AB1");
             d.line(2).set(kCode, "AB1");
         },
         "The code AB1 is already existing for product SOAP. Duplicate code is not allowed in "
         "one entry."},
    };
    for (const Case& c : cases) {
        // Document and header are built anew for each case, because change works on them by
        // reference and one case's damage would otherwise reach the next.
        PurDocument doc = barCodeDoc();
        PurSaveHeader head = creditHeader();
        c.change(doc, head);
        EXPECT_EQ(ValidatePurDoc(doc, head, 0).message, c.message) << c.what;
    }
}

TEST_F(BarPrnSave, ATypedCodeAnotherDocumentHoldsGetsZInFront) {
    QString newRes1(50, QLatin1Char('0'));
    newRes1[2] = u'1';
    newRes1[5] = u'5';
    testing_support::CompanyFixture::exec(testing_support::CompanyFixture::systemFile(),
                                          "Update NewMst set NewRes1 = ? where NewId = ?",
                                          {newRes1, newId});
    // The purchase has to be saved first, so that SHELF7 already belongs to another document when
    // the bar-code document asks for it.
    PurDocument bought = purchaseOf();
    bought.line(1).set(kCode, "SHELF7");
    ASSERT_TRUE(save(bought, creditHeader()).saved);

    PurDocument doc = barCodeDoc();
    doc.line(1).set(kCode, "SHELF7");
    doc.line(2).set(kCode, "SOAPBAR");
    const PurSaveResult saved = saveBarPrn(doc, creditHeader());
    ASSERT_TRUE(saved.saved);
    EXPECT_EQ(yearValue("Select RetlCode from SPDet where SPId = ? and SrNo = 1", {saved.spId})
                  .toString(),
              "ZSHELF7");
    EXPECT_EQ(yearValue("Select RetlCode from SPDet where SPId = ? and SrNo = 2", {saved.spId})
                  .toString(),
              "SOAPBAR");
    // Saved again, the document's own codes stay as they are.
    takeSavedIds(doc, saved.spId);
    // On an edit the code found in the tables is the document's own, so it must not count as
    // taken. Treating it as taken would put a second Z in front and give ZZSHELF7.
    ASSERT_TRUE(saveBarPrn(doc, creditHeader(), editOf(saved)).saved);
    EXPECT_EQ(yearValue("Select RetlCode from SPDet where SPId = ? and SrNo = 1", {saved.spId})
                  .toString(),
              "ZSHELF7");
    // Still 2 after the second save: an edit must not add its code rows on top of those from the
    // first.
    EXPECT_EQ(count("cnCD", "Select count(*) from CDMst where DocId = 203"), 2);
}

TEST_F(BarPrnSave, ATypedCodeWiderThanTwentyFailsTheWholeSave) {
    QString newRes1(50, QLatin1Char('0'));
    newRes1[5] = u'6';
    testing_support::CompanyFixture::exec(testing_support::CompanyFixture::systemFile(),
                                          "Update NewMst set NewRes1 = ? where NewId = ?",
                                          {newRes1, newId});
    PurDocument doc = barCodeDoc();
    doc.line(2).set(kCode, "ABCDEFGHIJKLMNOPQRSTU");  // 21 characters
    const PurSaveResult saved = saveBarPrn(doc, creditHeader());
    EXPECT_FALSE(saved.saved);
    EXPECT_EQ(rowsOf("SP"), 0);
    EXPECT_EQ(rowsOf("SPDet"), 0);
    EXPECT_EQ(count("cnCD", "Select count(*) from CDMst"), 0);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    ReportSaveFailure(saved);
    EXPECT_EQ(boxes.last().prompt,
              "1. Someone else on network is working on same bill. Please save this bill after "
              "some time.  2. OR The text data you entered is more in lenght, please enter less "
              "data.");
    // Twenty characters are kept whole.
    doc.line(2).set(kCode, "ABCDEFGHIJKLMNOPQRST");
    // The same document object can be used again, since the save takes it as const and the failed
    // attempt left no rows behind. That is also why the query below needs no SPId.
    const PurSaveResult fits = saveBarPrn(doc, creditHeader());
    ASSERT_TRUE(fits.saved);
    EXPECT_EQ(yearValue("Select RetlCode from SPDet where SrNo = 2").toString(),
              "ABCDEFGHIJKLMNOPQRST");
}

TEST_F(BarPrnSave, ATakenNumberSavesUnderTheNextOfItsPrefixAndKind) {
    addDocument(134, "B", 4, supplier);  // a purchase of the same number takes nothing
    addDocument(203, "B", 1, supplier);
    const PurSaveResult first = saveBarPrn(barCodeDoc(), creditHeader("4"));
    ASSERT_TRUE(first.saved);
    EXPECT_EQ(first.docNo, 4);
    // Number 1 is taken by the document added above. With 1 and 4 in use for kind 203 and prefix
    // B, the new number is 5: one past the highest, not the free 2.
    const PurSaveResult second = saveBarPrn(barCodeDoc(), creditHeader("1"));
    ASSERT_TRUE(second.saved);
    EXPECT_EQ(second.docNo, 5);
    EXPECT_EQ(yearValue("Select DocNo from SP where SPId = ?", {second.spId}).toInt(), 5);
}

TEST_F(BarPrnSave, AnEditedDocumentDeletedElsewhereIsNotWritten) {
    PurDocument doc = barCodeDoc();
    const PurSaveResult saved = saveBarPrn(doc, creditHeader());
    ASSERT_TRUE(saved.saved);
    takeSavedIds(doc, saved.spId);
    // Removes just the header row, as another user's delete would show itself to this save. The
    // edit must notice this before it writes lines.
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear, "Delete from SP where SPId = ?", {saved.spId})));
    // Quantity 9 serves as a marker: a single SPDet row holding it would show that the edit wrote
    // lines before it found the header gone.
    doc.line(1).setAmt(kQty, 9);
    const PurSaveResult again = saveBarPrn(doc, creditHeader(), editOf(saved));
    EXPECT_FALSE(again.saved);
    EXPECT_TRUE(again.deletedElsewhere);
    EXPECT_EQ(yearCount("Select count(*) from SPDet where Qty = 9"), 0);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    ReportSaveFailure(again);
    EXPECT_EQ(boxes.last().prompt, "Can't save. Somebody else has deleted this record.");
}

}  // namespace
