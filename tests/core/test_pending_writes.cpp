// Writes a save owes other files: recorded in the year transaction, done
// after the commit in each file's own transaction, kept when a file fails,
// finished at the next open when the program stopped in between.

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlQuery>
#include <tuple>

#include "core/connections.h"
#include "core/context.h"
#include "core/pending_writers.h"
#include "core/pending_writes.h"
#include "platform/db.h"
#include "platform/statement_cache.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/file_modes.h"
#include "support/program_folder.h"

namespace {

using namespace core::pending;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
namespace db = platform::db;

const QString kWork = QLatin1String(db::cnWork);
const QString kCodes = QLatin1String(db::cnCD);

// Writers of the tests: a note by key in the work or the code database, set
// by key so that running again changes nothing; and one that fails while
// `failing` is set.
bool failing = false;

Writer noteWriter(const QString& cn) {
    return {[cn](const QVariantList& v) {
                return db::exec(cn, "Insert or replace into Note (Id, Txt) values (?, ?)",
                                {v.value(0), v.value(1)});
            },
            {}};
}

class PendingWrites : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Pending Traders");
        oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        CompanyFixture::setWorkingPaths(newId, oldId);
        ASSERT_TRUE(core::OpenPubRec());
        for (const QString& cn : {kWork, kCodes})
            ASSERT_TRUE(db::exec(cn, "Create table Note (Id INTEGER PRIMARY KEY, Txt TEXT)"));
        RegisterWriter("NoteWork", noteWriter(kWork));
        RegisterWriter("NoteCD", noteWriter(kCodes));
        failing = false;
        RegisterWriter("Fails", {[](const QVariantList&) -> db::Result {
                                     if (!failing) return {};
                                     db::DbError e;
                                     e.description = "disk full";
                                     return e;
                                 },
                                 [](const db::DbError& e, const QString&) {
                                     platform::MsgBox("failed: " + e.description);
                                 }});
    }

    static void recordCommitted(const Pending& pending) {
        db::Transaction year(QLatin1String(db::cnYear));
        ASSERT_TRUE(year.begun());
        ASSERT_TRUE(Record(pending));
        ASSERT_TRUE(year.commit());
    }
    static Pending notes(const QString& key, const QList<std::pair<QString, int>>& steps) {
        Pending p;
        p.docKey = key;
        for (const auto& [cn, id] : steps)
            p.add(cn, cn == kWork ? "NoteWork" : "NoteCD", {id, QStringLiteral("note %1").arg(id)});
        return p;
    }
    static int count(const QString& cn, const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q;
        EXPECT_TRUE(db::select(cn, sql, values, &q));
        return q.next() ? q.value(0).toInt() : -1;
    }
    static int waiting() { return count(db::cnYear, "Select count(*) from PendWrite"); }
    static QString ids(const QString& cn) {
        QSqlQuery q;
        EXPECT_TRUE(db::select(cn, "Select group_concat(Id) from (Select Id from Note order by Id)",
                               {}, &q));
        return q.next() ? q.value(0).toString() : QString();
    }
    int notesLogged() const {
        QFile log(folder.file("orvane24.log"));
        if (!log.open(QIODevice::ReadOnly)) return 0;
        return static_cast<int>(log.readAll().count("\tNOTE\t"));
    }

    ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0, oldId = 0;
};

