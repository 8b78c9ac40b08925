/*
 * Checks how retail codes are made, numbered and registered. The first test builds codes from
 * given parts alone. The tests on files use the fixture's year file for batch serials and its code
 * file for registrations, each through a private connection.
 */
#include <gtest/gtest.h>

#include "merge_fixture.h"
#include "utilities/merge_retail_codes.h"

using testing_support::CompanyFixture;
using testing_support::MergeFixture;
namespace db = platform::db;

namespace {

TEST(MergeCodes, CodesByStyleWithYearDigitOne) {
    // Style 1 joins the product code in 7 places, the year digit and the stock id in 6: KR12 and
    // 57 give 000KR12, 1 and 000057. What is too long loses its end, so 1234567 becomes 123456.
    // Style 4 is the digit and the serial in 6 places, and style 6 joins 12, 1 and 345. Styles 2,
    // 5 and 7 give no code even with the parts filled.
    const struct {
        const char* style;
        qint16 newId;
        const char* prdCode;
        qint64 opStkId, serial;
        const char* code;
    } cases[] = {
        {"1", 1, "KR12", 57, 0, "000KR121000057"},
        {"1", 1, "ABCDEFGHIJ", 1234567, 0, "ABCDEFG1123456"},
        {"4", 1, "", 0, 42, "1000042"},
        {"3", 3, "", 0, 7, "0317"},
        {"3", 1, "", 0, 15, "a1115"},
        {"6", 12, "", 0, 345, "121345"},
        {"2", 1, "KR12", 57, 42, ""},
        {"5", 1, "KR12", 57, 42, ""},
        {"7", 1, "KR12", 57, 42, ""},
    };
    for (const auto& c : cases) {
        utilities::CodeParts parts;
        parts.style = c.style;
        parts.yearDigit = "1";
        parts.newId = c.newId;
        parts.prdCode = c.prdCode;
        parts.opStkId = c.opStkId;
        parts.serial = c.serial;
        EXPECT_EQ(utilities::MakeRetailCode(parts), c.code) << c.style << " " << c.code;
    }
    EXPECT_EQ(utilities::YearDigitText("01"), "1");
    EXPECT_EQ(utilities::YearDigitText("0 "), "0");
    EXPECT_EQ(utilities::YearDigitText(""), "0");
}

class MergeCodesOnFiles : public ::testing::Test {
  protected:
    MergeFixture f;
};

TEST_F(MergeCodesOnFiles, BatchSerialsStartAtOneAndFollowTheLargest) {
    db::PrivateConnection year(f.year());
    QString serial;
    utilities::MergeSerials first(year.name(), f.newId, f.oldId);
    ASSERT_TRUE(first.Next(&serial));
    EXPECT_EQ(serial, "0001");
    // The count moves on in the object itself, since no row was written between the two calls.
    ASSERT_TRUE(first.Next(&serial));
    EXPECT_EQ(serial, "0002");
    CompanyFixture::exec(f.year(),
                         "Insert into OpStk (OpStkId, NewId, OldId, PrdExt4) values (9, "
                         "?, ?, '12345')",
                         {f.newId, f.oldId});
    // The sale line below carries no company or year, so this SP row ties it to the working year.
    CompanyFixture::exec(f.year(), "Insert into SP (SPId, NewId, OldId) values (1, ?, ?)",
                         {f.newId, f.oldId});
    CompanyFixture::exec(f.year(),
                         "Insert into SPDet (SPDetId, SpId, PrdExt4) values (1, 1, "
                         "'00120')");
    // A new counter is made once the rows are in: the larger of 12345 and 120 leads to 12346, past
    // four digits.
    utilities::MergeSerials next(year.name(), f.newId, f.oldId);
    ASSERT_TRUE(next.Next(&serial));
    EXPECT_EQ(serial, "12346");
}

TEST_F(MergeCodesOnFiles, ALaterRegistrationStaysAnEarlierOneIsRewritten) {
    db::PrivateConnection codes(f.codes());
    const auto save = [&](const QDate& date, qint32 prdId, const QString& code) {
        core::BarCodeRow row;
        row.docId = 85;
        row.docDate = date;
        row.prdId = prdId;
        row.retlCode = code;
        row.purRate = prdId * 10;
        row.taxType = "VAT";
        ASSERT_TRUE(utilities::SaveRetailCode(codes.name(), f.newId, row));
    };
    // Lists the rows together, so a second row for the code would show up after a comma. TaxType
    // goes in as three letters and is held as two.
    const auto held = [&] {
        return CompanyFixture::scalar(f.codes(),
                                      "Select group_concat(PrdId || '|' || DocDate || "
                                      "'|' || TaxType) from CDMst")
            .toString();
    };
    save(QDate(2024, 5, 1), 1, "1000001");
    EXPECT_EQ(held(), "1|2024-05-01|VA");
    // The date decides: an earlier one leaves the row alone, while the same or a later one
    // rewrites it.
    save(QDate(2024, 4, 1), 2, "1000001");
    EXPECT_EQ(held(), "1|2024-05-01|VA") << "a later registration keeps its row";
    save(QDate(2024, 5, 1), 3, "1000001");
    EXPECT_EQ(held(), "3|2024-05-01|VA");
    save(QDate(2024, 6, 1), 4, "1000001");
    EXPECT_EQ(held(), "4|2024-06-01|VA");
    save(QDate(2024, 6, 1), 5, " ");
    EXPECT_EQ(held(), "4|2024-06-01|VA") << "an empty code is not registered";
}

}  // namespace
