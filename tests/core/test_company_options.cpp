/*
 * Checks the company options that are stored as single characters at fixed positions of two
 * strings, NewRes1 and NewRes2. The first tests walk CompanyOptionTable and hold each entry's
 * position, reader and default against the others. The next ones run readers and writers on
 * literal strings, without a database. The StoredOptions tests then store a company and make it
 * current through ctx().intNewId, which the readers without arguments follow. Positions count from
 * 1 throughout, while string indexes count from 0.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "core/company_options.h"
#include "core/context.h"
#include "platform/db.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

using core::CompanyOption;
using core::CompanyOptionTable;
using core::OptionString;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
namespace db = platform::db;
namespace opt = core::opt;

namespace {

// Labels a failure inside the table loops, which would otherwise not tell which option was being
// tried.
QString describe(const CompanyOption& o) {
    return QStringLiteral("%1 at %2 of %3")
        .arg(QLatin1String(o.name))
        .arg(o.position)
        .arg(o.string == OptionString::NewRes1 ? "NewRes1" : "NewRes2");
}

// As positions count from 1, the length is also the last position an option of that string may
// take.
int lengthOf(OptionString which) {
    return which == OptionString::NewRes1 ? opt::NewRes1Length : opt::NewRes2Length;
}

}  // namespace

TEST(CompanyOptionTable, PositionsAreDistinctAndInsideTheirString) {
    // One set for each string: the same position may be used once in NewRes1 and once in NewRes2.
    QSet<int> seen[2];
    for (const CompanyOption& o : CompanyOptionTable()) {
        SCOPED_TRACE(describe(o).toStdString());
        const int s = o.string == OptionString::NewRes1 ? 0 : 1;
        EXPECT_FALSE(seen[s].contains(o.position));
        seen[s].insert(o.position);
        // NewRes2 starts with the edit and delete password, so its options may begin only after
        // that block. With the 15 characters the password tests below show, the first free
        // position is 16.
        EXPECT_GE(o.position, s == 0 ? 1 : opt::EditDeletePasswordLength + 1);
        EXPECT_LE(o.position, lengthOf(o.string));
    }
    // These totals change with the table. Adding or removing an option means adjusting the count
    // of its string.
    EXPECT_EQ(seen[0].size(), 33);
    EXPECT_EQ(seen[1].size(), 13);
}

// Each reader takes exactly the character at its own position.
TEST(CompanyOptionTable, EveryReaderReadsItsOwnPosition) {
    for (const CompanyOption& o : CompanyOptionTable()) {
        SCOPED_TRACE(describe(o).toStdString());
        QString options(lengthOf(o.string), QLatin1Char('0'));
        // Only the option's own position holds a 7. A reader that is off by one takes a
        // neighbouring 0 and fails.
        options[o.position - 1] = QLatin1Char('7');
        EXPECT_EQ(o.reader(options), "7");
    }
}

// An empty string, or the fourteen zeros a company has after its first
// selection, matches no option value beyond its end: the empty text, 0 as a
// number.
TEST(CompanyOptionTable, EmptyAndShortStringsReadAsEmpty) {
    const QString fourteenZeros(14, QLatin1Char('0'));
    for (const CompanyOption& o : CompanyOptionTable()) {
        SCOPED_TRACE(describe(o).toStdString());
        EXPECT_EQ(o.reader(QString()), QString());
        EXPECT_EQ(core::OptionNumber(o.reader(QString())), 0);
        const QString fromShort = o.reader(fourteenZeros);
        // Position 14 is the last one the string holds and still reads "0"; position 15 already
        // reads as empty.
        if (o.position <= 14)
            EXPECT_EQ(fromShort, "0");
        else
            EXPECT_EQ(fromShort, QString());
        EXPECT_EQ(core::OptionNumber(fromShort), 0);
    }
}

// The company-defaults string puts one of the option's own characters at
// every NewRes1 position it reaches; position 50 lies beyond its 48.
TEST(CompanyOptionTable, CompanyDefaultsAreValuesOfTheirOptions) {
    const QString defaults = core::CompanyDefaultsNewRes1();
    ASSERT_EQ(defaults.size(), 48);
    for (const CompanyOption& o : CompanyOptionTable()) {
        SCOPED_TRACE(describe(o).toStdString());
        // NewRes2 options have no company default, so theirs must be empty. An option at position
        // 50 also gets the empty text, because its reader finds nothing beyond 48.
        EXPECT_EQ(o.companyDefault(), o.string == OptionString::NewRes1 ? o.reader(defaults) : "");
        // An empty default is left out, since a search for empty text succeeds in any string and
        // would prove nothing.
        if (!o.companyDefault().isEmpty())
            EXPECT_TRUE(QString::fromLatin1(o.values).contains(o.companyDefault()));
    }
}

struct NamedDefault {
    // The named readers also exist without an argument. This pointer type makes the compiler pick
    // the overload that takes the string.
    QString (*reader)(const QString&);
    const char* expected;
};

TEST(CompanyOptions, NamedReadersOnTheCompanyDefaults) {
    const QString defaults = core::CompanyDefaultsNewRes1();
    const NamedDefault cases[] = {
        {core::ProductCodeEditableOption, "0"},
        {core::UpdatePurchaseRateOption, "1"},
        {core::RoundingOption, "6"},
        {core::RoundingStyleOption, "2"},
        {core::ProductCodeStyleOption, "6"},
        {core::NegativeStockOption, "2"},
        {core::ProductCodeGenerationOption, "1"},
        {core::SalesRatePickupOption, "5"},
        {core::TaxPickupOption, "1"},
        {core::DefaultSellingPriceMethodOption, "2"},
        {core::CashBillPrintModeOption, "2"},
        {core::CommonWindowOption, "0"},
        {core::CompanyNoInBarCodeOption, "1"},
        {core::BillCopiesOption, "1"},
        {core::NegativeStockValueOption, ""},
    };
    for (const NamedDefault& c : cases) EXPECT_EQ(c.reader(defaults), c.expected);
}

TEST(CompanyOptions, NumericReadingOfACharacter) {
    struct Case {
        const char* text;
        int number;
    };
    // Whatever is not a digit counts as 0, so a blank, a letter and an unset option cannot be told
    // apart by number.
    const Case cases[] = {{"", 0}, {" ", 0}, {"A", 0}, {"0", 0}, {"3", 3}, {"9", 9}, {"-", 0}};
    for (const Case& c : cases) EXPECT_EQ(core::OptionNumber(c.text), c.number) << c.text;
    // Position 4 of "12345" is the character 4. Position 6 lies past the end and gives 0, and
    // position 0 is before the first character and gives the empty text.
    EXPECT_EQ(core::OptionNumberAt("12345", 4), 4);
    EXPECT_EQ(core::OptionNumberAt("12345", 6), 0);
    EXPECT_EQ(core::OptionChar("12345", 0), QString());
}

// "A" at position 18 is the party rate definition to a reader that compares
// characters and 0 to one that takes numbers.
TEST(CompanyOptions, LetterAtSalesRatePickup) {
    // Starting from an empty string, the writer has to lengthen it to 18 characters before the
    // letter has a place.
    const QString options = core::SetOptionChar(QString(), opt::SalesRatePickup, u'A');
    EXPECT_EQ(core::SalesRatePickupOption(options), "A");
    EXPECT_EQ(core::OptionNumber(core::SalesRatePickupOption(options)), 0);
}

TEST(CompanyOptions, NewRes2ReadersAndPassword) {
    // The password is trimmed and padded to 15 characters, so "secret" is followed by nine blanks.
    // The options start at position 16, and the gaps up to 37 are filled with zeros.
    const QString newRes2 = core::SetOptionChars(
        core::WithEditDeletePassword(QString(), " secret"),
        {{16, u'1'}, {17, u'Z'}, {19, u'1'}, {24, u'0'}, {26, u'1'}, {37, u'1'}});
    ASSERT_EQ(newRes2, "secret         1Z01000000100000000001");
    EXPECT_EQ(core::EditDeletePassword(newRes2), "secret");
    EXPECT_EQ(core::BarCodePrefixOnOption(newRes2), "1");
    EXPECT_EQ(core::BarCodePrefixOption(newRes2), "Z");
    EXPECT_EQ(core::SkipLabelWindowOption(newRes2), "1");
    EXPECT_EQ(core::SalesInvoiceAsVoucherOption(newRes2), "0");
    EXPECT_EQ(core::CreditBillPrintModeOption(newRes2), "1");
    EXPECT_EQ(core::InvoiceDateProtectionOption(newRes2), "1");
    EXPECT_EQ(core::EditDeletePassword(QString()), QString());
}

TEST(CompanyOptionWriters, SetKeepsOtherCharactersAndFillsShortStrings) {
    struct Case {
        const char* stored;
        int position;
        char ch;
        char fill;
        const char* expected;
    };
    // The fill goes only between the old end and the new character: "12" with a 7 at position 5
    // becomes "12", two fills, "7". Position 3 follows directly and needs no fill, and position 0
    // leaves the text unchanged.
    const Case cases[] = {
        {"0123456789", 4, '9', '0', "0129456789"},
        {"", 6, '3', '0', "000003"},
        {"12", 5, '7', ' ', "12  7"},
        {"12", 3, 'A', '0', "12A"},
        {"123", 0, '9', '0', "123"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::SetOptionChar(c.stored, c.position, QLatin1Char(c.ch), QLatin1Char(c.fill)),
                  c.expected)
            << c.stored << " @" << c.position;
    EXPECT_EQ(core::SetOptionChars("0000", {{2, u'1'}, {6, u'2'}}), "010002");
}

TEST(CompanyOptionWriters, EditDeletePasswordKeepsTheOptions) {
    struct Case {
        const char* stored;
        const char* password;
        const char* expected;
    };
    // The block is always 15 characters wide. A shorter password is padded, the 20 characters of
    // the long one are cut to 15, and an empty one blanks the block, so options from position 16
    // on never shift.
    const Case cases[] = {
        {"", "  abc ", "abc            "},
        {"old            1Z0", "new", "new            1Z0"},
        {"old", "a-very-long-password", "a-very-long-pas"},
        {"old            1Z0", "", "               1Z0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::WithEditDeletePassword(c.stored, c.password), c.expected) << c.password;
}

class StoredOptions : public ::testing::Test {
  protected:
    // Only the system database is opened, as company options need no working year.
    void SetUp() override { ASSERT_TRUE(db::open(db::cnSys, CompanyFixture::systemFile())); }
    // Adds a new company with the given NewRes1 and makes it the current one. NewRes2 is not
    // passed, so tests that need it write it themselves.
    qint16 select(const QVariant& newRes1) {
        core::ctx().intNewId = companies.addCompany("Alpha Traders", newRes1);
        return core::ctx().intNewId;
    }
    ProgramFolder folder;
    CompanyFixture companies;
};

TEST_F(StoredOptions, ReadersTakeTheWorkingCompanysString) {
    select(core::CompanyDefaultsNewRes1());
    EXPECT_EQ(core::CompanyNewRes1(), core::CompanyDefaultsNewRes1());
    EXPECT_EQ(core::RoundingOption(), "6");
    EXPECT_EQ(core::SalesRatePickupOption(), "5");
    EXPECT_EQ(core::NegativeStockValueOption(), "");
    EXPECT_EQ(core::EditDeletePassword(), "");
}

TEST_F(StoredOptions, NullStringAndMissingCompany) {
    const qint16 id = select(QVariant());
    // The optional must hold a value here: a null string of an existing company reads as empty
    // text. A company that does not exist gives no value at all, as checked for id + 1 below.
    EXPECT_EQ(core::ReadOptionString(OptionString::NewRes1, id), QString());
    EXPECT_EQ(core::RoundingOption(), QString());
    EXPECT_FALSE(core::ReadOptionString(OptionString::NewRes1, id + 1).has_value());
    core::ctx().intNewId = id + 1;
    EXPECT_EQ(core::CompanyNewRes1(), QString());
    // With no row for the current company the writer reports failure instead of adding one.
    EXPECT_FALSE(core::WriteOptionChars(OptionString::NewRes1, {{4, u'1'}}));
}

TEST_F(StoredOptions, WriterReplacesOnlyItsPositions) {
    const qint16 id = select(QStringLiteral("00000000000000"));
    // Position 16 lies two past the stored 14 characters, so position 15 is filled with a zero and
    // the string grows to 16.
    ASSERT_TRUE(core::WriteOptionChars(OptionString::NewRes1, {{4, u'5'}, {16, u'2'}}));
    EXPECT_EQ(core::CompanyNewRes1(), "0005000000000002");
    // Blanks are the fill here because the first 15 characters belong to the password. Zeros would
    // leave fifteen of them in its place.
    ASSERT_TRUE(core::WriteOptionChars(OptionString::NewRes2, {{16, u'1'}, {17, u'X'}}, u' '));
    EXPECT_EQ(*core::ReadOptionString(OptionString::NewRes2, id), "               1X");
    EXPECT_EQ(core::BarCodePrefixOption(), "X");
}

TEST_F(StoredOptions, MirrorsFollowPositions43And50) {
    QString options(50, QLatin1Char('0'));
    // Index 42 is position 43, the common window option, and index 49 is position 50, the negative
    // stock value.
    options[42] = QLatin1Char('1');
    options[49] = QLatin1Char('1');
    select(options);
    core::RefreshOptionMirrors();
    EXPECT_EQ(core::ctx().intCommonWin, 1);
    EXPECT_EQ(core::ctx().blnNegStkVal, 1);

    // The mirrors are refreshed after the write, and only the changed option may move: the common
    // window stays 1.
    ASSERT_TRUE(core::WriteOptionChars(OptionString::NewRes1, {{opt::NegativeStockValue, u'0'}}));
    core::RefreshOptionMirrors();
    EXPECT_EQ(core::ctx().intCommonWin, 1);
    EXPECT_EQ(core::ctx().blnNegStkVal, 0);

    // The mirrors follow the string passed in, not the stored one, which still has a 1 at position
    // 43. Both positions lie beyond these four characters and so count as 0.
    core::MirrorCompanyOptions(QStringLiteral("0000"));
    EXPECT_EQ(core::ctx().intCommonWin, 0);
    EXPECT_EQ(core::ctx().blnNegStkVal, 0);
}
