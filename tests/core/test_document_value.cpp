/*
 * Checks the net amount of a whole document and the net rate of one product on it. The fixture
 * opens a company and year, puts both into the shared context and writes headers with their lines
 * straight into the tables. CalDocVal adds up lines and charges, then either applies the stored
 * rounding or rounds to a whole rupee, and it leaves tax out according to a company option.
 * GetDocLineNetRate spreads the charges over the units, from either the document or the order
 * tables.
 */
#include <gtest/gtest.h>

#include "core/company_options.h"
#include "core/context.h"
#include "core/document_value.h"
#include "platform/db.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

using core::CalDocVal;
using core::GetDocLineNetRate;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
namespace db = platform::db;

namespace {

// The cases fill this struct and Header by position, so a reordered field would silently change
// what their numbers mean.
struct Line {
    qint32 prdId;
    double qty, rate, disc1Val, stVal;
};

struct Header {
    double discVal, sTaxVal, addOthVal, lessOthVal, totVal, roundUp;
};

// A company and year with their connections open, as after a selection.
class DocumentValue : public ::testing::Test {
  protected:
    void SetUp() override {
        company = companies.addCompany("Alpha Traders", core::CompanyDefaultsNewRes1());
        year = companies.addYear(company, QDate(2011, 4, 1), QDate(2012, 3, 31));
        // CalDocVal receives only a document id and a connection, so the company whose tax option
        // applies has to come from this context.
        core::ctx().intNewId = company;
        core::ctx().intOldId = year;
        ASSERT_TRUE(db::open(db::cnSys, CompanyFixture::systemFile()));
        ASSERT_TRUE(db::open(db::cnYear, CompanyFixture::yearFile(company, year)));
    }

    // Changes the one option character for tax pick-up, so a test can switch it between calls on
    // the same document.
    void setTaxPickup(QChar digit) {
        ASSERT_TRUE(
            core::WriteOptionChars(core::OptionString::NewRes1, {{core::opt::TaxPickup, digit}}));
    }

    // Stores one header with its lines and returns the new key. It checks with EXPECT because the
    // ASSERT macros cannot be used in a function that returns a value.
    qint64 addDocument(const Header& h, const QVector<Line>& lines) {
        const qint64 spId = ++lastSpId;
        EXPECT_TRUE(db::exec(db::cnYear,
                             "Insert into SP (SPId, NewId, OldId, DocId, DocDate, DiscVal, "
                             "STaxVal, AddOthVal, LessOthVal, TOTVal, RoundUp) values "
                             "(?, ?, ?, 135, '2011-05-01', ?, ?, ?, ?, ?, ?)",
                             {spId, company, year, h.discVal, h.sTaxVal, h.addOthVal, h.lessOthVal,
                              h.totVal, h.roundUp}));
        for (const Line& l : lines)
            EXPECT_TRUE(db::exec(db::cnYear,
                                 "Insert into SPDet (SPDetId, SPId, PrdId, Qty, Rate, Disc1Val, "
                                 "STVal) values (?, ?, ?, ?, ?, ?, ?)",
                                 {++lastDetId, spId, l.prdId, l.qty, l.rate, l.disc1Val, l.stVal}));
        return spId;
    }

    ProgramFolder folder;
    CompanyFixture companies;
    qint16 company = 0, year = 0;
    // Counting up before use makes the first key 1 and leaves the number after the latest one
    // free, which a test uses as a missing document.
    qint64 lastSpId = 0, lastDetId = 0;
};

}  // namespace

