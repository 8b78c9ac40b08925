/*
 * Runs reports over small database files in a temporary folder and checks the rows, the HTML and
 * the written files that come out. The fixture makes the data files and a template, and run()
 * builds a ReportRun over them; a test alters that run, then hands it to rpt::Render, or to
 * platform::ui::RunReport where the output or the record of the run matters. A second fixture
 * swaps in a template with a subreport. The selection and template parsers are also tested alone,
 * on plain strings. The report watcher is set through a free function and outlives a fixture
 * unless cleared, so setting and clearing it must stay paired.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "platform/db.h"
#include "platform/reports/report_document.h"
#include "platform/reports/report_engine.h"
#include "platform/reports/report_template.h"
#include "platform/reports/selection_formula.h"
#include "platform/ui/report_output.h"
#include "support/db_assert.h"

using testing_support::Succeeded;
namespace db = platform::db;
namespace rpt = platform::reports;

namespace {

// A sales file (index 0) and a parties file (index 1) joined through the
// attached name d1.
const char* kTemplate = R"([data]
0
1
[sql]
SELECT Sale.BillNo AS BillNo, Party.PartyName AS PartyName, Sale.Amt AS Amt
FROM Sale JOIN d1.Party AS Party ON Party.PartyId = Sale.PartyId
WHERE {selection} ORDER BY {sort}Sale.BillNo
[body]
<h1>{{CompName}}</h1><p>{{Pages}}</p>
{{#rows}}<p>{{BillNo}} {{PartyName}} {{Amt}}</p>
{{/rows}}<p>{{rowCount}} bills</p>
)";

class ReportEngine : public ::testing::Test {
  protected:
    // A fatal failure here keeps the test body from running, so the tests may take the files as
    // present.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Party 1 has bills 1 and 3 and party 2 has bill 2, so ordering by party gives another
        // order than by bill. Dates are year-first text, which compares as text in calendar order.
        makeFile(sales(), {"CREATE TABLE Sale (BillNo INTEGER, PartyId INTEGER, Amt DOUBLE "
                           "PRECISION, BillDate VARCHAR(10))",
                           "INSERT INTO Sale VALUES (1, 1, 100.5, '2010-04-01')",
                           "INSERT INTO Sale VALUES (2, 2, 200, '2010-05-01')",
                           "INSERT INTO Sale VALUES (3, 1, 300, '2010-06-01')"});
        // The doubled quote stores Ram's Store; the apostrophe is needed by the tests of HTML
        // escaping and of quoted selection values.
        makeFile(parties(), {"CREATE TABLE Party (PartyId INTEGER, PartyName VARCHAR(50))",
                             "INSERT INTO Party VALUES (1, 'Ram''s Store')",
                             "INSERT INTO Party VALUES (2, 'Shyam')"});
        QFile file(templatePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kTemplate);
        // The callback keeps a pointer to this fixture and appends to its list, so it must not
        // outlive the fixture.
        rpt::setReportWatcher([this](const rpt::ReportRecord& record) { records.append(record); });
    }
    // Without this a report run by a later test would call into a destroyed fixture.
    void TearDown() override { rpt::setReportWatcher({}); }

    // A failed ASSERT returns from this helper only: SetUp goes on to its next step, but the test
    // is already marked as failed and its body is not run.
    void makeFile(const QString& path, const QStringList& statements) {
        // Leaves an empty file on disk; the temporary QFile closes it at the end of the statement,
        // before the connection opens the path.
        QFile(path).open(QIODevice::WriteOnly);
        db::PrivateConnection connection(path);
        ASSERT_TRUE(connection.isOpen());
        for (const QString& sql : statements)
            ASSERT_TRUE(Succeeded(db::exec(connection.name(), sql)));
    }
    QString sales() const { return dir.filePath("Sales.db"); }
    QString parties() const { return dir.filePath("Parties.db"); }
    QString templatePath() const { return dir.filePath("RptTest.rpt"); }

    // The run most tests start from: file 0 holds the sales and file 1 the parties. The
    // destination is left at its default. The apostrophe inside the CompName value is not doubled,
    // so the value has to be read up to the last quote, giving Ram's <Traders>.
    rpt::ReportRun run(const QString& selection = {}) const {
        rpt::ReportRun r;
        r.templatePath = templatePath();
        r.dataFiles = {{0, sales()}, {1, parties()}};
        r.formulas = {"CompName= 'Ram's <Traders>'", "Pages= 3"};
        r.selectionFormula = selection;
        return r;
    }

    QTemporaryDir dir;
    // Filled by the watcher, one entry for each record it is handed.
    QList<rpt::ReportRecord> records;
};

// Field names go into the SQL as quoted identifiers, while literals leave it as question marks
// with their values listed in the same order.
TEST(SelectionFormula, ParsedIntoBoundCondition) {
    struct Case {
        QString formula;
        QString where;
        QVariantList values;
    };
    // An empty formula becomes 1=1, so that a template's WHERE {selection} stays valid SQL. Dates
    // come out padded: Date(2010, 3, 2) is bound as 2010-03-02. Even the length in Left(..., 2) is
    // bound, ahead of the '1' it is compared with, hence the values 4, 2, "1", "" in the last
    // case.
    const QList<Case> cases{
        {"", "1=1", {}},
        {"{ActivityLog.NewId} = 3", "\"ActivityLog\".\"NewId\" = ?", {3}},
        {"{A.Party} = 'Ram''s' and {A.Amt} >= 10.5",
         "\"A\".\"Party\" = ? AND \"A\".\"Amt\" >= ?",
         {"Ram's", 10.5}},
        {"{A.Party} = \"x' OR 1=1 --\"", "\"A\".\"Party\" = ?", {"x' OR 1=1 --"}},
        {"({A.D} >= date(2010,4,1) or {A.D} < Date(2010, 3, 2)) AND not {A.K} In [1, 'b']",
         "(\"A\".\"D\" >= ? OR \"A\".\"D\" < ?) AND NOT \"A\".\"K\" IN (?, ?)",
         {"2010-04-01", "2010-03-02", 1, "b"}},
        // Written without blanks as the registers write them; DateTime beside date.
        {"{Sp.D} >= date(2024,04,01)and {SP.DOCID}in[135,142] and{SP.K}=2 and "
         "({SP.D} <= DateTime(2025,3,31) )and {SP.U} =4",
         "\"Sp\".\"D\" >= ? AND \"SP\".\"DOCID\" IN (?, ?) AND \"SP\".\"K\" = ? AND "
         "(\"SP\".\"D\" <= ?) AND \"SP\".\"U\" = ?",
         {"2024-04-01", 135, 142, 2, "2025-03-31", 4}},
        {"{Sp.SPId} = 5 and {SP.SPId} = {SPDet.SPId}",
         "\"Sp\".\"SPId\" = ? AND \"SP\".\"SPId\" = \"SPDet\".\"SPId\"",
         {5}},
        {"{SPDet.Disc2Rate} = 4 and Trim(Left({SPDet.PrdExt5},2)) = '1' and trim({SP.STaxType}) = "
         "''",
         "\"SPDet\".\"Disc2Rate\" = ? AND Trim(JetLeft(\"SPDet\".\"PrdExt5\", ?)) = ? AND "
         "Trim(\"SP\".\"STaxType\") = ?",
         {4, 2, "1", ""}},
    };
    for (const Case& c : cases) {
        rpt::Selection selection;
        const rpt::ReportError error = rpt::ParseSelection(c.formula, &selection);
        ASSERT_TRUE(error.ok()) << c.formula.toStdString() << ": "
                                << error.description.toStdString();
        EXPECT_EQ(selection.where, c.where) << c.formula.toStdString();
        // Fatal, because the loop below indexes both lists by the expected size.
        ASSERT_EQ(selection.values.size(), c.values.size()) << c.formula.toStdString();
        // Compared as text, so a number may arrive in another numeric type than the literal in the
        // table.
        for (int i = 0; i < c.values.size(); ++i)
            EXPECT_EQ(selection.values[i].toString(), c.values[i].toString())
                << c.formula.toStdString();
    }
}

// Each string is refused with the selection error rather than passed on in part. Some are well
// formed but impossible: 2010 has no 30 February and 2025 no 29 February. Others end too early, or
// carry extra text after a valid beginning.
TEST(SelectionFormula, RejectsWhatIsNotAFormula) {
    const QStringList bad{"{A.B} = 1; DROP TABLE A",
                          "{A.B C} = 1",
                          "{A.B} = 'open",
                          "{A.B} = 1 or",
                          "1 = 1",
                          "{A.B} = date(2010,2,30)",
                          "{A.B} In [1, 2",
                          "{A.B} = {A.C; DROP}",
                          "Trim({A.B} = 1",
                          "Left({A.B}) = 1",
                          "Left({A.B}, x) = 1",
                          "Left({A.B}, 2; DROP) = 1",
                          "{A.B} = DateTime(2025,2,29)",
                          "{A.B} = DateTimes(2025,1,1)"};
    for (const QString& formula : bad) {
        rpt::Selection selection;
        const rpt::ReportError error = rpt::ParseSelection(formula, &selection);
        EXPECT_EQ(error.number, rpt::kErrSelection) << formula.toStdString();
    }
}

TEST_F(ReportEngine, JoinsDataFilesSelectsRowsAndShowsFormulas) {
    rpt::RenderedReport out;
    // Keeps bills 1 and 3 of the three; the template orders by bill number, so the second row is
    // bill 3.
    const rpt::ReportError error = rpt::Render(run("{Sale.PartyId} = 1"), &out);
    ASSERT_TRUE(error.ok()) << error.description.toStdString();
    ASSERT_EQ(out.rows.size(), 2);
    EXPECT_EQ(out.rows[0].value("PartyName").toString(), "Ram's Store");
    EXPECT_EQ(out.rows[1].value("BillNo").toInt(), 3);
    // Formulas and columns are escaped in the HTML and read back whole.
    EXPECT_TRUE(out.html.contains("<h1>Ram&apos;s &lt;Traders&gt;</h1>")) << out.html.toStdString();
    // Parsing the HTML again shows that the escaped characters reach the reader as typed. The
    // heading is a block of its own, hence the line break after it in the plain text.
    QTextDocument document;
    document.setHtml(out.html);
    EXPECT_TRUE(document.toPlainText().startsWith("Ram's <Traders>\n"));
    EXPECT_TRUE(out.html.contains("<p>3</p>"));
    EXPECT_TRUE(out.html.contains("100.50"));
    EXPECT_TRUE(out.html.contains("2 bills"));
}

TEST_F(ReportEngine, SortFieldsComeBeforeTheTemplatesOrder) {
    // Returns the bill numbers in report order, or a single negative error number when the run
    // fails. Bill numbers are positive, so a failure can't be mistaken for a result.
    auto billsOf = [this](const QStringList& sort) {
        rpt::ReportRun r = run();
        r.sortFields = sort;
        rpt::RenderedReport out;
        const rpt::ReportError error = rpt::Render(r, &out);
        QList<int> bills;
        for (const QVariantMap& row : out.rows) bills << row.value("BillNo").toInt();
        return error.ok() ? bills : QList<int>{-error.number};
    };
    EXPECT_EQ(billsOf({}), (QList<int>{1, 2, 3}));
    EXPECT_EQ(billsOf({"-{Sale.Amt}"}), (QList<int>{3, 2, 1}));
    // Bills 1 and 3 tie on party 1, and the template's own order by bill number settles the tie.
    // This works only because {sort} stands before Sale.BillNo in the template.
    EXPECT_EQ(billsOf({"+{Sale.PartyId}"}), (QList<int>{1, 3, 2}));
    // Party 2 comes first with bill 2, then party 1 with its bills descending, 3 before 1.
    EXPECT_EQ(billsOf({"-{Sale.PartyId}", "-{Sale.BillNo}"}), (QList<int>{2, 3, 1}));
    EXPECT_EQ(billsOf({"-{Sale.Amt; DROP TABLE Sale}"}), QList<int>{-rpt::kErrSelection});
    // A sort field must start with a plus or minus sign; a bare field is an error, not ascending
    // by default.
    EXPECT_EQ(billsOf({"{Sale.Amt}"}), QList<int>{-rpt::kErrSelection});
}

TEST_F(ReportEngine, ApostropheInSelectionValueStaysData) {
    rpt::RenderedReport out;
    ASSERT_TRUE(rpt::Render(run("{Party.PartyName} = 'Ram''s Store'"), &out).ok());
    EXPECT_EQ(out.rows.size(), 2);
    // With its doubled quotes this is one literal, x' or '1'='1, which is no party's name. Were
    // the quotes to end it early, the condition would hold for all three bills.
    ASSERT_TRUE(rpt::Render(run("{Party.PartyName} = 'x'' or ''1''=''1'"), &out).ok());
    EXPECT_EQ(out.rows.size(), 0);
}

TEST_F(ReportEngine, DateSelection) {
    rpt::RenderedReport out;
    // The bound is inclusive: bill 2 is dated on that very day and bill 3 later.
    ASSERT_TRUE(rpt::Render(run("{Sale.BillDate} >= date(2010,5,1)"), &out).ok());
    EXPECT_EQ(out.rows.size(), 2);
}

TEST_F(ReportEngine, MissingTemplateOrDataFileIsAnError) {
    rpt::ReportRun missing = run();
    missing.templatePath = dir.filePath("RptNone.rpt");
    rpt::RenderedReport out;
    rpt::ReportError error = rpt::Render(missing, &out);
    EXPECT_EQ(error.number, rpt::kErrTemplateMissing);
    // The message has to name the file that was looked for.
    EXPECT_TRUE(error.description.contains("RptNone.rpt"));

    rpt::ReportRun noData = run();
    // The template still lists index 1 under [data], so the run has no file for it.
    noData.dataFiles.remove(1);
    error = platform::ui::RunReport(noData);
    EXPECT_EQ(error.number, rpt::kErrDataFile);
    // A failed run is recorded too, with its error. The count of one also shows that calling
    // rpt::Render directly, as above, leaves no record.
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].error.number, rpt::kErrDataFile);
}

// The watcher gets the run as it was handed over, together with what was rendered from it; the
// other tests of RunReport lean on this record.
TEST_F(ReportEngine, SeamRecordsWhatTheRunWasHanded) {
    rpt::ReportRun preview = run("{Sale.PartyId} = 2");
    ASSERT_TRUE(platform::ui::RunReport(preview).ok());
    ASSERT_EQ(records.size(), 1);
    const rpt::ReportRecord& seen = records[0];
    EXPECT_EQ(seen.run.templatePath, templatePath());
    EXPECT_EQ(seen.run.dataFiles.value(1), parties());
    EXPECT_EQ(seen.run.formulas, preview.formulas);
    EXPECT_EQ(seen.run.selectionFormula, "{Sale.PartyId} = 2");
    // run() sets no destination, so this pins the default.
    EXPECT_EQ(seen.run.destination, rpt::Destination::Window);
    EXPECT_EQ(seen.rendered.rows.size(), 1);
}

TEST_F(ReportEngine, WritesFiles) {
    // No file type is set here, so the ending of the name picks the format.
    for (const QString& name : {"out.pdf", "out.html", "out.txt"}) {
        rpt::ReportRun toFile = run();
        toFile.destination = rpt::Destination::File;
        toFile.printFileName = dir.filePath(name);
        ASSERT_TRUE(platform::ui::RunReport(toFile).ok()) << name.toStdString();
        QFile file(toFile.printFileName);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        // A PDF is checked by its signature only, since its text need not stand in the bytes as
        // written.
        if (name.endsWith(".pdf"))
            EXPECT_TRUE(bytes.startsWith("%PDF"));
        else
            EXPECT_TRUE(bytes.contains("Shyam")) << name.toStdString();
    }
    // The run's file type decides over the name's ending.
    for (int type : {rpt::kFileTypeHtml, rpt::kFileTypeText}) {
        rpt::ReportRun typed = run();
        typed.destination = rpt::Destination::File;
        // Both turns write to the same path, so the second must replace what the first left there.
        typed.printFileName = dir.filePath("out.doc");
        typed.printFileType = type;
        ASSERT_TRUE(platform::ui::RunReport(typed).ok());
        QFile file(typed.printFileName);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.contains("Shyam"));
        EXPECT_EQ(bytes.startsWith("<!DOCTYPE HTML"), type == rpt::kFileTypeHtml);
    }
    rpt::ReportRun bad = run();
    bad.destination = rpt::Destination::File;
    // The folder does not exist, so the file can't be opened for writing, and that must come back
    // as an error.
    bad.printFileName = dir.filePath("no/such/folder/out.txt");
    EXPECT_EQ(platform::ui::RunReport(bad).number, rpt::kErrOutput);
}

TEST(ReportTemplate, NeedsSqlAndBody) {
    rpt::ReportTemplate tpl;
    // In turn: no [sql], no [body], and a data index that is not a number.
    EXPECT_EQ(rpt::ParseTemplate("[data]\n0\n[body]\n<p/>", &tpl).number, rpt::kErrTemplateFormat);
    EXPECT_EQ(rpt::ParseTemplate("[sql]\nSELECT 1\n", &tpl).number, rpt::kErrTemplateFormat);
    EXPECT_EQ(rpt::ParseTemplate("[data]\nx\n[sql]\nSELECT 1\n[body]\nb", &tpl).number,
              rpt::kErrTemplateFormat);
    ASSERT_TRUE(rpt::ParseTemplate("[sql]\nSELECT 1\n[body]\nb", &tpl).ok());
    // A template without a [data] section reads file 0 alone.
    EXPECT_EQ(tpl.dataIndexes, QList<int>{0});
}

// The bills of a party with the party's other bills as a subreport, linked
// to the main report's party; a run may change the subreport's selection and
// data files.
const char* kWithSubreport = R"([data]
0
1
[sql]
SELECT Sale.BillNo AS BillNo, Sale.PartyId AS PartyId, Party.PartyName AS PartyName
FROM Sale JOIN d1.Party AS Party ON Party.PartyId = Sale.PartyId
WHERE {selection} ORDER BY {sort}Sale.BillNo
[body]
<h1>{{CompName}}</h1>{{#first}}<h2>{{PartyName}}</h2>{{/first}}{{#rows}}<p>Bill {{BillNo}}</p>{{/rows}}<div>{{{subBills}}}</div>
[subreport subBills]
[data]
0
[sql]
SELECT BillNo, Amt FROM Sale WHERE {selection} ORDER BY BillNo
[link]
{Sale.PartyId} = PartyId
[body]
{{#rows}}<i>{{BillNo}}:{{Amt}}</i>{{/rows}}<b>{{CompName}}</b>
)";

// Takes over the data files and run() of the base fixture, and changes only the template on disk.
class ReportSubreport : public ReportEngine {
  protected:
    void SetUp() override {
        // Must come first: it makes the folder and the data files and writes the plain template,
        // which is then truncated and replaced.
        ReportEngine::SetUp();
        QFile file(templatePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(kWithSubreport);
    }
};

TEST_F(ReportSubreport, LinkedToTheMainReportsFirstRow) {
    rpt::RenderedReport out;
    // The selection applies to the main report only. Its one row has PartyId 1, which the [link]
    // line turns into a condition on the subreport, so bill 1 appears there too.
    const rpt::ReportError error = rpt::Render(run("{Sale.BillNo} = 3"), &out);
    ASSERT_TRUE(error.ok()) << error.description.toStdString();
    // Bill 3 is party 1's: the subreport lists party 1's bills only.
    EXPECT_EQ(out.subreports.value("subBills").trimmed().toStdString(),
              "<i>1:100.50</i><i>3:300.00</i><b>Ram&apos;s &lt;Traders&gt;</b>");
    // The triple braces in the main body insert the subreport's HTML as it is; double braces would
    // escape its tags into visible text.
    EXPECT_TRUE(out.html.contains("<div><i>1:100.50</i><i>3:300.00</i>")) << out.html.toStdString();
    EXPECT_TRUE(out.html.contains("<h2>Ram&apos;s Store</h2><p>Bill 3</p>"));
}

TEST_F(ReportSubreport, ChangedSubreportKeepsItsLinkAndTakesItsOwnSelectionAndFiles) {
    // The subreport reads a copy of the sales file in which bill 3 is gone.
    const QString copy = dir.filePath("Copy.db");
    // QFile::copy does not overwrite, which is fine here as the folder is new for each test.
    ASSERT_TRUE(QFile::copy(sales(), copy));
    {
        // The inner block closes this connection before the report opens the copy.
        db::PrivateConnection connection(copy);
        ASSERT_TRUE(Succeeded(db::exec(connection.name(), "DELETE FROM Sale WHERE BillNo = 3")));
    }
    rpt::ReportRun changed = run("{Sale.BillNo} = 1");
    // The name is matched without regard to case. The given selection is joined to the link
    // instead of replacing it: bill 2 also exceeds 50 but belongs to party 2, so it stays out.
    changed.subreports = {{"SUBBILLS", "{Sale.Amt} > 50", {{0, copy}}}};
    rpt::RenderedReport out;
    ASSERT_TRUE(rpt::Render(changed, &out).ok());
    EXPECT_TRUE(out.subreports.value("subBills").startsWith("<i>1:100.50</i><b>"));

    // No main row: the link matches nothing.
    ASSERT_TRUE(rpt::Render(run("{Sale.BillNo} = 9"), &out).ok());
    // The body is still rendered, just without rows, so it begins at the bold company name.
    EXPECT_TRUE(out.subreports.value("subBills").startsWith("<b>"));
}

TEST_F(ReportSubreport, ChangedSubreportShowsItsOwnFormulasOverTheMainOnes) {
    rpt::ReportRun changed = run("{Sale.BillNo} = 2");
    // The empty selection and empty file list leave the subreport with its link and the main run's
    // files; only the formula differs.
    changed.subreports = {{"subBills", "", {}, {"CompName= 'Return goods'"}}};
    rpt::RenderedReport out;
    ASSERT_TRUE(rpt::Render(changed, &out).ok());
    EXPECT_EQ(out.subreports.value("subBills").trimmed().toStdString(),
              "<i>2:200.00</i><b>Return goods</b>");
    // The main body keeps its own value.
    EXPECT_TRUE(out.html.startsWith("<h1>Ram&apos;s &lt;Traders&gt;</h1>"));

    // A formula that can't be read as a name and a quoted value fails the whole report, even when
    // it belongs to a subreport.
    changed.subreports[0].formulas = {"not a formula"};
    EXPECT_EQ(rpt::Render(changed, &out).number, rpt::kErrTemplateFormat);
}

TEST_F(ReportSubreport, UnknownSubreportOrBadSubreportSelectionIsAnError) {
    rpt::ReportRun unknown = run();
    // A change for a subreport the template does not have is refused, not ignored, and the message
    // names it.
    unknown.subreports = {{"subRptTerm", "", {}}};
    rpt::RenderedReport out;
    rpt::ReportError error = rpt::Render(unknown, &out);
    EXPECT_EQ(error.number, rpt::kErrTemplateFormat);
    EXPECT_TRUE(error.description.contains("subRptTerm"));

    rpt::ReportRun bad = run();
    bad.subreports = {{"subBills", "{Sale.Amt} = 1 or", {}}};
    EXPECT_EQ(rpt::Render(bad, &out).number, rpt::kErrSelection);
}

// Formulas may be set by position with gaps between them; an empty slot is neither an error nor an
// entry in the result.
TEST_F(ReportEngine, FormulaSlotsLeftEmptyAreSkipped) {
    rpt::ReportRun slotted = run();
    slotted.formulas = {"", "CompName= 'A'", "", "Pages= 2"};
    rpt::RenderedReport out;
    ASSERT_TRUE(rpt::Render(slotted, &out).ok());
    EXPECT_EQ(out.formulas.size(), 2);
    EXPECT_EQ(out.formulas.value("Pages"), "2");
}

TEST(ReportTemplate, SubreportNeedsItsOwnSqlAndBodyAndAWellFormedLink) {
    rpt::ReportTemplate tpl;
    // The closing line break matters: a section appended to this text must start on a line of its
    // own.
    const QString main = "[sql]\nSELECT 1\n[body]\nb\n";
    EXPECT_EQ(rpt::ParseTemplate(main + "[subreport s]\n[body]\nx", &tpl).number,
              rpt::kErrTemplateFormat);
    // The field on the left of a link must stand in braces.
    EXPECT_EQ(rpt::ParseTemplate(main + "[subreport s]\n[sql]\nSELECT 2\n[body]\nx\n[link]\n"
                                        "Sale.PartyId = PartyId",
                                 &tpl)
                  .number,
              rpt::kErrTemplateFormat);
    // A link is only allowed inside a subreport, as the main report has nothing to be linked to.
    EXPECT_EQ(rpt::ParseTemplate(main + "[link]\n{A.B} = C", &tpl).number, rpt::kErrTemplateFormat);
    ASSERT_TRUE(
        rpt::ParseTemplate(main + "[subreport s]\n[data]\n2\n[sql]\nSELECT 2\n[body]\nx", &tpl)
            .ok());
    ASSERT_EQ(tpl.subreports.size(), 1);
    // Index 0 is put in although only 2 was listed, so the subreport's main file is always there.
    EXPECT_EQ(tpl.subreports[0].dataIndexes, (QList<int>{0, 2}));
    // The main body ends where the subreport begins and takes in none of its text.
    EXPECT_EQ(tpl.body.trimmed(), "b");
}

}  // namespace

namespace {

TEST_F(ReportEngine, FormulaValuesAreBoundIntoTheStatementInTheirPlaces) {
    QFile file(templatePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // One formula stands before {selection} and one after it, so the values must be bound in the
    // order Limit, selection, Party. Binding the selection's values first would shift them all.
    file.write(
        "[data]\n0\n[sql]\nSELECT BillNo, Amt > CAST({@Limit} AS REAL) AS Over, "
        "{@Missing} IS NULL AS Unset FROM Sale WHERE {selection} AND "
        "PartyId = CAST({@Party} AS INTEGER) ORDER BY BillNo\n[body]\n{{#rows}}{{/rows}}\n");
    // The file object is still alive when Render reads the template, so the buffered text has to
    // be written out here.
    file.close();
    rpt::ReportRun r = run("{Sale.BillNo} >= 1");
    // The leading blank in ' 150' must not spoil the cast. Party 1's bills are 100.5 and 300, so
    // Over is 0 and then 1.
    r.formulas = {"Limit= ' 150'", "Party= '1'"};
    rpt::RenderedReport out;
    ASSERT_TRUE(rpt::Render(r, &out).ok());
    ASSERT_EQ(out.rows.size(), 2);
    EXPECT_EQ(out.rows[0].value("Over").toInt(), 0);
    EXPECT_EQ(out.rows[1].value("Over").toInt(), 1);
    // A formula the run does not set is bound as NULL rather than refused.
    EXPECT_EQ(out.rows[1].value("Unset").toInt(), 1);
}

// Twelve columns of amounts and dates need more than a portrait page at
// the body's size: the print keeps every amount, date and word of
// a cell on one line and draws the report smaller to fit the page.
TEST_F(ReportEngine, AWideReportKeepsEachAmountDateAndWordWholeWithinThePage) {
    QString head, cells;
    for (int i = 0; i < 6; ++i) {
        head += "<th>Amount</th><th>Dated</th>";
        cells += "<td align=\"right\">{{Big}}</td><td>{{BillDate}}</td>";
    }
    QFile file(templatePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(("[data]\n0\n[sql]\nSELECT Amt * 1000 AS Big, BillDate FROM Sale WHERE "
                "{selection} ORDER BY BillNo\n[body]\n<table border=\"1\" cellspacing=\"0\" "
                "cellpadding=\"2\" width=\"100%\"><tr>" +
                head + "</tr>{{#rows}}<tr>" + cells + "</tr>{{/rows}}</table>\n")
                   .toUtf8());
    file.close();
    rpt::RenderedReport out;
    ASSERT_TRUE(rpt::Render(run(), &out).ok());
    ASSERT_TRUE(out.html.contains("100500.00"));

    QTextDocument document;
    rpt::BuildDocument(out.html, &document);
    // An A4 sheet with zero margins passed in; the same width is used for fitting and for the
    // check.
    const qreal width = rpt::PageTextWidth(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    rpt::FitToWidth(&document, document.defaultFont(), width);
    EXPECT_LE(document.size().width(), width + 1) << "a unit of rounding";
    int laidOut = 0;
    // A block laid out on more than one line would mean a cell was broken, so the fit may not be
    // reached by wrapping. Empty blocks, such as one before a table, are passed over.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.text().isEmpty()) continue;
        ++laidOut;
        EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
    }
    // Twelve cells in the head and in each of the three rows make 48; the count keeps the loop
    // from passing on an empty document.
    EXPECT_EQ(laidOut, 12 * 4) << "the heads and three rows";
}

}  // namespace
