#pragma once
// The checks a purchase-window document passes before it is saved; the
// first that fails is told with its message, its box's title and where the
// focus goes. Nothing is shown or written here.

#include <QString>

#include "purchase/purchase_document.h"
#include "purchase/save/purchase_save.h"

namespace purchase {

struct PurRefusal {
    QString message;
    QString title;
    QString focus;  // the control's name
    int row = 0;    // the grid row for a refusal of a line
    bool refused() const { return !message.isEmpty(); }
};

// The checks in their order, for the document kind of the header (the date
// is fitted into the year by the caller first). A failed read of the order's
// party is a refusal in the "(Validating) " form. With mrpRequired a
// purchase line with a quantity needs its MRP as well as its amount.
PurRefusal ValidatePurDoc(const PurDocument& doc, const PurSaveHeader& head, qint16 locId,
                          bool mrpRequired = false);

// What a screen checks beyond the purchase window's list.
struct PurCheckList {
    bool mrpOfLines = false;      // each line's MRP above 0 ("MRP can not be zero.")
    bool mrpRequired = false;     // each line with a quantity needs its MRP
    bool duplicateCodes = true;   // one code on two lines is refused
    bool purchaseChecks = false;  // the party and amount checks whatever the document type
    // Each line's total above 0 ("Total Amount can not be zero.") in place
    // of its amount.
    bool lineTotals = false;
    // The refusal of a party other than that of the document the purchase
    // was made from (head.orderSpId), told after the number's check when
    // madeFromAfterNumber.
    PurRefusal madeFromMismatch{
        QStringLiteral("Selected party not matches with Party of the Purchase Order."),
        QStringLiteral("Message"), QStringLiteral("CmbParty")};
    bool madeFromAfterNumber = false;
};
PurRefusal ValidatePurDoc(const PurDocument& doc, const PurSaveHeader& head, qint16 locId,
                          const PurCheckList& list);

}  // namespace purchase
