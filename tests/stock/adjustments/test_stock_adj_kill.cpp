// A program saving adjustment documents killed at random points: every
// document is whole (its header with its three lines) or absent, and no
// number of a series is used twice.

#include <gtest/gtest.h>

#include <memory>

#include "platform/files.h"
#include "stock_adj_fixture.h"
#include "support/killed_runs.h"

namespace {

using namespace stkadj_testing;
using namespace std::chrono_literals;
using testing_support::SaveReport;

// "saved <SF1Id> <DocId> <DocNo>"
constexpr int kSF1Id = 0, kDocId = 1, kDocNo = 2, kKeys = 3;

class KilledSaver : public StkAdjTest {
  protected:
    std::unique_ptr<QProcess> start() {
        // The program opens the year itself; the test's connections let go.
        return testing_support::StartSavingProgram(
            QStringLiteral(STOCK_ADJ_SAVE_LOOP),
            {platform::files::programFolder(), QString::number(f.newId), QString::number(f.oldId),
             QStringLiteral("100000"), QStringLiteral("K"), QString::number(pen)});
    }
};

TEST_F(KilledSaver, EveryDocumentIsWholeOrAbsentAndNoNumberIsUsedTwice) {
    const testing_support::KilledRuns killed =
        testing_support::SavesOfKilledRuns([this](int) { return start(); }, 4, kKeys, 20ms, 150ms);
    ASSERT_EQ(killed.silent, 0);
    const QList<SaveReport>& saved = killed.saved;
    ASSERT_GE(saved.size(), 4);
    EXPECT_EQ(
        yearCount("select count(*) from SF1 where (select count(*) from SF2 where SF2.SF1Id = "
                  "SF1.SF1Id) <> 3"),
        0);
    EXPECT_EQ(yearCount("select count(*) from SF2 where SF1Id not in (select SF1Id from SF1)"), 0);
    EXPECT_EQ(yearCount("select count(*) from SF1 s where (select max(SrNo) from SF2 where "
                        "SF2.SF1Id = s.SF1Id) <> 3"),
              0);
    EXPECT_EQ(yearCount("select count(*) from (select DocId, DocNo from SF1 group by DocId, "
                        "upper(trim(DocPrefix)), DocNo having count(*) > 1)"),
              0);
    for (const SaveReport& r : saved)
        EXPECT_EQ(yearCount("select count(*) from SF1 where SF1Id = ? and DocId = ? and DocNo = ?",
                            {r[kSF1Id], r[kDocId], r[kDocNo]}),
                  1)
            << "document " << r[kSF1Id];
}

}  // namespace