// The values a writer is handed are those the save recorded: texts with
// quotes, backslashes, line breaks, control characters and letters beyond
// ASCII, whole numbers of every width, fractions, and a null as the empty
// text.
TEST_F(PendingWrites, AWriterIsHandedTheValuesAsRecorded) {
    static QVariantList handed;
    handed.clear();
    RegisterWriter("Keep", {[](const QVariantList& v) -> db::Result {
                                handed = v;
                                return {};
                            },
                            {}});
    const QVariantList values{QStringLiteral("say \"hi\" \\ back\nnext\tcol\x01"),
                              QStringLiteral("Café Noël देवनागरी"),
                              qint16(-7),
                              qint32(2000000000),
                              qint64(9007199254740993LL),
                              0.1,
                              -1234.5678,
                              1e20,
                              static_cast<float>(0.1),
                              true,
                              QVariant(),
                              QString()};
    Pending p;
    p.docKey = "SP 5";
    p.add(kWork, "Keep", values);
    recordCommitted(p);
    ASSERT_TRUE(Finish(p.docKey));
    ASSERT_EQ(handed.size(), values.size());
    EXPECT_EQ(handed[0].toString(), values[0].toString());
    EXPECT_EQ(handed[1].toString(), values[1].toString());
    EXPECT_EQ(handed[2].toInt(), -7);
    EXPECT_EQ(handed[3].toInt(), 2000000000);
    EXPECT_EQ(handed[4].toLongLong(), 9007199254740993LL);
    EXPECT_EQ(handed[5].toDouble(), 0.1);
    EXPECT_EQ(handed[6].toDouble(), -1234.5678);
    EXPECT_EQ(handed[7].toDouble(), 1e20);
    EXPECT_EQ(handed[8].toDouble(), static_cast<double>(static_cast<float>(0.1)));
    EXPECT_TRUE(handed[9].toBool());
    EXPECT_EQ(handed[10].toString(), QString(""));
    EXPECT_EQ(handed[11].toString(), QString(""));
}

TEST_F(PendingWrites, RecordedWritesAreDoneAfterTheCommitAndTheRecordGoes) {
    recordCommitted(notes("SP 1", {{kWork, 1}, {kCodes, 5}, {kWork, 2}}));
    EXPECT_EQ(waiting(), 2);  // one row per file
    EXPECT_EQ(ids(kWork), "");
    ASSERT_TRUE(Finish("SP 1"));
    EXPECT_EQ(ids(kWork), "1,2");
    EXPECT_EQ(ids(kCodes), "5");
    EXPECT_EQ(waiting(), 0);
    // Finishing again, or a document with nothing waiting, changes nothing.
    ASSERT_TRUE(Finish("SP 1"));
    ASSERT_TRUE(Finish("SP 2"));
    EXPECT_EQ(ids(kWork), "1,2");
}

TEST_F(PendingWrites, ARecordGoesWithAYearTransactionRolledBack) {
    {
        db::Transaction year(QLatin1String(db::cnYear));
        ASSERT_TRUE(Record(notes("SP 1", {{kWork, 1}})));
    }
    EXPECT_EQ(waiting(), 0);
}

TEST_F(PendingWrites, ALaterSaveOfTheDocumentReplacesItsRecord) {
    recordCommitted(notes("SP 1", {{kWork, 1}, {kCodes, 5}}));
    recordCommitted(notes("SP 2", {{kWork, 9}}));
    recordCommitted(notes("SP 1", {{kWork, 2}}));
    EXPECT_EQ(waiting(), 2);
    ASSERT_TRUE(Finish("SP 1"));
    EXPECT_EQ(ids(kWork), "2");
    EXPECT_EQ(ids(kCodes), "");
    EXPECT_EQ(waiting(), 1);  // the other document's
}

TEST_F(PendingWrites, AFileThatFailsKeepsOnlyItsOwnStepsUntilTheyAreDone) {
    Pending p = notes("SP 1", {{kWork, 1}, {kCodes, 5}});
    p.add(kCodes, "Fails", {});
    recordCommitted(p);
    failing = true;
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    const db::Result first = Finish("SP 1");
    EXPECT_FALSE(first);
    EXPECT_EQ(boxes.last().prompt, "failed: disk full");
    EXPECT_EQ(ids(kWork), "1");
    EXPECT_EQ(ids(kCodes), "");  // the code file's writes went back together
    EXPECT_EQ(count(db::cnYear, "Select count(*) from PendWrite where CnName = ?", {kCodes}), 1);
    EXPECT_EQ(waiting(), 1);
    failing = false;
    ASSERT_TRUE(Finish("SP 1"));
    EXPECT_EQ(ids(kCodes), "5");
    EXPECT_EQ(waiting(), 0);
}

