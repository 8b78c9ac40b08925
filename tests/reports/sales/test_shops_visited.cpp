// The shops-visited list: bills counted and first dated per shop of the
// group, for every salesman or one, and the total rows.
#include "sales_reports_fixture.h"

#include "reports/sales/shops_visited.h"

namespace sales_reports_testing {
namespace {

using namespace reports::sales;
using Row = ShopsVisitedRow;

// Three shops are put in one group and given bills of several kinds, dates and salesmen, and the
// list read back is compared row by row. Each read gives the shops first and then four closing
// rows, which totals() builds for the comparison. A salesman of 0 stands for all of them.
class ShopsVisited : public SalesReportsTest {
  protected:
    void SetUp() override {
        SalesReportsTest::SetUp();
        kamal = companies.addAccount(company, "KAMAL", kShops);
        anand = companies.addAccount(company, "ANAND", kShops);
        zora = companies.addAccount(company, "ZORA", kShops);
    }
    void bill(int docId, const char* date, qint32 shop, qint32 sman) {
        add({"X", docId, date, shop, 0, 0, sman, 3, {}});
    }
    QList<Row> read(qint32 group, qint32 sman, const QDate& from = QDate(2024, 4, 1),
                    const QDate& to = QDate(2025, 3, 31)) {
        QList<Row> rows;
        EXPECT_TRUE(ReadShopsVisited({group, sman, from, to}, &rows));
        return rows;
    }
    // Only the two figures vary. The blank rows and the trailing spaces in the names are part of
    // the comparison.
    static QList<Row> totals(const QString& bills, const QString& visited) {
        return {{"Total ", bills, {}},
                {" ", {}, {}},
                {"Numbers of shops visited", visited, {}},
                {" ", {}, {}}};
    }
    static constexpr qint32 kShops = 40;
    qint32 kamal = 0, anand = 0, zora = 0;
};

TEST_F(ShopsVisited, CountsBillsAndFirstDatesPerShop) {
    bill(135, "2024-05-20", kamal, vijay);
    bill(141, "2024-05-09 17:00:00", kamal, sunil);
    bill(7, "2024-05-05", kamal, vijay);
    // Kind 134 is not counted. Otherwise KAMAL would show 4 bills, first dated 01-May-2024,
    // instead of 3 from 05-May-2024.
    bill(134, "2024-05-01", kamal, vijay);
    // One day past the default period, so this bill is left out as well.
    bill(135, "2025-04-01", kamal, vijay);
    bill(135, "2024-06-01", anand, sunil);
    // The shops come by name, not in the order they were added. ZORA has no bills but keeps its
    // row with empty cells, and is not among the 2 shops visited. The bill total is 1 + 3 = 4.
    EXPECT_EQ(read(kShops, 0), QList<Row>({{"ANAND ", "1", "01-Jun-2024"},
                                           {"KAMAL ", "3", "05-May-2024"},
                                           {"ZORA ", {}, {}}}) +
                                   totals("4", "2"));
    EXPECT_EQ(read(kShops, vijay),
              QList<Row>({{"ANAND ", {}, {}}, {"KAMAL ", "2", "05-May-2024"}, {"ZORA ", {}, {}}}) +
                  totals("2", "1"));
    // A period of one day still takes in the bill stamped 17:00, so the time of day does not push
    // it past the end date.
    EXPECT_EQ(read(kShops, 0, QDate(2024, 5, 9), QDate(2024, 5, 9)),
              QList<Row>({{"ANAND ", {}, {}}, {"KAMAL ", "1", "09-May-2024"}, {"ZORA ", {}, {}}}) +
                  totals("1", "1"));
}

TEST_F(ShopsVisited, AGroupWithoutAccountsGivesTheTotalRows) {
    EXPECT_EQ(read(77, 0), totals("0", "0"));
}

TEST_F(ShopsVisited, Headings) {
    EXPECT_EQ(ShopsVisitedHeading(QDate(2024, 4, 1), QDate(2025, 3, 31)),
              "Group wise Salesman wise shops visited From :01-04-2024 To:31-03-2025. ");
    // An empty salesman name gives " All", with a space after the colon that a real name does not
    // get.
    EXPECT_EQ(ShopsVisitedGroupHeading("Sundry Debtors", {}),
              "Group :Sundry Debtors Salesman : All");
    EXPECT_EQ(ShopsVisitedGroupHeading("Sundry Debtors", "VIJAY"),
              "Group :Sundry Debtors Salesman :VIJAY");
}

}  // namespace
}  // namespace sales_reports_testing
