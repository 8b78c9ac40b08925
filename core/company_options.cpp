/*
 * Reads and writes a company's settings, kept in the NewRes1 and NewRes2 strings of its NewMst
 * row, where a setting is found by its place in the string. A read fetches one string and
 * OptionChar cuts a character out of it; the named readers only supply the position. A write goes
 * the other way: take the stored string, change some characters, store the whole string again.
 * CompanyOptionTable lists the single-character options beside their readers. Two options are also
 * copied into ctx(), and no write here renews those copies, so MirrorCompanyOptions or
 * RefreshOptionMirrors has to follow a change to them.
 */
#include "core/company_options.h"

#include <QSqlQuery>

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"

namespace core {

namespace db = platform::db;

namespace {

// Whatever is not NewRes1 maps to NewRes2, so a third option string would need its own case here
// before it could be read or written.
const char* columnName(OptionString which) {
    return which == OptionString::NewRes1 ? "NewRes1" : "NewRes2";
}

// The column name has to be put into the text, because a placeholder can stand for a value but not
// for a column. It comes from columnName alone, never from a caller's text; the company id is
// bound.
QString selectSql(OptionString which) {
    return QStringLiteral("Select %1 from NewMst where NewId = ?")
        .arg(QLatin1String(columnName(which)));
}

// Reads for the company now open in ctx() on the system connection. The result is a plain string,
// so unlike with ReadOptionString a caller gets no separate sign that the row was missing. The
// text is not kept here; a later call asks for it again.
QString companyOptionString(OptionString which) {
    return TextVal(GetScalar(db::cnSys, selectSql(which), {ctx().intNewId}));
}

}  // namespace

// Only NewRes1 has a default string in this code. For an option of NewRes2 the result is a null
// string, which means that no default is known, not that the default is blank.
QString CompanyOption::companyDefault() const {
    return string == OptionString::NewRes1 ? OptionChar(CompanyDefaultsNewRes1(), position)
                                           : QString();
}

// One character per position, counted from 1, 48 in all. The order is the meaning: inserting or
// dropping a character would shift the default of every option after it. For example position 4,
// the rounding unit, holds "6" and position 5, the rounding style, holds "2", which RoundNet reads
// as whole rupees, to the nearest: 10.50 becomes 11.00.
QString CompanyDefaultsNewRes1() {
    return QStringLiteral("001626122111012105101201111112200020000000010101");
}

// ---- Reading ---------------------------------------------------------------

QString OptionChar(const QString& options, int position) {
    // Positions count from 1 while mid() counts from 0. A position outside the string gives a null
    // string, so an option that a short stored string does not reach reads as empty, which differs
    // from a stored space: position 4 of "0016" gives "6", position 5 gives an empty string, and
    // position 3 of "01 " gives " ".
    if (position < 1 || position > options.size()) return QString();
    return options.mid(position - 1, 1);
}

// Looks at the first character only. Empty text, a space and a letter all give 0, the same as a
// stored "0", so a caller that must tell these apart has to compare the character itself.
int OptionNumber(const QString& optionChar) {
    if (optionChar.isEmpty()) return 0;
    const QChar c = optionChar.at(0);
    return (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
}

// A position past the end of the string gives 0, since OptionChar returns an empty string there.
int OptionNumberAt(const QString& options, int position) {
    return OptionNumber(OptionChar(options, position));
}

// Read once per document by a run over many (the rounding of each bill's
// net), so the statement is prepared once and kept.
std::optional<QString> ReadOptionString(OptionString which, qint16 newId, const QString& cn) {
    QVariantList row;
    // A failed read and a missing row both end as nullopt, which keeps them apart from a row whose
    // options are empty. RoundNet leaves the net unchanged on nullopt, and WriteOptionChars
    // refuses to write.
    if (!db::selectFirstRow(cn, selectSql(which), {newId}, &row) || row.isEmpty())
        return std::nullopt;
    return TextVal(row.value(0));
}

// The no-argument readers below call this on each use. Code that needs several options should take
// the string once and pass it to the overloads that accept it, which saves the repeated queries
// and makes all the answers come from the same state of the row.
QString CompanyNewRes1() {
    return companyOptionString(OptionString::NewRes1);
}

// Kept apart from NewRes1 throughout: a position has meaning only together with its string, so
// passing this text to a reader of NewRes1 would give some unrelated option without any error.
QString CompanyNewRes2() {
    return companyOptionString(OptionString::NewRes2);
}

// ---- Named readers ---------------------------------------------------------

// NewRes1

QString ProductCodeEditableOption(const QString& newRes1) {
    // The readers from here on come in pairs. The one with a parameter works on text the caller
    // already holds, which may be a string still being edited and not yet saved; the one without
    // reads the open company's stored string first. Both give the raw character, or an empty
    // string when the text is too short.
    return OptionChar(newRes1, opt::ProductCodeEditable);
}
QString ProductCodeEditableOption() {
    return ProductCodeEditableOption(CompanyNewRes1());
}

// Not to be confused with ProductNumberControlSystemOption, which has its own position and a wider
// set of codes ("0123" in the table against "01" here).
QString ProductNumberControlDefaultOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::ProductNumberControlDefault);
}
QString ProductNumberControlDefaultOption() {
    return ProductNumberControlDefaultOption(CompanyNewRes1());
}

