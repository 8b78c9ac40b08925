// The data checks of the year database on a built year with damage of
// known kinds: postings and movements whose document was deleted, a posting
// and a movement that never had a link row, and repeated link rows. Each
// check must remove exactly the rows the damage left, and nothing of what a
// saved document still owns.

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "core/connections.h"
#include "core/context.h"
#include "core/data_checks.h"
#include "platform/db.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/db_assert.h"
#include "support/own_words.h"
#include "support/program_folder.h"
#include "support/year_fixture.h"

using testing_support::BoxRecorder;
using testing_support::Succeeded;
using testing_support::ToldInOwnWords;
using testing_support::YearFixture;
using testing_support::YearSizes;
namespace db = platform::db;

namespace {

using Keys = std::set<qint64>;

// Sizes kept small for speed of reading, but not free: SetUp needs at least three cash bills, and
// the voucher count in the "All" test is taken from receipts and payments.
YearSizes SmallYear() {
    YearSizes s;
    s.products = 12;
    s.subGroups = 3;
    s.mainGroups = 1;
    s.customers = 3;
    s.suppliers = 2;
    s.ledgers = 1;
    s.cashBills = 12;
    s.creditInvoices = 4;
    s.salesReturns = 2;
    s.purchases = 3;
    s.receipts = 2;
    s.payments = 2;
    return s;
}

// Collects the first column as a set, so repeated values collapse and the order of the query is
// lost. It uses EXPECT because gtest's ASSERT cannot stand in a function that returns a value.
Keys Select(const QString& sql, const QVariantList& values = {}) {
    QSqlQuery query;
    EXPECT_TRUE(Succeeded(db::select(db::cnYear, sql, values, &query))) << sql.toStdString();
    Keys keys;
    while (query.next()) keys.insert(query.value(0).toLongLong());
    return keys;
}

Keys AllKeys(const char* table, const char* key) {
    return Select(
        QStringLiteral("Select %1 from %2").arg(QLatin1String(key), QLatin1String(table)));
}

// Reports only what disappeared. Rows that were added do not show here; the tests compare whole
// sets where nothing at all may change.
Keys Without(const Keys& before, const Keys& after) {
    Keys gone;
    for (qint64 k : before)
        if (!after.count(k)) gone.insert(k);
    return gone;
}

Keys Union(const Keys& a, const Keys& b) {
    Keys all = a;
    all.insert(b.begin(), b.end());
    return all;
}

// Every key of the tables the checks touch.
struct Snapshot {
    // Each member is read from the database when a Snapshot is constructed. Declaring one is
    // therefore the act of taking it, and where it stands between the checks decides what it
    // shows.
    Keys file1 = AllKeys("File1", "File1Id");
    Keys file2 = AllKeys("File2", "File2Id");
    Keys sf1 = AllKeys("SF1", "SF1Id");
    Keys sf2 = AllKeys("SF2", "SF2Id");
    Keys links = AllKeys("MdlsDefM", "MdlDefMId");
    Keys sp = AllKeys("SP", "SPId");
    // The checks return how many rows they removed over all these tables, so the difference of two
    // sizes is the expected return value.
    size_t size() const {
        return file1.size() + file2.size() + sf1.size() + sf2.size() + links.size() + sp.size();
    }
};

// Builds a working year, then damages it in known ways and remembers the key of every damaged row.
// Each test takes a snapshot, runs a check, takes another, and compares the keys that vanished
// with the remembered ones.
class DataChecks : public ::testing::Test {
  protected:
    void SetUp() override {
        year = YearFixture::build(SmallYear());
        ASSERT_TRUE(year.ok) << year.error.toStdString();
        ASSERT_TRUE(YearFixture::select(year));
        const std::vector<qint64> bills =
            Ordered("Select SPId from SP where DocId = 135 order by SPId");
        ASSERT_GE(bills.size(), 3u);
        // The two lowest bills are deleted by breakYear, while the third stays as the document
        // whose rows must survive.
        goneA = bills[0];
        goneB = bills[1];
        kept = bills[2];
        breakYear();
    }

