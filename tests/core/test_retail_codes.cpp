#include <gtest/gtest.h>

#include "core/connections.h"
#include "core/context.h"
#include "core/retail_codes.h"
#include "platform/db.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/own_words.h"
#include "support/program_folder.h"

using namespace core;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
using testing_support::ToldInOwnWords;
namespace db = platform::db;

namespace {

const QDate kDay(2024, 6, 1);
const qint16 kPurchase = 134, kTransferIn = 197, kBarCodePrint = 203, kOpeningStock = 85;

// A company with one year, selected as the company and year selection does.
class RetailCodes : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Code Traders");
        oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        CompanyFixture::setWorkingPaths(newId, oldId);
        ASSERT_TRUE(OpenPubRec());
    }

    // A line's code saved with its document; rates and tax fixed.
    bool save(const QString& code, qint16 docId, const QString& pref, qint32 no,
              double purRate = 10, qint32 cdId = 0) {
        return SaveBarCode(docId, kDay, pref, no, 7, "Soap", code, 1, "Pcs", purRate, 20, 18, 5, 16,
                           "VAT5", 5, 3, cdId);
    }
    int rowCount() {
        return CompanyFixture::scalar(CompanyFixture::companyFile("C", newId),
                                      "Select count(*) from CDMst")
            .toInt();
    }

    ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
    qint16 oldId = 0;
};

TEST_F(RetailCodes, DuplicateCodesGetAsManyZAsNeeded) {
    ASSERT_TRUE(save("AB100", kPurchase, "A", 5));
    ASSERT_TRUE(save("AB200", kOpeningStock, "", 0));
    ASSERT_TRUE(save("ZAB200", kTransferIn, "T", 3));
    ASSERT_TRUE(save("MIXcase", kPurchase, "A", 5));
    // The same code of another company does not count.
    ctx().intNewId = newId + 1;
    ASSERT_TRUE(save("CC1", kPurchase, "A", 9));
    ctx().intNewId = newId;

    struct Case {
        const char* what;
        QString code;
        qint16 docId;
        QString pref;
        qint32 no;
        QString expected;
    };
    const Case cases[] = {
        {"re-save of the same document", "AB100", kPurchase, "A", 5, "AB100"},
        {"same type and prefix, another number", "AB100", kPurchase, "A", 6, "AB100"},
        {"same type and number, another prefix", "AB100", kPurchase, "B", 5, "AB100"},
        {"same type, another prefix and number", "AB100", kPurchase, "B", 6, "ZAB100"},
        {"another type", "AB100", kBarCodePrint, "A", 5, "ZAB100"},
        {"Z-code taken as well", "AB200", kPurchase, "A", 6, "ZZAB200"},
        {"lower-case code clashes", "ab100", kPurchase, "B", 6, "Zab100"},
        {"stored in mixed case", "MIXCASE", kPurchase, "C", 1, "ZMIXCASE"},
        {"another company's code", "CC1", kPurchase, "A", 1, "CC1"},
        {"a code with an apostrophe", "O'K", kPurchase, "A", 1, "O'K"},
        {"unused code", "NEW1", kPurchase, "A", 6, "NEW1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsDuplicateCode(db::cnCD, newId, c.code, c.pref, c.no, c.docId), c.expected);
    }
    // One step only: "Z" in front even when that is taken too.
    EXPECT_EQ(MakeCodeUnique(db::cnCD, newId, "AB200", "A", 6, kPurchase), "ZAB200");
    EXPECT_EQ(MakeCodeUnique(db::cnCD, newId, "NEW1", "A", 6, kPurchase), "NEW1");
}

TEST_F(RetailCodes, SaveBarCodeAddsThenRewritesTheRowOfTheCodeInTheDocument) {
    ASSERT_TRUE(save("AB100", kPurchase, "A", 5, 10));
    ASSERT_TRUE(save("AB101", kPurchase, "A", 5, 11));
    const QString codes = CompanyFixture::companyFile("C", newId);
    EXPECT_EQ(
        CompanyFixture::scalar(codes, "Select CDId from CDMst where RetlCode = 'AB101'").toInt(),
        2);
    const QVariant row = CompanyFixture::scalar(
        codes,
        "Select NewId || '|' || DocId || '|' || DocDate || '|' || DocPref || '|' || DocNo || '|' "
        "|| PrdName || '|' || UnitName || '|' || PurRate || '|' || MRPRate || '|' || SalRate || "
        "'|' || WSQty || '|' || WSRate || '|' || TaxType || '|' || TaxRate || '|' || TaxId "
        "from CDMst where CDId = 1");
    EXPECT_EQ(row.toString(), QString("%1|134|2024-06-01|A|5|Soap|Pcs|10.0|20.0|18.0|5.0|16.0|VA|"
                                      "5.0|3")
                                  .arg(newId));

    // Without a key, the code (any letter case) in the same document is found.
    ASSERT_TRUE(save(" ab100 ", kPurchase, "A", 5, 12));
    EXPECT_EQ(rowCount(), 2);
    EXPECT_DOUBLE_EQ(
        CompanyFixture::scalar(codes, "Select PurRate from CDMst where CDId = 1").toDouble(), 12);
    // With a key, that row whatever the code.
    ASSERT_TRUE(save("AB102", kPurchase, "A", 5, 13, 2));
    EXPECT_EQ(rowCount(), 2);
    EXPECT_EQ(CompanyFixture::scalar(codes, "Select RetlCode from CDMst where CDId = 2").toString(),
              "AB102");
    // The same code in another document is a row of its own.
    ASSERT_TRUE(save("AB100", kPurchase, "A", 6, 14));
    EXPECT_EQ(rowCount(), 3);
}

// Opening stock has no prefix: however the caller hands over "none", it is
// stored as the empty text, the row is found again on the next save, and the
// uniqueness test compares it like any other prefix.
TEST_F(RetailCodes, AMissingPrefixIsTheEmptyText) {
    const QString codes = CompanyFixture::companyFile("C", newId);
    ASSERT_TRUE(save("OS1", kOpeningStock, QString(), 0, 10));
    ASSERT_TRUE(save("OS1", kOpeningStock, QString(), 0, 11));
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(CompanyFixture::scalar(codes, "Select typeof(DocPref) || '|' || PurRate from CDMst")
                  .toString(),
              "text|11.0");

    ASSERT_TRUE(save("P1", kPurchase, "A", 5));
    EXPECT_EQ(IsDuplicateCode(db::cnCD, newId, "P1", QString(), 6, kPurchase), "ZP1");
    EXPECT_EQ(MakeCodeUnique(db::cnCD, newId, "P1", QString(), 6, kPurchase), "ZP1");
}

TEST_F(RetailCodes, FailedSaveIsRolledBackReportedAndReturnsFalse) {
    ASSERT_TRUE(db::exec(db::cnCD,
                         "Create trigger refuse_codes before insert on CDMst begin "
                         "select raise(abort, 'codes refused'); end"));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(save("AB100", kPurchase, "A", 5));
    EXPECT_TRUE(boxes.last().prompt.startsWith("Saving bar code: "));
    EXPECT_TRUE(ToldInOwnWords(boxes.last().prompt, "The data refused a value that does not fit.",
                               "codes refused"));
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbExclamation);
    EXPECT_EQ(rowCount(), 0);

    // Nothing is left open: the next save runs its own transaction.
    ASSERT_TRUE(db::exec(db::cnCD, "Drop trigger refuse_codes"));
    EXPECT_TRUE(save("AB100", kPurchase, "A", 5));
    EXPECT_EQ(rowCount(), 1);

    db::close(db::cnCD);
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(save("AB101", kPurchase, "A", 5));
    EXPECT_TRUE(boxes.last().prompt.startsWith("Saving bar code: "));
}