QString UpdatePurchaseRateOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::UpdatePurchaseRate);
}
QString UpdatePurchaseRateOption() {
    return UpdatePurchaseRateOption(CompanyNewRes1());
}

// The character is a unit digit, not an amount: RoundingUnitPaise turns "1" into 5 paise and "6"
// into 100. RoundNet leaves the net as it is both for an empty character and for "0".
QString RoundingOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::Rounding);
}
QString RoundingOption() {
    return RoundingOption(CompanyNewRes1());
}

// RoundNet passes this through OptionNumber, so a missing character becomes style 0, which the
// rounding treats like style 1, up to the next multiple of the unit.
QString RoundingStyleOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::RoundingStyle);
}
QString RoundingStyleOption() {
    return RoundingStyleOption(CompanyNewRes1());
}

// The listed codes start at "1", so a 0 obtained through OptionNumber means that no valid style is
// stored.
QString ProductCodeStyleOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::ProductCodeStyle);
}
QString ProductCodeStyleOption() {
    return ProductCodeStyleOption(CompanyNewRes1());
}

QString DuplicateOpeningStockOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::DuplicateOpeningStock);
}
QString DuplicateOpeningStockOption() {
    return DuplicateOpeningStockOption(CompanyNewRes1());
}

// A space is among the listed codes here, as it is for NegativeCashOption and
// OrderExcessQtyOption. Trimming the character would turn that stored value into a missing one.
QString NegativeStockOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::NegativeStock);
}
QString NegativeStockOption() {
    return NegativeStockOption(CompanyNewRes1());
}

QString NegativeCashOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::NegativeCash);
}
QString NegativeCashOption() {
    return NegativeCashOption(CompanyNewRes1());
}

QString ProductCodeGenerationOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::ProductCodeGeneration);
}
QString ProductCodeGenerationOption() {
    return ProductCodeGenerationOption(CompanyNewRes1());
}

QString ProductRangeSelectionOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::ProductRangeSelection);
}
QString ProductRangeSelectionOption() {
    return ProductRangeSelectionOption(CompanyNewRes1());
}

QString OrderExcessQtyOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::OrderExcessQty);
}
QString OrderExcessQtyOption() {
    return OrderExcessQtyOption(CompanyNewRes1());
}

QString ProductNumberControlSystemOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::ProductNumberControlSystem);
}
QString ProductNumberControlSystemOption() {
    return ProductNumberControlSystemOption(CompanyNewRes1());
}

QString StoreTotalQtyInNarrationOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::StoreTotalQtyInNarration);
}
QString StoreTotalQtyInNarrationOption() {
    return StoreTotalQtyInNarrationOption(CompanyNewRes1());
}

// The listed codes include the letter "A" and skip 7 and 8. OptionNumber would turn "A" into 0 and
// so merge it with the code "0"; compare this option as text.
QString SalesRatePickupOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::SalesRatePickup);
}
QString SalesRatePickupOption() {
    return SalesRatePickupOption(CompanyNewRes1());
}

QString SalesmanAsSubDealerOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::SalesmanAsSubDealer);
}
QString SalesmanAsSubDealerOption() {
    return SalesmanAsSubDealerOption(CompanyNewRes1());
}

QString PurchaseRatePickupOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::PurchaseRatePickup);
}
QString PurchaseRatePickupOption() {
    return PurchaseRatePickupOption(CompanyNewRes1());
}

// Shares its listed codes with PurchaseRatePickupOption but has a position of its own, so the two
// can be set differently.
QString ChallanRatePickupOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::ChallanRatePickup);
}
QString ChallanRatePickupOption() {
    return ChallanRatePickupOption(CompanyNewRes1());
}

QString UpdateGeneralRatesOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::UpdateGeneralRates);
}
QString UpdateGeneralRatesOption() {
    return UpdateGeneralRatesOption(CompanyNewRes1());
}

QString UpdatePartyRatesOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::UpdatePartyRates);
}
QString UpdatePartyRatesOption() {
    return UpdatePartyRatesOption(CompanyNewRes1());
}

// Zero is not a listed code, so a numeric 0 here stands for a missing or unreadable character.
QString TaxPickupOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::TaxPickup);
}
QString TaxPickupOption() {
    return TaxPickupOption(CompanyNewRes1());
}

// This option and the four after it list the codes "1" and "2" instead of "0" and "1". A test for
// non-zero would hold for both choices, so compare with the exact code.
QString TaxUpdateFromPurchaseOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::TaxUpdateFromPurchase);
}
QString TaxUpdateFromPurchaseOption() {
    return TaxUpdateFromPurchaseOption(CompanyNewRes1());
}

QString PickDiscountFromMasterOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::PickDiscountFromMaster);
}
QString PickDiscountFromMasterOption() {
    return PickDiscountFromMasterOption(CompanyNewRes1());
}

QString PurchaseProductSelectionOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::PurchaseProductSelection);
}
QString PurchaseProductSelectionOption() {
    return PurchaseProductSelectionOption(CompanyNewRes1());
}

QString UpdateMethodFromPurchaseOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::UpdateMethodFromPurchase);
}
QString UpdateMethodFromPurchaseOption() {
    return UpdateMethodFromPurchaseOption(CompanyNewRes1());
}

QString DefaultSellingPriceMethodOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::DefaultSellingPriceMethod);
}
QString DefaultSellingPriceMethodOption() {
    return DefaultSellingPriceMethodOption(CompanyNewRes1());
}

// The counterpart CreditBillPrintModeOption lists the same codes but lives in NewRes2, so code
// that needs both has to read both strings.
QString CashBillPrintModeOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::CashBillPrintMode);
}
QString CashBillPrintModeOption() {
    return CashBillPrintModeOption(CompanyNewRes1());
}

// A switch with the codes "0" and "1", not the password text. The only password read in this code
// is EditDeletePassword, from NewRes2.
QString RateChangePasswordOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::RateChangePassword);
}
QString RateChangePasswordOption() {
    return RateChangePasswordOption(CompanyNewRes1());
}

// Reads the stored string, while ctx().intCommonWin holds a copy taken when the mirrors were last
// set. The two can differ between a write and the next refresh.
QString CommonWindowOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::CommonWindow);
}
QString CommonWindowOption() {
    return CommonWindowOption(CompanyNewRes1());
}

QString CompanyNoInBarCodeOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::CompanyNoInBarCode);
}
QString CompanyNoInBarCodeOption() {
    return CompanyNoInBarCodeOption(CompanyNewRes1());
}

QString SeparateCashCreditFormatsOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::SeparateCashCreditFormats);
}
QString SeparateCashCreditFormatsOption() {
    return SeparateCashCreditFormatsOption(CompanyNewRes1());
}

// One character holds the value and the listed codes run from "1" to "9", so nothing above 9 can
// be stored. A missing character gives 0 through OptionNumber, which is outside the listed codes.
QString BillCopiesOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::BillCopies);
}
QString BillCopiesOption() {
    return BillCopiesOption(CompanyNewRes1());
}