    // The set already sorts the keys ascending, whatever order the statement asks for.
    std::vector<qint64> Ordered(const QString& sql) {
        const Keys keys = Select(sql);
        return {keys.begin(), keys.end()};
    }
    // One above the highest key, or 1 in an empty table. It must be asked again before each
    // insert, since two calls without an insert between them give the same key.
    qint64 NextKey(const char* table, const char* key) {
        const Keys keys = AllKeys(table, key);
        return keys.empty() ? 1 : *keys.rbegin() + 1;
    }
    void Exec(const QString& sql, const QVariantList& values) {
        ASSERT_TRUE(Succeeded(db::exec(db::cnYear, sql, values))) << sql.toStdString();
    }
    // Adds a header and its lines but no link row, so the posting counts as unlinked until the
    // caller adds a link. The kind is passed as text, the way File1 is queried elsewhere in these
    // tests.
    qint64 AddPosting(const QString& docId, int lines) {
        const qint64 id = NextKey("File1", "File1Id");
        Exec(
            "Insert into File1 (File1Id, DocId, NewId, OldId, DocDate, DocAmt) values "
            "(?, ?, ?, ?, '2024-06-01', 100)",
            {id, docId, year.newId, year.oldId});
        for (int i = 0; i < lines; ++i)
            Exec("Insert into File2 (File2Id, File1Id, Amt) values (?, ?, 50)",
                 {NextKey("File2", "File2Id"), id});
        return id;
    }
    qint64 AddMovement(int docId, int lines) {
        const qint64 id = NextKey("SF1", "SF1Id");
        Exec(
            "Insert into SF1 (SF1Id, NewId, OldId, DocId, DocDate) values "
            "(?, ?, ?, ?, '2024-06-01')",
            {id, year.newId, year.oldId, docId});
        for (int i = 0; i < lines; ++i)
            Exec("Insert into SF2 (SF2Id, SF1Id, PrdId, Qty) values (?, ?, ?, 1)",
                 {NextKey("SF2", "SF2Id"), id, year.firstPrdId});
        return id;
    }
    // A link ties a document (mdlId with its number) to what it produced: engnId 1 goes with a
    // File1 key and 2 with an SF1 key.
    qint64 AddLink(int mdlId, qint64 documentId, int engnId, qint64 linkedId) {
        const qint64 id = NextKey("MdlsDefM", "MdlDefMId");
        Exec(
            "Insert into MdlsDefM (MdlDefMId, MdlId, MdlFrTrnId, EngnId, EngnFrTrnId) values "
            "(?, ?, ?, ?, ?)",
            {id, mdlId, documentId, engnId, linkedId});
        return id;
    }
    // Gives the postings or movements a document's links point to, whereas LinksOf gives the keys
    // of the link rows themselves. Both go by the document number without its mdlId.
    Keys Linked(qint64 documentId, int engnId) {
        return Select("Select EngnFrTrnId from MdlsDefM where MdlFrTrnId = ? and EngnId = ?",
                      {documentId, engnId});
    }
    Keys LinksOf(qint64 documentId, int engnId) {
        return Select("Select MdlDefMId from MdlsDefM where MdlFrTrnId = ? and EngnId = ?",
                      {documentId, engnId});
    }
    // Has to be called before a check runs, because the lines can no longer be found once they are
    // deleted.
    Keys LinesOf(const char* table, const char* key, const char* headerKey, const Keys& headers) {
        Keys lines;
        for (qint64 h : headers) {
            const Keys some =
                Select(QStringLiteral("Select %1 from %2 where %3 = ?")
                           .arg(QLatin1String(key), QLatin1String(table), QLatin1String(headerKey)),
                       {h});
            lines.insert(some.begin(), some.end());
        }
        return lines;
    }

