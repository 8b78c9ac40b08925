#pragma once
// The line entry of a physical stock taking, on the document and without a
// window: a product chosen by name, a code typed in the code column (looked
// up among the coded document lines, or in RtlCd under code style 5), a unit
// by name, a bar code scanned, the cells committed by Enter, and the group
// check of scanning. A product already on another line gets one more unit
// there instead of a second line. Look-ups are prepared once and bound.

#include <QDate>
#include <QSqlQuery>
#include <QString>

#include "stock/adjustments/phys_stock_document.h"

namespace stock::adjustments {

// What a name or code did to the line.
enum class PhysEntry {
    Refused,         // not found (told); the editor stays open
    AddedElsewhere,  // one more unit on the product's other line
    Filled,          // the line took the product
    Cleared,         // an empty text cleared (and perhaps removed) the line
};

// What a scanned bar code did.
struct PhysScan {
    qint32 prdId = 0;          // lngScanPrdId
    QString qtyText;           // what TxtQty shows: "1" found, "0" found nowhere
    int row = 0;               // the line that took it; 0 when nothing was added
    bool addedToLine = false;  // an existing line took it (cboPrdH shows its name)
};

class PhysStkLines {
  public:
    PhysStkLines(PhysStkDocument* doc, qint16 newId, qint16 oldId, const QString& codeStyle);

    bool retailStyle() const { return codeStyle_ == QLatin1String("5"); }
    // Set while a code found in RtlCd leads the cursor down its column.
    bool rtlCodeFlag() const { return rtlFlag_; }

    // One more unit on the first row other than `row` (the entry row
    // included) that holds the product; false when none does.
    bool AddToPrdLine(int row, qint32 prdId);
    // The company's product of that name (any letter case); 0 when none.
    qint32 ProductOfName(const QString& name);

    // The product of that name (any product of the company). byEnter: the
    // rates of the rate master at the year's first date with quantity 1;
    // otherwise (the list left) the purchase rate and MRP of today and the
    // sale rate kept; an empty name then also removes a line that is not
    // the entry row.
    PhysEntry SetPrdByName(int row, const QString& name, bool byEnter);
    // The unit of that short name; an empty name clears it. False after
    // "The following Unit not found in master.".
    bool SetUnitByName(int row, const QString& name);
    // The code column committed: an empty code clears the line (and removes
    // it unless it is the entry row); else FindPhysCode, or FindRtlCode
    // under code style 5. The code is written as typed when accepted.
    PhysEntry CommitCode(int row, const QString& code);
    PhysEntry FindPhysCode(int row, const QString& code);
    PhysEntry FindRtlCode(int row, const QString& code);

    // Enter on a number cell: the text is read whole, of 0 or more, or
    // refused with the reader's box; "Qty" sets the amount, "Rate" sets the
    // amount, "Amount" sets the rate (0.00 on a quantity of 0). The cell
    // takes the figure read (two decimals for rate, amount, MRP and sale
    // rate), and a line or total worked out past core::kLargestFigure is
    // refused with the line left as it was. False when refused.
    bool CommitCell(int row, int col, const QString& text);

    // A bar code scanned: the newest carried (147) or purchased (134) line
    // with the code, else the opening stock's code, else the code register.
    // Found nowhere: "Product with this bar code not found.". With the group
    // check on, a product outside the groups: "This product is not from the
    // selected product group!" and nothing is added.
    PhysScan ScanBarCode(const QString& code, bool onlySelectedGroups, qint32 mnGrpId,
                         qint32 grpId);
    // AddScanPrd: the quantity added to the product's line (its amount
    // following), or the entry row made the product's line.
    int AddScanPrd(qint32 prdId, double qty, bool* toExisting = nullptr);
    // The quantity typed in "Quantity" added to the first line of the
    // scanned product; false when no line holds it.
    bool AddScanQty(qint32 prdId, double qty);
    // ChkSelGrp: true when the product is outside the chosen group (or main
    // group); a product is inside when neither is chosen.
    bool ChkSelGrp(qint32 prdId, qint32 mnGrpId, qint32 grpId);

  private:
    void fillNameAndUnit(int row, qint32 prdId);
    double stockAt(qint32 prdId);
    qint32 scanLookup(const QString& code);
    int addQtyToLineOf(qint32 prdId, double qty);

    PhysStkDocument* doc_;
    qint16 newId_;
    qint16 oldId_;
    QString codeStyle_;
    bool rtlFlag_ = false;
    QSqlQuery product_, unitName_, unitByName_, codeLine_, rtlCode_, scanLine_, scanOpening_,
        scanRegister_, inGroup_, inMainGroup_;
};

}  // namespace stock::adjustments
