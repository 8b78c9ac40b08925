// The checks before a note or a return is saved: the first failure in
// their order, with its text, title and the control it points at.

#include <gtest/gtest.h>

#include "purchase/documents/pur_doc_checks.h"

namespace {

using namespace purchase::documents;

// Starts each case from a document that passes, spoils one thing in it, and expects CheckPurDoc to
// report exactly that failure. This builder supplies the passing document; its figures agree with
// its lines, 2 x 50 + 1 x 10 = 110, so no other check should fire. The table further down pairs
// each spoiling with the text, title, field and line expected.
PurDocument valid(PurDocKind kind) {
    PurDocument doc;
    doc.kind = kind;
    doc.header.partyId = 7;
    doc.header.docDate = QDate(2024, 6, 15);
    doc.header.dueDate = doc.header.docDate;
    doc.lines = {{1, 2, 1, 50, 0, 0}, {2, 1, 1, 10, 0, 0}};
    doc.figures.gross = 110;
    doc.figures.net = 110;
    return doc;
}

// The spoiler is a plain function pointer, so the lambdas in the table cannot capture anything. It
// also receives the number, which is passed to the check apart from the document. The line counts
// from 1, and 0 means that no line is at fault.
struct CheckCase {
    const char* name;
    PurDocKind kind;
    void (*spoil)(PurDocument&, qint64&);
    const char* text;
    const char* title;
    CheckField field;
    int line;
};

class PurDocChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(PurDocChecks, TheFirstFailureIsTold) {
    const CheckCase& c = GetParam();
    PurDocument doc = valid(c.kind);
    qint64 number = 1;
    c.spoil(doc, number);
    const DocCheck check = CheckPurDoc(doc, number);
    EXPECT_FALSE(check.ok);
    EXPECT_EQ(check.text, QLatin1String(c.text));
    EXPECT_EQ(check.title, QLatin1String(c.title));
    EXPECT_EQ(check.field, c.field);
    EXPECT_EQ(check.line, c.line);
}

constexpr auto kGrn = PurDocKind::Grn;
constexpr auto kRet = PurDocKind::Return;
// The two titles differ only in the case of one letter, and the comparison is exact, so they
// cannot be swapped.
const char* const kVm = "Validation message";
const char* const kVM = "Validation Message";

INSTANTIATE_TEST_SUITE_P(
    Order, PurDocChecks,
    ::testing::Values(
        CheckCase{"NoPartyBeforeNoNumber", kGrn,
                  [](PurDocument& d, qint64& n) { d.header.partyId = 0, n = 0; },
                  "Please select the party.", kVm, CheckField::Party, 0},
        CheckCase{"NoNumber", kRet, [](PurDocument&, qint64& n) { n = 0; },
                  "Please enter the document number.", kVm, CheckField::Number, 0},
        CheckCase{"NoLine", kGrn, [](PurDocument& d, qint64&) { d.lines.clear(); },
                  "Please select at least one product.", kVm, CheckField::Grid, 0},
        CheckCase{"NoteQuantity", kGrn, [](PurDocument& d, qint64&) { d.lines[1].qty = 0; },
                  "Quantity can not be zero.", kVM, CheckField::Grid, 2},
        CheckCase{"ReturnTotal", kRet, [](PurDocument& d, qint64&) { d.lines[0].discVal = 100; },
                  "Total Amount can not be zero.", kVM, CheckField::Grid, 1},
        CheckCase{"ReturnGross", kRet, [](PurDocument& d, qint64&) { d.figures.gross = 0; },
                  "The gross value of voucher is zero.", kVm, CheckField::Grid, 0},
        CheckCase{"ReturnNet", kRet, [](PurDocument& d, qint64&) { d.figures.net = -5; },
                  "The net value is zero.", kVm, CheckField::Grid, 0},
        CheckCase{"DueDateBeforeDate", kGrn,
                  [](PurDocument& d, qint64&) { d.header.dueDate = QDate(2024, 6, 12); },
                  "The due date should be greather than or equal to document date", kVm,
                  CheckField::DueDate, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Guards the table above: if the unspoiled document failed, its cases could pass for the wrong
// reason.
TEST(PurDocCheck, AValidNoteAndReturnPass) {
    EXPECT_TRUE(CheckPurDoc(valid(kGrn), 1).ok);
    EXPECT_TRUE(CheckPurDoc(valid(kRet), 1).ok);
}

}  // namespace
