// The document registers, customer reports, user-wise and salesman reports
// without windows: kinds into groups, templates and titles, each selection
// formula piece by piece as the engine reads it, the named formulas and the
// data files.
#include <gtest/gtest.h>

#include "core/context.h"
#include "platform/reports/selection_formula.h"
#include "reports/sales/customer_report_rules.h"
#include "reports/sales/register_rules.h"
#include "reports/sales/salesman_sales_rules.h"
#include "reports/sales/user_sales_rules.h"

namespace {

using namespace reports::sales;
namespace rpt = platform::reports;

// The financial year used by most cases. Its single-digit month shows whether a formula pads it:
// date(2024,04,01) against DateTime(2024,4,1).
const QDate kFrom(2024, 4, 1), kTo(2025, 3, 31);

// The rules read company, year and database paths from the global working context, so the fixture
// fills it with short known values before each test and puts the old context back afterwards. No
// window and no database is opened; the tests only compare the texts and maps that the rules
// return.
class RegisterRules : public ::testing::Test {
  protected:
    void SetUp() override {
        // A full copy, taken before any field is changed, so that TearDown can restore the fields
        // this fixture does not touch as well.
        saved = core::ctx();
        core::WorkingContext& c = core::ctx();
        // The two ids differ, so a formula that swapped NewId and OldId would not match the
        // expected text.
        c.intNewId = 2;
        c.intOldId = 5;
        c.strCompName = "Ram's Store";
        c.strCompAdd1 = "A1";
        c.strCompAdd2 = "A2";
        c.strCompCity = "Pune";
        c.strCompZip = "411001";
        c.strCompPhone = "555";
        // Four different paths, so the data file maps below show which database each table is read
        // from.
        c.strYrDb = "/y";
        c.strMstDb = "/m";
        c.strCntDb = "/c";
        c.strSecDb = "/s";
    }
    // Also runs after a failed assertion, so one failing test does not leave its company to the
    // next.
    void TearDown() override { core::ctx() = saved; }
    // Comparing texts shows that a formula is the expected one; this shows that the engine's
    // parser can read it. The parsed selection itself is dropped, so only the syntax is tested.
    static void expectParsed(const QString& formula) {
        rpt::Selection selection;
        const rpt::ReportError error = rpt::ParseSelection(formula, &selection);
        EXPECT_TRUE(error.ok()) << formula.toStdString() << ": " << error.description.toStdString();
    }
    core::WorkingContext saved;
};

TEST_F(RegisterRules, TemplatesAndTitlesByTheGroupsOfEachRegister) {
    struct Case {
        Register reg;
        qint16 docId;
        const char* templateName;
        const char* prefix;
    };
    // An empty template means that the register has no group for the kind, as with party-wise 141.
    // An empty prefix beside a template means that the report runs without a title, as with
    // product-wise 2 or summary 9. The same kind can thus be known to one register and unknown to
    // another: 141 has both template and title in the summary.
    const Case cases[] = {
        {Register::General, 9, "rptDCReport.rpt", "GRN report from "},
        {Register::General, 134, "rptSalesReport.rpt", "Purchase report from "},
        {Register::General, 142, "RptSalesReport.rpt", "Sales Return report from "},
        {Register::General, 77, "rptQuotReport.rpt", "Quotation report from "},
        {Register::General, 2, "", ""},
        {Register::PartyWise, 134, "RptPartyWise.rpt", "Party Wise Purchase report - from "},
        {Register::PartyWise, 142, "RptPartyWise.rpt", "Party Wise Sales Return report - from "},
        {Register::PartyWise, 12, "RptPartyWise.rpt", "Party Wise Purchase Return report - from "},
        {Register::PartyWise, 141, "", ""},
        {Register::PartyWise, 11, "", ""},
        {Register::PartyWise, 9, "RptPartyWiseDC.rpt", "Party Wise GRN report - from "},
        {Register::ProductWise, 2, "RptProductWise.rpt", ""},
        {Register::ProductWise, 1, "RptProductWise.rpt", "Product Wise Purchase report - from "},
        {Register::ProductWise, 77, "RptPrdWiseQuot.rpt", "Product Wise Quotation report - from "},
        {Register::DateWise, 4, "rptDC.rpt", "Delivery challan report - Date wise - from "},
        {Register::DateWise, 81, "RptSales.rpt", "Purchase return report - Date wise - from "},
        {Register::Summary, 141, "RptSales.rpt", "Date Wise Sales report - from "},
        {Register::Summary, 142, "RptSales.rpt", "Date Wise Sales Return report - from "},
        {Register::Summary, 12, "RptSales.rpt", "Date Wise Purchase Return report - from "},
        {Register::Summary, 9, "RptSales.rpt", ""},
        {Register::GroupWise, 77, "RptGrpSal.rpt", " Group Wise Sales from "},
    };
    for (const Case& c : cases) {
        // The register is cast to int for the message because a scoped enum cannot be written to a
        // stream.
        EXPECT_EQ(RegisterTemplate(c.reg, c.docId), c.templateName)
            << int(c.reg) << " kind " << c.docId;
        EXPECT_EQ(RegisterTitlePrefix(c.reg, c.docId), c.prefix)
            << int(c.reg) << " kind " << c.docId;
    }
    // The third argument asks for the narrow group-wise layout and the fourth for text mode. Both
    // may be left out, and the plain template then results.
    EXPECT_EQ(RegisterTemplate(Register::GroupWise, 7, true), "RptGrpSal3.rpt");
    EXPECT_EQ(RegisterTemplate(Register::DateWiseSales, 135, false, true), "RptSalesT.rpt");
    EXPECT_EQ(RegisterTemplate(Register::DateWiseSales, 135), "RptSales.rpt");
}

TEST_F(RegisterRules, SelectionFormulasPieceByPiece) {
    // 9 September needs padding in both month and day and 10 October in neither, so
    // date(2024,09,09) and date(2024,10,10) test both sides.
    const QDate sep9(2024, 9, 9), oct10(2024, 10, 10);
    // The party-wise and product-wise registers share this start, with no blank before the first
    // "and". The others use the spaced form below, whose closing blank gives two blanks where the
    // next piece begins.
    const QString party =
        "{Sp.DocDate} >= date(2024,04,01)and {Sp.DocDate} <= date(2025,03,31) "
        "and {SP.SPId} = {SPDet.SPId} and {SP.DocId} = 134 and {SP.NewId} = 2 "
        "and {SP.OldId} = 5";
    const QString spaced = "{Sp.docdate} >= date(2024,09,09) and {Sp.docdate} <= date(2024,10,10) ";
    struct Case {
        QString formula, expected;
    };
    // Leaving out the id gives no clause, while id 0 gives the clause "= 0", which is how an empty
    // name selects nothing. General turns kind 9 into one comparison but kind 7 into a list of its
    // whole group. Where section() is used, only the text after the separator is compared: for
    // kind 8 that is everything after the OldId clause, so the piece starts with " and
    // {File1.DocId}". Group-wise keeps its list 7, 5, 135 even for kind 77.
    const Case cases[] = {
        {RegisterFormula(Register::PartyWise, kFrom, kTo, 134), party},
        {RegisterFormula(Register::PartyWise, kFrom, kTo, 134, 0),
         party + " and {ActMst.ActId} = 0"},
        {RegisterFormula(Register::PartyWise, kFrom, kTo, 134, 17),
         party + " and {ActMst.ActId} = 17"},
        {RegisterFormula(Register::ProductWise, kFrom, kTo, 134, 4),
         party + " and {PrdMst.PrdId} = 4"},
        {RegisterFormula(Register::General, sep9, oct10, 9),
         spaced + " and {SP.SPId} = {SPDet.SPId} and {SP.DocId} = 9 and {SP.NewId} = 2 and "
                  "{SP.OldId} = 5"},
        {RegisterFormula(Register::General, sep9, oct10, 7),
         spaced + " and {SP.SPId} = {SPDet.SPId} and {SP.DocId} In "
                  "[2,5,7,14,87,93,108,110,112,114,116,118,120,122,124,135,141,146,148,186]  and "
                  "{SP.NewId} = 2 and {SP.OldId} = 5"},
        {RegisterFormula(Register::DateWise, sep9, oct10, 77),
         spaced + " and {SP.NewId} = 2 and {SP.OldId} = 5 and {SP.DocId} = 77 and {SP.SPId} = "
                  "{SPDet.SPId}"},
        {RegisterFormula(Register::Summary, kFrom, kTo, 135),
         "{File1.docdate} >= date(2024,04,01) and {File1.docdate} <= date(2025,03,31)  and "
         "{File1.NewId} = 2 and {File1.OldId} = 5 and {File1.DocId} = '135'"},
        {RegisterFormula(Register::Summary, kFrom, kTo, 8).section(" and {File1.OldId} = 5", 1),
         " and {File1.DocId} In "
         "['1','6','8','13','86','92','107','109','111','113','115','117','119','121','123','134',"
         "'150','151','170']"},
        {RegisterFormula(Register::Summary, kFrom, kTo, 7).section("{File1.DocId} In [", 1),
         "'2','5','7','14','87','93','108','110','112','114','116','118','120','122','124','135',"
         "'141','146','148','186']"},
        {RegisterFormula(Register::GroupWise, kFrom, kTo, 77),
         "{Sp.DocDate} >= date(2024,04,01) and {Sp.DocDate} <= date(2025,03,31)  and {SP.SPId} = "
         "{SPDet.SPId} and {SP.DocId} in [7,5,135]  and {SP.NewId} = 2 and {SP.OldId} = 5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.formula, c.expected);
        // The kind lists are pieces; their whole formulas are parsed below.
        if (c.formula.startsWith('{')) expectParsed(c.formula);
    }
    // The two summary lists were only compared from the middle on, so their full formulas go
    // through the parser here.
    expectParsed(RegisterFormula(Register::Summary, kFrom, kTo, 7));
    expectParsed(RegisterFormula(Register::Summary, kFrom, kTo, 8));
}

TEST_F(RegisterRules, NamedFormulasAndDataFiles) {
    const QStringList party = RegisterFormulas(Register::PartyWise, kFrom, kTo, 134);
    // Stops before the indexing below, which must not reach past the end of the list.
    ASSERT_EQ(party.size(), 8);
    // The first place is kept empty, so the company lines start at index 1 and the title is at 7.
    // The dialogs' tests count on the same places.
    EXPECT_EQ(party[0], "");
    EXPECT_EQ(party[1], "CompName= 'Ram's Store'");
    EXPECT_EQ(party[3], "CompAdd2= 'A2'");
    EXPECT_EQ(party[6], "CompPhone1= '555'");
    EXPECT_EQ(party[7], "RptTitle= 'Party Wise Purchase report - from 01/04/2024 to 31/03/2025'");
    // General and group-wise titles write "To" with a capital, the party-wise title above a small
    // "to"; the wording belongs to the register.
    EXPECT_EQ(RegisterFormulas(Register::General, kFrom, kTo, 9)[7],
              "RptTitle= 'GRN report from 01/04/2024 To 31/03/2025'");
    EXPECT_EQ(RegisterFormulas(Register::GroupWise, kFrom, kTo, 0)[7],
              "RptTitle= ' Group Wise Sales from 01/04/2024 To 31/03/2025'");
    // A kind without a title of its register carries none.
    EXPECT_EQ(RegisterFormulas(Register::Summary, kFrom, kTo, 9)[7], "");
    // The date range is filled for every kind, but the title depends on it: kind 9 has none and
    // 135 has one. An unused title stays as an empty entry, so DateRange keeps index 8.
    const QStringList dateWise = RegisterFormulas(Register::DateWiseSales, kFrom, kTo, 9);
    EXPECT_EQ(dateWise[7], "");
    EXPECT_EQ(dateWise[8], "DateRange= 'From 01/04/2024   To 31/03/2025'");
    EXPECT_EQ(RegisterFormulas(Register::DateWiseSales, kFrom, kTo, 135)[7],
              "RptTitle= 'Date Wise Report of Sales '");
    using Files = QMap<int, QString>;
    // The keys number the tables of the template and the values are their databases, so a table
    // added to a template needs its entry at the right number. Group-wise reads one table more
    // from /m than party-wise.
    EXPECT_EQ(RegisterDataFiles(Register::PartyWise),
              Files({{0, "/y"}, {1, "/y"}, {2, "/m"}, {3, "/m"}}));
    EXPECT_EQ(RegisterDataFiles(Register::Summary), Files({{0, "/y"}, {1, "/y"}, {2, "/m"}}));
    EXPECT_EQ(RegisterDataFiles(Register::GroupWise),
              Files({{0, "/y"}, {1, "/y"}, {2, "/m"}, {3, "/m"}, {4, "/m"}}));
}

TEST_F(RegisterRules, CustomerReportFormulasTitlesAndFiles) {
    // Modes are looked up by number and an unknown one gives a null pointer, so the result is
    // checked before it is dereferenced.
    const CustomerMode* mode3 = CustomerModeOf(5);
    ASSERT_NE(mode3, nullptr);
    EXPECT_EQ(CustomerModeOf(2), nullptr);
    // Account 0 means all sales accounts and adds no clause; the name given last only goes into
    // the title.
    CustomerChoice all{kFrom, kTo, 135, 0, "All sales accounts"};
    const QString base =
        "{Sp.DocDate} >= date(2024,04,01)and {Sp.DocDate} <= date(2025,03,31) "
        "and {SP.SPId} = {SPDet.SPId} and {SP.DocId} = 135 and {SP.NewId} = 2 "
        "and {SP.OldId} = 5";
    const rpt::ReportRun run = CustomerReportRun(*mode3, all);
    EXPECT_EQ(run.selectionFormula, base);
    // The text is exact, with a blank at the start and two on each side of "to". The account name
    // closes the title after a single blank.
    EXPECT_EQ(run.formulas.value(7),
              "RptTitle= ' Sales report - Customer wise total Summary - "
              "from 01/04/2024  to  31/03/2025 All sales accounts'");
    EXPECT_TRUE(run.templatePath.endsWith("/RptRetlSMSum.rpt"));
    EXPECT_EQ(run.dataFiles.size(), 7);
    EXPECT_EQ(run.dataFiles.value(5), "/c");
    // Built up from a copy, one field after another, so each check shows what a single field adds
    // to the formula.
    CustomerChoice one = all;
    one.accountId = 31;
    one.selected = true;  // no customer named: runs as All
    EXPECT_EQ(CustomerFormula(one), base + " and {SP.Act2ID} = 31");
    one.customerId = 8;
    one.typeId = 3;
    // The clauses come in a fixed order, account, customer, then type, each added only when its
    // field is set.
    EXPECT_EQ(CustomerFormula(one),
              base + " and {SP.Act2ID} = 31 and {CNTMst.CNTID} = 8 and {CNTTYPE.CNTTYPEID} = 3");
    expectParsed(CustomerFormula(one));
    // Customer 8 is still in the choice, but without the selected flag it is ignored. The type
    // does not depend on that flag and stays.
    one.selected = false;
    EXPECT_EQ(CustomerFormula(one), base + " and {SP.Act2ID} = 31 and {CNTTYPE.CNTTYPEID} = 3");
    // Account and name are left at their defaults, so the title of this run ends with the date.
    CustomerChoice credit{kFrom, kTo, 141};
    const rpt::ReportRun creditRun = CustomerReportRun(*CustomerModeOf(9), credit);
    EXPECT_TRUE(creditRun.selectionFormula.contains("{SP.DocId} = 141 "));
    EXPECT_EQ(creditRun.formulas.value(7),
              "RptTitle= 'Customer sales report from 01/04/2024  to  31/03/2025'");
    // The extra brackets around the map keep the preprocessor from splitting it at its commas into
    // further macro arguments.
    EXPECT_EQ(
        creditRun.dataFiles,
        (QMap<int, QString>{{0, "/y"}, {1, "/y"}, {2, "/m"}, {3, "/y"}, {4, "/c"}, {5, "/c"}}));
    // The number of data files depends on the mode: the same choice needs six files in mode 9 and
    // five in mode 3.
    EXPECT_EQ(CustomerReportRun(*CustomerModeOf(3), credit).dataFiles.size(), 5);
}

TEST_F(RegisterRules, UserWiseFormulaFormulasAndSubreport) {
    // This formula uses DateTime with unpadded numbers, unlike the registers. The brackets around
    // the two kinds are needed: without them the period would bind to kind 135 only, and "or"
    // would let in bills of kind 141 from any date.
    const QString period =
        "{SP.DocDate} >= DateTime(2024,4,1) and {SP.DocDate} <= "
        "DateTime(2025,3,31) and ({SP.DocId} = 135 or {SP.DocId} = 141)";
    EXPECT_EQ(UserSalesFormula(kFrom, kTo, std::nullopt), period);
    const SalesUser ravi{3, "Ravi"};
    EXPECT_EQ(UserSalesFormula(kFrom, kTo, ravi), period + " and {SP.UserId} =3");
    expectParsed(UserSalesFormula(kFrom, kTo, ravi));
    const rpt::ReportRun detail = UserSalesRun(UserLayout::Detail, kFrom, kTo, ravi);
    // The list starts with the company name at index 0, without the empty first entry of the
    // registers. The user line is a sixth formula, added only when one user is chosen.
    EXPECT_EQ(detail.formulas, QStringList({"CompName = 'Ram's Store'", "CompAdd1 = 'A1'",
                                            "CompAdd2 = 'A2'", "CompCity = 'Pune'",
                                            "CompPin = '411001'", "UserName = ' User: Ravi '"}));
    EXPECT_TRUE(detail.subreports.isEmpty());
    EXPECT_EQ(detail.dataFiles, (QMap<int, QString>{{0, "/y"}}));
    EXPECT_EQ(UserSalesRun(UserLayout::Summary, kFrom, kTo, {}).dataFiles,
              (QMap<int, QString>{{0, "/y"}, {1, "/s"}}));
    // These two layouts carry a subreport. It gets the same selection as the main report, so both
    // cover the same bills, but it numbers its tables the other way round: /s is its table 0 and
    // /y its table 1.
    for (UserLayout layout : {UserLayout::Combined, UserLayout::DateWise}) {
        const rpt::ReportRun run = UserSalesRun(layout, kFrom, kTo, std::nullopt);
        // Only the five company lines, because no user was chosen.
        EXPECT_EQ(run.formulas.size(), 5);
        ASSERT_EQ(run.subreports.size(), 1);
        EXPECT_EQ(run.subreports[0].name, "UsrSum");
        EXPECT_EQ(run.subreports[0].selectionFormula, run.selectionFormula);
        EXPECT_EQ(run.subreports[0].dataFiles, (QMap<int, QString>{{0, "/s"}, {1, "/y"}}));
    }
    EXPECT_EQ(UserSalesRun(UserLayout::Combined, kFrom, kTo, {}).dataFiles.size(), 4);
}

TEST_F(RegisterRules, SalesmanFormulasAndTitles) {
    const QString dates = "{Sp.DocDate} >= date(2024,04,01) and {Sp.DocDate} <= date(2025,03,31)";
    // Mode 1 limits the run to the company and year ids. Mode 2 leaves them out and relates the
    // account to the salesman instead.
    EXPECT_EQ(SalesNReturnFormula(1, kFrom, kTo, std::nullopt),
              dates + " and {SP.NewId} = 2 and {SP.OldId} = 5  and {SP.DOCID}in[135,142] ");
    EXPECT_EQ(SalesNReturnFormula(2, kFrom, kTo, std::nullopt),
              dates + " and {SP.DOCID}in[135,142]  and{actmst.actid}={SP.SMANID}");
    // With salesman 44 the id is fixed on both the bill and the account, in place of the
    // comparison between the two fields.
    EXPECT_EQ(SalesNReturnFormula(2, kFrom, kTo, 44),
              dates + " and {SP.DOCID}in[135,142]  and{SP.SMANID}=44 and {ActMst.ActId}=44");
    // Covers the four pairs of mode and salesman, among them mode 1 with a salesman, whose text is
    // not compared above.
    for (auto salesman : {std::optional<qint32>(), std::optional<qint32>(44)})
        for (int mode : {1, 2}) expectParsed(SalesNReturnFormula(mode, kFrom, kTo, salesman));
    const rpt::ReportRun run = SalesNReturnRun(1, kFrom, kTo, std::nullopt);
    // The title is at index 6 here, directly after the company lines, not at 7 as in the
    // registers, and has no blank before the equals sign.
    EXPECT_EQ(run.formulas.value(6),
              "RptTitle=' Sales and Return report- from 01/04/2024  to  31/03/2025'");
    EXPECT_EQ(run.formulas.value(5), "CompPin= '411001'");
    EXPECT_TRUE(run.templatePath.endsWith("/RptSalNRet.rpt"));
    EXPECT_TRUE(SalesNReturnRun(2, kFrom, kTo, 4).templatePath.endsWith("/RptSalNRetSM.rpt"));
    EXPECT_EQ(SalesNReturnTitle(2, kFrom, kTo),
              " Sales and Return SalesMan Wise Report - from 01/04/2024  to  31/03/2025");
}

}  // namespace
