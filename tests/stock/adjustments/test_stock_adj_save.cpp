// The stock adjustment document stored: numbering, the rows written, an
// edit, a number taken meanwhile, a document deleted elsewhere, the delete,
// the checks, and what the stock engine counts.

#include <gtest/gtest.h>

#include "core/stock_engine.h"
#include "stock_adj_fixture.h"

namespace {

using namespace stkadj_testing;


// Saves, edits, loads and deletes adjustment documents and checks the rows left in SF1 and SF2.
// linesOf() builds a document from product, quantity and rate, and save() stores it under a
// prefix, number and date; passing an existing id as well makes it an edit. This helper asks the
// stock engine for a product's stock at a date, taking company and year from the working context,
// so the tests see the effect of a document as well as its rows.
double stockAt(qint32 prdId, const QDate& date) {
    const core::WorkingContext& c = core::ctx();
    return core::GetPrdStk(c.dtYrStart, date, prdId, QLatin1String(db::cnYear),
                           QStringLiteral("CL"), c.intNewId, c.intOldId);
}

using StkAdjSave = StkAdjTest;

TEST_F(StkAdjSave, FirstExcessDocumentWritesHeaderAndLines) {
    const StkAdjSaveOutcome out =
        save(ExcessKind(), linesOf({{pen, 4, 12.5}, {ink, 2, 3}}), QStringLiteral("ex "), 1, kJune);
    ASSERT_TRUE(out.saved) << out.result.error().description.toStdString();
    EXPECT_EQ(out.sf1Id, 1);
    EXPECT_EQ(out.docNo, 1);
    // The prefix is stored as typed, with its small letters and trailing blank; only the numbering
    // and the lookup treat its variants as equal.
    EXPECT_EQ(yearValue("select DocPrefix from SF1 where SF1Id = 1").toString(), "ex ");
    EXPECT_EQ(yearCount("select count(*) from SF1 where SF1Id = 1 and DocId = 83 and PartyId = 0 "
                        "and NewId = ? and OldId = ? and DocDate = '2024-06-01'",
                        {f.newId, f.oldId}),
              1);
    EXPECT_EQ(yearCount("select count(*) from SF2 where SF1Id = 1 and SrNo = 1 and PrdId = ? and "
                        "Qty = 4 and UnitId = 1 and Rate = 12.5",
                        {pen}),
              1);
    EXPECT_EQ(
        yearCount("select count(*) from SF2 where SF1Id = 1 and SrNo = 2 and PrdId = ?", {ink}), 1);
    // No goods document, posting or link.
    EXPECT_EQ(yearCount("select count(*) from SP"), 0);
    EXPECT_EQ(yearCount("select count(*) from File1"), 0);
    EXPECT_EQ(yearCount("select count(*) from MdlsDefM"), 0);
    // The prefix numbers with its upper-case twin.
    EXPECT_EQ(NextStkAdjNo({f.newId, f.oldId, 83, QStringLiteral("EX")}), 2);
    // Each kind numbers for itself, so the same prefix still starts at 1 for kind 82.
    EXPECT_EQ(NextStkAdjNo({f.newId, f.oldId, 82, QStringLiteral("EX")}), 1);
    // A leading blank and other case still find the document stored as "ex "; the result is its
    // id.
    EXPECT_EQ(FindStkAdj({f.newId, f.oldId, 83, QStringLiteral(" Ex")}, 1), 1);
}

TEST_F(StkAdjSave, ExcessRaisesAndShortageLowersStockFromTheirDates) {
    ASSERT_TRUE(save(ExcessKind(), linesOf({{pen, 4, 1}}), "A", 1, kJune).saved);
    // Pen holds 10 beforehand. The excess of 4 makes it 14 from its own date on, and the shortage
    // of 3 makes it 11 ten days later, with the day before each still unchanged.
    EXPECT_DOUBLE_EQ(stockAt(pen, kJune.addDays(-1)), 10);
    EXPECT_DOUBLE_EQ(stockAt(pen, kJune), 14);
    // The number A 1 is free here although the excess above has it, since the kinds have separate
    // series.
    const StkAdjSaveOutcome shortage =
        save(ShortageKind(), linesOf({{pen, 3, 1}}), "A", 1, kJune.addDays(10));
    ASSERT_TRUE(shortage.saved);
    EXPECT_DOUBLE_EQ(stockAt(pen, kJune.addDays(9)), 14);
    EXPECT_DOUBLE_EQ(stockAt(pen, kJune.addDays(10)), 11);
    ASSERT_TRUE(DelStkAdj(shortage.sf1Id));
    // Deleting the shortage gives its 3 back: 11 becomes 14 again.
    EXPECT_DOUBLE_EQ(stockAt(pen, kJune.addDays(10)), 14);
    EXPECT_EQ(yearCount("select count(*) from SF2 where SF1Id = ?", {shortage.sf1Id}), 0);
    EXPECT_EQ(yearCount("select count(*) from SF1 where SF1Id = ?", {shortage.sf1Id}), 0);
}

TEST_F(StkAdjSave, EditKeepsIdentityAndRewritesLines) {
    const StkAdjSaveOutcome first =
        save(ExcessKind(), linesOf({{pen, 4, 1}, {ink, 1, 1}}), "A", 7, kJune);
    ASSERT_TRUE(first.saved);
    // Kept to show that an edit writes new line rows: the line found afterwards must have a higher
    // id than any row had before.
    const int oldMax = yearCount("select max(SF2Id) from SF2");
    const StkAdjSaveOutcome edit =
        save(ExcessKind(), linesOf({{ink, 5, 2}}), "B", 99, kJune.addDays(3), first.sf1Id);
    ASSERT_TRUE(edit.saved);
    EXPECT_EQ(edit.sf1Id, first.sf1Id);
    // The edit asks for B and 99, but the document keeps A and 7; only the date moves, from 1 to 4
    // June.
    EXPECT_EQ(yearValue("select DocPrefix || '/' || DocNo || '/' || DocDate from SF1").toString(),
              "A/7/2024-06-04");
    EXPECT_EQ(yearCount("select count(*) from SF2"), 1);
    // The query selects the id itself, so yearCount gives that id here and not a number of rows.
    EXPECT_GT(yearCount("select SF2Id from SF2 where SrNo = 1 and PrdId = ? and Qty = 5", {ink}),
              oldMax);
}

TEST_F(StkAdjSave, TakenNumberSavesUnderTheNextFree) {
    ASSERT_TRUE(save(ExcessKind(), linesOf({{pen, 1, 1}}), "A", 1, kJune).saved);
    ASSERT_TRUE(save(ExcessKind(), linesOf({{pen, 1, 1}}), "A", 2, kJune).saved);
    testing_support::BoxRecorder boxes;
    const StkAdjSaveOutcome out = save(ExcessKind(), linesOf({{pen, 1, 1}}), "a", 1, kJune);
    ASSERT_TRUE(out.saved);
    // Numbers 1 and 2 are taken, and "a" shares the series of "A", so the document gets 3. The
    // caller learns the number from the outcome, as no message is shown.
    EXPECT_EQ(out.docNo, 3);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(StkAdjSave, EditOfADocumentDeletedElsewhereWritesNothing) {
    const StkAdjSaveOutcome first = save(ExcessKind(), linesOf({{pen, 1, 1}}), "A", 1, kJune);
    ASSERT_TRUE(DelStkAdj(first.sf1Id));
    const StkAdjSaveOutcome edit =
        save(ExcessKind(), linesOf({{pen, 2, 1}}), "A", 1, kJune, first.sf1Id);
    EXPECT_FALSE(edit.saved);
    EXPECT_TRUE(edit.deletedElsewhere);
    // The sum covers both tables: the edit must neither bring the header back under its old id nor
    // leave lines without one.
    EXPECT_EQ(yearCount("select count(*) from SF1") + yearCount("select count(*) from SF2"), 0);
}

TEST_F(StkAdjSave, FailedLineRollsTheWholeDocumentBack) {
    // A trigger refuses the second line: the header and the first line go too.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "create trigger refuse after insert on SF2 when new.SrNo = 2 begin "
                         "select raise(abort, 'refused'); end"));
    const StkAdjSaveOutcome out =
        save(ExcessKind(), linesOf({{pen, 1, 1}, {ink, 1, 1}}), "A", 1, kJune);
    EXPECT_FALSE(out.saved);
    // The step tells the caller which stage failed; here the header had already gone in.
    EXPECT_EQ(out.step, "lines");
    EXPECT_EQ(yearCount("select count(*) from SF1") + yearCount("select count(*) from SF2"), 0);
}

