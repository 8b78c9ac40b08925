// The save and deletion of goods received notes and purchase returns: the
// rows written, an edit in place, a number taken meanwhile, a document
// deleted elsewhere, a failed step leaving nothing, and the return's
// posting under the company's tax-account settings.

#include <QDate>

#include "core/stock_engine.h"
#include "pur_doc_fixture.h"
#include "purchase/documents/pur_doc_load.h"
#include "support/own_words.h"

namespace pur_doc_testing {
namespace {

using PurDocSave = PurDocTest;

// The save hands back the keys it wrote under, spId for the document and links for its stock
// header, and each query below is bound to those keys. A count of 1 therefore proves both that the
// row exists and that it exists once.
TEST_F(PurDocSave, ANoteOfThreeLinesWritesItsRowsOnce) {
    const PurDocSaveOutcome out = save(note(3));
    ASSERT_GT(out.spId, 0);
    // Every column sits in the where clause, so one wrong value turns the count to 0. The order
    // number and the remark hold apostrophes, which reach the tables intact only if the save binds
    // its text instead of pasting it into the statement.
    EXPECT_EQ(yearCount("Select count(*) from SP where SPId = ? And DocId = 9 And Grp2Id = 6 And "
                        "Act2Id = 2 And UpStk = '1' And DcDate = '2024-07-01' And BillDate = "
                        "'2024-07-01' And Grp1Id = 5 And Act1Id = ? And PONo = ? And DocRmk = ?",
                        {out.spId, party, "O'7", "Mr. D'Souza's goods"}),
              1);
    EXPECT_EQ(yearCount("Select count(*) from SPDet where SPId = ?", {out.spId}), 3);
    // The inner select sorts before group_concat joins, so the text shows the stored numbering: it
    // starts at 1 and has no gaps.
    EXPECT_EQ(yearValue("Select group_concat(SrNo, ',') from (Select SrNo from SPDet where SPId = "
                        "? order by SrNo)",
                        {out.spId})
                  .toString(),
              "1,2,3");
    EXPECT_EQ(yearCount("Select count(*) from SF1 where SF1Id = ? And DocId = 9 And PartyId = ?",
                        {out.links.sf1Id, party}),
              1);
    // Each stock line repeats its document line.
    EXPECT_EQ(yearCount("Select count(*) from SF2 s join SPDet d on d.SPId = ? And d.SrNo = s.SrNo "
                        "And d.PrdId = s.PrdId And d.Qty = s.Qty And d.UnitId = s.UnitId And "
                        "d.Rate = s.Rate where s.SF1Id = ?",
                        {out.spId, out.links.sf1Id}),
              3);
    // This row is what ties a document to its stock: MdlFrTrnId holds the SPId and EngnFrTrnId the
    // SF1Id, under EngnId 2. A return has a second such row under EngnId 1 for its posting.
    EXPECT_EQ(yearCount("Select count(*) from MdlsDefM where MdlId = 2 And EngnId = 2 And "
                        "MdlFrTrnId = ? And EngnFrTrnId = ?",
                        {out.spId, out.links.sf1Id}),
              1);
    // A note moves stock but posts nothing to the accounts, so the stock link is its only link and
    // File1 stays empty.
    EXPECT_EQ(yearCount("Select count(*) from MdlsDefM"), 1);
    EXPECT_EQ(yearCount("Select count(*) from File1"), 0);
}

// saveAgain passes the first outcome along with the new content, so the save works on the stored
// document instead of adding one. The document, stock header and link keep their keys, while the
// dropped third line has to go from both SPDet and SF2.
TEST_F(PurDocSave, ANoteEditedDownToTwoLinesKeepsItsIdsAndDeletedLeavesNothing) {
    const PurDocSaveOutcome first = save(note(3));
    const PurDocSaveOutcome again = saveAgain(note(2), first);
    ASSERT_TRUE(testing_support::Succeeded(again.result));
    EXPECT_EQ(again.spId, first.spId);
    EXPECT_EQ(again.links.sf1Id, first.links.sf1Id);
    EXPECT_EQ(again.links.stkLinkId, first.links.stkLinkId);
    // These counts need no where clause because the first note is still the only document in the
    // tables.
    EXPECT_EQ(yearCount("Select count(*) from SPDet"), 2);
    EXPECT_EQ(yearCount("Select count(*) from SF2"), 2);
    // Another document's rows stay when this one goes.
    PurDocument other = note(1);
    // Both notes are of one series, so the second takes number 2 to avoid being renumbered at the
    // save.
    other.header.docNo = 2;
    save(other);
    // The deletion is given the links read back from the tables, not those of the save, so this
    // also proves that loading finds them again.
    const SavedPurDoc shown = LoadPurDoc(PurDocKind::Grn, first.spId);
    ASSERT_TRUE(shown.found);
    EXPECT_EQ(shown.links.sf1Id, first.links.sf1Id);
    const PurDocDeleteOutcome gone = DeletePurDoc(PurDocKind::Grn, first.spId, shown.links);
    ASSERT_TRUE(testing_support::Succeeded(gone.result));
    // The one row left in each table belongs to the second note. A deletion with too wide a
    // condition would give 0 here, and one that missed a table would give 2, or 3 for the lines.
    for (const char* table : {"SP", "SF1", "MdlsDefM"})
        EXPECT_EQ(yearCount(QStringLiteral("Select count(*) from %1").arg(table)), 1) << table;
    EXPECT_EQ(yearCount("Select count(*) from SPDet"), 1);
    EXPECT_EQ(yearCount("Select count(*) from SF2"), 1);
}

// The first note brings 10 on 1 June and the second brings 5. The figure is 15 on 15 June and
// still 10 on the day before, so the 5 count from the very day of the document, not from the 1
// July that the first test finds in DcDate.
TEST_F(PurDocSave, ANotesQuantityCountsInStockFromItsDate) {
    PurDocument earlier = note(1);  // 10 in stock before the note
    earlier.header.docDate = QDate(2024, 6, 1);
    earlier.lines[0].qty = 10;
    save(earlier);
    PurDocument doc = note(1);
    doc.header.docNo = 2;
    doc.lines[0].qty = 5;
    const PurDocSaveOutcome out = save(doc);
    const SavedPurDoc shown = LoadPurDoc(PurDocKind::Grn, out.spId);
    ASSERT_EQ(shown.lines.size(), 1);
    // The stock shown beside a saved line already includes that line: 10 from the earlier note and
    // 5 of its own.
    EXPECT_DOUBLE_EQ(shown.lines[0].stock, 15);
    const QString year = QLatin1String(db::cnYear);
    EXPECT_DOUBLE_EQ(
        core::GetPrdStk(QDate(2024, 6, 15), QDate(2024, 6, 15), shirt, year, "CL", newId, oldId),
        15);
    EXPECT_DOUBLE_EQ(
        core::GetPrdStk(QDate(2024, 6, 14), QDate(2024, 6, 14), shirt, year, "CL", newId, oldId),
        10);
}

// Both notes ask for the same number. The second is not refused but moves on to 2, and the number
// really used comes back in docNo, so a caller has to read it from the outcome and not from the
// document it passed in.
TEST_F(PurDocSave, ANumberTakenMeanwhileSavesUnderTheNextOfTheSeries) {
    save(note(1));
    PurDocument doc = note(1);
    doc.header.docPrefix = QStringLiteral("gr ");  // the same series as "GR"
    const PurDocSaveOutcome out = save(doc);
    EXPECT_EQ(out.docNo, 2);
    // Case and the trailing space are ignored only when series are compared. The prefix itself is
    // stored as it was typed, space included.
    EXPECT_EQ(yearValue("Select DocPref || '|' || DocNo from SP where SPId = ?", {out.spId}),
              "gr |2");
    // The stock header carries the document number too, so the new number has to be settled before
    // either row is written or be put into both.
    EXPECT_EQ(yearValue("Select DocNo from SF1 where SF1Id = ?", {out.links.sf1Id}).toLongLong(),
              2);
}

TEST_F(PurDocSave, AnEditedDocumentDeletedElsewhereIsNotWrittenAgain) {
    const PurDocSaveOutcome first = save(note(2));
    // Only the header row is removed, behind the back of the save, which leaves the two SPDet rows
    // in place for the check at the end.
    ASSERT_TRUE(db::exec(db::cnYear, "Delete from SP where SPId = ?", {first.spId}));
    const PurDocSaveOutcome again = saveAgain(note(2), first);
    EXPECT_FALSE(again.result.ok());
    // A caller can tell this refusal from other failures by the flag, without comparing the
    // message text.
    EXPECT_TRUE(again.deletedElsewhere);
    EXPECT_EQ(again.result.error().description,
              "Can't save. Somebody else has deleted this record.");
    EXPECT_EQ(yearCount("Select count(*) from SP"), 0);
    EXPECT_EQ(yearCount("Select count(*) from SPDet"), 2);  // untouched by the failed save
}

TEST_F(PurDocSave, AFailedStepLeavesNothingAndIsNamed) {
    // The trigger breaks the first stock line. A return is used because it touches the posting
    // tables as well as the document and stock tables, so more has to be undone than for a note.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Create trigger refuse_line before insert on SF2 when new.SrNo = 1 "
                         "begin select raise(abort, 'disk full'); end"));
    PurDocSaveRequest request;
    request.doc = purReturn(1000, 50);
    defineAccounts("2024-04-01");
    const PurDocSaveOutcome out = SavePurDoc(request);
    EXPECT_FALSE(out.result.ok());
    // The outcome names the step that failed and gives no key: an spId of 0 means that no document
    // exists to show or edit.
    EXPECT_EQ(out.failedStep, "the lines");
    EXPECT_EQ(out.spId, 0);
    // All the tables a return writes to must be empty, which holds only if the steps share one
    // transaction that is rolled back as a whole.
    for (const char* table : {"SP", "SPDet", "SF1", "SF2", "File1", "File2", "MdlsDefM"})
        EXPECT_EQ(yearCount(QStringLiteral("Select count(*) from %1").arg(table)), 0) << table;
    // The text takes the document's name from the kind passed in and puts the failed step in
    // brackets after it, so renaming a step changes what the user reads.
    EXPECT_TRUE(testing_support::ToldInOwnWords(
        SaveFailureText(PurDocKind::Grn, out.failedStep, out.result),
        "The GRN is not saved (the lines):\nThe data refused a value that does not fit.",
        "disk full"));
}