    // The damage: two bills deleted (their postings and their link rows
    // stay), a posting and a movement without link rows, a movement whose
    // document is gone, a posting of an existing bill also named by a gone
    // document, and repeated link rows of a bill that exists.
    void breakYear() {
        // What the two bills own is taken from their link rows, which stay behind when the bills
        // are deleted.
        orphanPostings = Union(Linked(goneA, 1), Linked(goneB, 1));
        orphanPostingLinks = Union(LinksOf(goneA, 1), LinksOf(goneB, 1));
        Exec("Delete from SPDet where SPId in (?, ?)", {goneA, goneB});
        Exec("Delete from SP where SPId in (?, ?)", {goneA, goneB});
        unlinkedPosting = AddPosting("135", 2);

        orphanMovement = AddMovement(7, 2);
        // No bill in this small year has the number 999999, so the movement has a link but its
        // document is gone.
        orphanMovementLink = AddLink(2, 999999, 2, orphanMovement);
        unlinkedMovement = AddMovement(7, 1);
        // The stock checks must leave this movement alone, as its bill exists. The duplicate check
        // must remove it, because the bill already had a stock link.
        keptMovement = AddMovement(7, 1);
        keptMovementLink = AddLink(2, kept, 2, keptMovement);  // the kept bill's second

        // Read before the repeated links are added. Afterwards the bill's links would name the
        // repeat postings as well.
        keptPosting = *Linked(kept, 1).begin();
        // The posting is now named by an existing and by a gone document, and the existing one
        // must be enough to keep it.
        AddLink(2, 999998, 1, keptPosting);  // also named by a gone document
        repeatPostingA = AddPosting("135", 1);
        repeatPostingB = AddPosting("135", 2);
        repeatLinks.insert(AddLink(2, kept, 1, repeatPostingA));
        repeatLinks.insert(AddLink(2, kept, 1, repeatPostingB));
        // Here only the link is a repeat. A duplicate check that deleted whatever a repeated link
        // names would take the posting the first link still needs.
        repeatLinks.insert(AddLink(2, kept, 1, keptPosting));  // names the kept posting again
        otherSourcePosting = AddPosting("200", 1);
        AddLink(17, kept, 1, otherSourcePosting);  // a commission entry with the bill's number
    }

