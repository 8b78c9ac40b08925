/*
 * Checks, without a database or a report engine, what a register choice turns into: a record
 * selection formula, a heading, a template name and the data file for each table of that template.
 * A plain purchase choice is the starting point, and the tests change one or more of its fields
 * and compare the resulting text. The comparisons are exact, so spaces, letter case and the order
 * of the pieces count. Several tests go on changing one choice from step to step, so a later
 * expectation depends on the fields set before it.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QString>

#include "reports/vat/register/tax_register_formula.h"

namespace {

using namespace reports::vat::reg;

// Kind 2, "Purchase", the year 2010-11 of company 1, year 2.
RegisterChoice PurchaseChoice() {
    RegisterChoice c;
    c.kind = kPurchaseProductWise;
    c.side = kPurchaseSide;
    c.option = RegOption::Sal;
    c.from = QDate(2010, 4, 1);
    c.to = QDate(2011, 3, 31);
    c.newId = 1;
    c.oldId = 2;
    c.accountName = QStringLiteral("All Account");
    return c;
}

// This is the part that the purchase tests share: period, join, document types and company. The
// missing space before the first "and" belongs to the expected text, since the tests compare
// character by character.
const QString kPurchaseBase = QStringLiteral(
    "{Sp.DocDate} >= date(2010,04,01)and {Sp.DocDate} <= date(2011,03,31) and {SP.SPId} = "
    "{SPDet.SPId} and {SP.DocId} In [1, 6, 8, 13, 86, 92, 107, 109, 111, 113, 115, 117, 119, 121, "
    "123, 134, 150, 151, 170, 225] and {SP.NewId} = 1 and {SP.OldId} = 2");

TEST(TaxRegisterFormula, PurchaseVatAtFourOfOneParty) {
    RegisterChoice c = PurchaseChoice();
    c.rateText = QStringLiteral("4");
    c.taxIndex = 1;  // VAT
    c.partyId = 57;
    // The pieces follow in a fixed order, with the rate first, then the tax type and last the
    // party. The party is matched on Act1Id, the account further down on Act2Id.
    EXPECT_EQ(SelectionFormula(c),
              kPurchaseBase +
                  " and {SPDet.STRate} = 4 and Trim({SPDet.TaxType}) = '1' and {SP.Act1Id} = 57");
}

TEST(TaxRegisterFormula, PiecesByKindAndChoice) {
    struct Case {
        const char* what;
        RegisterChoice choice;
        QString tail;  // what follows the document-type and company pieces
    };
    // The helper hands each case its own changed copy, so no case sees the changes of another.
    auto with = [](auto change) {
        RegisterChoice c = PurchaseChoice();
        change(c);
        return c;
    };
    // The tax index is a position in the list and not the stored code: 5 becomes '11', and 7
    // accepts both an empty type and '0'. A rate text without a number still adds a rate piece,
    // with 0.
    const QList<Case> cases{
        {"nothing chosen", PurchaseChoice(), ""},
        {"no tax", with([](RegisterChoice& c) { c.taxIndex = 7; }),
         " and (Trim({SPDet.TaxType}) = '' or Trim({SPDet.TaxType}) = '0')"},
        {"URD", with([](RegisterChoice& c) { c.taxIndex = 5; }),
         " and Trim({SPDet.TaxType}) = '11'"},
        {"rate 12.5, account 9", with([](RegisterChoice& c) {
             c.rateText = "12.5";
             c.accountId = 9;
         }),
         " And {Sp.Act2Id} = 9 and {SPDet.STRate} = 12.5"},
        {"a rate that is no number", with([](RegisterChoice& c) { c.rateText = "abc"; }),
         " and {SPDet.STRate} = 0"},
        {"blanks", with([](RegisterChoice& c) { c.rateText = "  "; }), " and {SPDet.STRate} = 0"},
        {"reverse lookup", with([](RegisterChoice& c) {
             c.rateText = "5";
             c.reverse = true;
             c.tempId = 7;
         }),
         " and {SPDet.STRate} = 5 and {TempTax.TempId} = 7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectionFormula(c.choice), kPurchaseBase + c.tail) << c.what;
}

TEST(TaxRegisterFormula, SalesAndBillWiseKinds) {
    RegisterChoice c = PurchaseChoice();
    c.kind = kSalesProductWise;
    c.side = kSalesSide;
    c.rateText = QStringLiteral("4");
    c.reverse = true;
    c.tempId = 3;
    // A reverse lookup on the sales side takes the rate from TempTax, while the purchase case
    // above keeps {SPDet.STRate} and adds just the TempId.
    EXPECT_TRUE(
        SelectionFormula(c).endsWith(" and {TempTax.TaxRate} = 4 and {TempTax.TempId} = 3"));
    // A sales line keeps its tax kind in PrdExt5.
    c.reverse = false;
    c.taxIndex = 1;
    // Without the reverse lookup the sales rate comes from Disc2Rate, and the tax type is the
    // first two characters of PrdExt5, trimmed.
    EXPECT_TRUE(SelectionFormula(c).endsWith(
        " and {SPDet.Disc2Rate} = 4 and Trim(Left({SPDet.PrdExt5},2)) = '1'"));
    c.reverse = true;
    c.kind = kSalesBillWise;
    c.taxIndex = 7;
    // Bill-wise kinds read rate and type from the bill header. "No tax" tests for an empty type
    // alone here, and the reverse lookup adds its TempId but leaves the rate on {SP.STaxRate}.
    EXPECT_TRUE(SelectionFormula(c).endsWith(
        "{SP.DocId} In [2, 7, 14, 87, 93, 108, 110, 112, 114, 116, 118, 120, 122, 124, 135, 141, "
        "142, 146, 148, 162, 163, 165, 186] and {SP.NewId} = 1 and {SP.OldId} = 2 and "
        "{SP.STaxRate} = 4 and Trim({SP.STaxType}) = '' and {TempTax.TempId} = 3"))
        << SelectionFormula(c).toStdString();
}

TEST(TaxRegisterFormula, DocumentTypesByOptionAndSide) {
    RegisterChoice c = PurchaseChoice();
    c.option = RegOption::SalRet;
    EXPECT_EQ(DocTypeList(c), "12,81,91,97");
    c.kind = kSalesProductWise;
    // Kind and side have to agree, otherwise no document type is chosen.
    EXPECT_EQ(DocTypeList(c), "") << "a sales kind on the purchase side";
    c.side = kSalesSide;
    EXPECT_EQ(DocTypeList(c), "11,80,90,96,142");
    c.option = RegOption::CashMem;
    EXPECT_EQ(DocTypeList(c), "5");
    c.option = RegOption::SalNCM;
    const QString salesAndCashMemo = DocTypeList(c);
    c.option = RegOption::Sal;
    EXPECT_EQ(salesAndCashMemo, DocTypeList(c));
    // This list is separated by a comma and a space, unlike the return lists above, so the split
    // uses both. Type 5, which CashMem gives, is not in it.
    EXPECT_FALSE(salesAndCashMemo.split(", ").contains("5"));
}

TEST(TaxRegisterFormula, RateIsTheLeadingNumber) {
    const QList<QPair<QString, QString>> cases{
        {"4", "4"},   {"12.5", "12.5"}, {"04.50", "4.5"}, {"12.5 %", "12.5"},
        {"abc", "0"}, {"  ", "0"},      {" 5", "5"},      {".5", "0.5"}};
    // Text after the number is ignored and the number is written in its shortest form, so "04.50"
    // gives 4.5 and ".5" gives 0.5.
    for (const auto& [typed, rate] : cases) EXPECT_EQ(RateOf(typed), rate) << typed.toStdString();
}

TEST(TaxRegisterFormula, Heading) {
    RegisterChoice c = PurchaseChoice();
    // With neither a rate nor a tax type the heading says "All taxes" and ends at the date. A
    // missing heading would read "none" in the failure message.
    EXPECT_EQ(Heading(c).value_or("none"),
              "RptHead='All taxes Tax Register Purchase of All Account From 01-Apr-2010 To "
              "31-Mar-2011'");
    c.rateText = QStringLiteral("12.5");
    c.taxIndex = 1;
    EXPECT_EQ(Heading(c).value_or("none"),
              "RptHead='VAT Tax Register Purchase of All Account From 01-Apr-2010 To 31-Mar-2011 "
              "@ 12.5 %'");
    // The heading repeats the rate as it was typed, although the formula would use 0 for the same
    // text.
    c.rateText = QStringLiteral("abc");
    c.option = RegOption::SalRet;
    EXPECT_EQ(Heading(c).value_or("none"),
              "RptHead='VAT Tax Register Purchase return of All Account From 01-Apr-2010 To "
              "31-Mar-2011 @ abc %'");
    // The side is still the purchase side here, so it is the kind that turns the wording to sales
    // and adds "for the period".
    c.kind = kSalesBillWise;
    c.accountName = QStringLiteral("Ram's Sales");
    EXPECT_EQ(Heading(c).value_or("none"),
              "RptHead='VAT Tax Register Sales return of Ram's Sales for the period from "
              "01-Apr-2010 To 31-Mar-2011 @ abc %'");
    // Without a rate the expected text has "Return" with a capital letter, and the "@" part is
    // gone.
    c.rateText.clear();
    EXPECT_EQ(Heading(c).value_or("none"),
              "RptHead='VAT Tax Register Sales Return of Ram's Sales for the period from "
              "01-Apr-2010 To 31-Mar-2011'");
    c.option = RegOption::Sal;
    EXPECT_EQ(Heading(c).value_or("none"),
              "RptHead='VAT Tax Register Sales of Ram's Sales for the period from 01-Apr-2010 To "
              "31-Mar-2011'");
    c.option = RegOption::CashMem;
    // The two cash memo options have no heading for this kind, and the caller gets an empty
    // optional instead of a text.
    EXPECT_FALSE(Heading(c).has_value());
    c.option = RegOption::SalNCM;
    EXPECT_FALSE(Heading(c).has_value());
}

TEST(TaxRegisterFormula, TemplateByKindAndChoices) {
    struct Case {
        int kind;
        bool withProducts, reverse;
        int taxPick;
        const char* name;
    };
    // Kinds 3 and 4 use one template whatever else is chosen. For kinds 1 and 2 the product choice
    // comes first, then the reverse lookup, and the tax pick matters last: 3 gives a different
    // template for each kind, while the reverse case with pick 3 keeps the grouped one.
    const Case cases[] = {
        {1, false, true, 3, "RptTaxRegDt.rpt"},       {1, true, true, 3, "RptTaxRegDtPrdRGrp.rpt"},
        {1, true, false, 3, "RptTaxRevRetl.rpt"},     {1, true, false, 1, "RptTaxRegDtPrd.rpt"},
        {2, false, false, 3, "RptTaxRegDt.rpt"},      {2, true, true, 0, "RptTaxRegDtPrdRGrp.rpt"},
        {2, true, false, 3, "RptTaxRegDtPrdPur.rpt"}, {3, true, true, 0, "RptTaxReg.rpt"},
        {4, false, false, 0, "RptTaxReg.rpt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TemplateName(c.kind, c.withProducts, c.reverse, c.taxPick), c.name)
            << c.kind << c.withProducts << c.reverse << c.taxPick;
}

TEST(TaxRegisterFormula, DataFilesByPosition) {
    // One-letter names stand in for the file paths, so a wrong file at a position shows at once.
    const RegisterFiles f{"M", "Y", "W", "C"};
    using Files = QMap<int, QString>;
    // The key is the table's position in the template. Position 5 sets the three detail templates
    // apart: W here, C in the next and no entry in the third. The parentheses keep the commas
    // inside the braces from splitting the macro's arguments.
    EXPECT_EQ(
        DataFilesOf("RptTaxRegDtPrdRGrp.rpt", f),
        (Files{{0, "M"}, {1, "M"}, {2, "Y"}, {3, "Y"}, {4, "M"}, {5, "W"}, {6, "M"}, {7, "M"}}));
    EXPECT_EQ(DataFilesOf("RptTaxRevRetl.rpt", f),
              (Files{{0, "M"}, {1, "M"}, {2, "Y"}, {3, "Y"}, {4, "M"}, {5, "C"}}));
    EXPECT_EQ(DataFilesOf("RptTaxRegDtPrdPur.rpt", f),
              (Files{{0, "M"}, {1, "M"}, {2, "Y"}, {3, "Y"}, {4, "M"}}));
    // This template has its two Y tables one place earlier, at 1 and 2, so the detail templates'
    // map cannot be used for it.
    EXPECT_EQ(DataFilesOf("RptTaxReg.rpt", f),
              (Files{{0, "M"}, {1, "Y"}, {2, "Y"}, {3, "M"}, {4, "M"}, {5, "M"}}));
}

}  // namespace
