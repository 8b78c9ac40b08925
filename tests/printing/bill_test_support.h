#pragma once
// Shared by the tests of the standard bills on pre-printed stationery: a
// company with a cash account, a customer and a supplier, units, saved
// documents of each kind, and golden print files compared line by line with
// the control characters shown as {14}, {15} and {18}.

#include <gtest/gtest.h>

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <algorithm>
#include <functional>
#include <memory>

#include "core/context.h"
#include "print_test_support.h"
#include "support/document_fixture.h"

namespace print_tests {

inline QString GoldenPath(const QString& name) {
    return QStringLiteral(ORVANE_TESTS_DIR "/printing/golden/") + name;
}

inline QStringList ReadGolden(const QString& name) {
    QFile file(GoldenPath(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// Every line of the print file equals the golden file's line.
inline void ExpectGolden(const QStringList& actual, const QString& goldenName) {
    const QStringList golden = ReadGolden(goldenName);
    ASSERT_FALSE(golden.isEmpty()) << goldenName.toStdString();
    EXPECT_EQ(actual.size(), golden.size()) << goldenName.toStdString();
    for (qsizetype i = 0; i < std::min(actual.size(), golden.size()); ++i)
        EXPECT_EQ(actual[i], golden[i]) << goldenName.toStdString() << " line " << i + 1;
}

// A product line of a given unit.
struct BillItem {
    QString product;
    double qty = 0;
    double rate = 0;
    double disc1Val = 0;
    double disc1Rate = 0;
    double mrpRate = 0;
};

class BillPrintTest : public PrintTest {
  protected:
    void SetUp() override {
        PrintTest::SetUp();
        if (HasFatalFailure()) return;
        docs = std::make_unique<testing_support::DocumentFixture>(newId, oldId);
        customer = companies.addAccount(newId, "Sharma General Stores", 4);
        supplier = companies.addAccount(newId, "Deccan Wholesale Suppliers", 5);
        kgs = companies.addUnit(newId, "Kilogram", "KGS");
    }

    // The header of a sales invoice of the customer, paid in cash.
    QVariantMap invoiceHeader() const {
        return {{"DocPref", "INV/"},       {"DocNo", 42},
                {"DocDate", "2024-06-15"}, {"Grp1Id", 2},
                {"Act1Id", kCashAccount},  {"CNTId", customer},
                {"DcNo", "DC-9"},          {"DcDate", "2024-06-14"},
                {"PONo", "PO-7"},          {"PODate", "2024-06-10"},
                {"Destination", "Nashik"}, {"DispThrough", "Road Carriers"},
                {"DueDays", "30"},         {"FreightType", "1"},
                {"FreightVal", 75.0},      {"TOTVal", 12.0},
                {"DiscVal", 10.0},         {"STaxVal", 27.5},
                {"AddOthVal", 5.0},        {"LessOthVal", 2.0},
                {"SurVal", 1.5},           {"RoundUp", 0.3}};
    }
    // The header of another kind of document of the party.
    QVariantMap documentHeader(qint32 party) const {
        return {{"DocPref", "D/"},         {"DocNo", 7},
                {"DocDate", "2024-07-01"}, {"Grp1Id", 4},
                {"Act1Id", party},         {"PONo", ""},
                {"Destination", "Satara"}, {"DispThrough", "Own Van"},
                {"DueDays", "15"},         {"DiscVal", 0.0},
                {"STaxVal", 4.5},          {"RoundUp", 0.5}};
    }

    // Items with plain names: "Item 1", "Item 2" ... of 1 KGS at 10.
    static QList<BillItem> plainItems(int count) {
        QList<BillItem> items;
        for (int i = 1; i <= count; ++i) items << BillItem{QStringLiteral("Item %1").arg(i), 1, 10};
        return items;
    }
    // Items of a trade bill, one with a long name.
    static QList<BillItem> tradeItems(int count) {
        static const char* const names[] = {
            "Basmati Rice Premium",
            "Toor Dal",
            "Sunflower Refined Oil Pouch Family Pack Of Twelve Litres",
            "Sugar",
            "Wheat Flour Chakki Fresh",
            "Tea Dust",
        };
        QList<BillItem> items;
        for (int i = 0; i < count; ++i)
            items << BillItem{QString::fromLatin1(names[i % 6]) +
                                  (i >= 6 ? QStringLiteral(" %1").arg(i + 1) : QString()),
                              1.0 + i % 3,
                              45.5 + 10 * i,
                              i % 2 ? 2.0 : 0.0,
                              i % 2 ? 5.0 : 0.0,
                              50.0 + 10 * i};
        return items;
    }

    // Saves a document with its lines in kilograms.
    qint32 save(qint16 docId, const QVariantMap& header, const QList<BillItem>& items) {
        QList<testing_support::DocumentLine> lines;
        for (const BillItem& item : items)
            lines << testing_support::DocumentLine{item.product, item.qty, item.rate,
                                                   item.disc1Val};
        const qint32 spId = docs->addDocument(docId, header, lines);
        for (int i = 0; i < items.size(); ++i)
            docs->setLineColumns(spId, i + 1,
                                 {{"UnitId", kgs},
                                  {"Disc1Rate", items[i].disc1Rate},
                                  {"MRPRate", items[i].mrpRate}});
        return spId;
    }

    // Prints as a dispatcher does (the print target, then the layout) and
    // reads the file back.
    QStringList print(const std::function<platform::db::Result()>& layout, qint16 docId,
                      qint32 spId, const QString& fileName) {
        core::ctx().intDocId = docId;
        core::ctx().lngCurTrnId = spId;
        EXPECT_TRUE(layout().ok());
        return ReadPrintFile(folder.path() + QLatin1Char('/') + fileName);
    }

    static constexpr qint32 kCashAccount = 1;  // shipped, of the cash group
    std::unique_ptr<testing_support::DocumentFixture> docs;
    qint32 customer = 0;
    qint32 supplier = 0;
    qint32 kgs = 0;
};

}  // namespace print_tests