    testing_support::ProgramFolder folder;
    testing_support::BuiltYear year;
    qint64 goneA = 0, goneB = 0, kept = 0;
    Keys orphanPostings, orphanPostingLinks, repeatLinks;
    qint64 unlinkedPosting = 0, orphanMovement = 0, orphanMovementLink = 0;
    qint64 unlinkedMovement = 0, keptMovement = 0, keptMovementLink = 0, keptPosting = 0;
    qint64 repeatPostingA = 0, repeatPostingB = 0, otherSourcePosting = 0;
};

TEST_F(DataChecks, PostingCheckRemovesThePostingsOfDeletedDocumentsOnly) {
    const Snapshot before;
    const Keys orphanLines = LinesOf("File2", "File2Id", "File1Id", orphanPostings);
    ASSERT_EQ(orphanPostings.size(), 2u);
    ASSERT_FALSE(orphanLines.empty());

    db::Result ok;
    const int removed = core::ChkAccEntries({}, db::cnYear, &ok);
    EXPECT_TRUE(Succeeded(ok));
    const Snapshot after;
    // Sets of keys are compared, not counts, so removing a wrong row in place of a right one is
    // noticed.
    EXPECT_EQ(Without(before.file1, after.file1), orphanPostings);
    EXPECT_EQ(Without(before.file2, after.file2), orphanLines);
    EXPECT_EQ(Without(before.links, after.links), orphanPostingLinks);
    EXPECT_EQ(before.sf1, after.sf1);
    EXPECT_EQ(before.sf2, after.sf2);
    EXPECT_EQ(removed, static_cast<int>(before.size() - after.size()));
    EXPECT_EQ(after.file1.count(unlinkedPosting), 1u);  // only the "All" check takes it
    EXPECT_EQ(after.file1.count(keptPosting), 1u);      // its bill still exists
}

TEST_F(DataChecks, PostingCheckOfAllAlsoRemovesPostingsWithoutLinkRows) {
    // The first check clears the postings of the deleted bills, so that the snapshot after it
    // leaves only the unlinked posting for the "All" check.
    core::ChkAccEntries({}, db::cnYear);
    const Snapshot before;
    const int removed = core::ChkAccEntriesAll({}, db::cnYear);
    const Snapshot after;
    EXPECT_EQ(Without(before.file1, after.file1), Keys{unlinkedPosting});
    EXPECT_EQ(Without(before.file2, after.file2).size(), 2u);
    EXPECT_EQ(before.links, after.links);
    // The header and its two lines. There was no link row to count.
    EXPECT_EQ(removed, 3);
    // Vouchers post without a document and are not of the kinds checked.
    EXPECT_EQ(Select("Select File1Id from File1 where DocId in ('67', '68')").size(),
              static_cast<size_t>(SmallYear().receipts + SmallYear().payments));
}

TEST_F(DataChecks, StockChecksRemoveMovementsOfGoneDocumentsAndThenUnlinkedOnes) {
    const Snapshot before;
    EXPECT_EQ(core::ChkStkEntries({}, db::cnYear), 4);  // two lines, the header, the link
    const Snapshot middle;
    EXPECT_EQ(Without(before.sf1, middle.sf1), Keys{orphanMovement});
    EXPECT_EQ(Without(before.links, middle.links), Keys{orphanMovementLink});
    EXPECT_EQ(before.file1, middle.file1);

    // The unlinked movement has one line, which makes two rows with its header.
    EXPECT_EQ(core::ChkStkEntriesAll({}, db::cnYear), 2);
    const Snapshot after;
    EXPECT_EQ(Without(middle.sf1, after.sf1), Keys{unlinkedMovement});
    EXPECT_EQ(after.sf1.count(keptMovement), 1u);
    EXPECT_EQ(middle.links, after.links);
}

TEST_F(DataChecks, DuplicateCheckKeepsTheFirstLinkAndWhatItNames) {
    const Snapshot before;
    const Keys repeatedLines =
        LinesOf("File2", "File2Id", "File1Id", {repeatPostingA, repeatPostingB});
    // This check runs on the full damage, without the other checks before it, so rows of gone
    // documents are still there and must not be taken for repeats.
    const int removed = core::ChkDupEntries({}, db::cnYear);
    const Snapshot after;
    // The kept bill's first link and its posting stay, also where a repeated
    // link named that same posting; a commission entry's link is no repeat.
    EXPECT_EQ(Without(before.links, after.links), Union(repeatLinks, Keys{keptMovementLink}));
    EXPECT_EQ(Without(before.file1, after.file1), (Keys{repeatPostingA, repeatPostingB}));
    EXPECT_EQ(Without(before.file2, after.file2), repeatedLines);
    EXPECT_EQ(after.file1.count(keptPosting), 1u);
    EXPECT_EQ(after.file1.count(otherSourcePosting), 1u);
    // The kept bill's second stock link repeated its first: it goes with its
    // movement.
    EXPECT_EQ(Without(before.sf1, after.sf1), Keys{keptMovement});
    EXPECT_EQ(removed, static_cast<int>(before.size() - after.size()));
    // The documents themselves are never touched.
    EXPECT_EQ(before.sp, after.sp);
}

TEST_F(DataChecks, ProgressRunsOverEveryPostingOfTheKinds) {
    // Counts the postings the check should visit, using the same list of kinds that the check
    // exports.
    const Keys checked = Select(QStringLiteral("Select File1Id from File1 where NewId = ? and "
                                               "OldId = ? and DocId in (%1)")
                                    .arg(QLatin1String(core::kCheckedPostingKinds)),
                                {year.newId, year.oldId});
    std::vector<std::pair<int, int>> calls;
    core::ChkAccEntries([&](int done, int total) { calls.emplace_back(done, total); }, db::cnYear);
    const int total = static_cast<int>(checked.size());
    // One call announces the total before any work and one follows for each posting, so 5 postings
    // would give 6 calls, from (0, 5) to (5, 5).
    ASSERT_EQ(calls.size(), checked.size() + 1);
    EXPECT_EQ(calls.front(), std::make_pair(0, total));
    EXPECT_EQ(calls.back(), std::make_pair(total, total));
}

TEST_F(DataChecks, FailingStatementUndoesTheCheckAndShowsItsTaggedBox) {
    const struct {
        // A function pointer carries no default arguments, so each check is called below with all
        // three.
        std::function<int(const core::RowProgress&, const QString&, db::Result*)> check;
        const char* guarded;  // a table whose delete fails
        const char* tag;
    } cases[] = {
        {core::ChkAccEntries, "File1", "(Checking accounts entries) "},
        {core::ChkStkEntriesAll, "SF1", "(Checking stock entries) "},
        {core::ChkDupEntries, "MdlsDefM", "(Checking duplicate entries) "},
    };
    for (const auto& c : cases) {
        // In SQLite, Raise(Abort) undoes only the failing statement and keeps what earlier ones in
        // the transaction did. The lines deleted before the header therefore come back only if the
        // check itself rolls back.
        Exec(QStringLiteral("Create Trigger KeepRows Before Delete On %1 Begin "
                            "Select Raise(Abort, 'rows are kept'); End")
                 .arg(QLatin1String(c.guarded)),
             {});
        const Snapshot before;
        // A new recorder for each round, so last() cannot return the box of the round before.
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        db::Result ok;
        EXPECT_EQ(c.check({}, db::cnYear, &ok), 0) << c.tag;
        EXPECT_FALSE(ok);
        const Snapshot after;
        EXPECT_EQ(before.file2, after.file2) << c.tag;  // lines deleted first came back
        EXPECT_EQ(before.sf2, after.sf2) << c.tag;
        EXPECT_EQ(before.links, after.links) << c.tag;
        EXPECT_TRUE(boxes.last().prompt.startsWith(QLatin1String(c.tag)))
            << boxes.last().prompt.toStdString();
        EXPECT_TRUE(ToldInOwnWords(boxes.last().prompt,
                                   "The data refused a value that does not fit.", "rows are kept"))
            << c.tag;
        EXPECT_EQ(boxes.last().title, "Information message");
        EXPECT_EQ(boxes.last().style, platform::vbInformation);
        // The trigger has the same name in each round and must be gone before the next one creates
        // it on another table.
        Exec("Drop Trigger KeepRows", {});
    }
}

TEST(DataChecksOfAnEmptyYear, DoNothingAndLeaveTheProgressAlone) {
    testing_support::ProgramFolder folder;
    testing_support::CompanyFixture companies;
    const qint16 newId = companies.addCompany("Empty Traders");
    const qint16 oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
    ASSERT_TRUE(testing_support::CompanyFixture::openWorkingYear(newId, oldId));
    int calls = 0;
    const core::RowProgress progress = [&](int, int) { ++calls; };
    db::Result ok;
    // The list needs a single element type, so the five checks must share one signature, and all
    // arguments are written out because defaults do not apply here.
    for (auto check : {core::ChkAccEntries, core::ChkAccEntriesAll, core::ChkStkEntries,
                       core::ChkStkEntriesAll, core::ChkDupEntries}) {
        EXPECT_EQ(check(progress, db::cnYear, &ok), 0);
        EXPECT_TRUE(Succeeded(ok));
    }
    // With nothing to check, not even the opening call with a total of 0 is made.
    EXPECT_EQ(calls, 0);
    // Closes the shared lists while the folder and the companies still exist; both are destroyed
    // at the end of this block.
    core::lists().closeAll();
}

}  // namespace
