// The advanced registers without windows: the product choice, its run in
// PrdAdv, the group lists, and each register's formula, title, template
// and data files as the engine gets them.
#include "sales_reports_fixture.h"

#include "platform/reports/selection_formula.h"
#include "platform/statement_cache.h"
#include "reports/sales/advanced_registers.h"

namespace sales_reports_testing {
namespace {

using namespace reports::sales;
using AR = AdvancedRegister;

// The bounds are the first and last day of one financial year. Formulas write them as
// date(2024,04,01) and date(2025,03,31), titles as 01/04/2024 and 31/03/2025.
const QDate kFrom(2024, 4, 1), kTo(2025, 3, 31);

// Adds four products to the company's master file on top of the base fixture, whose SetUp runs
// first. Each test can then fill PrdAdv in the work database from known codes, names and specs.
class AdvancedRegisters : public SalesReportsTest {
  protected:
    void SetUp() override {
        SalesReportsTest::SetUp();
        masters = CompanyFixture::companyFile("M", company);
        // CAP has a null PrdSpec, not an empty text, so a run must cope with a missing spec. Id
        // 555, used below, is left out on purpose of this list.
        for (const auto& [id, code, name, prdSpec] :
             QList<std::tuple<int, const char*, const char*, const char*>>{
                 {12, "C12", "PEN", "BLUE"},
                 {40, "C40", "INK", "1L"},
                 {7, "C7", "CAP", nullptr},
                 {9, "C9", "BAG", "JUTE"}})
            CompanyFixture::exec(
                masters,
                "Insert into PrdMst (PrdId, NewId, PrdCode, PrdName, PrdSpec) "
                "values (?, ?, ?, ?, ?)",
                {id, company, code, name, prdSpec ? QVariant(prdSpec) : QVariant()});
    }
    // The rows of a run, as "PrdId|PrdCode|PrdName".
    static QStringList rowsOf(qint32 runId) {
        // Ordering by rowid gives the rows as they were inserted, so the expected lists check the
        // order of the products too. A null code or name reads as an empty text: product 555
        // becomes "555||".
        QSqlQuery q;
        EXPECT_TRUE(db::select(db::cnWork,
                               "Select PrdId, PrdCode, PrdName from PrdAdv where Id = ? "
                               "order by rowid",
                               {runId}, &q));
        QStringList rows;
        while (q.next())
            rows << q.value(0).toString() + '|' + q.value(1).toString() + '|' +
                        q.value(2).toString();
        return rows;
    }
    // Counts the rows of all runs together, which shows leftovers that rowsOf, bound to one run
    // id, would miss.
    static int count() {
        QVariantList row;
        EXPECT_TRUE(db::selectFirstRow(db::cnWork, "Select count(*) from PrdAdv", {}, &row));
        return row.value(0).toInt();
    }
    QString masters;
};

// The list is plain text and keeps repeats; only DistinctPrdIds drops them, keeping the first
// place of each id. So "12,40,7" and "40,9" join to "12,40,7,40,9" and reduce to 12, 40, 7, 9.
TEST(AdvancedProductChoice, AppendsChoicesAndKeepsTheListOnAnEmptyOne) {
    QString list = AppendPrdIds({}, "12,40,7");
    list = AppendPrdIds(list, "");  // cancelled
    list = AppendPrdIds(list, "40,9");
    EXPECT_EQ(list, "12,40,7,40,9");
    EXPECT_EQ(DistinctPrdIds(list), QList<qint32>({12, 40, 7, 9}));
    EXPECT_TRUE(DistinctPrdIds({}).isEmpty());
}

TEST_F(AdvancedRegisters, ARunHoldsEachChosenProductOnceWithItsCodeAndName) {
    // The second argument is the run to replace, and 0 means there is none. Product 555 has no
    // master row but still gets a row in the run, with code and name empty, and the null spec of
    // CAP gives "CAP  ()".
    const qint32 first = FillPrdAdv("12,40,7,40,9,555", 0);
    EXPECT_EQ(first, 1);  // the first run on an empty table
    EXPECT_EQ(rowsOf(first), QStringList({"12|C12|PEN  (BLUE)", "40|C40|INK  (1L)", "7|C7|CAP  ()",
                                          "9|C9|BAG  (JUTE)", "555||"}));

    // Another window's run stays; the second run of this one replaces its
    // first under a new id.
    const qint32 other = FillPrdAdv("9", 0);
    // Run 1 is replaced while run 2 is still in the table, so the new run gets id 3 and cannot mix
    // with the other window's rows.
    const qint32 second = FillPrdAdv("40", first);
    EXPECT_EQ(other, 2);
    EXPECT_EQ(second, 3);
    EXPECT_TRUE(rowsOf(first).isEmpty());
    EXPECT_EQ(rowsOf(second), QStringList({"40|C40|INK  (1L)"}));
    EXPECT_EQ(rowsOf(other), QStringList({"9|C9|BAG  (JUTE)"}));
    // Deleting run 3 takes its single row, which leaves just the one row of run 2.
    EXPECT_TRUE(core::DeleteRun(db::cnWork, kPrdAdvTable, second));
    EXPECT_EQ(count(), 1);
}

TEST_F(AdvancedRegisters, AFailedFillLeavesThePreviousRunAsItWas) {
    const qint32 first = FillPrdAdv("12,40", 0);
    // The rest of the test compares against this run, so it stops here if the fill failed.
    ASSERT_GT(first, 0);
    // A write that fails midway: the column PrdName is refused from the
    // second row on.
    ASSERT_TRUE(db::exec(db::cnWork,
                         "Create trigger refuse before insert on PrdAdv when new.PrdId = 40 "
                         "begin select raise(abort, 'refused'); end"));
    db::Result result;
    // Product 12 passes the trigger and product 40 is refused, so the fill fails with one new row
    // already written. It must then undo both that row and the removal of the old run, and return
    // 0 with the error in result.
    EXPECT_EQ(FillPrdAdv("12,40", first, &result), 0);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(rowsOf(first), QStringList({"12|C12|PEN  (BLUE)", "40|C40|INK  (1L)"}));
    // Two rows are the old run alone; a third would be the new row for product 12 left behind.
    EXPECT_EQ(count(), 2);
    EXPECT_TRUE(db::exec(db::cnWork, "Drop trigger refuse"));
}

TEST_F(AdvancedRegisters, GroupListsStartWithAnEmptyItem) {
    CompanyFixture::exec(masters,
                         "Insert into PrdGrpMn (PrdGrpMnId, NewId, PrdGrpMnName) values "
                         "(3, ?, 'WEAR'), (4, ?, 'HOME')",
                         {company, company});
    // Group 7 moves under main group 3 and the new group 8 goes under 4, so a list filtered by
    // main group differs from the full one.
    CompanyFixture::exec(masters, "Update PrdGrpMst set PrdGrpMnId = 3 where PrdGrpId = 7");
    CompanyFixture::exec(masters,
                         "Insert into PrdGrpMst (PrdGrpId, NewId, PrdGrpMnId, PrdGrpName) "
                         "values (8, ?, 4, 'KITCHEN')",
                         {company});
    // Shows an entry as "text:id", so the empty first item, which has id 0, reads ":0".
    auto texts = [](const EntryList& list) {
        QStringList t;
        for (const core::ListEntry& e : list) t << e.text + ':' + QString::number(e.id);
        return t;
    };
    EntryList list;
    ASSERT_TRUE(ReadMainGroups(&list));
    // The order is by name and not by id: GENERAL, HOME, WEAR have the ids 1, 4, 3.
    EXPECT_EQ(texts(list), QStringList({":0", "GENERAL:1", "HOME:4", "WEAR:3"}));
    ASSERT_TRUE(ReadGroupsOf(3, &list));
    EXPECT_EQ(texts(list), QStringList({":0", "GARMENTS:7"}));
    // Main group 0, the id of the empty item, means no filter, so groups of every main group are
    // listed. The same list object is passed each time and holds no entries of the read before.
    ASSERT_TRUE(ReadGroupsOf(0, &list));
    EXPECT_EQ(texts(list), QStringList({":0", "GARMENTS:7", "GENERAL:1", "KITCHEN:8"}));
}

TEST_F(AdvancedRegisters, FormulasOfEachRegister) {
    const QString cy = yearClause();
    // With only dates and document set, the formula has no clause for run, group or party.
    AdvancedChoice c{kFrom, kTo, 141};
    // The text is compared character by character, including the missing space in "01)and".
    const QString party =
        "{Sp.DocDate} >= date(2024,04,01)and {Sp.DocDate} <= date(2025,03,31) "
        "and {SP.SPId} = {SPDet.SPId} and {SP.DocId} = 141" +
        cy;
    EXPECT_EQ(AdvancedFormula(AR::PrdGrpCustPrd, c), party);
    c.advRunId = 6;
    c.mainGroup = 3;
    EXPECT_EQ(AdvancedFormula(AR::PrdGrpCustPrd, c),
              party + " And {PrdAdv.Id} = 6 and {PrdGrpMn.PrdGrpMnId} = 3");
    c.group = 7;
    // Party 0 is a real value and adds its own clause, whereas a run id of 0 adds none. A party
    // that was never set, as in the first check, adds none either.
    c.party = 0;
    EXPECT_EQ(AdvancedFormula(AR::PrdGrpCustPrd, c),
              party +
                  " And {PrdAdv.Id} = 6 and {PrdGrpMn.PrdGrpMnId} = 3 and {PrdGrpMst.PrdGrpId} = 7"
                  " and {ActMst.ActId} = 0");
    // The same choice still holds main group 3 and group 7, but the party-wise register leaves
    // both out.
    EXPECT_EQ(AdvancedFormula(AR::PartyWise, c),
              party + " And {PrdAdv.Id} = 6 and {ActMst.ActId} = 0");

    // The product-wise register selects a whole list of documents here, not just the 7 it was
    // given.
    AdvancedChoice p{kFrom, kTo, 7};
    EXPECT_EQ(AdvancedFormula(AR::ProductWise, p),
              "{Sp.DocDate} >= date(2024,04,01)and {Sp.DocDate} <= date(2025,03,31) and "
              "{SP.SPId} = {SPDet.SPId} and {SP.DocId} in "
              "[2,5,7,14,87,93,108,110,112,114,116,118,120,122,124,135,141,146,148,186] " +
                  cy);

    // The choice carries both a run id and a list of products: DateWise filters by the run in
    // PrdAdv, Summary by the ids themselves, with the repeated 12 kept.
    AdvancedChoice d{kFrom, kTo, 135, 4, "12,40,12"};
    const QString date =
        QString(
            "{Sp.docdate} >= date(2024,04,01) And {Sp.docdate} <= date(2025,03,31)  And "
            "{SP.NewId} = %1 and {SP.OldId} = %2 And {SP.DocId} = 135 and {SP.SPId} = "
            "{SPDet.SPId}")
            .arg(company)
            .arg(year);
    EXPECT_EQ(AdvancedFormula(AR::DateWise, d), date + " And {PrdAdv.Id} = 4");
    EXPECT_EQ(AdvancedFormula(AR::Summary, d), date + " And {SpDet.PrdId} IN [12,40,12]");
    // With no products and no run, both registers drop the product clause and select by date and
    // document alone.
    d.prdIds.clear();
    d.advRunId = 0;
    EXPECT_EQ(AdvancedFormula(AR::DateWise, d), date);
    EXPECT_EQ(AdvancedFormula(AR::Summary, d), date);
    // Equal texts do not show that a formula can be read, so one formula of each of these three
    // registers also goes through the parser.
    for (const QString& f : {AdvancedFormula(AR::PrdGrpCustPrd, c), AdvancedFormula(AR::Summary, d),
                             AdvancedFormula(AR::ProductWise, p)}) {
        rpt::Selection parsed;
        EXPECT_TRUE(rpt::ParseSelection(f, &parsed).ok()) << f.toStdString();
    }
}

TEST_F(AdvancedRegisters, TitlesAndTemplatesByKind) {
    struct Case {
        AR reg;
        qint16 docId;
        const char* title;
        const char* file;
    };
    // Only Summary changes its template with the document; each other register keeps one file. An
    // empty title marks a document the register has no title for, and Summary with document 1 has
    // neither title nor template.
    const Case cases[] = {
        {AR::PrdGrpCustPrd, 141, "Product Group, Customer, Product wise report - from ",
         "RptPrtyWseAdvPrd.rpt"},
        {AR::PrdGrpCustPrd, 135, "Party Wise Sales report - from ", "RptPrtyWseAdvPrd.rpt"},
        {AR::PrdGrpCustPrd, 142, "", "RptPrtyWseAdvPrd.rpt"},
        {AR::PartyWise, 135, "Party Wise Sales report - from ", "RptPrtyWseAdv.rpt"},
        {AR::PartyWise, 141, "Party Wise Sales report - from ", "RptPrtyWseAdv.rpt"},
        {AR::ProductWise, 142, "Product Wise Sales Return report - from ", "RptPrdWseAdv.rpt"},
        {AR::ProductWise, 12, "Product Wise Purchase Return report - from ", "RptPrdWseAdv.rpt"},
        {AR::ProductWise, 134, "Product Wise Purchase report - from ", "RptPrdWseAdv.rpt"},
        {AR::ProductWise, 7, "Product Wise Sales report - from ", "RptPrdWseAdv.rpt"},
        {AR::DateWise, 141, "Date Wise Sales report - from ", "RptSalesAdv.rpt"},
        {AR::DateWise, 142, "Date Wise Sales Return report - from ", "RptSalesAdv.rpt"},
        {AR::DateWise, 12, "", "RptSalesAdv.rpt"},
        {AR::Summary, 9, "Date Wise GRN report - from ", "rptDC.rpt"},
        {AR::Summary, 95, "Date Wise Delivery Challan report - from ", "rptDC.rpt"},
        {AR::Summary, 134, "Date Wise Purchase report - from ", "RptSalessp.rpt"},
        {AR::Summary, 77, "Date Wise Quotation report - from ", "rptQuot.rpt"},
        {AR::Summary, 97, "Date Wise Purchase Return report - from ", "RptSales.rpt"},
        {AR::Summary, 1, "", ""},
    };
    for (const Case& k : cases) {
        // Names the document in a failure message, since the checks inside the loop are the same
        // for each case.
        SCOPED_TRACE(k.docId);
        EXPECT_EQ(AdvancedTitlePrefix(k.reg, k.docId), k.title);
        EXPECT_EQ(AdvancedTemplate(k.reg, k.docId), k.file);
    }
}

TEST_F(AdvancedRegisters, RunHandsTheCompanyTitleAndDataFiles) {
    core::WorkingContext& ctx = core::ctx();
    const platform::reports::ReportRun run = AdvancedRun(AR::PrdGrpCustPrd, {kFrom, kTo, 141});
    EXPECT_EQ(run.formulas.value(1), "CompName= 'Alpha Traders'");
    // The title is the prefix from the table above, which ends in "from ", completed with the two
    // dates and enclosed in single quotes.
    EXPECT_EQ(run.formulas.value(7),
              "RptTitle= 'Product Group, Customer, Product wise report - from 01/04/2024 to "
              "31/03/2025'");
    // The files are compared by position, so the right files in a wrong order fail too.
    EXPECT_EQ(run.dataFiles.values(),
              QStringList({ctx.strYrDb, ctx.strYrDb, ctx.strMstDb, ctx.strMstDb, ctx.strWorkDb,
                           ctx.strMstDb, ctx.strMstDb}));
    EXPECT_EQ(AdvancedDataFiles(AR::PartyWise).size(), 5);
    EXPECT_EQ(AdvancedDataFiles(AR::Summary).values(),
              QStringList({ctx.strYrDb, ctx.strYrDb, ctx.strMstDb}));
    // A document without a template gives an empty path, not a bare folder, and no title formula
    // with only the dates in it.
    EXPECT_TRUE(AdvancedRun(AR::Summary, {kFrom, kTo, 1}).templatePath.isEmpty());
    EXPECT_TRUE(AdvancedRun(AR::Summary, {kFrom, kTo, 1}).formulas.value(7).isEmpty());
}

}  // namespace
}  // namespace sales_reports_testing