TEST_F(DocumentValue, NetOfLinesAndCharges) {
    struct Case {
        const char* what;
        Header header;
        QVector<Line> lines;
        double expected;
    };
    // Without a stored rounding the sum goes to the nearest rupee, halves to the even one: 1234.5
    // gives 1234 and 1235.5 gives 1236. The three-line case adds up to 1165.50 but is held
    // slightly lower in binary, and must still count as a half and give 1166. A stored -0.45
    // replaces rounding: 1000.30 becomes 999.85.
    const Case cases[] = {
        {"half to the even rupee, down", {}, {{1, 3, 411.5, 0, 0}}, 1234},
        {"half to the even rupee, up", {}, {{1, 1, 1235.5, 0, 0}}, 1236},
        {"under a half", {}, {{1, 2, 10.24, 0, 0}}, 20},
        {"a sum stored just under a half",
         {},
         {{1, 1, 724.65, 0, 0}, {2, 1, 305.51, 0, 0}, {3, 1, 135.34, 0, 0}},
         1166},
        {"a stored rounding is kept exactly",
         {0, 0, 0, 0, 0, -0.45},
         {{1, 1, 1000.30, 0, 0}},
         999.85},
        {"line discount and tax, bill charges",
         {15, 12, 8, 5, 3, 0},
         {{1, 4, 25, 10, 9}, {2, 2, 50, 0, 0}},
         // 100 - 10 + 9 + 100 + (3 + 8 + 12 - 15 - 5)
         202},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(CalDocVal(addDocument(c.header, c.lines), db::cnYear), c.expected)
            << c.what;
}

// Tax pick-up "3" means the rates already hold the tax: neither the line nor
// the bill tax is added again.
TEST_F(DocumentValue, TaxIsLeftOutWhenRatesIncludeIt) {
    const qint64 spId = addDocument({0, 5, 0, 0, 0, 0.5}, {{1, 1, 100, 0, 12}});
    for (const auto& [digit, expected] : {std::pair{'1', 117.5}, {'2', 117.5}, {'3', 100.5}}) {
        setTaxPickup(QLatin1Char(digit));
        EXPECT_DOUBLE_EQ(CalDocVal(spId, db::cnYear), expected) << digit;
    }
}

TEST_F(DocumentValue, NoLinesNoHeaderNoCompany) {
    // The header carries a charge of 10, yet without lines the document is worth 0, not 10.
    const qint64 empty = addDocument({0, 0, 0, 0, 10, 0}, {});
    EXPECT_DOUBLE_EQ(CalDocVal(empty, db::cnYear), 0);
    EXPECT_DOUBLE_EQ(CalDocVal(empty + 1, db::cnYear), 0);
    // A company without a row adds the tax (digit 0).
    core::ctx().intNewId = company + 1;
    // The bill is still stored under the original company and is found although the context names
    // another, giving 10 plus tax 1. The document is therefore looked up without regard to the
    // working company.
    EXPECT_DOUBLE_EQ(CalDocVal(addDocument({}, {{1, 1, 10, 0, 1}}), db::cnYear), 11);
}

// In SQL a sum with a Null term is itself Null, so each amount needs its own replacement by 0 for
// 2 x 10 to come out as 20. A Null RoundUp acts like 0.
TEST_F(DocumentValue, NullAmountsCountAsNothing) {
    const qint64 spId = addDocument({}, {{1, 2, 10, 0, 0}});
    ASSERT_TRUE(db::exec(
        db::cnYear, "Update SP set TOTVal = Null, RoundUp = Null, DiscVal = Null where SPId = ?",
        {spId}));
    ASSERT_TRUE(db::exec(db::cnYear, "Update SPDet set STVal = Null where SPId = ?", {spId}));
    EXPECT_DOUBLE_EQ(CalDocVal(spId, db::cnYear), 20);
}

// The connection name was never opened, which makes the read fail and brings up the box that the
// recorder answers.
TEST_F(DocumentValue, AFailedReadIsReportedAndGivesZero) {
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    EXPECT_DOUBLE_EQ(CalDocVal(1, "cnNotOpen"), 0);
    EXPECT_TRUE(boxes.last().prompt.startsWith("Calculate Net Amount"));
    EXPECT_EQ(boxes.last().title, "Information Message");
    EXPECT_EQ(boxes.last().style, platform::vbInformation + platform::vbOKOnly);
}

// Product 7 is on two lines, and the first supplies the rate; the line at 999 does not enter it.
// Its quantity does count in the divisor for the charges: 8 + 2 + 10 + 1 = 21 units, with Qty3
// included and Null as 0. The charges are 10 + 2 + 3 + 5 - 4 - 6 = 10. An absent product or
// document gives 0.
TEST_F(DocumentValue, LineNetRateOfADocument) {
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Insert into SP (SPId, STaxVal, SurVal, TOTVal, AddOthVal, DiscVal, "
                         "LessOthVal) values (1, 10, 2, 3, 5, 4, 6)"));
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Insert into SPDet (SPDetId, SPId, PrdId, Qty, Qty3, Rate, Disc1Val, "
                         "Disc2Val, LessVal1, STVal, AddVal1) values "
                         "(1, 1, 7, 8, 2, 25, 10, 5, 5, 20, 0), "
                         "(2, 1, 9, 10, Null, 5, 0, 0, 0, 0, 0), "
                         "(3, 1, 7, 1, 0, 999, 0, 0, 0, 0, 0)"));
    // Product 7: (200 - 10 - 5 - 5 + 20) / (8 + 2) = 20; charges 10 over 21 units.
    EXPECT_DOUBLE_EQ(GetDocLineNetRate(1, 7, db::cnYear, core::kDocLineDocument), 20 + 10.0 / 21);
    EXPECT_DOUBLE_EQ(GetDocLineNetRate(1, 9, db::cnYear, core::kDocLineDocument), 5 + 10.0 / 21);
    EXPECT_DOUBLE_EQ(GetDocLineNetRate(1, 8, db::cnYear, core::kDocLineDocument), 0);
    EXPECT_DOUBLE_EQ(GetDocLineNetRate(2, 7, db::cnYear, core::kDocLineDocument), 0);
}

// The last argument switches to the order tables, which have their own set of charges: 6 + 4 + 2 +
// 1 + 3 - 2 - 1 = 13, with Null counted as 0. Over 4 + 9 units that adds 1 to the line's 11.
TEST_F(DocumentValue, LineNetRateOfAnOrder) {
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Insert into SPOrd (SPOrdId, STaxVal, AddOthVal, PackChrgVal, ExcVal, "
                         "ETVal, OctrVal, AOVal2, DiscVal, LessOthVal, LOVal2) values "
                         "(4, 6, 4, Null, 2, 1, Null, 3, 2, 1, Null)"));
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Insert into SPOrdDet (SPOrdDetId, SPOrdId, PrdId, Qty, Rate, Disc1Val, "
                         "Disc2Val, LessVal1, STVal, AddVal1) values "
                         "(1, 4, 7, 4, 10, 0, 0, 0, 4, 0), (2, 4, 9, 9, 1, 0, 0, 0, 0, 0)"));
    // (40 + 4) / 4 plus charges 13 over 13 units.
    EXPECT_DOUBLE_EQ(GetDocLineNetRate(4, 7, db::cnYear, core::kDocLineOrder), 12);
    EXPECT_DOUBLE_EQ(GetDocLineNetRate(5, 7, db::cnYear, core::kDocLineOrder), 0);
}
