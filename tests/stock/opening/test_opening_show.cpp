/*
 * Checks how stored opening stock is read back into lines and how those lines are searched. The
 * reading tests insert rows directly, which lets them choose the stored layout, and then call
 * ReadOpStkLines with a main and a sub group, where 0 sets no limit. The search test works on a
 * document filled in memory. The code style is fixed when the fixture is constructed and decides
 * what the code cell shows.
 */
#include <gtest/gtest.h>

#include "opening_fixture.h"
#include "stock/opening/opening_show.h"
#include "support/box_recorder.h"

namespace {

using namespace stock::opening;
using opening_testing::OpeningFixture;
using testing_support::RateFixture;

class OpeningShow : public ::testing::Test {
  protected:
    explicit OpeningShow(QChar style = '1') : f(opening_testing::CodeStyleOptions(style)) {}

    qint32 stored(qint32 prdId, const QString& code, const QVariantMap& more = {}) {
        QVariantMap columns{{"RefId", 1}, {"PrdExt1", code}, {"UnitId", 1}};
        // insert replaces a column that is already in the map, so a test can override a default
        // such as RefId 1.
        for (auto it = more.cbegin(); it != more.cend(); ++it) columns.insert(it.key(), it.value());
        return f.year.addOpeningStock(prdId, 2, 10, 85, columns);
    }
    // A sub group in a new main group (*main when given).
    qint32 group(const QString& mainName, const QString& subName, qint32* mainId = nullptr) {
        const qint32 main =
            RateFixture::insertRow(platform::db::cnMst, "PrdGrpMn", "PrdGrpMnId",
                                   {{"PrdGrpMnName", mainName}, {"NewId", f.year.newId}});
        if (mainId) *mainId = main;
        return RateFixture::insertRow(platform::db::cnMst, "PrdGrpMst", "PrdGrpId",
                                      {{"PrdGrpName", subName}, {"PrdGrpMnId", main}});
    }
    QStringList column(const QList<OpStkLine>& lines, int col) {
        QStringList texts;
        for (const OpStkLine& l : lines) texts << l.cell(col);
        return texts;
    }

