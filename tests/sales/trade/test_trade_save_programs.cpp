// A program saving trade documents, killed at random points: every document
// is whole or absent, every posting balances, no number is taken twice, and
// every document reported saved is there under its own number.

#include <gtest/gtest.h>

#include <memory>

#include "support/killed_runs.h"
#include "trade_save_fixture.h"

namespace {

using namespace trade_testing;
using namespace std::chrono_literals;
using testing_support::SaveReport;

// "saved <SPId> <DocId> <DocNo>"
constexpr int kSPId = 0, kDocId = 1, kDocNo = 2, kKeys = 3;

// Starts the saving program as a separate process and afterwards counts rows in the year's tables
// it left behind. A test first defines the posting accounts, lets the runs be killed while they
// save, then checks the tables as a whole and finally each reported document by its keys.
class SavingProgram : public TradeSaveTest {
  protected:
    // The arguments are positional, so their order and number must agree with what the started
    // program reads: folder, the two ids, document count, prefix, party and the two products.
    std::unique_ptr<QProcess> start(int documents, const QString& prefix) {
        return testing_support::StartSavingProgram(
            QStringLiteral(TRADE_SAVE_LOOP),
            {folder.path(), QString::number(newId), QString::number(oldId),
             QString::number(documents), prefix, QString::number(party), QString::number(shirt),
             QString::number(soap)});
    }

    // Rows that break a document's wholeness, by what they break.
    void expectEveryDocumentWhole() {
        // Each query counts offending rows, so 0 is the passing answer. MdlsDefM links a
        // document's SPId in MdlFrTrnId to EngnFrTrnId, which is a File1Id under EngnId 1 and an
        // SF1Id under EngnId 2. Links are tested both ways, for a missing part and for a part left
        // alone. A posting balances when signed amounts cancel: a header of 100 with effect '1'
        // and lines of 60 and 40 with the other effect give 100 - 60 - 40 = 0, and 0.001 absorbs
        // rounding.
        const QList<QPair<const char*, const char*>> broken = {
            {"documents without their two lines",
             "Select count(*) from SP where (Select count(*) from SPDet d where d.SPId = SP.SPId) "
             "<> 2"},
            {"lines without a document",
             "Select count(*) from SPDet where SPId not in (Select SPId from SP)"},
            {"stock documents without their two stock lines",
             "Select count(*) from SP where DocId in (7, 10, 11) and (Select count(*) from "
             "MdlsDefM m join SF2 on SF2.SF1Id = m.EngnFrTrnId where m.MdlId = 2 and m.EngnId = 2 "
             "and m.MdlFrTrnId = SP.SPId) <> 2"},
            {"stock without a document",
             "Select count(*) from SF1 where SF1Id not in (Select EngnFrTrnId from MdlsDefM where "
             "EngnId = 2 and MdlFrTrnId in (Select SPId from SP))"},
            {"stock lines without a header",
             "Select count(*) from SF2 where SF1Id not in (Select SF1Id from SF1)"},
            {"invoices and returns without their own posting",
             "Select count(*) from SP where DocId in (7, 11) and not exists (Select 1 from "
             "MdlsDefM m, File1 f where m.EngnId = 1 and m.MdlFrTrnId = SP.SPId and f.File1Id = "
             "m.EngnFrTrnId and f.DocId = cast(SP.DocId as text))"},
            {"returns without their four vouchers",
             "Select count(*) from SP where DocId = 11 and (Select count(*) from MdlsDefM m, File1 "
             "f where m.EngnId = 1 and m.MdlFrTrnId = SP.SPId and f.File1Id = m.EngnFrTrnId and "
             "f.DocId = '69') <> 4"},
            {"postings without a document",
             "Select count(*) from File1 where File1Id not in (Select EngnFrTrnId from MdlsDefM "
             "where EngnId = 1 and MdlFrTrnId in (Select SPId from SP))"},
            {"posting lines without a header",
             "Select count(*) from File2 where File1Id not in (Select File1Id from File1)"},
            {"unbalanced postings",
             "Select count(*) from File1 f where abs((case ActEffect when '1' then DocAmt else "
             "-DocAmt end) + (Select coalesce(sum(case ActEffect when '1' then Amt else -Amt end), "
             "0) from File2 l where l.File1Id = f.File1Id)) > 0.001"},
            {"quotations without their two terms",
             "Select count(*) from SP where DocId = 77 and (Select count(*) from SPTerm t where "
             "t.SPId = SP.SPId) <> 2"},
            {"terms without a quotation",
             "Select count(*) from SPTerm where SPId not in (Select SPId from SP)"},
            {"credit invoices without their bill-wise item",
             "Select count(*) from SP where DocId = 7 and Act1Id <> 1 and not exists (Select 1 "
             "from AgA1 a, MdlsDefM m where m.EngnId = 1 and m.MdlFrTrnId = SP.SPId and "
             "a.File1Id = m.EngnFrTrnId)"},
            {"bill-wise items without a posting",
             "Select count(*) from AgA1 where File1Id not in (Select File1Id from File1)"},
            {"numbers taken twice",
             "Select count(*) from (Select 1 from SP group by DocId, upper(trim(DocPref)), DocNo "
             "having count(*) > 1)"},
        };
        // A non-fatal check lets one run report each broken rule, labelled by its description.
        for (const auto& [what, sql] : broken) EXPECT_EQ(yearCount(QLatin1String(sql)), 0) << what;
    }
};

TEST_F(SavingProgram, KilledAtRandomPointsEveryDocumentIsWholeOrAbsent) {
    defineAccounts(7);
    defineAccounts(11);
    // The run index is ignored, so the runs all save under prefix K and share its series. A number
    // handed out again after a kill would then show up as a duplicate.
    const testing_support::KilledRuns killed = testing_support::SavesOfKilledRuns(
        [this](int) { return start(10000, QStringLiteral("K")); }, 4, kKeys, 20ms, 200ms);
    ASSERT_EQ(killed.silent, 0);
    const QList<SaveReport>& saved = killed.saved;
    // Without this floor, a run that reported nothing would pass the loop below with nothing
    // checked.
    ASSERT_GE(saved.size(), 4);
    expectEveryDocumentWhole();
    // The three keys must match in one row: a document stored under another number than the
    // reported one counts 0 and fails. The reverse is allowed, since a kill may fall between the
    // save and its report, leaving a whole document that was never announced.
    for (const SaveReport& r : saved)
        EXPECT_EQ(yearCount("Select count(*) from SP where SPId = ? and DocId = ? and DocNo = ?",
                            {r[kSPId], r[kDocId], r[kDocNo]}),
                  1)
            << "document " << r[kSPId];
}

}  // namespace