// ---- The return ---------------------------------------------------------------------

struct PostingCase {
    // This becomes the last part of the test's name, where googletest accepts only letters, digits
    // and underscores and wants each name once.
    const char* name;
    // The date from which the account setting applies. It is compared with the date of the return,
    // so a later date behaves as if there were no setting.
    const char* setting;  // "" none
    // When false, the setting names no tax account and the tax stays within the purchase amount.
    bool taxAccount;
    double disc, tax;
    double purchaseCredit;
    // Each entry reads ChqNo:ActEffect:ActId:amount. The purchase line has an empty ChqNo and so
    // begins with a colon; D and T stand for the discount and tax accounts, whose keys are known
    // only at run time.
    const char* codes;  // File2 role codes with their amounts, in key order
};

class ReturnPosting : public PurDocTest, public ::testing::WithParamInterface<PostingCase> {};

TEST_P(ReturnPosting, DebitsThePartyAndCreditsThePurchaseAccount) {
    const PostingCase& c = GetParam();
    if (*c.setting) defineAccounts(QString::fromLatin1(c.setting), c.taxAccount);
    // The goods value is worked back from a net of 1000. With a discount of 50 and a tax of 40 it
    // is 1000 + 50 - 40 = 1010, and 1010 - 50 + 40 gives the 1000 that File1 must show as DocAmt.
    const PurDocSaveOutcome out = save(purReturn(1000 + c.disc - c.tax, c.disc, c.tax));
    EXPECT_EQ(yearCount("Select count(*) from File1 where File1Id = ? And DocId = '12' And ActId = "
                        "? And ActEffect = '1' And DocAmt = 1000 And GrpId = 5",
                        {out.links.file1Id, party}),
              1);
    // The account keys are swapped for letters across the whole text, amounts included, so the
    // expected strings hold only while those keys do not occur as digits in a code or an amount.
    EXPECT_EQ(yearValue("Select group_concat(code, ' ') from (Select ChqNo || ':' || ActEffect || "
                        "':' || ActId || ':' || printf('%.2f', Amt) as code from File2 where "
                        "File1Id = ? order by File2Id)",
                        {out.links.file1Id})
                  .toString()
                  .replace(QString::number(discAct), "D")
                  .replace(QString::number(taxAct), "T"),
              QString::fromLatin1(c.codes));
    EXPECT_EQ(unbalancedPostings(), 0);
}

