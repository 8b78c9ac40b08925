/*
 * Turns a register, a document kind and a period into a complete report run: template, selection
 * formula, named formulas and data files, gathered by RegisterRun(). Template and title each go
 * through a table that puts the kind in a DocGroup, and the group then picks a text from a row of
 * seven. The selection formula does not use the groups; it is written from the kind itself.
 * Company, year and file paths are read from core::ctx() on each call, so the working context must
 * be set before a run is built.
 */
#include "reports/sales/register_rules.h"

#include <QList>
#include <array>

#include "core/context.h"
#include "platform/files.h"
#include "reports/common/report_dialog_rules.h"

namespace reports::sales {

namespace {

using common::DateClause;

// One row of a group table. A kind should stand in one row of a table only, as find() stops at the
// first match.
struct Membership {
    DocGroup group;
    QList<int> kinds;
};
using GroupTable = QList<Membership>;

// The groups most registers use.
const GroupTable& standardGroups() {
    // The row order matters outside this function: the party-wise and product-wise tables copy
    // this one and change rows by position, 2 for Sales, 3 for Purchase, 5 for SalesReturn and 6
    // for PurchaseReturn. A row inserted or moved here would put their kinds in another group.
    static const GroupTable table{
        {DocGroup::Grn, {3, 9, 78, 88, 94}},
        {DocGroup::Challan, {4, 10, 79, 89, 95}},
        {DocGroup::Sales, {5, 7, 14, 87, 93, 135, 141, 146, 148}},
        {DocGroup::Purchase, {6, 8, 13, 86, 92, 134}},
        {DocGroup::Quotation, {77}},
        {DocGroup::SalesReturn, {11, 80, 90, 96, 142}},
        {DocGroup::PurchaseReturn, {12, 81, 91, 97}},
    };
    return table;
}

// The party-wise register: fewer sales kinds; its return menus (142, 12)
// are titled as returns.
const GroupTable& partyWiseGroups() {
    static const GroupTable table = [] {
        // A copy is changed, so the standard table keeps its kinds. Replacing whole lists also
        // drops some: 141, 146 and 148 leave Sales and 11 leaves SalesReturn, so find() gives None
        // for them and they get neither template nor title in this register.
        GroupTable t = standardGroups();
        t[2].kinds = {5, 7, 14, 87, 93, 135};
        t[5].kinds = {80, 90, 96, 142};
        t[6].kinds = {81, 91, 97, 12};
        return t;
    }();
    return table;
}

// The product-wise register also counts kind 1 as a purchase, and kind 2 as
// a sale for its template only.
const GroupTable& productWiseTitleGroups() {
    static const GroupTable table = [] {
        GroupTable t = standardGroups();
        // Kind 1 is in no row of the standard table. Added here it gets the purchase title, and
        // the purchase template too, since the template table starts from this one.
        t[3].kinds << 1;
        return t;
    }();
    return table;
}
const GroupTable& productWiseTemplateGroups() {
    static const GroupTable table = [] {
        // Starting from the title table keeps the two apart by kind 2 alone: that kind gets
        // RptProductWise.rpt but no title, which leaves slot 7 of the named formulas empty.
        GroupTable t = productWiseTitleGroups();
        t[2].kinds << 2;
        return t;
    }();
    return table;
}

// The summary titles only sales (141 with them) and purchases, and its
// return menus as returns.
const GroupTable& summaryTitleGroups() {
    // Written out instead of derived, because whole groups have no title here. Kind 3, for
    // example, finds no group and its title stays empty, while its template is RptSales.rpt as for
    // every kind of the summary.
    static const GroupTable table{
        {DocGroup::Sales, {5, 7, 14, 87, 93, 135, 141}},
        {DocGroup::Purchase, {6, 8, 13, 86, 92, 134}},
        {DocGroup::SalesReturn, {142}},
        {DocGroup::PurchaseReturn, {12}},
    };
    return table;
}

DocGroup find(const GroupTable& table, qint16 docId) {
    // The first row that holds the kind wins. A kind in no row gives None, which pick() turns into
    // an empty string.
    for (const Membership& m : table)
        if (m.kinds.contains(docId)) return m.group;
    return DocGroup::None;
}

// Per group in the order Grn, Challan, Sales, Purchase, Quotation,
// SalesReturn, PurchaseReturn.
using ByGroup = std::array<const char*, 7>;

// The place of a text is the DocGroup value minus one, so these rows must keep the order of the
// enumeration. Several groups share a template, GRN and challan for one, and it is the title
// prefix that tells their reports apart.
const ByGroup kGeneralTemplates{"rptDCReport.rpt",    "rptDCReport.rpt",   "RptSalesReport.rpt",
                                "rptSalesReport.rpt", "rptQuotReport.rpt", "RptSalesReport.rpt",
                                "RptSalesReport.rpt"};
const ByGroup kPartyTemplates{"RptPartyWiseDC.rpt", "RptPartyWiseDC.rpt",   "RptPartyWise.rpt",
                              "RptPartyWise.rpt",   "RptPartyWiseQuot.rpt", "RptPartyWise.rpt",
                              "RptPartyWise.rpt"};
const ByGroup kProductTemplates{"RptPrdWiseDC.rpt",   "RptPrdWiseDC.rpt",   "RptProductWise.rpt",
                                "RptProductWise.rpt", "RptPrdWiseQuot.rpt", "RptProductWise.rpt",
                                "RptProductWise.rpt"};
const ByGroup kDateTemplates{"rptDC.rpt",   "rptDC.rpt",    "RptSales.rpt", "RptSales.rpt",
                             "rptQuot.rpt", "RptSales.rpt", "RptSales.rpt"};

// Each prefix ends with a blank because titleFormula() puts the first date directly behind it.
const ByGroup kGeneralTitles{"GRN report from ",
                             "Delivery Challan report from ",
                             "Sales report from ",
                             "Purchase report from ",
                             "Quotation report from ",
                             "Sales Return report from ",
                             "Purchase Return report from "};
const ByGroup kPartyTitles{"Party Wise GRN report - from ",
                           "Party Wise Delivery Challan report - from ",
                           "Party Wise Sales report - from ",
                           "Party Wise Purchase report - from ",
                           "Party Wise Quotation report - from ",
                           "Party Wise Sales Return report - from ",
                           "Party Wise Purchase Return report - from "};
const ByGroup kProductTitles{"Product Wise GRN report - from ",
                             "Product Wise Delivery Challan report - from ",
                             "Product Wise Sales report - from ",
                             "Product Wise Purchase report - from ",
                             "Product Wise Quotation report - from ",
                             "Product Wise Sales Return report - from ",
                             "Product Wise Purchase Return report - from "};
const ByGroup kDateTitles{"GRN report - Date wise - from ",
                          "Delivery challan report - Date wise - from ",
                          "Sales report - Date wise - from ",
                          "Purchase report Date wise - from ",
                          "Quotation report - Date wise - from ",
                          "Sales return report - Date wise - from ",
                          "Purchase return report - Date wise - from "};
// The null places belong to groups that summaryTitleGroups() does not list. If one is added there
// without a text here, pick() still gives an empty title instead of reading a null pointer.
const ByGroup kSummaryTitles{nullptr,
                             nullptr,
                             "Date Wise Sales report - from ",
                             "Date Wise Purchase report - from ",
                             nullptr,
                             "Date Wise Sales Return report - from ",
                             "Date Wise Purchase Return report - from "};

QString pick(const ByGroup& row, DocGroup group) {
    // None has the value 0 and would index place -1, so it has to leave first. Sales has the value
    // 3 and reads place 2.
    if (group == DocGroup::None) return {};
    const char* text = row[static_cast<int>(group) - 1];
    return text ? QLatin1String(text) : QString();
}

const GroupTable& templateGroups(Register reg) {
    switch (reg) {
        case Register::PartyWise:
            return partyWiseGroups();
        case Register::ProductWise:
            return productWiseTemplateGroups();
        // Summary, GroupWise and DateWiseSales land here as well, but RegisterTemplate() names
        // their files without looking at the group.
        default:
            return standardGroups();
    }
}

const GroupTable& titleGroups(Register reg) {
    switch (reg) {
        case Register::PartyWise:
            return partyWiseGroups();
        case Register::ProductWise:
            return productWiseTitleGroups();
        case Register::Summary:
            return summaryTitleGroups();
        // GroupWise and DateWiseSales land here too, though their titles do not depend on the
        // group.
        default:
            return standardGroups();
    }
}

// "{Sp.docdate} >= date(..) and {Sp.docdate} <= date(..) ".
QString spacedPeriod(const QString& table, const QDate& from, const QDate& to,
                     const QString& column = QStringLiteral("docdate")) {
    // The places %1 and %2 serve both halves, so table and column are passed once. The
    // four-argument arg() fills all places in one pass, so text put in for one place is not
    // searched for another.
    return QStringLiteral("{%1.%2} >= %3 and {%1.%2} <= %4 ")
        .arg(table, column, DateClause(from), DateClause(to));
}

QString joinedKind(qint16 docId) {
    // Ties the SPDet rows to their SP row by SPId and keeps one kind: 5 gives " and {SP.SPId} =
    // {SPDet.SPId} and {SP.DocId} = 5".
    return QStringLiteral(" and {SP.SPId} = {SPDet.SPId} and {SP.DocId} = ") +
           QString::number(docId);
}

// What the summary of kind 8 covers. quotedList() splits at the commas without trimming, so a
// blank after a comma would end up inside the quotes.
const char* kPurchaseKinds = "1,6,8,13,86,92,107,109,111,113,115,117,119,121,123,134,150,151,170";

QString quotedList(const char* kinds) {
    // The summary compares {File1.DocId} as text, so each number needs quotes of its own: "1,6,8"
    // becomes "'1','6','8'".
    QStringList quoted;
    for (const QString& kind : QString::fromLatin1(kinds).split(QLatin1Char(',')))
        quoted << QLatin1Char('\'') + kind + QLatin1Char('\'');
    return quoted.join(QLatin1Char(','));
}

// Kinds 7 and 8 each stand for a whole list of kinds. Another kind selects only itself: 93 gives "
// and {File1.DocId} = '93'".
QString summaryKind(qint16 docId) {
    if (docId == 7)
        return QStringLiteral(" and {File1.DocId} In [") + quotedList(kSalesDocKinds) + ']';
    if (docId == 8)
        return QStringLiteral(" and {File1.DocId} In [") + quotedList(kPurchaseKinds) + ']';
    return QStringLiteral(" and {File1.DocId} = '") + QString::number(docId) + '\'';
}

QString titleFormula(Register reg, const QDate& from, const QDate& to, qint16 docId) {
    // This register titles kind 135 only, and without dates, because RegisterFormulas() gives it
    // the period as a formula of its own.
    if (reg == Register::DateWiseSales)
        return docId == 135 ? common::FormulaText(QStringLiteral("RptTitle"),
                                                  QStringLiteral("Date Wise Report of Sales "))
                            : QString();
    // Two registers join the dates with a capital "To". Kind 7 over April 2024 gives "Sales report
    // from 01/04/2024 To 30/04/2024" in General, but "Sales report - Date wise - from 01/04/2024
    // to 30/04/2024" in DateWise.
    const bool capitalTo = reg == Register::General || reg == Register::GroupWise;
    const QString prefix = RegisterTitlePrefix(reg, docId);
    // Without a prefix the title would be two bare dates, so an empty string goes back and holds
    // the slot.
    if (prefix.isEmpty()) return {};
    return common::FormulaText(QStringLiteral("RptTitle"),
                               prefix + TitleDate(from) +
                                   (capitalTo ? QStringLiteral(" To ") : QStringLiteral(" to ")) +
                                   TitleDate(to));
}

}  // namespace

// Kind 2 in the product-wise register shows the difference between the two look-ups: this one
// gives Sales, TitleGroupOf() gives None.
DocGroup TemplateGroupOf(Register reg, qint16 docId) {
    return find(templateGroups(reg), docId);
}

DocGroup TitleGroupOf(Register reg, qint16 docId) {
    return find(titleGroups(reg), docId);
}

QString RegisterTemplate(Register reg, qint16 docId, bool narrow, bool textMode) {
    const DocGroup group = TemplateGroupOf(reg, docId);
    // The first four registers choose by group and can give an empty name. The other three ignore
    // docId and have a template for every kind.
    switch (reg) {
        case Register::General:
            return pick(kGeneralTemplates, group);
        case Register::PartyWise:
            return pick(kPartyTemplates, group);
        case Register::ProductWise:
            return pick(kProductTemplates, group);
        case Register::DateWise:
            return pick(kDateTemplates, group);
        case Register::Summary:
            return QStringLiteral("RptSales.rpt");
        case Register::GroupWise:
            return narrow ? QStringLiteral("RptGrpSal3.rpt") : QStringLiteral("RptGrpSal.rpt");
        case Register::DateWiseSales:
            return textMode ? QStringLiteral("RptSalesT.rpt") : QStringLiteral("RptSales.rpt");
    }
    // Reached only with a value outside the enumeration, as each register returns above.
    return {};
}

QString RegisterTitlePrefix(Register reg, qint16 docId) {
    const DocGroup group = TitleGroupOf(reg, docId);
    switch (reg) {
        case Register::General:
            return pick(kGeneralTitles, group);
        case Register::PartyWise:
            return pick(kPartyTitles, group);
        case Register::ProductWise:
            return pick(kProductTitles, group);
        case Register::DateWise:
            return pick(kDateTitles, group);
        case Register::Summary:
            return pick(kSummaryTitles, group);
        case Register::GroupWise:
            return QStringLiteral(" Group Wise Sales from ");
        case Register::DateWiseSales:
            // No prefix is needed, since titleFormula() deals with this register before it asks
            // for one.
            break;
    }
    return {};
}

QString RegisterFormula(Register reg, const QDate& from, const QDate& to, qint16 docId,
                        std::optional<qint32> selected) {
    // In each case the period comes first, because the pieces added after it begin with " and" and
    // cannot open a formula.
    const QString sp = QStringLiteral("Sp");
    switch (reg) {
        case Register::PartyWise:
        case Register::ProductWise: {
            QString formula = ClosePeriodClause(from, to) + joinedKind(docId) + SpCompanyYear();
            // Without a value all parties or products stay in. A value of 0 is still written, as
            // "= 0", so it narrows the run to id 0 instead of lifting the restriction.
            if (selected)
                formula += (reg == Register::PartyWise ? QStringLiteral(" and {ActMst.ActId} = ")
                                                       : QStringLiteral(" and {PrdMst.PrdId} = ")) +
                           QString::number(*selected);
            return formula;
        }
        case Register::General: {
            // Kind 7 widens to all of kSalesDocKinds, unquoted because {SP.DocId} is compared as a
            // number, unlike {File1.DocId} in the summary. Kind 5 still selects only itself.
            const QString kind =
                docId == 7 ? QStringLiteral(" and {SP.SPId} = {SPDet.SPId} and {SP.DocId} In [") +
                                 QLatin1String(kSalesDocKinds) + QStringLiteral("] ")
                           : joinedKind(docId);
            return spacedPeriod(sp, from, to) + kind + SpCompanyYear();
        }
        case Register::DateWise:
        case Register::DateWiseSales:
            // Kind 7 is not widened here: these two registers select exactly the kind they are
            // given.
            return spacedPeriod(sp, from, to) + SpCompanyYear() +
                   QStringLiteral(" and {SP.DocId} = ") + QString::number(docId) +
                   QStringLiteral(" and {SP.SPId} = {SPDet.SPId}");
        case Register::Summary: {
            // The summary selects on File1, so company and year are written against that table;
            // SpCompanyYear() would name fields of SP.
            const core::WorkingContext& c = core::ctx();
            return spacedPeriod(QStringLiteral("File1"), from, to) +
                   QStringLiteral(" and {File1.NewId} = %1 and {File1.OldId} = %2")
                       .arg(c.intNewId)
                       .arg(c.intOldId) +
                   summaryKind(docId);
        }
        case Register::GroupWise:
            // The kinds are fixed at 7, 5 and 135, whatever docId says.
            return spacedPeriod(sp, from, to, QStringLiteral("DocDate")) +
                   QStringLiteral(" and {SP.SPId} = {SPDet.SPId} and {SP.DocId} in [7,5,135] ") +
                   SpCompanyYear();
    }
    return {};
}

QStringList RegisterFormulas(Register reg, const QDate& from, const QDate& to, qint16 docId) {
    QStringList formulas = SalesCompanyFormulas();
    // Added even when empty. The company block fills places 0 to 6, so the title must take place 7
    // for the date range to land on 8.
    formulas << titleFormula(reg, from, to, docId);
    if (reg == Register::DateWiseSales)
        formulas << common::FormulaText(
            QStringLiteral("DateRange"),
            QStringLiteral("From ") + TitleDate(from) + QStringLiteral("   To ") + TitleDate(to));
    return formulas;
}

QMap<int, QString> RegisterDataFiles(Register reg) {
    const core::WorkingContext& c = core::ctx();
    // DateWise and Summary end with index 2, GroupWise goes up to 4 and the other registers up to
    // 3.
    QMap<int, QString> files{{0, c.strYrDb}, {1, c.strYrDb}, {2, c.strMstDb}};
    if (reg != Register::DateWise && reg != Register::Summary) files.insert(3, c.strMstDb);
    if (reg == Register::GroupWise) files.insert(4, c.strMstDb);
    return files;
}

platform::reports::ReportRun RegisterRun(Register reg, const RegisterChoice& choice) {
    platform::reports::ReportRun run;
    const QString name = RegisterTemplate(reg, choice.docId, choice.narrow, choice.textMode);
    // For a kind without a template the path is left empty, which is how the caller can tell. The
    // formulas and data files are filled in all the same.
    if (!name.isEmpty()) run.templatePath = platform::files::inProgramFolder(name);
    run.selectionFormula =
        RegisterFormula(reg, choice.from, choice.to, choice.docId, choice.selected);
    run.formulas = RegisterFormulas(reg, choice.from, choice.to, choice.docId);
    run.dataFiles = RegisterDataFiles(reg);
    return run;
}

QStringList SalesCompanyFormulas() {
    const core::WorkingContext& c = core::ctx();
    using common::FormulaText;
    // The leading empty string is slot 0. Without it each company formula, and the title and date
    // range added behind them, would move down one slot.
    return {QString(),
            FormulaText(QStringLiteral("CompName"), c.strCompName),
            FormulaText(QStringLiteral("CompAdd1"), c.strCompAdd1),
            FormulaText(QStringLiteral("CompAdd2"), c.strCompAdd2),
            FormulaText(QStringLiteral("CompCity"), c.strCompCity),
            FormulaText(QStringLiteral("CompPin"), c.strCompZip),
            FormulaText(QStringLiteral("CompPhone1"), c.strCompPhone)};
}

QString SpCompanyYear() {
    const core::WorkingContext& c = core::ctx();
    // Begins with " and", so it must follow another condition.
    return QStringLiteral(" and {SP.NewId} = %1 and {SP.OldId} = %2")
        .arg(c.intNewId)
        .arg(c.intOldId);
}

QString ClosePeriodClause(const QDate& from, const QDate& to) {
    // No blank is added behind the second date either, so the next piece must bring its own, as
    // joinedKind() does.
    return QStringLiteral("{Sp.DocDate} >= ") + common::DateClause(from) +
           QStringLiteral("and {Sp.DocDate} <= ") + common::DateClause(to);
}

QString TitleDate(const QDate& date) {
    // The month needs capital MM in a QDate format. Day and month are padded, so 5 March 2024
    // gives "05/03/2024"; an invalid date gives an empty string.
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace reports::sales