// A bill's points owed to a contacts file met read-only: the write is kept,
// the refusal names the file, and the write finishes at the next try once
// the data file can be written again (its -wal and -shm, made read-only with
// it, included).
TEST_F(PendingWrites, AWriteRefusedByAReadOnlyFileFinishesOnceTheFileIsWritable) {
    const testing_support::FileModesHold modes;
    if (!modes.holds()) GTEST_SKIP() << "file modes do not hold for this test";
    const QString contacts = db::filePath(db::cnCnt);
    db::close(db::cnCnt);
    ASSERT_TRUE(
        QFile::setPermissions(contacts, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(db::open(db::cnCnt, contacts));
    Pending p;
    p.docKey = DocKey(12);
    AddPointsRow(p, {12, 9, newId, oldId, "M1", "2024-06-15", 100, 2.5, 0});
    recordCommitted(p);

    const db::Result refused = Finish(p.docKey);

    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().description.contains(contacts + ", " + contacts + "-wal"))
        << refused.error().description.toStdString();
    // The bill stands: the words name the cause and deny no save.
    EXPECT_TRUE(refused.error().description.startsWith("The data file is read-only.\n"))
        << refused.error().description.toStdString();
    EXPECT_EQ(waiting(), 1);
    ASSERT_TRUE(QFile::setPermissions(
        contacts, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    EXPECT_TRUE(Finish(p.docKey));
    EXPECT_EQ(waiting(), 0);
    EXPECT_EQ(count(db::cnCnt, "Select count(*) from SchmPnt where SPId = 12"), 1);
}

// A writer that guards its row: a note written after the record was made
// is not undone (the kept write is dropped with a line in the log); two
// writes of one row in one record both stand; a write that landed before
// its record went is done again without a word.
TEST_F(PendingWrites, AKeptWriteNeverUndoesANewerWriteOfItsRow) {
    Writer guarded = noteWriter(kWork);
    guarded.waits = "its note";
    guarded.holds = [](const QVariantList& v, QVariantList* row) {
        return db::selectFirstRow(kWork, "Select Txt from Note where Id = ?", {v.value(0)}, row);
    };
    guarded.leaves = [](const QVariantList& v) { return QVariantList{v.value(1)}; };
    RegisterWriter("GuardedNote", guarded);
    const auto note = [](const QString& key, const QList<std::pair<int, QString>>& steps) {
        Pending p;
        p.docKey = key;
        for (const auto& [id, text] : steps) p.add(kWork, "GuardedNote", {id, text});
        return p;
    };
    const auto text = [](int id) {
        QSqlQuery q;
        EXPECT_TRUE(db::select(kWork, "Select Txt from Note where Id = ?", {id}, &q));
        return q.next() ? q.value(0).toString() : QString();
    };
    ASSERT_TRUE(db::exec(kWork, "Insert into Note (Id, Txt) values (1, 'old')"));
    recordCommitted(note("SP 1", {{1, "kept"}}));
    ASSERT_TRUE(db::exec(kWork, "Update Note set Txt = 'newer' where Id = 1"));
    recordCommitted(note("SP 2", {{2, "a"}, {2, "b"}}));
    recordCommitted(note("SP 3", {{3, "landed"}}));
    ASSERT_TRUE(db::exec(kWork, "Insert into Note (Id, Txt) values (3, 'landed')"));

    for (const char* key : {"SP 1", "SP 2", "SP 3"}) EXPECT_TRUE(Finish(key)) << key;

    EXPECT_EQ(text(1), "newer");
    EXPECT_EQ(text(2), "b");
    EXPECT_EQ(text(3), "landed");
    EXPECT_EQ(waiting(), 0);
    QFile log(folder.file("orvane24.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray logged = log.readAll();
    EXPECT_EQ(logged.count("was dropped"), 1);
    EXPECT_TRUE(logged.contains(
        "A write kept for SP 1 was dropped, as a later save has written its row since: its "
        "note."));
}

// Two saves keep a write of one bar code's rates (the older one first):
// whichever record is finished first, at the next open or by the saves of
// the documents, the newer save's rates stand and the older write is the
// one dropped, with its line in the log.
TEST_F(PendingWrites, TheNewestKeptWriteOfARowStandsWhateverTheOrder) {
    struct Order {
        const char* name;
        QStringList keys;  // empty: the next open of the year
    };
    const Order orders[] = {{"at the next open", {}},
                            {"older first", {"SP 1", "SP 2"}},
                            {"newer first", {"SP 2", "SP 1"}}};
    for (const Order& order : orders) {
        SCOPED_TRACE(order.name);
        ASSERT_TRUE(db::exec(kCodes, "Delete from CDMst"));
        ASSERT_TRUE(db::exec(kCodes,
                             "Insert into CDMst (CDId, NewId, MRPRate, SalRate) values (7, ?, "
                             "100, 90)",
                             {newId}));
        for (const auto& [key, mrp, rate] :
             {std::tuple{"SP 1", 110.0, 100.0}, std::tuple{"SP 2", 120.0, 115.0}}) {
            Pending p;
            p.docKey = key;
            AddCodeRate(p, 7, mrp, rate);
            recordCommitted(p);
        }
        if (order.keys.isEmpty()) {
            core::CloseAll();
            CompanyFixture::setWorkingPaths(newId, oldId);
            ASSERT_TRUE(core::OpenPubRec());
        }
        for (const QString& key : order.keys) EXPECT_TRUE(Finish(key)) << key.toStdString();
        QSqlQuery q;
        ASSERT_TRUE(
            db::select(kCodes, "Select MRPRate, SalRate from CDMst where CDId = 7", {}, &q));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toDouble(), 120.0);
        EXPECT_EQ(q.value(1).toDouble(), 115.0);
        EXPECT_EQ(waiting(), 0);
    }
    QFile log(folder.file("orvane24.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray logged = log.readAll();
    EXPECT_EQ(logged.count("A write kept for SP 1 was dropped"), 3);
    EXPECT_EQ(logged.count("A write kept for SP 2 was dropped"), 0);
}

TEST_F(PendingWrites, RecordsLeftOverAreFinishedAtTheNextOpenWithOneLineEach) {
    recordCommitted(notes("SP 1", {{kWork, 1}, {kCodes, 5}}));
    recordCommitted(notes("SP 2", {{kWork, 2}}));
    core::CloseAll();
    CompanyFixture::setWorkingPaths(newId, oldId);
    ASSERT_TRUE(core::OpenPubRec());
    EXPECT_EQ(ids(kWork), "1,2");
    EXPECT_EQ(ids(kCodes), "5");
    EXPECT_EQ(waiting(), 0);
    EXPECT_EQ(notesLogged(), 2);
}

TEST_F(PendingWrites, AYearMadeBeforeTheTableGetsItAtItsNextOpen) {
    ASSERT_TRUE(db::exec(db::cnYear, "Drop table PendWrite"));
    core::CloseAll();
    CompanyFixture::setWorkingPaths(newId, oldId);
    ASSERT_TRUE(core::OpenPubRec());
    EXPECT_TRUE(db::hasTable(db::cnYear, "PendWrite"));
    recordCommitted(notes("SP 1", {{kWork, 1}}));
    EXPECT_TRUE(Finish("SP 1"));
}

// Every writer of the saves run twice leaves what one run leaves; a null
// text is stored as the empty text.
TEST_F(PendingWrites, TheSavesWritersRunTwiceChangeNothingMore) {
    core::BarCodeRow code;
    code.docId = 134;
    code.docDate = QDate(2024, 6, 1);
    code.docNo = 7;
    code.prdId = 3;
    code.retlCode = "SH100";
    code.cdId = 999;  // a row that is gone: the code is found by its document
    Pending p;
    p.docKey = DocKey(12);
    AddCodeRow(p, newId, code);
    AddPurchaseRate(p, {newId, 31, "2024-06-01", 3, 80, 120});
    AddSaleRate(p, {3, "2024-06-01", 31, 100, newId, 1, 0, 10, 0, 80, 1, 5, 120, 0});
    AddGeneralRateRow(p, {newId, 3, "2024-06-01", 2, 12, 80, 100, 120, 100, 0, 0, 1, 0});
    ASSERT_TRUE(db::exec(db::cnCnt, "Insert into CNTOpti (CNTOptiId, SPId) values (4, 0)"));
    AddPrescriptionLink(p, 4, 12);
    ASSERT_TRUE(db::exec(db::cnWork, "Insert into SPT (SPId) values (8)"));
    AddScratchReturnDrop(p, 8);
    AddPointsRow(p, {12, 9, newId, oldId, "M1", "2024-06-15", 100, 2.5, 0});
    // A bill that no longer earns or spends points loses its row.
    ASSERT_TRUE(db::exec(db::cnCnt,
                         "Insert into SchmPnt (SchmPntId, SPId, NewId, OldId, PntsEarned) values "
                         "(3, 13, ?, ?, 1)",
                         {newId, oldId}));
    AddPointsRow(p, {13, 9, newId, oldId, "M2", "2024-06-15", 50, 0, 0});
    // A purchase and an opening stock dated before the product's latest
    // sale rate add rows behind it.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Insert into PrtyWRate (PrtyWRateId, NewId, PrdId, ActId, RateType, "
                         "RateDate, SalRate) values (900, ?, 5, 31, '1', '2024-09-01', 140)",
                         {newId}));
    AddSaleRate(p, {5, "2024-06-01", 31, 130, newId, 1, 0, 10, 0, 90, 1, 5, 150, 0});
    AddOpeningSaleRate(p, {5, "2024-04-01", 0, 125, newId, 1, 0, 10, 0, 85, 1, 5, 150, 0});
    for (int run = 0; run < 2; ++run) {
        recordCommitted(p);
        ASSERT_TRUE(Finish(p.docKey));
    }
    const QList<std::tuple<QString, QString, int>> expected{
        {db::cnMst, "Select count(*) from PrtyWRate where PrdId = 5 and SalRate = 130", 1},
        {db::cnMst, "Select count(*) from PrtyWRate where PrdId = 5 and SalRate = 125", 1},
        {db::cnCD,
         "Select count(*) from CDMst where RetlCode = 'SH100' and DocPref = '' and "
         "TaxType = ''",
         1},
        {db::cnCD, "Select count(*) from CDMst", 1},
        {db::cnMst, "Select count(*) from PrtyWRate where RateType = '2' and PurRate = 80", 1},
        {db::cnMst, "Select count(*) from PrdSource where ActId = 31 and PrdId = 3", 1},
        {db::cnMst,
         "Select count(*) from PrtyWRate where RateType = '1' and ActId = 31 and PrdId = 3", 1},
        {db::cnMst,
         "Select count(*) from PrtyWRate where RateType = '1' and ActId = 0 and TaxRate = 12", 1},
        {db::cnCnt, "Select count(*) from CNTOpti where SPId = 12", 1},
        {db::cnWork, "Select count(*) from SPT", 0},
        {db::cnCnt,
         "Select count(*) from SchmPnt where SPId = 12 and BillNo = 'M1' and PntsEarned = 2.5", 1},
        {db::cnCnt, "Select count(*) from SchmPnt", 1},
    };
    for (const auto& [cn, sql, rows] : expected)
        EXPECT_EQ(count(cn, sql), rows) << sql.toStdString();
    EXPECT_EQ(waiting(), 0);
}

}  // namespace