// Also mirrored in ctx(), as blnNegStkVal; the same lag after a write applies as for the common
// window option.
QString NegativeStockValueOption(const QString& newRes1) {
    return OptionChar(newRes1, opt::NegativeStockValue);
}
QString NegativeStockValueOption() {
    return NegativeStockValueOption(CompanyNewRes1());
}

// NewRes2

QString BarCodePrefixOnOption(const QString& newRes2) {
    // Besides "0" and "1" a space is listed as a code, so a test for "1" is surer than a test for
    // anything other than "0".
    return OptionChar(newRes2, opt::BarCodePrefixOn);
}
QString BarCodePrefixOnOption() {
    return BarCodePrefixOnOption(CompanyNewRes2());
}

// Takes a single position, so the value is one character at most; a longer text cannot be held
// here.
QString BarCodePrefixOption(const QString& newRes2) {
    return OptionChar(newRes2, opt::BarCodePrefix);
}
QString BarCodePrefixOption() {
    return BarCodePrefixOption(CompanyNewRes2());
}

QString SkipLabelWindowOption(const QString& newRes2) {
    return OptionChar(newRes2, opt::SkipLabelWindow);
}
QString SkipLabelWindowOption() {
    return SkipLabelWindowOption(CompanyNewRes2());
}

QString SalesInvoiceAsVoucherOption(const QString& newRes2) {
    return OptionChar(newRes2, opt::SalesInvoiceAsVoucher);
}
QString SalesInvoiceAsVoucherOption() {
    return SalesInvoiceAsVoucherOption(CompanyNewRes2());
}

QString UpdateRetailRatesFromSalesOption(const QString& newRes2) {
    return OptionChar(newRes2, opt::UpdateRetailRatesFromSales);
}
QString UpdateRetailRatesFromSalesOption() {
    return UpdateRetailRatesFromSalesOption(CompanyNewRes2());
}

QString CreditBillPrintModeOption(const QString& newRes2) {
    return OptionChar(newRes2, opt::CreditBillPrintMode);
}
QString CreditBillPrintModeOption() {
    return CreditBillPrintModeOption(CompanyNewRes2());
}

QString NoEditSalesBillOption(const QString& newRes2) {
    return OptionChar(newRes2, opt::NoEditSalesBill);
}
QString NoEditSalesBillOption() {
    return NoEditSalesBillOption(CompanyNewRes2());
}

QString NoDeleteSalesBillOption(const QString& newRes2) {
    return OptionChar(newRes2, opt::NoDeleteSalesBill);
}
QString NoDeleteSalesBillOption() {
    return NoDeleteSalesBillOption(CompanyNewRes2());
}

QString HideMultipleBarCodeInfoOption(const QString& newRes2) {
    return OptionChar(newRes2, opt::HideMultipleBarCodeInfo);
}
QString HideMultipleBarCodeInfoOption() {
    return HideMultipleBarCodeInfoOption(CompanyNewRes2());
}

QString NoSalesRateCheckInPurchaseOption(const QString& newRes2) {
    return OptionChar(newRes2, opt::NoSalesRateCheckInPurchase);
}
QString NoSalesRateCheckInPurchaseOption() {
    return NoSalesRateCheckInPurchaseOption(CompanyNewRes2());
}

QString RepeatScanNoIncrementOption(const QString& newRes2) {
    return OptionChar(newRes2, opt::RepeatScanNoIncrement);
}
QString RepeatScanNoIncrementOption() {
    return RepeatScanNoIncrementOption(CompanyNewRes2());
}

QString CursorMovementOption(const QString& newRes2) {
    return OptionChar(newRes2, opt::CursorMovement);
}
QString CursorMovementOption() {
    return CursorMovementOption(CompanyNewRes2());
}
// Only an exact "1" turns this off. An empty character, as from a string that is too short, counts
// as advanced, just like "0" or a space, so the result for a company without a stored choice is
// true.
bool AdvancedCursorMovement(const QString& option) {
    return option != QLatin1String("1");
}