TEST(RetailCodesPure, PurchaseCodeIsInitialsThenRateLetters) {
    const QString letters = "ABCDEFGHIJ";  // A for 0 ... J for 9
    const struct {
        const char* supplier;
        double rate;
        qint16 width;
        const char* expected;
    } cases[] = {
        {"Sri Ganesh Traders", 99.5, 3, "SGTBAA"},  // 99.5 rounds to 100
        {"Ganesh", 12.5, 3, "G00BC"},               // a half goes to the even 12
        {"Ganesh", 13.5, 3, "G00BE"},               // ... and to the even 14
        {"Ganesh", 12.51, 3, "G00BD"},
        {"Sri  Ganesh Traders", 7, 2, "SGH"},  // runs of blanks add nothing; cut to 2
        {"Ganesh", 250, 0, "CFA"},             // width 0: no supplier part
        {"Ganesh", -7, 1, "GAH"},              // the minus sign counts as 0
        {"", 0, 2, "00A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.supplier);
        EXPECT_EQ(GetPurCode(c.supplier, c.rate, c.width, letters), c.expected);
    }
}

TEST_F(RetailCodes, PurchaseCodeOfALineUsesTheCompanysSetting) {
    PurCodeSetting setting;
    EXPECT_FALSE(ReadPurCodeSetting(newId, &setting));
    EXPECT_EQ(PurCodeOfLine("Mohan Lal", 250), "");

    // The settings template does not carry PurCode yet; as its setting makes it.
    ASSERT_TRUE(db::exec(db::cnSet,
                         "Create table if not exists PurCode (PurCodeId INTEGER PRIMARY KEY, "
                         "NewId INTEGER, SuppDigit INTEGER, RateCode VARCHAR(10))"));
    ASSERT_TRUE(db::exec(db::cnSet, "Insert into PurCode values (1, ?, 2, 'QWERTYUIOP')", {newId}));
    ASSERT_TRUE(ReadPurCodeSetting(newId, &setting));
    EXPECT_EQ(setting.suppDigit, 2);
    EXPECT_EQ(setting.rateCode, "QWERTYUIOP");
    EXPECT_EQ(PurCodeOfLine("Mohan Lal Stores", 250), "MLEYQ");
}

}  // namespace
