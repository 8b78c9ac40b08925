#pragma once
// The company option strings NewRes1 and NewRes2 of the company's NewMst row
// (system database): one character per option at a fixed position. This file
// is the one table of those positions, with a reader per option and the
// writers that replace characters while keeping all the others.
//
// Reading rule: an option is the one character at its position; a position
// beyond the end of the string (an empty or short string, a Null column, a
// company without a row) reads as the empty text, which matches no option
// value. Readers that need a number use OptionNumber(), which gives 0 for the
// empty text, a blank or a letter ("A" at position 18 counts 0).
//
// Every named reader comes twice: XxxOption(options) reads a string the
// caller already holds (engines, tests, screens that read many options at
// load), XxxOption() reads the string of the company core::ctx().intNewId on
// cnSys first.

#include <QChar>
#include <QString>
#include <QVector>
#include <optional>
#include <utility>

#include "platform/db.h"

namespace core {

enum class OptionString { NewRes1, NewRes2 };

// One row of the table of positions.
struct CompanyOption {
    OptionString string;
    int position;                               // 1-based
    const char* name;                           // the reader's name
    const char* values;                         // the characters the option takes
    QString (*reader)(const QString& options);  // the pure reader
    // What the company-defaults string puts there (the empty text for NewRes2,
    // which that string does not touch).
    QString companyDefault() const;
};

// Every named option of both strings, NewRes1 first, in position order.
const QVector<CompanyOption>& CompanyOptionTable();

// The company-defaults string (48 characters) that the company default
// settings store as NewRes1; its characters are the companyDefault column.
QString CompanyDefaultsNewRes1();

// ---- Positions -------------------------------------------------------------

// The 1-based position of each named option, for callers that read or write
// a position directly.
namespace opt {
// NewRes1
inline constexpr int ProductCodeEditable = 1;
inline constexpr int ProductNumberControlDefault = 2;
inline constexpr int UpdatePurchaseRate = 3;
inline constexpr int Rounding = 4;
inline constexpr int RoundingStyle = 5;
inline constexpr int ProductCodeStyle = 6;
inline constexpr int DuplicateOpeningStock = 7;
inline constexpr int NegativeStock = 8;
inline constexpr int NegativeCash = 9;
inline constexpr int ProductCodeGeneration = 12;
inline constexpr int ProductRangeSelection = 13;
inline constexpr int OrderExcessQty = 15;
inline constexpr int ProductNumberControlSystem = 16;
inline constexpr int StoreTotalQtyInNarration = 17;
inline constexpr int SalesRatePickup = 18;
inline constexpr int SalesmanAsSubDealer = 20;
inline constexpr int PurchaseRatePickup = 21;
inline constexpr int ChallanRatePickup = 22;
inline constexpr int UpdateGeneralRates = 23;
inline constexpr int UpdatePartyRates = 24;
inline constexpr int TaxPickup = 25;
inline constexpr int TaxUpdateFromPurchase = 26;
inline constexpr int PickDiscountFromMaster = 27;
inline constexpr int PurchaseProductSelection = 29;
inline constexpr int UpdateMethodFromPurchase = 30;
inline constexpr int DefaultSellingPriceMethod = 31;
inline constexpr int CashBillPrintMode = 35;
inline constexpr int RateChangePassword = 36;
inline constexpr int CommonWindow = 43;
inline constexpr int CompanyNoInBarCode = 46;
inline constexpr int SeparateCashCreditFormats = 47;
inline constexpr int BillCopies = 48;
inline constexpr int NegativeStockValue = 50;
inline constexpr int NewRes1Length = 50;
// NewRes2
inline constexpr int EditDeletePasswordLength = 15;  // positions 1 to 15
inline constexpr int BarCodePrefixOn = 16;
inline constexpr int BarCodePrefix = 17;
inline constexpr int SkipLabelWindow = 19;
inline constexpr int SalesInvoiceAsVoucher = 24;
inline constexpr int UpdateRetailRatesFromSales = 25;
inline constexpr int CreditBillPrintMode = 26;
inline constexpr int NoEditSalesBill = 27;
inline constexpr int NoDeleteSalesBill = 28;
inline constexpr int HideMultipleBarCodeInfo = 29;
inline constexpr int NoSalesRateCheckInPurchase = 33;
inline constexpr int RepeatScanNoIncrement = 35;
inline constexpr int CursorMovement = 36;
inline constexpr int InvoiceDateProtection = 37;
inline constexpr int NewRes2Length = 37;
}  // namespace opt

// ---- Reading ---------------------------------------------------------------

// The one character at a position; the empty text beyond the end.
QString OptionChar(const QString& options, int position);
// The numeric value of an option character: 0 for the empty text, a blank,
// a letter or anything that is not a digit.
int OptionNumber(const QString& optionChar);
// Both at once: the numeric value of the character at a position.
int OptionNumberAt(const QString& options, int position);

// The option string of a company on a connection (Null reads as the empty
// text); std::nullopt when the company has no row or the query fails (no box:
// callers decide). Values are bound.
std::optional<QString> ReadOptionString(OptionString which, qint16 newId,
                                        const QString& cn = platform::db::cnSys);
// The option strings of the working company (core::ctx().intNewId) on cnSys;
// the empty text when it has no row, and after a failure (with the library
// error box).
QString CompanyNewRes1();
QString CompanyNewRes2();

// ---- Named readers: NewRes1 ------------------------------------------------

// 1: "0" product code editable, "1" locked.
QString ProductCodeEditableOption(const QString& newRes1);
QString ProductCodeEditableOption();
// 2: "1" product number control on by default for new products.
QString ProductNumberControlDefaultOption(const QString& newRes1);
QString ProductNumberControlDefaultOption();
// 3: "1" update purchase rate and product source from purchases.
QString UpdatePurchaseRateOption(const QString& newRes1);
QString UpdatePurchaseRateOption();
// 4: rounding unit of a document's net: "0" none, "1" 0.05, "2" 0.10,
// "3" 0.20, "4" 0.25, "5" 0.50, "6" 1.00.
QString RoundingOption(const QString& newRes1);
QString RoundingOption();
// 5: rounding style: "0" none, "1" full (up), "2" half (nearest).
QString RoundingStyleOption(const QString& newRes1);
QString RoundingStyleOption();
// 6: product-code generation style "1" to "7".
QString ProductCodeStyleOption(const QString& newRes1);
QString ProductCodeStyleOption();
// 7: duplicate products in opening stock: "0" allowed, "1" not allowed.
QString DuplicateOpeningStockOption(const QString& newRes1);
QString DuplicateOpeningStockOption();
// 8: negative stock: "0" allow, "1" do not allow, "2" ask, blank none chosen.
QString NegativeStockOption(const QString& newRes1);
QString NegativeStockOption();
// 9: negative cash balance: "0" allow, "1" do not allow, "2" ask.
QString NegativeCashOption(const QString& newRes1);
QString NegativeCashOption();
// 12: product code generation in the masters: "1" 7 digits, "3" 8 digits,
// "2" no code generated, "0" none chosen.
QString ProductCodeGenerationOption(const QString& newRes1);
QString ProductCodeGenerationOption();
// 13: "1" product selection by range of codes.
QString ProductRangeSelectionOption(const QString& newRes1);
QString ProductRangeSelectionOption();
// 15: order execution quantity above the order: "0" allow, "1" refuse, "2" ask.
QString OrderExcessQtyOption(const QString& newRes1);
QString OrderExcessQtyOption();
// 16: product number control system: "1" appliances, "2" franchisee,
// "3" two units for a single product, "0" none chosen.
QString ProductNumberControlSystemOption(const QString& newRes1);
QString ProductNumberControlSystemOption();
// 17: "1" store the total quantity in a sales invoice's narration.
QString StoreTotalQtyInNarrationOption(const QString& newRes1);
QString StoreTotalQtyInNarrationOption();
// 18: sales rate pick-up: "1" to "6", "9" general rate, "A" party rate
// definition, "0" none chosen.
QString SalesRatePickupOption(const QString& newRes1);
QString SalesRatePickupOption();
// 20: "1" treat the salesman as sub dealer.
QString SalesmanAsSubDealerOption(const QString& newRes1);
QString SalesmanAsSubDealerOption();
// 21: purchase rate pick-up "1" to "3", "0" none chosen.
QString PurchaseRatePickupOption(const QString& newRes1);
QString PurchaseRatePickupOption();
// 22: delivery challan rate pick-up "1" to "3", "0" none chosen.
QString ChallanRatePickupOption(const QString& newRes1);
QString ChallanRatePickupOption();
// 23: "1" update general rates in the product master from documents.
QString UpdateGeneralRatesOption(const QString& newRes1);
QString UpdateGeneralRatesOption();
// 24: "1" update party-wise rates in the product master from documents.
QString UpdatePartyRatesOption(const QString& newRes1);
QString UpdatePartyRatesOption();
// 25: tax pick-up: "1" master, "2" latest purchase, "3" rates include tax.
QString TaxPickupOption(const QString& newRes1);
QString TaxPickupOption();
// 26: tax update from purchases: "1" update the master, "2" do not.
QString TaxUpdateFromPurchaseOption(const QString& newRes1);
QString TaxUpdateFromPurchaseOption();
// 27: pick up the discount from the master: "1" yes, "2" no.
QString PickDiscountFromMasterOption(const QString& newRes1);
QString PickDiscountFromMasterOption();
// 29: products offered in purchase: "1" all, "2" the supplier's only.
QString PurchaseProductSelectionOption(const QString& newRes1);
QString PurchaseProductSelectionOption();
// 30: update method and percentage into the master: "1" no, "2" yes.
QString UpdateMethodFromPurchaseOption(const QString& newRes1);
QString UpdateMethodFromPurchaseOption();
// 31: default selling-price method: "1" mark-up (MU), "2" discount on MRP.
QString DefaultSellingPriceMethodOption(const QString& newRes1);
QString DefaultSellingPriceMethodOption();
// 35: print mode of cash counter bills: "0" text, "1" graphics to the
// printer, "2" graphics preview, "3" the printing-options dialog.
QString CashBillPrintModeOption(const QString& newRes1);
QString CashBillPrintModeOption();
// 36: "1" changing a sales rate needs the password.
QString RateChangePasswordOption(const QString& newRes1);
QString RateChangePasswordOption();
// 43: "1" take part in the common window system (mirrored in intCommonWin).
QString CommonWindowOption(const QString& newRes1);
QString CommonWindowOption();
// 46: "1" add the company number as suffix to bar codes.
QString CompanyNoInBarCodeOption(const QString& newRes1);
QString CompanyNoInBarCodeOption();
// 47: "1" different print formats for cash and credit bills.
QString SeparateCashCreditFormatsOption(const QString& newRes1);
QString SeparateCashCreditFormatsOption();
// 48: number of copies of a bill, "1" to "9".
QString BillCopiesOption(const QString& newRes1);
QString BillCopiesOption();
// 50: "1" value negative stock in stock valuation (mirrored in blnNegStkVal).
QString NegativeStockValueOption(const QString& newRes1);
QString NegativeStockValueOption();

// ---- Named readers: NewRes2 ------------------------------------------------

// 1 to 15: the company's edit/delete password, trimmed.
QString EditDeletePassword(const QString& newRes2);
QString EditDeletePassword();
// 16: "1" add a prefix to bar codes ("0" or blank no).
QString BarCodePrefixOnOption(const QString& newRes2);
QString BarCodePrefixOnOption();
// 17: the bar-code prefix character.
QString BarCodePrefixOption(const QString& newRes2);
QString BarCodePrefixOption();
// 19: "1" do not show the label-printing window.
QString SkipLabelWindowOption(const QString& newRes2);
QString SkipLabelWindowOption();
// 24: "1" make the sales invoice a sales voucher.
QString SalesInvoiceAsVoucherOption(const QString& newRes2);
QString SalesInvoiceAsVoucherOption();
// 25: "1" update MRP and sales rate from sales invoices into the codes.
QString UpdateRetailRatesFromSalesOption(const QString& newRes2);
QString UpdateRetailRatesFromSalesOption();
// 26: print mode of credit counter bills, as NewRes1 position 35.
QString CreditBillPrintModeOption(const QString& newRes2);
QString CreditBillPrintModeOption();
// 27: "1" editing a sales bill is not offered.
QString NoEditSalesBillOption(const QString& newRes2);
QString NoEditSalesBillOption();
// 28: "1" deleting a sales bill is not offered.
QString NoDeleteSalesBillOption(const QString& newRes2);
QString NoDeleteSalesBillOption();
// 29: "1" do not show multiple information of the same bar code.
QString HideMultipleBarCodeInfoOption(const QString& newRes2);
QString HideMultipleBarCodeInfoOption();
// 33: "1" do not validate the sales rate in purchase.
QString NoSalesRateCheckInPurchaseOption(const QString& newRes2);
QString NoSalesRateCheckInPurchaseOption();
// 35: "1" scanning the same bar code again does not increment the quantity.
QString RepeatScanNoIncrementOption(const QString& newRes2);
QString RepeatScanNoIncrementOption();
// 36: cursor movement in the sales invoice: "0" advanced, "1" standard.
QString CursorMovementOption(const QString& newRes2);
QString CursorMovementOption();
// The one reading of that character, for the bills and the settings window
// alike: every character but "1" (an empty one too, as a new company has)
// is the advanced movement, which the settings window shows chosen as
// designed.
bool AdvancedCursorMovement(const QString& option);
// 37: "1" sales invoice date protection.
QString InvoiceDateProtectionOption(const QString& newRes2);
QString InvoiceDateProtectionOption();

// ---- Writing ---------------------------------------------------------------

// The string with the character at a position replaced and every other
// character kept. A string too short to reach the position is first filled
// with `fill` up to the position before it.
QString SetOptionChar(const QString& options, int position, QChar ch, QChar fill = u'0');
// Several positions at once, in the order given.
QString SetOptionChars(const QString& options, const QVector<std::pair<int, QChar>>& chars,
                       QChar fill = u'0');
// NewRes2 with a new edit/delete password: the password trimmed, cut to 15
// characters and filled with blanks to 15, followed by the options from
// character 16 on as stored.
QString WithEditDeletePassword(const QString& newRes2, const QString& password);

// Rewrites one option string of the working company's NewMst row on cnSys,
// replacing the given positions and keeping all others as stored. False when
// the company has no row or a statement fails.
bool WriteOptionChars(OptionString which, const QVector<std::pair<int, QChar>>& chars,
                      QChar fill = u'0');
// Stores a whole option string of the working company.
bool WriteOptionString(OptionString which, const QString& options);

// ---- Mirrors ---------------------------------------------------------------

// Sets intCommonWin (position 43) and blnNegStkVal (position 50) of the
// working context from a NewRes1; a short string gives 0.
void MirrorCompanyOptions(const QString& newRes1);
// The same from the stored NewRes1 of the working company (call after a
// writer changed position 43 or 50).
void RefreshOptionMirrors();

}  // namespace core