QString InvoiceDateProtectionOption(const QString& newRes2) {
    return OptionChar(newRes2, opt::InvoiceDateProtection);
}
QString InvoiceDateProtectionOption() {
    return InvoiceDateProtectionOption(CompanyNewRes2());
}

// The password takes up the first EditDeletePasswordLength characters of NewRes2, padded with
// spaces, and trimming removes that padding. The single-character options of NewRes2 must
// therefore lie beyond this length, or setting one would alter the password and the reverse. Text
// shorter than the field is used as far as it goes, and a blank field gives an empty password.
QString EditDeletePassword(const QString& newRes2) {
    return platform::vb::Trim(newRes2.left(opt::EditDeletePasswordLength));
}
QString EditDeletePassword() {
    return EditDeletePassword(CompanyNewRes2());
}

// ---- The table -------------------------------------------------------------

const QVector<CompanyOption>& CompanyOptionTable() {
    // Built on the first call and kept, so the returned reference stays valid while the program
    // runs. A row gives the string, the position, the reader's name, the characters listed as
    // codes and the reader itself; for the rounding unit "0123456" matches the digits
    // RoundingUnitPaise accepts. Readers and rows use the same opt constants, so a moved position
    // reaches both, but strings already stored would not follow. A new single-character option
    // needs a constant, its two readers and a row here. The password has no row, because it is cut
    // by length and not by one position.
    static const QVector<CompanyOption> table = {
        {OptionString::NewRes1, opt::ProductCodeEditable, "ProductCodeEditableOption", "01",
         &ProductCodeEditableOption},
        {OptionString::NewRes1, opt::ProductNumberControlDefault,
         "ProductNumberControlDefaultOption", "01", &ProductNumberControlDefaultOption},
        {OptionString::NewRes1, opt::UpdatePurchaseRate, "UpdatePurchaseRateOption", "01",
         &UpdatePurchaseRateOption},
        {OptionString::NewRes1, opt::Rounding, "RoundingOption", "0123456", &RoundingOption},
        {OptionString::NewRes1, opt::RoundingStyle, "RoundingStyleOption", "012",
         &RoundingStyleOption},
        {OptionString::NewRes1, opt::ProductCodeStyle, "ProductCodeStyleOption", "1234567",
         &ProductCodeStyleOption},
        {OptionString::NewRes1, opt::DuplicateOpeningStock, "DuplicateOpeningStockOption", "01",
         &DuplicateOpeningStockOption},
        {OptionString::NewRes1, opt::NegativeStock, "NegativeStockOption", "012 ",
         &NegativeStockOption},
        {OptionString::NewRes1, opt::NegativeCash, "NegativeCashOption", "012 ",
         &NegativeCashOption},
        {OptionString::NewRes1, opt::ProductCodeGeneration, "ProductCodeGenerationOption", "0123",
         &ProductCodeGenerationOption},
        {OptionString::NewRes1, opt::ProductRangeSelection, "ProductRangeSelectionOption", "01",
         &ProductRangeSelectionOption},
        {OptionString::NewRes1, opt::OrderExcessQty, "OrderExcessQtyOption", "012 ",
         &OrderExcessQtyOption},
        {OptionString::NewRes1, opt::ProductNumberControlSystem, "ProductNumberControlSystemOption",
         "0123", &ProductNumberControlSystemOption},
        {OptionString::NewRes1, opt::StoreTotalQtyInNarration, "StoreTotalQtyInNarrationOption",
         "01", &StoreTotalQtyInNarrationOption},
        {OptionString::NewRes1, opt::SalesRatePickup, "SalesRatePickupOption", "01234569A",
         &SalesRatePickupOption},
        {OptionString::NewRes1, opt::SalesmanAsSubDealer, "SalesmanAsSubDealerOption", "01",
         &SalesmanAsSubDealerOption},
        {OptionString::NewRes1, opt::PurchaseRatePickup, "PurchaseRatePickupOption", "0123",
         &PurchaseRatePickupOption},
        {OptionString::NewRes1, opt::ChallanRatePickup, "ChallanRatePickupOption", "0123",
         &ChallanRatePickupOption},
        {OptionString::NewRes1, opt::UpdateGeneralRates, "UpdateGeneralRatesOption", "01",
         &UpdateGeneralRatesOption},
        {OptionString::NewRes1, opt::UpdatePartyRates, "UpdatePartyRatesOption", "01",
         &UpdatePartyRatesOption},
        {OptionString::NewRes1, opt::TaxPickup, "TaxPickupOption", "123", &TaxPickupOption},
        {OptionString::NewRes1, opt::TaxUpdateFromPurchase, "TaxUpdateFromPurchaseOption", "12",
         &TaxUpdateFromPurchaseOption},
        {OptionString::NewRes1, opt::PickDiscountFromMaster, "PickDiscountFromMasterOption", "12",
         &PickDiscountFromMasterOption},
        {OptionString::NewRes1, opt::PurchaseProductSelection, "PurchaseProductSelectionOption",
         "12", &PurchaseProductSelectionOption},
        {OptionString::NewRes1, opt::UpdateMethodFromPurchase, "UpdateMethodFromPurchaseOption",
         "12", &UpdateMethodFromPurchaseOption},
        {OptionString::NewRes1, opt::DefaultSellingPriceMethod, "DefaultSellingPriceMethodOption",
         "12", &DefaultSellingPriceMethodOption},
        {OptionString::NewRes1, opt::CashBillPrintMode, "CashBillPrintModeOption", "0123",
         &CashBillPrintModeOption},
        {OptionString::NewRes1, opt::RateChangePassword, "RateChangePasswordOption", "01",
         &RateChangePasswordOption},
        {OptionString::NewRes1, opt::CommonWindow, "CommonWindowOption", "01", &CommonWindowOption},
        {OptionString::NewRes1, opt::CompanyNoInBarCode, "CompanyNoInBarCodeOption", "01",
         &CompanyNoInBarCodeOption},
        {OptionString::NewRes1, opt::SeparateCashCreditFormats, "SeparateCashCreditFormatsOption",
         "01", &SeparateCashCreditFormatsOption},
        {OptionString::NewRes1, opt::BillCopies, "BillCopiesOption", "123456789",
         &BillCopiesOption},
        {OptionString::NewRes1, opt::NegativeStockValue, "NegativeStockValueOption", "01",
         &NegativeStockValueOption},
        {OptionString::NewRes2, opt::BarCodePrefixOn, "BarCodePrefixOnOption", "01 ",
         &BarCodePrefixOnOption},
        {OptionString::NewRes2, opt::BarCodePrefix, "BarCodePrefixOption", "",
         &BarCodePrefixOption},
        {OptionString::NewRes2, opt::SkipLabelWindow, "SkipLabelWindowOption", "01",
         &SkipLabelWindowOption},
        {OptionString::NewRes2, opt::SalesInvoiceAsVoucher, "SalesInvoiceAsVoucherOption", "01",
         &SalesInvoiceAsVoucherOption},
        {OptionString::NewRes2, opt::UpdateRetailRatesFromSales, "UpdateRetailRatesFromSalesOption",
         "01", &UpdateRetailRatesFromSalesOption},
        {OptionString::NewRes2, opt::CreditBillPrintMode, "CreditBillPrintModeOption", "0123",
         &CreditBillPrintModeOption},
        {OptionString::NewRes2, opt::NoEditSalesBill, "NoEditSalesBillOption", "01",
         &NoEditSalesBillOption},
        {OptionString::NewRes2, opt::NoDeleteSalesBill, "NoDeleteSalesBillOption", "01",
         &NoDeleteSalesBillOption},
        {OptionString::NewRes2, opt::HideMultipleBarCodeInfo, "HideMultipleBarCodeInfoOption", "01",
         &HideMultipleBarCodeInfoOption},
        {OptionString::NewRes2, opt::NoSalesRateCheckInPurchase, "NoSalesRateCheckInPurchaseOption",
         "01", &NoSalesRateCheckInPurchaseOption},
        {OptionString::NewRes2, opt::RepeatScanNoIncrement, "RepeatScanNoIncrementOption", "01",
         &RepeatScanNoIncrementOption},
        {OptionString::NewRes2, opt::CursorMovement, "CursorMovementOption", "01",
         &CursorMovementOption},
        {OptionString::NewRes2, opt::InvoiceDateProtection, "InvoiceDateProtectionOption", "01",
         &InvoiceDateProtectionOption},
    };
    return table;
}