TEST_F(StkAdjSave, LoadShowsCodesNamesUnitsAndAmounts) {
    const StkAdjSaveOutcome saved = save(ExcessKind(), linesOf({{pen, 4, 12.5}}), "A", 1, kJune);
    StkAdjHeader header;
    StkAdjDocument doc;
    // The prefix of the key stays empty because loading goes by id, company, year and kind; the
    // stored prefix comes back in the header.
    ASSERT_TRUE(LoadStkAdj(saved.sf1Id, {f.newId, f.oldId, 83, {}}, &header, &doc));
    EXPECT_EQ(header.prefix, "A");
    EXPECT_EQ(header.date, kJune);
    // One line gives three rows: the heading, the line and the entry row, which has serial 2.
    EXPECT_EQ(doc.Rows(), 3);
    EXPECT_EQ(doc.cell(1, cCode), "PEN");
    EXPECT_EQ(doc.cell(1, cName), "PEN");
    EXPECT_EQ(doc.cell(1, cUnit), "NOS");
    EXPECT_EQ(doc.cell(1, cRate), "12.50");
    EXPECT_EQ(doc.cell(1, cAmount), "50.00");
    EXPECT_EQ(doc.cell(2, cSr), "2");
    // Another kind, company or year does not load it.
    EXPECT_FALSE(LoadStkAdj(saved.sf1Id, {f.newId, f.oldId, 82, {}}, &header, &doc));
    // The cast is needed because oldId + 1 is an int, and braces don't allow narrowing it to
    // qint16.
    EXPECT_FALSE(LoadStkAdj(saved.sf1Id, {f.newId, qint16(f.oldId + 1), 83, {}}, &header, &doc));
}

TEST_F(StkAdjSave, ChecksRefuseEmptyDocumentsAndZeroQuantities) {
    testing_support::BoxRecorder boxes;
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    // The result is the row to go to: 0 when there is no product at all, the number of the
    // offending row, or -1 when the document may be saved.
    EXPECT_EQ(ValidStkAdj(StkAdjDocument{}), 0);
    EXPECT_EQ(boxes.last().prompt, "Please select at least one product.");
    EXPECT_EQ(boxes.last().title, "Validation message");
    // Only the third line has quantity 0, so the check passes the first two and returns 3.
    EXPECT_EQ(ValidStkAdj(linesOf({{pen, 1, 1}, {ink, 2, 1}, {pen, 0, 1}})), 3);
    EXPECT_EQ(boxes.last().prompt, "Quantity can not be zero.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_EQ(ValidStkAdj(linesOf({{pen, 1, 1}})), -1);
}

}  // namespace
