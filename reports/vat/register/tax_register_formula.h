#pragma once
// What the tax register hands its report template, built from the window's
// choices without widgets: the document types of the chosen option, the
// record selection formula, the heading, the template of the register kind
// and the data file of each table position.
#include <QDate>
#include <QMap>
#include <QString>
#include <optional>

namespace reports::vat::reg {

// The register kinds of intTaxRegKind: the product-wise kinds (1, 2) select
// headers joined with their lines, the bill-wise kinds (3, 4) headers alone.
inline constexpr int kSalesProductWise = 1;
inline constexpr int kPurchaseProductWise = 2;
inline constexpr int kSalesBillWise = 3;
inline constexpr int kPurchaseBillWise = 4;

// The sides of intSalPur.
inline constexpr int kSalesSide = 1;
inline constexpr int kPurchaseSide = 2;

// The document-kind options, in the order the window shows them.
enum class RegOption { Sal, CashMem, SalNCM, SalRet };

// The tax types of the tax type list, in their order, with their codes.
struct TaxTypeEntry {
    const char* text;
    int code;
};
inline constexpr TaxTypeEntry kTaxTypes[] = {
    {"All taxes", 0}, {"VAT", 1},  {"CST", 2},   {"LST", 3},
    {"RST", 4},       {"URD", 11}, {"S.T.", 10}, {"No tax", 14},
};
inline constexpr int kNoTaxCode = 14;

// Everything of the window that the formula and the heading read.
struct RegisterChoice {
    int kind = kPurchaseProductWise;
    int side = kPurchaseSide;
    RegOption option = RegOption::Sal;
    QDate from;
    QDate to;
    qint16 newId = 0;
    qint16 oldId = 0;
    qint32 accountId = 0;  // 0: no account piece
    QString accountName;   // the account list's text, for the heading
    int taxIndex = 0;      // the entry of kTaxTypes; 0 adds no tax-type piece
    QString rateText;      // "Tax %age" as typed; empty: any rate
    qint32 partyId = 0;    // 0: "All Parties"
    bool reverse = false;  // "Perform reverse calculation"
    qint32 tempId = 0;     // the run id of the reverse lookup's rows
};

bool IsProductWise(int kind);

// The document types between the brackets of the formula; empty when the
// kind's side is not the window's side.
QString DocTypeList(const RegisterChoice& choice);

// The number at the start of a text (0 when it begins with none), in its
// shortest decimal form: "12.5 %" gives "12.5", "abc" gives "0".
QString RateOf(const QString& text);

// The record selection formula handed to the report engine.
QString SelectionFormula(const RegisterChoice& choice);

// Named formula 5, "RptHead='...'"; none for "Cash Memo" and
// "Sales & Cash Memo".
std::optional<QString> Heading(const RegisterChoice& choice);

// The template file name (without folder) of a kind and its choices;
// taxPick is the company's tax picking (3: rates include tax).
QString TemplateName(int kind, bool withProducts, bool reverse, int taxPick);

// The database files a template reads, by table position.
struct RegisterFiles {
    QString masters;
    QString year;
    QString work;
    QString contacts;
};
QMap<int, QString> DataFilesOf(const QString& templateName, const RegisterFiles& files);

}  // namespace reports::vat::reg