// ---- Writing ---------------------------------------------------------------

QString SetOptionChar(const QString& options, int position, QChar ch, QChar fill) {
    // Positions start at 1; a lower one returns the text untouched instead of writing in front of
    // the string.
    if (position < 1) return options;
    QString text = options;
    // Pads up to the position so that the write below stays inside the string. With "01", position
    // 5, character "1" and fill "0", the text first becomes "01000" and then "01001". A string
    // that is already long enough keeps its length and everything after the position.
    if (text.size() < position) text = text.leftJustified(position, fill);
    text[position - 1] = ch;
    return text;
}

// Applies the changes in the order given, each to the result of the one before. When a position
// appears twice the later character wins, and an entry with a position below 1 has no effect. Gaps
// opened by a far position get the fill character, which a later entry may still replace.
QString SetOptionChars(const QString& options, const QVector<std::pair<int, QChar>>& chars,
                       QChar fill) {
    QString text = options;
    for (const auto& [position, ch] : chars) text = SetOptionChar(text, position, ch, fill);
    return text;
}

QString WithEditDeletePassword(const QString& newRes2, const QString& password) {
    // The text is trimmed before it is cut, so leading spaces do not use up places. It is then
    // padded back to the full width, because a shorter field would pull every option behind it to
    // the left. If the length were 6, "ab" would be stored as "ab" and four spaces, followed by
    // the old string from its seventh character on. An empty password leaves a field of spaces,
    // which EditDeletePassword reads back as empty.
    const QString field = platform::vb::Trim(password)
                              .left(opt::EditDeletePasswordLength)
                              .leftJustified(opt::EditDeletePasswordLength, u' ');
    // Where the old string ends inside the password field, mid() gives nothing and the result is
    // the field alone.
    return field + newRes2.mid(opt::EditDeletePasswordLength);
}

