/*
 * Checks the field validator against definitions written straight into a company's settings file.
 * The fixture points the working context and the settings connection at that company and leaves
 * one form definition, key 50, with no fields. define() then adds fields to it, and VXGetValid
 * judges a value by them. A table of cases covers the compulsory mark and the kinds of value;
 * single tests cover fields without a match, apostrophes and a table that cannot be read.
 */
#include <gtest/gtest.h>

#include "core/context.h"
#include "platform/db.h"
#include "settings/field_validation.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/own_words.h"
#include "support/program_folder.h"

using settings::VXGetValid;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
using testing_support::ToldInOwnWords;
namespace db = platform::db;

namespace {

constexpr qint16 kDocId = 135;
const QString kTitle = "Information Message";
// Shared by validation 3 and 4, so a text refused under 4 gets the same words although 4 accepts
// -1.
const QString kNotNumber = "Please enter Numeric value for Discount Negative value is not allowed.";
const QString kNotAboveZero = "Please enter Numeric value greater than Zero for Discount";

// The company defines the discount rate of the counter bill.
class FieldValidation : public ::testing::Test {
  protected:
    void SetUp() override {
        const qint16 company = companies.addCompany("Alpha Traders");
        // The context and the connection are set by hand because no working year is opened here,
        // and the validator is handed neither of them.
        core::ctx().intNewId = company;
        ASSERT_TRUE(db::open(db::cnSet, CompanyFixture::companyFile("X", company)));
        // With both tables emptied, a shipped definition cannot answer in place of the one a test
        // sets up.
        ASSERT_TRUE(db::exec(db::cnSet, "Delete from FormDef2"));  // only the fields set here
        ASSERT_TRUE(db::exec(db::cnSet, "Delete from FormDef1"));
        ASSERT_TRUE(db::exec(db::cnSet,
                             "Insert into FormDef1 (FormDef1Id, NewId, FormName, DocId) values "
                             "(50, ?, 'frmSalCounterTP', ?)",
                             {company, kDocId}));
    }
    void define(const QString& ctrlName, const QString& caption, const QVariant& compulsory,
                const QVariant& validation) {
        // The key is worked out inside the statement: 1 in the empty table, 2 for a second field.
        // The fixed 50 ties the field to the form row made in SetUp.
        ASSERT_TRUE(db::exec(db::cnSet,
                             "Insert into FormDef2 (FormDef2Id, FormDef1Id, CtrlType, CtrlName, "
                             "CtrlCaption, CtrlCompulsory, CtrlValidation) values ((Select "
                             "coalesce(Max(FormDef2Id), 0) + 1 from FormDef2), 50, 'TB', ?, ?, "
                             "?, ?)",
                             {ctrlName, caption, compulsory, validation}));
    }

