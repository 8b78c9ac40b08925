// Conversions saved by another program, killed at random points: each is
// there with its consumed input, or neither is.

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "purchase/purchase_save_fixture.h"
#include "support/killed_runs.h"

namespace {

using namespace purchase_testing;
using testing_support::Succeeded;
using namespace std::chrono_literals;
namespace db = platform::db;

// "saved <SPId>"
constexpr int kKeys = 1;

class ConversionSaveProcesses : public PurSaveTest {
  protected:
    void SetUp() override {
        openStyled();
        cloth = addProduct(QStringLiteral("CLOTH"), QStringLiteral("CL1"));
    }
    // Starts the saving program with the ids it needs and the number of saves to make. ORVANE_HOME
    // points it to this fixture's folder, so both processes work on the same data, and its error
    // output is passed on to the test's own.
    std::unique_ptr<QProcess> start(int saves) {
        return testing_support::StartSavingProgram(
            QStringLiteral(ORVANE_CONVERSION_SAVER),
            {QString::number(newId), QString::number(oldId), QString::number(shirt),
             QString::number(cloth), QString::number(saves)},
            {{QStringLiteral("ORVANE_HOME"), folder.path()}}, QProcess::ForwardedErrorChannel);
    }
    QList<int> column(const QString& sql) {
        QSqlQuery q;
        EXPECT_TRUE(Succeeded(db::select(QStringLiteral("cnYear"), sql, {}, &q)));
        QList<int> values;
        while (q.next()) values << q.value(0).toInt();
        return values;
    }
    // Two lines brought in, the input taken out, under one number.
    void expectWhole(int spId) {
        SCOPED_TRACE(spId);
        const int docNo = yearValue("Select DocNo from SP where SPId = ?", {spId}).toInt();
        // The input is looked up by kind, prefix K and number, since a conversion's two documents
        // share their number.
        const int input =
            yearValue("Select SPId from SP where DocId = 201 and DocPref = 'K' and DocNo = ?",
                      {docNo})
                .toInt();
        ASSERT_GT(input, 0);
        // The output must have 2 lines and 2 stock rows, the input 1 of each. If a link is
        // missing, sf1 becomes 0 and the stock count no longer matches.
        for (const auto& [doc, lines] : {std::pair{spId, 2}, std::pair{input, 1}}) {
            const int sf1 =
                yearValue("Select EngnFrTrnId from MdlsDefM where EngnId = 2 and MdlFrTrnId = ?",
                          {doc})
                    .toInt();
            EXPECT_EQ(yearCount("Select count(*) from SPDet where SPId = ?", {doc}), lines);
            EXPECT_EQ(yearCount("Select count(*) from SF2 where SF1Id = ?", {sf1}), lines);
        }
    }

    qint32 cloth = 0;
};

TEST_F(ConversionSaveProcesses, KilledAtRandomPointsEachConversionIsWholeOrAbsent) {
    testing_support::SavesOfKilledRuns([this](int) { return start(1000); }, 5, kKeys, 20ms, 160ms);
    const QList<int> outputs = column("Select SPId from SP where DocId = 200");
    // Without this, runs killed before their first complete save would let the loop below pass
    // with nothing checked.
    EXPECT_GT(outputs.size(), 0);
    for (int spId : outputs) expectWhole(spId);
    // The loop finds an input for each output; equal counts add the reverse, that no input stands
    // alone.
    EXPECT_EQ(yearCount("Select count(*) from SP where DocId = 201"), outputs.size());
    // Each query counts leftovers of a broken save: lines, stock rows or links without their
    // owner. The last one finds repeated numbers: 7 outputs with 6 different numbers would give 1.
    for (const char* sql :
         {"Select count(*) from SPDet where SPId not in (Select SPId from SP)",
          "Select count(*) from SF2 where SF1Id not in (Select SF1Id from SF1)",
          "Select count(*) from SF1 where SF1Id not in (Select EngnFrTrnId from MdlsDefM)",
          "Select count(*) from MdlsDefM where MdlFrTrnId not in (Select SPId from SP)",
          "Select count(*) - count(distinct DocNo) from SP where DocId = 200"})
        EXPECT_EQ(yearCount(sql), 0) << sql;
}

}  // namespace
