#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "core/context.h"
#include "customer_bill_test_support.h"
#include "platform/db.h"
#include "printing/format_catalogue.h"

using print_tests::BillItem;

namespace {

namespace db = platform::db;

// The shop's 8X6 bills with a left margin, as registered: their item lines,
// side columns and closing blocks.
class LeftMarginBodies : public print_tests::CustomerBillTest {
  protected:
    void setMargins(int top, int bottom, int left) {
        docs->setMargins(135, top, bottom);
        ASSERT_TRUE(
            db::exec(db::cnFrmt, "Update Frmt1 Set LeftMargin = ? where DocId = 135", {left}).ok());
    }
    qint32 billOf(const QList<BillItem>& items, const QVariantMap& columns = {}) {
        QVariantMap header = cashBill("CB", 7);
        for (auto it = columns.begin(); it != columns.end(); ++it) header[it.key()] = it.value();
        return save(135, header, items);
    }
    static QList<BillItem> itemsOf(int count) {
        QList<BillItem> items;
        for (int i = 1; i <= count; ++i) items << BillItem{QString("ITEM %1").arg(i), 1, 10};
        return items;
    }
    QStringList printQuastel(qint32 spId) { return print("69", "Quastel.txt", spId); }
};

TEST_F(LeftMarginBodies, WholeQuastelBill) {
    setMargins(1, 1, 2);
    const qint32 spId = billOf({{"COTTON SHIRT", 2, 349.80, 20}, {print_tests::kLongName, 1, 650}},
                               {{"AddOthVal", 10.0}, {"DiscVal", 5.0}});
    docs->setLineColumns(spId, 1, {{"RetlCode", "SH01"}, {"STVal", 12.5}});
    print_tests::ExpectGolden(printQuastel(spId), "quastel_cash_bill.txt");
}

TEST_F(LeftMarginBodies, QuastelCustomerNameGoesDownTheLeftColumn) {
    setMargins(0, 0, 0);
    const struct {
        const char* first;
        const char* last;
        QStringList column;  // positions 1 to 3
    } cases[] = {
        {"ABCDEFG", "JKLMNOPQ", {"   ABCDEFG I JKLMNOPQ   ", QString(24, ' '), QString(24, ' ')}},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ",
         "abcdefghijklmnop",
         {"   ABCDEFGHIJKLMNOPQR   ", " STUVWXYZ I abcdefghi   ", " klmnop                 "}},
    };
    int code = 0;
    for (const auto& c : cases) {
        const qint32 contact = docs->addContact(QString("C%1").arg(++code), c.first, "I", c.last);
        const QStringList out = printQuastel(billOf(itemsOf(3), {{"CNTId", contact}}));
        ASSERT_GT(out.size(), 9);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(out[6 + i].left(24), c.column[i]) << c.first << i;
    }
}

TEST_F(LeftMarginBodies, QuastelNameOfTwentySixCharactersGoesOn) {
    setMargins(0, 0, 0);
    const QStringList out =
        printQuastel(billOf({{QString(25, 'A'), 1, 10}, {QString(25, 'B') + 'C', 1, 10}}));
    ASSERT_GT(out.size(), 9);
    EXPECT_TRUE(out[7].contains(QString(25, 'B') + " ")) << out[7].toStdString();
    EXPECT_EQ(out[8], QString(36, ' ') + QString("C").leftJustified(25));
}

TEST_F(LeftMarginBodies, QuastelPageFullAtTheLastRowBreaksNoPage) {
    setMargins(1, 1, 0);  // 26 item lines a page
    const QStringList out = printQuastel(billOf(itemsOf(26)));
    EXPECT_EQ(out.size(), 36);
    EXPECT_FALSE(out.join('\n').contains("P.T.O."));
    EXPECT_EQ(printQuastel(billOf(itemsOf(27))).filter("P.T.O.").size(), 1);
}

}  // namespace