    ProgramFolder folder;
    CompanyFixture companies;
};

struct ValidationCase {
    QVariant compulsory;
    QVariant validation;
    QString value;
    bool passes;
    QString message;  // none when it passes
};

// googletest finds this function by its name and uses it to describe a failing case.
void PrintTo(const ValidationCase& c, std::ostream* os) {
    *os << "compulsory " << c.compulsory.toString().toStdString() << ", validation "
        << c.validation.toString().toStdString() << ", value '" << c.value.toStdString() << "'";
}

class VXGetValidCases : public FieldValidation,
                        public ::testing::WithParamInterface<ValidationCase> {};

TEST_P(VXGetValidCases, ChecksTheValueByTheDefinition) {
    const ValidationCase& c = GetParam();
    define("TxtDiscRate", "Discount", c.compulsory, c.validation);
    BoxRecorder boxes;
    // A passing case queues no answer and returns before boxes.last(), as there is no box to look
    // at.
    if (!c.passes) boxes.answer(platform::vbOK);

    EXPECT_EQ(VXGetValid("TxtDiscRate", kDocId, c.value, "Discount"), c.passes);

    if (c.passes) return;
    EXPECT_EQ(boxes.last().prompt.toStdString(), c.message.toStdString());
    EXPECT_EQ(boxes.last().title, kTitle);
    EXPECT_EQ(boxes.last().style, platform::vbInformation);
}

// A QVariant without a value is bound as a database Null.
const QVariant kNull;

// Validation 1 wants a text that is not empty, and a single blank will do; 2 wants a number above
// zero, 3 zero or more, 4 any number. The other codes tried (0, -1, 7 and Null) check nothing. The
// compulsory mark counts when it is 1, not when it is -1, and comes first: 1 with validation 2 and
// an empty value gives the compulsory message. Numbers are read whole, so "12abc" is refused, as
// is "1e309", too large for a double, while "1,00,000" passes with its commas.
INSTANTIATE_TEST_SUITE_P(
    Definitions, VXGetValidCases,
    ::testing::Values(
        // Compulsory first, then the kind of value.
        ValidationCase{"1", "2", "", false, "Please enter value for Discount"},
        ValidationCase{"1", kNull, "", false, "Please enter value for Discount"},
        ValidationCase{"1", "0", " ", true, {}}, ValidationCase{"-1", "-1", "", true, {}},
        ValidationCase{"", kNull, "", true, {}}, ValidationCase{kNull, "0", "abc", true, {}},
        ValidationCase{"0", "-1", "abc", true, {}}, ValidationCase{"0", "7", "abc", true, {}},
        // Text.
        ValidationCase{"0", "1", " ", true, {}},
        ValidationCase{"0", "1", "", false, "Please enter text for Discount"},
        // Above zero.
        ValidationCase{"0", "2", "12.5", true, {}},
        ValidationCase{"0", "2", "0", false, kNotAboveZero},
        ValidationCase{"0", "2", "-5", false, kNotAboveZero},
        ValidationCase{"0", "2", "abc", false, kNotAboveZero},
        ValidationCase{"0", "2", "12abc", false, kNotAboveZero},
        ValidationCase{"0", "2", "", false, kNotAboveZero},
        // Not negative.
        ValidationCase{"0", "3", "0", true, {}}, ValidationCase{"0", "3", "-1", false, kNotNumber},
        // Any number.
        ValidationCase{"0", "4", "-1", true, {}}, ValidationCase{"0", "4", " 2.5 ", true, {}},
        ValidationCase{"0", "4", "abc", false, kNotNumber},
        // Read whole by the one reader, with no money limit: a field's value
        // may be a long number such as a bar code.
        ValidationCase{"0", "2", "123456789012", true, {}},
        ValidationCase{"0", "3", "8901234567890", true, {}},
        ValidationCase{"0", "2", "1e20", true, {}},
        ValidationCase{"0", "3", "-123456789012", false, kNotNumber},
        ValidationCase{"0", "2", "12abc", false, kNotAboveZero},
        ValidationCase{"0", "4", "2\n5", false, kNotNumber},
        ValidationCase{"0", "4", "1e309", false, kNotNumber},
        ValidationCase{"0", "4", "1,000", true, {}},
        ValidationCase{"0", "3", "1,00,000", true, {}}));

TEST_F(FieldValidation, AFieldWithoutDefinitionPasses) {
    define("TxtDiscRate", "Discount", "1", "2");
    define("TxtAORate", "Add Other", "1", "2");
    BoxRecorder boxes;
    // The field is compulsory, so the empty value would be refused if one of these calls found it.
    // Each call differs from the definition in one key.
    EXPECT_TRUE(VXGetValid("TxtDiscRate", kDocId, "", "Narration"));     // another caption
    EXPECT_TRUE(VXGetValid("txtRmk", kDocId, "", "Discount"));           // another control
    EXPECT_TRUE(VXGetValid("TxtDiscRate", kDocId + 1, "", "Discount"));  // another document
}

TEST_F(FieldValidation, AnApostropheInNameOrCaptionIsReadAsText) {
    define("Txt'Cust", "Cust'mer", "0", "1");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // False proves that the row was found: a lookup that missed it would let the empty value pass.
    EXPECT_FALSE(VXGetValid("Txt'Cust", kDocId, "", "Cust'mer"));
    EXPECT_EQ(boxes.last().prompt.toStdString(), "Please enter text for Cust'mer");
}

TEST_F(FieldValidation, ADefinitionThatCannotBeReadDoesNotLetTheValuePass) {
    ASSERT_TRUE(db::exec(db::cnSet, "Drop table FormDef2"));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);

    // 5 is a number above zero, so the refusal comes from the failed read and not from the value.
    EXPECT_FALSE(VXGetValid("TxtDiscRate", kDocId, "5", "Discount"));

    EXPECT_EQ(boxes.last().prompt.toStdString(),
              "(VXGetValid) 1 The data file lacks a table or field this work needs; update the "
              "database structure.");
    EXPECT_TRUE(ToldInOwnWords(
        boxes.last().prompt,
        "The data file lacks a table or field this work needs; update the database structure.",
        "FormDef2"));
    EXPECT_EQ(boxes.last().title, kTitle);
}

}  // namespace
