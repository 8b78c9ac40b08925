// Notes and returns saved by other programs on the same folder: killed at
// random points, each is whole or absent with every return's posting
// balanced and no number twice; two programs at once each find their
// documents whole under their own numbers.

#include <QSet>
#include <QSqlQuery>

#include "pur_doc_fixture.h"
#include "support/killed_runs.h"

namespace pur_doc_testing {
namespace {

using testing_support::SaveReport;
using namespace std::chrono_literals;

// "saved <SPId> <DocId> <DocNo>"
constexpr int kSPId = 0, kDocId = 1, kDocNo = 2, kKeys = 3;

// The saving is done by separate processes on the fixture's folder, and the tests then read the
// tables through their own connection. Only what the processes really committed can be seen here.
class PurDocPrograms : public PurDocTest {
  protected:
    // The arguments are positional, so their order has to match what the saving program reads. The
    // caller owns the process and has to wait for it or kill it.
    std::unique_ptr<QProcess> start(int documents) {
        return testing_support::StartSavingProgram(
            QStringLiteral(PUR_DOC_SAVE_LOOP),
            {folder.path(), QString::number(newId), QString::number(oldId),
             QString::number(documents), QStringLiteral("K"), QString::number(party),
             QString::number(shirt), QString::number(soap)});
    }

    // Each query counts offenders over the whole folder, so 0 is the only good answer. The checks
    // rely on what the saving program writes: two lines to a document and a net of 308.5 on a
    // return. A document saved here by other means could fail them.
    void expectEveryDocumentWhole() {
        // The checks run in both directions. A save cut off early would leave a document without
        // its rows, and one written in another order would leave rows without a document. The last
        // query groups by DocId and DocNo without the prefix, so it expects one series for each
        // kind.
        const QList<QPair<const char*, const char*>> broken = {
            {"documents without their two lines",
             "Select count(*) from SP where (Select count(*) from SPDet d where d.SPId = SP.SPId) "
             "<> 2"},
            {"documents without their stock link",
             "Select count(*) from SP where (Select count(*) from MdlsDefM m join SF1 f on "
             "f.SF1Id = m.EngnFrTrnId where m.EngnId = 2 and m.MdlFrTrnId = SP.SPId and "
             "(Select count(*) from SF2 s where s.SF1Id = f.SF1Id) = 2) <> 1"},
            {"returns without their posting link",
             "Select count(*) from SP where DocId = 12 and (Select count(*) from MdlsDefM m "
             "join File1 f on f.File1Id = m.EngnFrTrnId where m.EngnId = 1 and m.MdlFrTrnId = "
             "SP.SPId and f.DocAmt = 308.5) <> 1"},
            {"lines without their document",
             "Select count(*) from SPDet where SPId not in (Select SPId from SP)"},
            {"stock lines without their header",
             "Select count(*) from SF2 where SF1Id not in (Select SF1Id from SF1)"},
            {"stock headers without their document",
             "Select count(*) from SF1 where SF1Id not in (Select EngnFrTrnId from MdlsDefM "
             "where EngnId = 2)"},
            {"postings without their document",
             "Select count(*) from File1 where File1Id not in (Select EngnFrTrnId from MdlsDefM "
             "where EngnId = 1)"},
            {"posting lines without their header",
             "Select count(*) from File2 where File1Id not in (Select File1Id from File1)"},
            {"links without their document",
             "Select count(*) from MdlsDefM where MdlFrTrnId not in (Select SPId from SP)"},
            {"numbers twice",
             "Select count(*) from (Select DocId, DocNo from SP group by DocId, DocNo having "
             "count(*) > 1)"}};
        for (const auto& [what, sql] : broken) EXPECT_EQ(yearCount(sql), 0) << what;
        EXPECT_EQ(unbalancedPostings(), 0);
    }
    // A reported document must be in the table under exactly the key, kind and number that were
    // reported. This catches a save announced before it was lasting.
    void expectReported(const QList<SaveReport>& saved) {
        for (const SaveReport& r : saved)
            EXPECT_EQ(
                yearCount("Select count(*) from SP where SPId = ? and DocId = ? and DocNo = ?",
                          {r[kSPId], r[kDocId], r[kDocNo]}),
                1)
                << "document " << r[kSPId];
    }
};

TEST_F(PurDocPrograms, KilledAtRandomPointsEveryDocumentIsWholeOrAbsent) {
    defineAccounts("2024-04-01");
    // Asking for 10000 documents keeps each of the four programs busy until it is killed, so the
    // kill lands among saves and not after the last one.
    const testing_support::KilledRuns killed = testing_support::SavesOfKilledRuns(
        [this](int) { return start(10000); }, 4, kKeys, 20ms, 200ms);
    ASSERT_EQ(killed.silent, 0);
    // Without some reported saves, the checks below would pass on empty tables and prove nothing.
    ASSERT_GE(killed.saved.size(), 4);
    expectEveryDocumentWhole();
    expectReported(killed.saved);
}

TEST_F(PurDocPrograms, TwoProgramsSavingOnOneFolderKeepTheirOwnNumbers) {
    defineAccounts("2024-04-01");
    // Both programs are started before either is waited for; waiting in between would run them one
    // after the other and they would not compete for numbers.
    std::unique_ptr<QProcess> first = start(8);
    std::unique_ptr<QProcess> second = start(8);
    ASSERT_TRUE(first->waitForFinished(60000));
    ASSERT_TRUE(second->waitForFinished(60000));
    const QList<SaveReport> saved = testing_support::SavedReports(*first, kKeys) +
                                    testing_support::SavedReports(*second, kKeys);
    // Eight documents from each program, so a save given up because the other program held the
    // database would show as a smaller sum.
    EXPECT_EQ(saved.size(), 16);
    expectReported(saved);
    expectEveryDocumentWhole();
}

}  // namespace
}  // namespace pur_doc_testing