    OpeningFixture f;
};

TEST_F(OpeningShow, EveryStoredLineOfTheYearComesInCodeOrderWithItsNamesAndMethods) {
    const qint32 soap = f.addProduct("Soap", "SP");
    const qint32 tea = f.addProduct("Tea", "TE", "KG");
    // The text splits into 1, 10.00, 2 and 15.00: MU with 10 % and DOMRP with 15 %.
    const qint32 a = stored(soap, "B200",
                            {{"PrdExt2", "110.00215.00"},
                             {"MRPRate", 80},
                             {"SalRate", 72},
                             {"TaxType", 2},
                             {"TaxRate", 5},
                             {"PackDate", "2024-01-01"}});
    // The same places filled with spaces: 2, then 5 in five characters, then 1 and 4. The spaces
    // must not reach the percentage cells.
    const qint32 b = stored(tea, "A100", {{"PrdExt2", "2 5   1 4"}, {"MRPRate", 40}});
    // This row, with another RefId, and the next, with document kind 84 instead of 85, must stay
    // out of the result.
    stored(tea, "C300", {{"RefId", 2}});
    f.year.addOpeningStock(tea, 1, 1, 84, {{"RefId", 1}});
    platform::db::Result ok;
    const QList<OpStkLine> lines = ReadOpStkLines(f.settings(), {}, &ok);
    ASSERT_TRUE(ok) << ok.error().description.toStdString();
    ASSERT_EQ(lines.size(), 2);
    // Sorted by the stored code, A100 before B200, and not by key or by the product code shown.
    EXPECT_EQ(column(lines, kKey), (QStringList{QString::number(b), QString::number(a)}));
    EXPECT_EQ(column(lines, kCode), (QStringList{"TE", "SP"}));  // product codes under style 1
    EXPECT_EQ(column(lines, kName), (QStringList{"Tea", "Soap"}));
    // Tea was added with KG, but the unit is that of the stock row.
    EXPECT_EQ(column(lines, kUnit), (QStringList{"NOS", "NOS"}));
    const OpStkLine& s = lines[1];
    EXPECT_EQ(s.cell(kQty), "2.00");
    EXPECT_EQ(s.cell(kAmount), "20.00");
    EXPECT_EQ(s.cell(kTaxType), "CST");
    EXPECT_EQ(s.cell(kTaxRate), "5");
    EXPECT_EQ(s.cell(kSaleMethod), "MU");
    EXPECT_EQ(s.cell(kSalePct), "10.00");
    EXPECT_EQ(s.cell(kSaleValue), "1");  // 10 % of the rate 10
    EXPECT_EQ(s.cell(kWSMethod), "DOMRP");
    EXPECT_EQ(s.cell(kWSPct), "15.00");
    EXPECT_EQ(s.cell(kWSValue), "12");  // 15 % of the MRP 80
    EXPECT_EQ(s.cell(kPackDate), "Jan-2024");
    EXPECT_EQ(s.cell(kExpDate), "");  // the date an empty month is stored as
    const OpStkLine& t = lines[0];
    EXPECT_EQ(t.cell(kSaleMethod), "DOMRP");
    EXPECT_EQ(t.cell(kSalePct), "5");
    EXPECT_EQ(t.cell(kWSMethod), "MU");
    EXPECT_EQ(t.cell(kTaxType), "");
}

TEST_F(OpeningShow, AGroupKeepsToItsProductsAndAnEmptyGroupShowsNoLine) {
    qint32 mainOfPulses = 0;
    const qint32 pulses = group("Grocery", "Pulses", &mainOfPulses);
    const qint32 empty = group("Stationery", "Pens");
    const qint32 dal = f.addProduct("Dal", "DL", "NOS", {{"PrdGrpId", pulses}});
    const qint32 soap = f.addProduct("Soap", "SP");
    stored(dal, "1");
    stored(soap, "2");
    EXPECT_TRUE(ListMainGroups(f.year.newId).contains(NamedId{"Grocery", mainOfPulses}));
    // Products point to sub groups only, so the main group has to be resolved through them.
    EXPECT_EQ(column(ReadOpStkLines(f.settings(), {mainOfPulses, 0}), kName), QStringList{"Dal"});
    EXPECT_EQ(column(ReadOpStkLines(f.settings(), {0, pulses}), kName), QStringList{"Dal"});
    // A group without products must give no line, not fall back to reading everything.
    EXPECT_TRUE(ReadOpStkLines(f.settings(), {0, empty}).isEmpty());
    EXPECT_EQ(ListSubGroups(mainOfPulses), (QList<NamedId>{{"Pulses", pulses}}));
}

class OpeningShowStyle5 : public OpeningShow {
  protected:
    OpeningShowStyle5() : OpeningShow('5') {}
};

TEST_F(OpeningShowStyle5, AStoredLineWithoutCodeShowsAnEmptyCode) {
    const qint32 soap = f.addProduct("Soap", "SP");
    // Under style 5 an empty code stays empty; the product code SP must not take its place.
    stored(soap, "");
    // The code is in the first 20 characters; the digits behind them are not shown.
    stored(soap, "XY12                 00001");
    EXPECT_EQ(column(ReadOpStkLines(f.settings(), {}), kCode), (QStringList{"", "XY12"}));
}

TEST(OpeningSearch, ListsHoldEachProductAndCodeOnceAndTheSearchWraps) {
    OpStkDocument doc;
    QList<OpStkLine> lines(4);
    const char* codes[] = {"A", "B", "A", ""};
    for (int i = 0; i < 4; ++i) {
        lines[i].set(kCode, QString::fromLatin1(codes[i]));
        lines[i].set(kPrdId, QString::number(i % 2 + 1));
        lines[i].set(kName, QStringLiteral("P%1").arg(i % 2 + 1));
    }
    doc.SetLines(lines);
    // Products 1 and 2 alternate over the four rows, so each is met twice but listed once. The
    // codes list also leaves out the empty code of row 4.
    EXPECT_EQ(SearchProducts(doc), (QList<NamedId>{{"P1", 1}, {"P2", 2}}));
    EXPECT_EQ(SearchCodes(doc), (QList<NamedId>{{"A", 1}, {"B", 2}}));
    const auto product = [](qint32 id) {
        // The id is captured by value because the returned lambda outlives the parameter.
        return [id](const OpStkLine& l) { return l.num(kPrdId) == id; };
    };
    // The search begins on the row after the given one, so from row 1 it finds row 3.
    EXPECT_EQ(FindLine(doc, 1, product(1)), 3);
    EXPECT_EQ(FindLine(doc, 3, product(1)), 1);  // wraps
    // The circle ends on the starting row itself, so the only match is found even from there.
    EXPECT_EQ(FindLine(doc, 2, [](const OpStkLine& l) { return l.cell(kCode) == "B"; }), 2);
    // 0 means not found, which is clear because rows are numbered from 1.
    EXPECT_EQ(FindLine(doc, 2, product(9)), 0);
}

}  // namespace
