/*
 * Checks how product codes and names are formed and kept unique, against rows in the master
 * database. The fixture gives one main group two sub groups, whose codes 0301 and 0302 begin the
 * product codes; a test adds products and then asks for the next code or whether a name or code
 * exists. Both questions are answered per company, so several tests add a second company with
 * clashing rows.
 */
#include <gtest/gtest.h>

#include "catalogue_fixture.h"
#include "masters/products/product_record.h"

namespace {

using products::NextPrdCode;

class ProductRecord : public products_testing::CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        addMain(1, "GARMENTS", "03");
        addSub(kShirts, 1, "SHIRTS", "0301");
        addSub(kTrousers, 1, "TROUSERS", "0302");
    }
    void addCodes(const QStringList& serials) {
        // lastId runs on across calls, so ids stay unique within a test even after the table is
        // emptied between cases.
        for (const QString& serial : serials)
            addProduct(++lastId, kShirts, "P" + QString::number(lastId), "0301" + serial);
    }
    static constexpr qint32 kShirts = 5;
    static constexpr qint32 kTrousers = 6;
    qint32 lastId = 0;
};

TEST_F(ProductRecord, CodeIsTheLowestFreeSerialOfTheSubGroup) {
    struct Case {
        QStringList serials;
        QString expected;
    };
    // A gap is filled first: 001 and 003 give 002. A repeated 002 counts once, so the next is 004,
    // and a serial that is no number, such as ABC, is passed over.
    const Case cases[] = {
        {{}, "0301001"},
        {{"001", "003"}, "0301002"},
        {{"001", "002", "002", "003"}, "0301004"},
        {{"002", "003"}, "0301001"},
        {{"ABC", "001"}, "0301002"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(platform::db::exec(platform::db::cnMst, "Delete from PrdMst"));
        addCodes(c.serials);
        EXPECT_EQ(NextPrdCode(kShirts, newId, "1"), c.expected)
            << c.serials.join(",").toStdString();
    }
}

TEST_F(ProductRecord, CodesOfOtherGroupsAndCompaniesDoNotCount) {
    addProduct(1, kTrousers, "TROUSER", "0302001");
    const qint16 other = companies.addCompany("Other Co");
    ASSERT_TRUE(platform::db::exec(platform::db::cnMst,
                                   "Insert into PrdMst (PrdId, NewID, PrdName, PrdCode, PrdGrpId) "
                                   "values (2, ?, 'X', '0301001', 5)",
                                   {other}));
    EXPECT_EQ(NextPrdCode(kShirts, newId, "1"), "0301001");
}

// Option "2" gives no code and "3" a serial of four digits; "0" and an empty option act like "1".
// The stored 001 does not use up 0001, so option "3" still starts at 03010001.
TEST_F(ProductRecord, OptionDecidesTheSerialOrNoCode) {
    addCodes({"001"});
    EXPECT_EQ(NextPrdCode(kShirts, newId, "2"), "");
    EXPECT_EQ(NextPrdCode(kShirts, newId, "3"), "03010001");
    EXPECT_EQ(NextPrdCode(kShirts, newId, "0"), "0301002");
    EXPECT_EQ(NextPrdCode(kShirts, newId, ""), "0301002");
}

TEST_F(ProductRecord, NoCodeOnceEverySerialIsTaken) {
    QStringList all;
    // Serials 001 to 999 fill the three-digit range. The result is then empty rather than a longer
    // code, while the four-digit range is still free.
    for (int i = 1; i <= 999; ++i) all << QStringLiteral("%1").arg(i, 3, 10, QChar('0'));
    addCodes(all);
    EXPECT_EQ(NextPrdCode(kShirts, newId, "1"), "");
    EXPECT_EQ(NextPrdCode(kShirts, newId, "3"), "03010001");
}

TEST_F(ProductRecord, WorkingCompanyReadsItsOption) {
    // The option is the twelfth character of NewRes1, here a 3 after eleven zeros. The call
    // without a company reads it for the working one.
    ASSERT_TRUE(platform::db::exec(platform::db::cnSys,
                                   "Update NewMst set NewRes1 = ? where NewId = ?",
                                   {QString(11, '0') + "3", newId}));
    EXPECT_EQ(NextPrdCode(kShirts), "03010001");
}

TEST_F(ProductRecord, NamesAreUniqueTrimmedInAnyCase) {
    addProduct(1, kShirts, "Shirt ", "");
    addProduct(2, kShirts, "Trouser", "");
    EXPECT_TRUE(products::PrdNameExists("SHIRT", newId));
    EXPECT_TRUE(products::PrdNameExists("  shirt", newId));
    // The last argument leaves one product out of the comparison, so that it can keep its own name
    // on an edit. Leaving out product 2 still finds product 1.
    EXPECT_FALSE(products::PrdNameExists("SHIRT", newId, 1));  // the product itself
    EXPECT_TRUE(products::PrdNameExists("shirt", newId, 2));
    EXPECT_FALSE(products::PrdNameExists("SHIRT", companies.addCompany("Other Co")));
}

TEST_F(ProductRecord, EmptyCodesMayRepeatOthersMayNot) {
    addProduct(1, kShirts, "A", "");
    addProduct(2, kShirts, "B", "0301001 ");
    EXPECT_FALSE(products::PrdCodeExists("", newId));
    // A code of blanks counts as empty, and the blank stored after 0301001 does not hide that code
    // from the next check.
    EXPECT_FALSE(products::PrdCodeExists("  ", newId));
    EXPECT_TRUE(products::PrdCodeExists("0301001", newId));
    EXPECT_FALSE(products::PrdCodeExists("0301001", newId, 2));
}

TEST_F(ProductRecord, NameFromParts) {
    EXPECT_EQ(products::PrdNameFromParts({"SHIRT", "", "RED", "", "XL"}), "SHIRT-RED-XL");
    // Empty parts are skipped without a second dash, except the first: its dash stays, which gives
    // "-COTTON".
    EXPECT_EQ(products::PrdNameFromParts({"", "COTTON", "", "", ""}), "-COTTON");
}

TEST_F(ProductRecord, SecondLanguageAndSupplierTablesExist) {
    EXPECT_TRUE(platform::db::exec(platform::db::cnMst,
                                   "Insert into PrdMstOL (PrdMstOLID, PrdId, PrdName, PrdSpec) "
                                   "values (1, 1, '', '')"));
    EXPECT_TRUE(platform::db::exec(platform::db::cnMst,
                                   "Insert into PrdSource (PrdSourceId, PrdId, PrdSourceDt, ActId, "
                                   "SupplCode) values (1, 1, '2024-04-01', 40, '')"));
    // DefType is left out on purpose, so the value read back is the table's default.
    ASSERT_TRUE(platform::db::exec(
        platform::db::cnMst, "Insert into PrtyWRate (PrtyWRateId, NewId, PrdId) values (1, 1, 1)"));
    QSqlQuery query;
    ASSERT_TRUE(
        platform::db::select(platform::db::cnMst, "Select DefType from PrtyWRate", {}, &query));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toString(), "1");
}

}  // namespace
