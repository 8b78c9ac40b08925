#pragma once
// The six modes of the purchase window (intDecide): the document type each
// enters and the groups of header and footer fields each shows.

#include <QString>
#include <QStringList>
#include <array>

namespace purchase {

// The document type of a mode: 134 purchase, 200 conversion, 203 bar-code
// printing, 197 stock transfer in, 196 stock transfer out, 258 material
// received for job work; 0 for any other mode.
qint16 DocIdOfMode(int intDecide);

// A caption with its boxes, shown or hidden as a whole.
struct FieldGroup {
    QStringList controls;
    std::array<bool, 6> shownInMode;  // modes 1 to 6
    bool shownOutsideModes = true;    // as laid out, for any other mode
};
const QList<FieldGroup>& FieldGroups();
bool GroupShown(const FieldGroup& group, int intDecide);

// The caption of the location list: "Received from" in mode 4, "Transfer
// to" in mode 5; the empty text keeps the caption as laid out.
QString LocationCaption(int intDecide);

}  // namespace purchase

namespace purchase {

// What the save of a document type writes, which checks it runs and how it
// codes its lines. One save serves every mode; its differences are these.
struct PurSaveRules {
    bool checks = true;          // the checks run before the save
    bool cashChoice = true;      // cash puts the cash account in the party's place
    bool cntFromList = true;     // CNTId is the party chosen in the list (else 0)
    bool movesStock = true;      // stock header, stock lines and the stock link
    bool wastageMoves = false;   // the stock line counts the wastage as well
    bool postsAccounts = false;  // accounts posting, bill-wise record, accounts link
    bool copiesExtraFields = false;
    bool clearsExtraFields = true;  // an edit removes the document's extra fields
    bool purchaseCode = true;       // RgEntNo: the party's letters and the rate
    bool typedCodeWhole = false;    // a typed code is kept whole, not cut to 20
    bool typedCodeUnique = false;   // a typed code gets "Z" while another document holds it
    bool generatedCodeUnique = true;
    bool yearSerial = false;  // serials: the year's largest plus 1, six digits
    // The width a line serial is padded to with "0" (0: its digits alone), on
    // a line with something in its code column and on one without.
    int serialWidth = 0;
    int uncodedSerialWidth = 0;
    // SP.TPTName is ten zeros when no charge account is chosen (else empty).
    bool zeroChargeCode = false;
    bool codeRows = true;              // the codes' master rows in the code database
    bool codeRowByFormerCode = true;   // an edited line's code row is the one of its former code
    bool registerLocation = true;      // the code register row takes this location
    bool purchaseRates = true;         // the party's purchase rate and the product's source
    bool saleRateHistory = true;       // the party's sale-rate settings
    bool consumedInput = false;        // a second document of the product consumed
    bool plainSerialCodes = false;     // CodeStyle::plainSerialCode
    bool serialThenYearCodes = false;  // CodeStyle::serialThenYear
    bool userCodeRows = false;         // typed codes (style 5) kept in the masters' RtlCd
    bool wholeNetPosting = false;      // the whole net on the purchase account, one line
    bool emptyExpiryToday = false;     // a line without an expiry month stores today
    bool freeQtyInQty2 = false;        // the free quantity in SPDet.Qty2, the wastage in Qty3
    bool registerCountsFree = false;   // the code register's line counts the free quantity
    bool style7Uncoded = false;        // CodeStyle::style7Uncoded
    bool mrpRequired = false;          // a line with a quantity needs its MRP
    bool labelsFromQty = false;        // the label count is the line's quantity
    bool footerAccounts = false;       // PurPostingInput::footerAccounts, under the document's type
    // Every line's code by style "1" whatever the company's style: the
    // product code, the year's character as stored and the document's SPId
    // in place of the line's key; no line serial.
    bool docKeyCodes = false;
    bool rewritesLines = false;  // an edit deletes every saved line and writes each anew
};

// The rules of a document type: 203 bar-code printing, 200 conversion, any
// other the purchase and its kin (whose own rules follow the type).
const PurSaveRules& SaveRulesOf(qint16 docId);
// The rules of the conversion window's save: the purchase window's
// conversion, but the stock line counts packs and free quantity only and the
// codes are the window's own.
const PurSaveRules& ConvWindowSaveRules();
// The conversion window's purchase mode: its lines coded as the window's
// conversions are, posted to the party, without a consumed input.
const PurSaveRules& ConvWindowPurchaseRules();

}  // namespace purchase