// Both sides agree in each case. With both accounts, the party's 1000 and the discount's 50 face
// 1010 and 40. Without a tax account the 40 joins the purchase line, 1010 + 40 = 1050. Before the
// setting applies there is no discount line either, and the purchase line takes the net of 1000.
INSTANTIATE_TEST_SUITE_P(Settings, ReturnPosting,
                         ::testing::Values(PostingCase{"DiscountAndTax", "2024-04-01", true, 50, 40,
                                                       1010,
                                                       ":2:3:1010.00 6:1:D:50.00 7:2:T:40.00"},
                                           PostingCase{"NoTaxAccount", "2024-04-01", false, 50, 40,
                                                       1050, ":2:3:1050.00 6:1:D:50.00"},
                                           PostingCase{"NoSettingYet", "2024-07-01", true, 50, 40,
                                                       1000, ":2:3:1000.00"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PurDocSave, AReturnEditedRewritesItsPostingInPlace) {
    defineAccounts("2024-04-01");
    PurDocument doc = purReturn(1050, 50);
    const PurDocSaveOutcome first = save(doc);
    // The purchase line is the one with an empty ChqNo. Its key is kept here to prove later that
    // the edit updated this row and did not replace it.
    const qint64 mainLine = yearValue("Select File2Id from File2 where File1Id = ? And ChqNo = ''",
                                      {first.links.file1Id})
                                .toLongLong();
    // The discount is dropped and the fifth figure is used instead, so the edit has to remove the
    // line with code 6, add one with code 9 and change the main line from 1050 to 1030.
    doc = purReturn(1030, 0, 0, 0, 30);
    const PurDocSaveOutcome again = saveAgain(doc, first);
    ASSERT_TRUE(testing_support::Succeeded(again.result));
    EXPECT_EQ(again.links.file1Id, first.links.file1Id);
    EXPECT_EQ(again.links.actLinkId, first.links.actLinkId);
    EXPECT_EQ(yearValue("Select group_concat(ChqNo || ':' || Amt, ' ') from (Select * from File2 "
                        "where File1Id = ? order by File2Id)",
                        {first.links.file1Id})
                  .toString(),
              ":1030.0 9:30.0");
    EXPECT_EQ(yearValue("Select File2Id from File2 where File1Id = ? And ChqNo = ''",
                        {first.links.file1Id})
                  .toLongLong(),
              mainLine);
    EXPECT_EQ(unbalancedPostings(), 0);
}

// Both settings are stored before either return is saved, so the choice can rest only on the date
// of the return: 15 September falls under the April setting and 15 October under the October one.
// Taking simply the newest setting would fail for September.
TEST_F(PurDocSave, TheSettingInForceAtTheReturnsDateNamesItsAccounts) {
    const qint32 octoberDisc = companies.addAccount(newId, QStringLiteral("Trade Discount"), 11);
    defineAccounts("2024-04-01");
    defineAccounts("2024-10-01", true, octoberDisc);
    PurDocument september = purReturn(1050, 50);
    september.header.docDate = QDate(2024, 9, 15);
    PurDocument october = purReturn(1050, 50);
    october.header.docDate = QDate(2024, 10, 15);
    october.header.docNo = 2;
    const PurDocSaveOutcome sep = save(september);
    const PurDocSaveOutcome oct = save(october);
    // Code 6 marks the discount line, the line whose account differs between the two settings.
    const QString discLine = "Select ActId from File2 where File1Id = ? And ChqNo = '6'";
    EXPECT_EQ(yearValue(discLine, {sep.links.file1Id}).toInt(), discAct);
    EXPECT_EQ(yearValue(discLine, {oct.links.file1Id}).toInt(), octoberDisc);
}

TEST_F(PurDocSave, AReturnWritesItsHeaderLinksAndLeavesStockBelowZero) {
    PurDocument doc = purReturn(150);
    doc.header.taxType = 3;
    doc.header.freightType = QStringLiteral("Paid");
    doc.header.purActId = 3;
    const PurDocSaveOutcome first = save(doc);
    // A return differs from a note in DocId, 12 against 9, and in Grp2Id, 7 against 6. The freight
    // words are stored as numbers, Paid as 2 and To Pay as 1.
    EXPECT_EQ(yearCount("Select count(*) from SP where SPId = ? And DocId = 12 And Grp2Id = 7 And "
                        "Act2Id = 3 And STaxType = '3' And FreightType = 2 And LocId = 1",
                        {first.spId}),
              1);
    EXPECT_EQ(yearCount("Select count(*) from MdlsDefM where MdlFrTrnId = ? And ((EngnId = 1 And "
                        "EngnFrTrnId = ?) or (EngnId = 2 And EngnFrTrnId = ?))",
                        {first.spId, first.links.file1Id, first.links.sf1Id}),
              2);
    const QString year = QLatin1String(db::cnYear);
    // Nothing was received before, so returning 2 leaves -2. The save does not refuse a return
    // that exceeds the stock.
    EXPECT_DOUBLE_EQ(
        core::GetPrdStk(QDate(2024, 6, 15), QDate(2024, 6, 15), shirt, year, "CL", newId, oldId),
        -2);
    // An edit writes the SPDet rows anew under higher keys, while the stock header and its link
    // keep theirs. Nothing may therefore hold on to an SPDetId across a save.
    const qint64 detKey = yearValue("Select SPDetId from SPDet").toLongLong();
    doc.header.freightType = QStringLiteral("To Pay");
    const PurDocSaveOutcome again = saveAgain(doc, first);
    EXPECT_EQ(again.links.sf1Id, first.links.sf1Id);
    EXPECT_EQ(again.links.stkLinkId, first.links.stkLinkId);
    EXPECT_GT(yearValue("Select SPDetId from SPDet").toLongLong(), detKey);
    EXPECT_EQ(yearValue("Select FreightType from SP").toInt(), 1);
    const SavedPurDoc shown = LoadPurDoc(PurDocKind::Return, first.spId);
    EXPECT_DOUBLE_EQ(shown.doc.figures.net, 150);
    EXPECT_EQ(shown.links.file1Id, first.links.file1Id);
    const PurDocDeleteOutcome gone = DeletePurDoc(PurDocKind::Return, first.spId, shown.links);
    ASSERT_TRUE(testing_support::Succeeded(gone.result));
    for (const char* table : {"SP", "SPDet", "SF1", "SF2", "File1", "File2", "MdlsDefM"})
        EXPECT_EQ(yearCount(QStringLiteral("Select count(*) from %1").arg(table)), 0) << table;
}

// GrnLinkRefusal gives an empty text when the note is free, else the message to show. Its flag
// says whether the note is to be deleted or edited, and in the messages here changes only the
// verb.
TEST_F(PurDocSave, ANoteAPurchaseWasMadeFromIsGuarded) {
    const PurDocSaveOutcome grn = save(note(1));
    EXPECT_TRUE(GrnLinkRefusal(grn.spId, false).isEmpty());
    for (const int kind : {134, 8}) {
        // Both rounds use key 99, so the row of the round before has to go first. In the first
        // round there is nothing to delete.
        ASSERT_TRUE(db::exec(db::cnYear, "Delete from SP where SPId = 99"));
        // DCGRN is what points from the purchase to the note. The message builds its P12 from
        // prefix and number and turns the stored 2024-06-05 into 05-06-2024.
        ASSERT_TRUE(db::exec(db::cnYear,
                             "Insert into SP (SPId, DocPref, DocNo, DocId, DocDate, DCGRN) values "
                             "(99, 'P', 12, ?, '2024-06-05', ?)",
                             {kind, grn.spId}));
        EXPECT_EQ(GrnLinkRefusal(grn.spId, false),
                  "Can't Edit/Update. Purchase Voucher 'P12 Dated 05-06-2024' is prepared using "
                  "this GRN.")
            << kind;
        EXPECT_EQ(GrnLinkRefusal(grn.spId, true),
                  "Can't Delete. Purchase Voucher 'P12 Dated 05-06-2024' is prepared using this "
                  "GRN.");
    }
    ASSERT_TRUE(db::exec(db::cnYear, "Update SP set DCGRN = 0 where SPId = 99"));
    EXPECT_TRUE(GrnLinkRefusal(grn.spId, true).isEmpty());
    // The link is also found from the other side: with DCGRN cleared, a LinkId on the note itself
    // is enough to refuse.
    ASSERT_TRUE(db::exec(db::cnYear, "Update SP set LinkId = 99 where SPId = ?", {grn.spId}));
    EXPECT_FALSE(GrnLinkRefusal(grn.spId, true).isEmpty());
}

}  // namespace
}  // namespace pur_doc_testing
