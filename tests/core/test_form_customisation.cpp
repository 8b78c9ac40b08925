/*
 * Checks how rows in a company's settings file show and hide the controls and grid columns of an
 * entry screen. The fixture opens that file for a new company, empties the three customisation
 * tables and holds a small screen of named controls. The tests then insert rows or damage the
 * tables, call ApplyFormDef or ApplyEntFrmDef, and read the screen back as the set of hidden
 * controls and the set of zero-width columns. Comparing complete sets also catches a control that
 * changed without being named. FormDef1 ties the FormDef2 rows to a company and a document, while
 * EntFrmDef keeps a flag for each group of header fields.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSet>

#include "core/context.h"
#include "core/form_customisation.h"
#include "core/ui/form_appliers.h"
#include "platform/db.h"
#include "platform/ui/flexgrid.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/db_assert.h"
#include "support/own_words.h"
#include "support/program_folder.h"

using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
using testing_support::ToldInOwnWords;
namespace db = platform::db;

namespace {

// The document the parameterised tests apply; their rows stored under 134 must not reach the
// screen.
constexpr int kDocId = 142;
// The width each column starts with. zeroWidthColumns() accepts only this or 0, so a column
// changed to another width fails the test.
constexpr int kColWidth = 900;
// Hidden as designed.
const QSet<QString> kDesignedHidden = {"Label21", "lblRmk"};

// An entry screen with some of the customisable header fields and the line
// grid.
class TestScreen : public QWidget {
  public:
    TestScreen() {
        for (const char* name : {"txtRmk", "TxtDcNo", "txtActCode", "TxtDiscRate", "TxtDiscVal"})
            add<QLineEdit>(name);
        for (const char* name : {"lblRmk", "lblDCNo", "LblDCDt", "LblDocAct", "Label21"})
            add<QLabel>(name);
        add<QDateEdit>("DTPDCDate");
        add<QPushButton>("CmdDC");
        add<QComboBox>("cmbActName");
        grid = add<platform::FlexGrid>("Fg");
        grid->setCols(8);
        for (int col = 0; col < 8; ++col) grid->setColWidth(col, kColWidth);
        // Has to follow the add calls, since findChild gives null for a control that does not
        // exist yet.
        for (const QString& name : kDesignedHidden) findChild<QWidget*>(name)->hide();
    }
    // The named controls that are hidden.
    QSet<QString> hidden() const {
        // isHidden() reads the control's own state, so it works although the screen itself is
        // never shown; isVisible() would be false for each of them.
        QSet<QString> names;
        for (const QString& name : controls)
            if (findChild<QWidget*>(name)->isHidden()) names << name;
        return names;
    }
    // The grid columns of zero width.
    QSet<int> zeroWidthColumns() const {
        // Checks as it collects: a column that is neither 0 nor kColWidth wide is reported here,
        // even when the returned set is the expected one.
        QSet<int> cols;
        for (int col = 0; col < grid->Cols(); ++col)
            if (grid->ColWidth(col) == 0)
                cols << col;
            else
                EXPECT_EQ(grid->ColWidth(col), kColWidth) << col;
        return cols;
    }
    platform::FlexGrid* grid = nullptr;

  private:
    template <typename Control>
    Control* add(const char* name) {
        // The screen becomes the parent and owner. The object name is what the customisation looks
        // for, and the copy in controls is what hidden() goes through, so a control made without
        // this helper would go unnoticed.
        auto* control = new Control(this);
        control->setObjectName(QLatin1String(name));
        controls << QLatin1String(name);
        return control;
    }
    QStringList controls;
};

class FormCustomisation : public ::testing::Test {
  protected:
    void SetUp() override {
        company = companies.addCompany("Alpha Traders");
        // ApplyFormDef takes no company, unlike ApplyEntFrmDef, so the current one is put in the
        // context.
        core::ctx().intNewId = company;
        ASSERT_TRUE(db::open(db::cnSet, CompanyFixture::companyFile("X", company)));
        set("Delete from FormDef2");  // only the customisation set here
        set("Delete from FormDef1");
        set("Delete from EntFrmDef");
    }
    // Runs on the settings connection, which SetUp must have opened. A failed statement marks the
    // test as failed but leaves only this helper.
    void set(const QString& sql, const QVariantList& values = {}) {
        ASSERT_TRUE(testing_support::Succeeded(db::exec(db::cnSet, sql, values)));
    }

    ProgramFolder folder;
    CompanyFixture companies;
    qint16 company = 0;
    TestScreen screen;
};

// ---- Field customisation ---------------------------------------------------

struct FieldRow {
    // For type "FG" name2 is the number of a grid column as text, for "TB" the name of a second
    // control. With required 0 the things named are hidden, with 1 they are shown.
    QString type, name, label, name2;
    int required;
};
// The text in what becomes part of the test's name; hidden and zeroWidth are the complete expected
// sets, with the controls hidden by design included.
struct FormDefCase {
    const char* what;
    int docId;  // of the rows; the screen applies kDocId
    QList<FieldRow> rows;
    QSet<QString> hidden;
    QSet<int> zeroWidth;
};

class ApplyFormDefCases : public FormCustomisation,
                          public ::testing::WithParamInterface<FormDefCase> {};

TEST_P(ApplyFormDefCases, ShowsAndHidesTheNamedControlsAndGridColumns) {
    // The FormDef1 row with id 50 is the parent of the case's rows and is written even when the
    // case has none.
    const FormDefCase& c = GetParam();
    set("Insert into FormDef1 (FormDef1Id, NewId, FormName, DocId) values (50, ?, 'frmTest', ?)",
        {company, c.docId});
    // Each row needs its own id; they count up from 100 in the order of the case.
    int id = 100;
    for (const FieldRow& row : c.rows)
        set("Insert into FormDef2 (FormDef2Id, FormDef1Id, CtrlType, CtrlName, CtrlLblname, "
            "CtrlName2, Required) values (?, 50, ?, ?, ?, ?, ?)",
            {id++, row.type, row.name, row.label, row.name2, row.required});

    core::ApplyFormDef(&screen, kDocId);

    EXPECT_EQ(screen.hidden(), c.hidden);
    EXPECT_EQ(screen.zeroWidthColumns(), c.zeroWidth);
}

// Names match without regard to capitals: "txtdiscrate" with label "LABEL21" hides TxtDiscRate,
// Label21 and the second control TxtDiscVal, while lblRmk stays hidden by design. A row with
// required 1 even shows a label that was designed hidden. An "FG" row uses only its column number,
// so one named txtRmk with column 2 narrows column 2 and leaves the box alone.
INSTANTIATE_TEST_SUITE_P(
    Rows, ApplyFormDefCases,
    ::testing::Values(
        FormDefCase{"no rows", kDocId, {}, kDesignedHidden, {}},
        FormDefCase{"name in capitals",
                    kDocId,
                    {{"TB", "TXTRMK", "", "", 0}},
                    kDesignedHidden + QSet<QString>{"txtRmk"},
                    {}},
        FormDefCase{"control, label and second control hidden",
                    kDocId,
                    {{"TB", "txtdiscrate", "LABEL21", "TxtDiscVal", 0}},
                    {"lblRmk", "Label21", "TxtDiscRate", "TxtDiscVal"},
                    {}},
        FormDefCase{
            "label shown", kDocId, {{"TB", "TxtDiscRate", "Label21", "", 1}}, {"lblRmk"}, {}},
        FormDefCase{
            "grid column not required", kDocId, {{"FG", "Rate", "", "5", 0}}, kDesignedHidden, {5}},
        FormDefCase{
            "grid column required", kDocId, {{"FG", "Rate", "", "5", 1}}, kDesignedHidden, {}},
        FormDefCase{"grid row does not touch controls",
                    kDocId,
                    {{"FG", "txtRmk", "", "2", 0}},
                    kDesignedHidden,
                    {2}},
        FormDefCase{
            "rows of another document", 134, {{"TB", "txtRmk", "", "3", 0}}, kDesignedHidden, {}}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "no rows" becomes
        // "no_rows". The texts must still differ after this replacement.
        QString name = QString::fromLatin1(info.param.what);
        name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
        return name.toStdString();
    });

TEST_F(FormCustomisation, WithoutTheTablesTellsOnceAndLeavesTheScreen) {
    set("Drop table FormDef1");
    // One answer is prepared, and the count below makes sure that the missing table is told once.
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);

    core::ApplyFormDef(&screen, kDocId);

    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().title, "Important message");
    EXPECT_EQ(boxes.last().style, platform::vbExclamation);
    EXPECT_EQ(boxes.last().prompt,
              "This is new release of 'Brevant'. Please make X1, X2 files "
              "for this company. For assistance please contact\r\r" +
                  core::kSupplierContactLines);
    EXPECT_EQ(core::kSupplierContactLines.count('\r'), 3);  // four lines
    EXPECT_EQ(screen.hidden(), kDesignedHidden);
}

// Here the tables exist and only a column is missing, which leads to the general box and its
// prefix instead of the message about a new release. The screen stays as designed in both cases.
TEST_F(FormCustomisation, OtherFailureShowsTheInformativeBox) {
    set("Alter table FormDef2 drop column CtrlLblname");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);

    core::ApplyFormDef(&screen, kDocId);

    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_TRUE(boxes.last().prompt.startsWith("Update customisation settings: "))
        << boxes.last().prompt.toStdString();
    EXPECT_TRUE(ToldInOwnWords(boxes.last().prompt,
                               "The data file lacks a table or field this work needs; update the "
                               "database structure.1SQLite",
                               "CtrlLblname"));
    EXPECT_EQ(screen.hidden(), kDesignedHidden);
}

// The counter's grid rows of older settings named the column left of their
// own (Remarks two left): known by caption and old number, they hide the
// column they name; a row with the counter's own number, a caption the old
// rows did not have, and another document's rows are read as they stand.
TEST_F(FormCustomisation, OldCounterRowsHideTheColumnTheyName) {
    // The stored column numbers lead up to column 18, past the fixture's eight columns. The added
    // columns need the usual width, or zeroWidthColumns() would report them.
    screen.grid->setCols(20);
    for (int col = 8; col < 20; ++col) screen.grid->setColWidth(col, kColWidth);
    set("Insert into FormDef1 (FormDef1Id, NewId, FormName, DocId) values (2, ?, "
        "'frmSalCounterTP', 135), (1, ?, 'frmPurRetl', 134)",
        {company, company});
    // Disc% with 9 hides column 10 and Remarks with 16 hides column 18. Unit with 7 and Other with
    // 12 keep their numbers, and the last row belongs to document 134, so the result is 10, 18, 7
    // and 12.
    const struct {
        int def;
        const char* caption;
        const char* col;
    } rows[] = {{2, "Disc%", "9"},
                {2, "Remarks", "16"},
                {2, "Unit", "7"},
                {2, "Other", "12"},
                {1, "Unit", "6"}};
    int id = 40;
    for (const auto& row : rows)
        set("Insert into FormDef2 (FormDef2Id, FormDef1Id, CtrlType, CtrlName, CtrlName2, "
            "CtrlCaption, Required) values (?, ?, 'FG', 'FG', ?, ?, 0)",
            {id++, row.def, row.col, row.caption});

    core::ApplyFormDef(&screen, 135);
    EXPECT_EQ(screen.zeroWidthColumns(), (QSet<int>{10, 18, 7, 12}));

    // A screen numbering its columns otherwise maps each row's column.
    TestScreen other;
    other.grid->setCols(20);
    for (int col = 8; col < 20; ++col) other.grid->setColWidth(col, kColWidth);
    // The function receives the column after the correction: the Disc% row stored as 9 arrives as
    // 10 and becomes 3. For 18, 7 and 12 it returns -1, and those rows change nothing.
    core::ApplyFormDef(&other, 135, [](int col) { return col == 10 ? 3 : -1; });
    EXPECT_EQ(other.zeroWidthColumns(), QSet<int>{3});
    // Applied on top of the previous call, so column 3 stays at zero width. Unit with 6 is taken
    // as it stands, because this document is not the counter's.
    core::ApplyFormDef(&other, 134);
    EXPECT_EQ(other.zeroWidthColumns(), (QSet<int>{3, 6}));
}

// ---- Header fields ---------------------------------------------------------

const QStringList kChallan = {"TxtDcNo", "DTPDCDate", "lblDCNo", "LblDCDt", "CmdDC"};
// One flag switches these three together: DocAct for this list, DcNo for kChallan.
const QStringList kAccount = {"txtActCode", "cmbActName", "LblDocAct"};

// A flag given as an empty QVariant is stored as Null, which is not the same as leaving it out,
// since that stores 1.
struct EntFrmDefCase {
    const char* what;
    int docId;                      // of the row; -1 no row. The screen applies kDocId.
    QMap<QString, QVariant> flags;  // the others are 1
    QSet<QString> hidden;
};

class ApplyEntFrmDefCases : public FormCustomisation,
                            public ::testing::WithParamInterface<EntFrmDefCase> {};

TEST_P(ApplyEntFrmDefCases, SetsEachGroupByItsFlag) {
    const EntFrmDefCase& c = GetParam();
    // With -1 nothing is inserted, so the screen meets a company without settings.
    if (c.docId >= 0) {
        set("Insert into EntFrmDef (EntFrmDefId, NewId, DocId) values (50, ?, ?)",
            {company, c.docId});
        // A column name cannot be a bound value, so it is put into the statement's text; the flag
        // itself is bound.
        for (const char* column :
             {"DueDate",    "DocAct",    "DcNo",        "GRNNo",       "PONo",
              "BillNo",     "DispDocNo", "DispThrough", "Destination", "TermsDelevary",
              "DiscVal",    "STaxVal",   "SurVal",      "TOTVal",      "AddOthVal",
              "LessOthVal", "DocRmk",    "LRNo",        "FreightVal",  "SMan"})
            set(QString("Update EntFrmDef set %1 = ? where EntFrmDefId = 50").arg(column),
                {c.flags.value(column, 1)});
    }

    core::ApplyEntFrmDef(&screen, company, kDocId);

    EXPECT_EQ(screen.hidden(), c.hidden);
}

// Label21 is added to each expected set because it is hidden by design and none of the flags
// brings it back. lblRmk is left out because the usual flag of 1 shows it.
QSet<QString> labelAnd(const QStringList& names) {
    return QSet<QString>(names.begin(), names.end()) + QSet<QString>{"Label21"};
}

// Null does not mean the same for each flag. A Null DocAct hides its whole group, while a Null
// DocRmk leaves the remark as designed, with lblRmk hidden and txtRmk shown. A missing row, or one
// of another document, counts as all shown, so lblRmk appears.
INSTANTIATE_TEST_SUITE_P(
    Rows, ApplyEntFrmDefCases,
    ::testing::Values(
        EntFrmDefCase{"no row shows every group", -1, {}, {"Label21"}},
        EntFrmDefCase{"row of another document", 134, {{"DcNo", 0}}, {"Label21"}},
        EntFrmDefCase{"all shown", kDocId, {}, {"Label21"}},
        EntFrmDefCase{"challan hidden", kDocId, {{"DcNo", 0}}, labelAnd(kChallan)},
        EntFrmDefCase{"account Null hidden", kDocId, {{"DocAct", QVariant()}}, labelAnd(kAccount)},
        EntFrmDefCase{"remark Null unchanged, discount hidden",
                      kDocId,
                      {{"DocRmk", QVariant()}, {"DiscVal", 0}},
                      labelAnd({"lblRmk", "TxtDiscRate", "TxtDiscVal"})}),
    [](const auto& info) {
        QString name = QString::fromLatin1(info.param.what);
        name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
        return name.toStdString();
    });

// A missing table differs from a missing row: nothing is touched, so lblRmk stays hidden instead
// of being shown.
TEST_F(FormCustomisation, HeaderFieldsWithoutTheTableLeaveTheScreenSilently) {
    set("Drop table EntFrmDef");
    core::ApplyEntFrmDef(&screen, company, kDocId);
    EXPECT_EQ(screen.hidden(), kDesignedHidden);
}

}  // namespace