// Replaces the whole column for the open company, so the text must carry every option that is to
// survive, not just the changed ones. To change a few characters use WriteOptionChars, which
// starts from the stored string. The mirrors in ctx() are not touched.
bool WriteOptionString(OptionString which, const QString& options) {
    const QString sql = QStringLiteral("Update NewMst set %1 = ? where NewId = ?")
                            .arg(QLatin1String(columnName(which)));
    return db::exec(db::cnSys, sql, {options, ctx().intNewId});
}

bool WriteOptionChars(OptionString which, const QVector<std::pair<int, QChar>>& chars, QChar fill) {
    const std::optional<QString> stored = ReadOptionString(which, ctx().intNewId);
    // Stop here when the stored string could not be read. Going on from an empty string would save
    // little more than fill characters and wipe the company's other options.
    if (!stored) return false;
    // Only the listed positions change; characters elsewhere go back as they were read.
    return WriteOptionString(which, SetOptionChars(*stored, chars, fill));
}

// ---- Mirrors ---------------------------------------------------------------

void MirrorCompanyOptions(const QString& newRes1) {
    // A missing or non-digit character is mirrored as 0. Both fields take the digit itself,
    // between 0 and 9, so the narrowing to qint16 loses nothing, and a stored "1" arrives as 1.
    ctx().intCommonWin = static_cast<qint16>(OptionNumberAt(newRes1, opt::CommonWindow));
    ctx().blnNegStkVal = static_cast<qint16>(OptionNumberAt(newRes1, opt::NegativeStockValue));
}

// Reads NewRes1 for the company in ctx().intNewId, so that id has to be set before the call. After
// a switch of company the mirrors keep the previous company's values until this runs. A caller
// that already holds the new string can pass it to MirrorCompanyOptions and spare the query.
void RefreshOptionMirrors() {
    MirrorCompanyOptions(CompanyNewRes1());
}

}  // namespace core
