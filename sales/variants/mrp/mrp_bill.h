#pragma once
// The MRP bill as one document: its header (number, date, customer),
// its lines in the nineteen grid columns, footer charges, payment and the
// customer's points; the column table of its grid, the company settings the
// screen reads, the arithmetic of a line and the look-ups that price a new
// line. FrmSalMRPPay shows and edits it; the save takes it whole.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "platform/db.h"
#include "sales/grid_keys.h"

namespace sales::mrp {

// ---- The grid ------------------------------------------------------------------

enum MrpCol {
    mcSr = 0,
    mcCode,
    mcName,
    mcQty,
    mcUnit,
    mcPrice,
    mcAmount,
    mcDiscRate,
    mcDiscVal,
    mcTax,
    mcTaxRate,
    mcTaxVal,
    mcTotal,
    mcUnitId,
    mcPrdId,
    mcMRP,
    mcPoints,
    mcTaxTypeId,
    mcUnused,
    kMrpCols
};

// How a column is edited: in the text editor, through a list, or not at all.
enum class MrpKind { None, Text, List, Fixed };
MrpKind MrpColKind(int col);
// The heading row as one format text (17 segments; ">" right-aligns).
QString MrpFormatString();
// Columns of width 0: unit id, product id, points, tax type id and the
// column of no use.
QList<int> MrpHiddenColumns();

// ---- Settings ------------------------------------------------------------------

struct MrpSettings {
    int taxPick = 0;    // NewRes1 position 25; 3: rates include tax
    int carryMode = 0;  // position 14; 1: balances carry to the next bill
    QString codeStyle;  // position 6; "1" 14-digit codes, "4" 7-digit codes
    bool inclusive() const { return taxPick == 3; }
};
MrpSettings MrpSettingsOf(const QString& newRes1);
MrpSettings ReadMrpSettings(qint16 newId);

// ---- The document --------------------------------------------------------------

// The tax types of a line and the texts the tax list shows for them.
inline const QStringList kMrpTaxTypes = {"VATE", "CST", "LST", "RST"};
QString MrpTaxTypeName(int taxTypeId);  // empty for an id of none

struct MrpLine {
    QString code;
    QString name;
    double qty = 0;
    QString unit;
    double price = 0;
    double amount = 0;
    double discRate = 0;
    double discVal = 0;
    QString taxName;
    double taxRate = 0;
    // The Tax % cell as the lot or rate row stores the rate ("5"); empty, or
    // another number than taxRate, shows taxRate with two decimals.
    QString taxRateText;
    double taxVal = 0;
    double total = 0;
    qint32 unitId = 0;
    qint32 prdId = 0;
    double mrp = 0;
    double points = 0;
    int taxTypeId = 0;
    bool hasProduct() const { return prdId > 0; }
};

struct MrpHeader {
    QString prefix;
    qint64 docNo = 0;
    QDate date;
    QString partyCode;
    qint32 cntId = 0;       // the customer contact; 0 for none
    qint32 partyActId = 0;  // the account the bill posts to
    QString partyName;
    QString address;
};

// The four footer charges, each a rate and a value.
struct MrpFooter {
    double discRate = 0, discVal = 0;
    double sTaxRate = 0, sTaxVal = 0;
    double aoRate = 0, aoVal = 0;
    double loRate = 0, loVal = 0;  // the scheme discount
    QString aoRemark;
};

struct MrpPayment {
    double cash = 0, card = 0, cheque = 0, giftVoucher = 0, clp = 0, other = 0;
    double tender = 0, carried = 0;
    QString cardNo, cardName, chequeNo, rcnNo, remark;
    qint32 bankActId = 0;
};

struct MrpPoints {
    double earlier = 0;  // earned less redeemed before this bill
    double earned = 0;   // this bill's lines
    double total() const { return earlier + earned; }
};

struct MrpBill {
    qint32 spId = 0;  // the saved bill shown; 0 for a new one
    MrpHeader header;
    QList<MrpLine> lines;  // the grid's lines, the empty last one included
    MrpFooter footer;
    MrpPayment payment;
    MrpPoints points;
    // A shown bill's TermsDelevary from character 28 on, kept as it was.
    QString termsTail;
};

// The bill's lines that hold a product.
QList<MrpLine> ProductLines(const MrpBill& bill);
// Total quantity, gross (line totals) and points of the lines.
struct MrpLineSums {
    double qty = 0, gross = 0, points = 0;
};
MrpLineSums SumLines(const QList<MrpLine>& lines);

// A line's cells as the grid shows them (column 0 the line number) and back.
QStringList MrpRowTexts(const MrpLine& line, int number);
MrpLine MrpLineOfRow(const QStringList& cells);

// ---- Line arithmetic -----------------------------------------------------------

// What a line's figures are computed with: the bill date (schemes and
// points) and the tax mode.
struct MrpPricing {
    QDate date;
    bool inclusive = false;
};

// Tax value and total by the mode (the shared line rule on the line's amount
// less its discount).
void ApplyTaxMode(MrpLine& line, bool inclusive);
// The points the line earns under the points schemes at the date.
void ApplyPoints(MrpLine& line, const QDate& date);

// The committed value of a column (the editor's text) worked into the line:
// false, the line untouched, when the column refuses it. Columns without a
// rule take any text unchanged.
bool CommitValue(MrpLine& line, int col, const QString& text, const MrpPricing& pricing);

// The numeric value of a cell's text: the number its leading characters
// form ("12.5x" 12.5, "2/3" 2, "" 0).
double CellNumber(const QString& text);

// ---- Refusals --------------------------------------------------------------------

// A character key typed on a cell of the line: refused with a box, ignored,
// or the column's editor opens.
sales::CellVerdict MrpTypedOnCell(const MrpLine& line, int col, bool inclusive);

// The check of a line being left: its box, or ok.
struct MrpRowCheck {
    bool ok = true;
    QString text, title;
};
// The lowest price a line may carry.
inline constexpr double kMrpPriceFloor = 4;
MrpRowCheck CheckRowAmount(const MrpLine& line);

// ---- Filling a line ------------------------------------------------------------

// The product popup's choice: price by the default rate of the customer's
// account, the scheme's rate with the value following the rounded rate, the
// product's general tax row, quantity 1.
void FillFromPopup(MrpLine& line, qint32 prdId, const QString& name, qint32 unitId,
                   qint32 partyActId, const MrpPricing& pricing);
// A lot of a retail code: priced at its MRP with its tax.
struct MrpLot {
    qint32 cdId = 0, prdId = 0, unitId = 0, taxId = 0;
    QString prdName, unitName;
    double mrp = 0, taxRate = 0;
};
void FillFromLot(MrpLine& line, const MrpLot& lot, const MrpPricing& pricing);
// The product search's choice: the name and code in capitals, the latest
// general sale rate up to the date, the scheme's discount; the tax left as
// the line held it.
void FillFromSearch(MrpLine& line, qint32 prdId, const MrpPricing& pricing);

// A product named in the product list (its name trimmed, any case) with
// its first unit; prdId 0 when the company has none of that name.
struct MrpListProduct {
    qint32 prdId = 0;
    qint32 unitId = 0;
};
MrpListProduct FindListProduct(const QString& name, qint16 newId,
                               platform::db::Result* result = nullptr);
// The product list's choice: quantity 1, the product's unit, the default
// rate of the customer's account and the scheme's discount; the code goes,
// the tax, MRP and points stay as the line held them. The total is the
// amount less the discount, plus the line's tax value when withTaxValue.
void FillFromList(MrpLine& line, const MrpListProduct& product, qint32 partyActId,
                  const MrpPricing& pricing, bool withTaxValue);
// A unit named in the unit list (trimmed, any case); 0 when none.
qint32 FindUnitByName(const QString& name, platform::db::Result* result = nullptr);

// The lots of a typed code (purchases with bar codes, counter returns and
// stock carried over): none, one (filled at once) or several (the chooser).
struct MrpCodeLots {
    int count = 0;  // 0, 1 or 2 for several
    MrpLot lot;     // the one lot
    platform::db::Result result;
};
MrpCodeLots FindMrpLots(const QString& code, qint16 newId);
// A lot by its id; cdId 0 when it is gone.
MrpLot ReadMrpLot(qint32 cdId);
// The length rule of the company's code style: the refusal text, or empty.
QString CodeLengthRefusal(const QString& code, const QString& codeStyle);

// "Distribute Globally": the footer rate on every product line, with tax,
// total and points recomputed.
void DistributeDiscount(QList<MrpLine>& lines, double rate, const MrpPricing& pricing);

// A step that failed, as the screen reports it: the step's tag, the error's
// description, number and source in an information box; nothing when the
// step went through.
void TellStepFailure(const QString& step, const platform::db::Result& result,
                     const QString& title = QStringLiteral("Informative message"));

// ---- Header ----------------------------------------------------------------------

inline constexpr qint16 kMrpDocId = 135;
inline const QString kWalkInCode = QStringLiteral("WI");
inline constexpr qint32 kWalkInCntId = 9;
inline constexpr qint32 kCashActId = 1;

// The prefix of the year's latest-dated cash bill; empty for none or a
// failed read.
QString LatestPrefix(qint16 newId, qint16 oldId, platform::db::Result* result = nullptr);
// The next number of the prefix's series (trimmed, any case); 0 on a failed
// read.
qint64 NextMrpNumber(const QString& prefix, qint16 newId, qint16 oldId);

// The customer of a header: id, code, name as the list shows it, the
// account the bill posts to and the address.
struct MrpCustomer {
    qint32 cntId = 0;
    QString code;
    QString listName;
    qint32 actId = 0;
    QString address;
};
// By code: the walk-in contact posts to the cash account.
MrpCustomer CustomerByCode(const QString& code, qint16 newId);
// By id, the walk-in contact on the cash account; cntId 0 when gone.
MrpCustomer CustomerById(qint32 cntId);
// By the list's name or an item's id (above 0): its own account.
MrpCustomer CustomerByName(const QString& text, qint32 itemId, qint16 newId);
// The list's text of a contact: first, middle and last names between
// single blanks and the code in parentheses after a blank.
QString CustomerListText(const QString& fName, const QString& mName, const QString& lName,
                         const QString& code);
struct MrpListCustomer {
    qint32 cntId = 0;
    QString text;
};
QList<MrpListCustomer> ListCustomers(qint16 newId);

// Points earned less redeemed by the customer up to the date in every year
// of the company, leaving out the shown bill's own row (spId above 0).
double EarlierPoints(qint32 cntId, qint16 newId, const QDate& date, qint32 spId);

}  // namespace sales::mrp
