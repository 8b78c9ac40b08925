#pragma once
// The document registers without widgets: which group of document kinds a
// register puts a kind in, the template and title prefix each group gets,
// the selection formula of each register, its named formulas and its data
// files. The seven register dialogs differ only by these tables.
#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/reports/report_run.h"

namespace reports::sales {

enum class Register {
    General,       // RptSalesReport
    PartyWise,     // RptPartyWise
    ProductWise,   // RptProductWise
    DateWise,      // RptSalesDatewise
    Summary,       // RptSummary
    GroupWise,     // RptGrpSal
    DateWiseSales  // RptDateWiseSales
};

enum class DocGroup { None, Grn, Challan, Sales, Purchase, Quotation, SalesReturn, PurchaseReturn };

// The group a register puts a kind in, for its template or for its title
// (a few registers count a kind for one and not the other).
DocGroup TemplateGroupOf(Register reg, qint16 docId);
DocGroup TitleGroupOf(Register reg, qint16 docId);

// The template file name of a run (empty: the kind has none in this
// register). `narrow` is the group-wise register's "Report Size 3 Inch",
// `textMode` the date-wise sales register's "Text Mode".
QString RegisterTemplate(Register reg, qint16 docId, bool narrow = false, bool textMode = false);

// The title prefix of a kind; empty when the register gives it none.
QString RegisterTitlePrefix(Register reg, qint16 docId);

// The selection formula of a run; `selected` is the party or product id of
// "Selected" (0 when none was named), only for the party- and product-wise
// registers.
QString RegisterFormula(Register reg, const QDate& from, const QDate& to, qint16 docId,
                        std::optional<qint32> selected = std::nullopt);

// The named formulas by slot (slot 0 unused): the company block 1 to 6,
// the title 7 where the kind has one, the date range 8 of the date-wise
// sales register.
QStringList RegisterFormulas(Register reg, const QDate& from, const QDate& to, qint16 docId);

// The data files by index: the year file and then the masters file.
QMap<int, QString> RegisterDataFiles(Register reg);

struct RegisterChoice {
    QDate from, to;
    qint16 docId = 0;
    std::optional<qint32> selected;  // the party or product of "Selected"
    bool narrow = false;             // "Report Size 3 Inch"
    bool textMode = false;           // "Text Mode"
};

// The whole run of a register: template (empty path when the kind has
// none), formula, named formulas and data files.
platform::reports::ReportRun RegisterRun(Register reg, const RegisterChoice& choice);

// The company block of the sales reports: 1 "CompName", 2 "CompAdd1",
// 3 "CompAdd2", 4 "CompCity", 5 "CompPin", 6 "CompPhone1"; slot 0 empty.
QStringList SalesCompanyFormulas();

// The sales kinds a register of kind 7 (sales invoice) covers.
inline constexpr const char* kSalesDocKinds =
    "2,5,7,14,87,93,108,110,112,114,116,118,120,122,124,135,141,146,148,186";

// " and {SP.NewId} = n and {SP.OldId} = n" of the working company and year.
QString SpCompanyYear();

// "{Sp.DocDate} >= date(..)and {Sp.DocDate} <= date(..)": the two date
// clauses meet without a blank, as the party-wise registers write them.
QString ClosePeriodClause(const QDate& from, const QDate& to);

// A date as the titles show it: "dd/MM/yyyy".
QString TitleDate(const QDate& date);

}  // namespace reports::sales
