// Purchases of the retail purchase screen and of the second purchase screen
// saved by another program on the same folder, killed at random points:
// every purchase is whole or absent, and once the program has started again
// every typed code row belongs to a purchase that is there.

#include <QSqlQuery>

#include "basic_fixture.h"
#include "killed_saves.h"
#include "platform/db.h"
#include "support/db_assert.h"
#include "support/killed_runs.h"

namespace {

using namespace std::chrono_literals;
namespace db = platform::db;

// A screen's save as the killed program runs it: the program's last
// argument, the column its free quantity lands in and where its typed codes
// are kept.
struct KilledScreen {
    const char* name;
    const char* argument;
    const char* freeColumn;
    const char* codeConnection;
    const char* codeSql;
};

class RetailSaveKill : public basic_testing::BasicLinesTest,
                       public ::testing::WithParamInterface<KilledScreen> {
  protected:
    void SetUp() override {
        open(kTaxInFooterStyle, 5);
        shirt = product("Cotton Shirt", "SH1");
        party = supplier("Gupta Traders");
    }
    static constexpr int kTaxInFooterStyle = 1;
    std::unique_ptr<QProcess> start(int saves) {
        return testing_support::StartSavingProgram(
            QStringLiteral(ORVANE_RETAIL_PURCHASE_SAVER),
            {QString::number(newId), QString::number(oldId), QString::number(party),
             QString::number(shirt), QString::number(saves), QLatin1String(GetParam().argument)},
            {{QStringLiteral("ORVANE_HOME"), folder.path()}}, QProcess::ForwardedErrorChannel);
    }
    static int count(const char* cn, const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q;
        EXPECT_TRUE(testing_support::Succeeded(db::select(QLatin1String(cn), sql, values, &q)));
        return q.next() ? q.value(0).toInt() : -1;
    }
    QStringList codesOfRows() {
        QSqlQuery q;
        EXPECT_TRUE(testing_support::Succeeded(db::select(
            QLatin1String(GetParam().codeConnection), QLatin1String(GetParam().codeSql), {}, &q)));
        QStringList codes;
        while (q.next()) codes << q.value(0).toString();
        return codes;
    }
    void expectWhole(int spId) {
        SCOPED_TRACE(spId);
        EXPECT_EQ(count(db::cnYear,
                        QStringLiteral("Select count(*) from SPDet where SPId = ? and RetlCode <> "
                                       "'' and %1 = 1")
                            .arg(QLatin1String(GetParam().freeColumn)),
                        {spId}),
                  2);
        EXPECT_EQ(count(db::cnYear,
                        "Select count(*) from SF2 where SF1Id = (Select EngnFrTrnId from MdlsDefM "
                        "where EngnId = 2 and MdlFrTrnId = ?)",
                        {spId}),
                  2);
        EXPECT_EQ(count(db::cnYear,
                        "Select count(*) from File2 where ActId = 3 and File1Id = (Select "
                        "EngnFrTrnId from MdlsDefM where EngnId = 1 and MdlFrTrnId = ?)",
                        {spId}),
                  1);
    }
    qint32 shirt = 0, party = 0;
};

TEST_P(RetailSaveKill, KilledAtRandomPointsEveryPurchaseIsWholeOrAbsentWithItsCodes) {
    const testing_support::KilledRuns runs =
        testing_support::SavesOfKilledRuns([this](int) { return start(1000); }, 5, 2, 20ms, 160ms);
    // Started again: the year's open writes what a killed save left owing.
    std::unique_ptr<QProcess> opened = start(0);
    ASSERT_TRUE(opened->waitForFinished(10000));
    ASSERT_EQ(opened->exitCode(), 0);
    const QList<int> purchases = basic_testing::DocumentsAfterKills(runs, 134);
    for (int spId : purchases) expectWhole(spId);
    const QStringList codes = codesOfRows();
    EXPECT_EQ(codes.size(), 2 * purchases.size());
    for (const QString& code : codes)
        EXPECT_EQ(count(db::cnYear, "Select count(*) from SPDet where RetlCode = ?", {code}), 1)
            << "code of an absent purchase " << code.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, RetailSaveKill,
                         ::testing::Values(KilledScreen{"Retail", "retail", "Qty2", db::cnMst,
                                                        "Select RtlCode from RtlCd"},
                                           KilledScreen{"Second", "second", "Qty3", db::cnCD,
                                                        "Select RetlCode from CDMst"}),
                         [](const ::testing::TestParamInfo<KilledScreen>& info) {
                             return info.param.name;
                         });

}  // namespace
