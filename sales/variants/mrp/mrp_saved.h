#pragma once
// The saved MRP bills: the bill of a number (a bill without lines counts as
// none), a saved bill read back as the screen shows it, the carry check and
// the delete. Reading and deleting go through the counter's bill store and
// deletion; every value is bound.

#include <QDate>
#include <QString>

#include "platform/db.h"
#include "sales/bill_display.h"
#include "sales/variants/mrp/mrp_bill.h"

namespace sales::mrp {

// The bill of the company's year with the prefix (trimmed, any case) and
// number that has lines; 0 when the number is free.
qint32 FindMrpBill(const QString& prefix, qint64 number, qint16 newId, qint16 oldId,
                   platform::db::Result* result = nullptr);

// A saved bill as the screen shows it.
struct MrpShownBill {
    MrpBill bill;  // its customer, lines (the entry line last), footer and payment
    MrpCustomer customer;
    PostingIds ids;      // its link rows, posting and stock movement
    double carryOn = 0;  // the balance it carried on (SP.PayCarry)
};
// False when the bill is gone or a read failed. The lines' tax follows the
// company's tax mode.
bool LoadMrpBill(qint32 spId, bool inclusive, MrpShownBill* shown,
                 platform::db::Result* result = nullptr);

// The carry check: a bill that carried a balance on may not change while a
// later bill of its customer stands (on or after its date, saved after it).
inline const QString kCarryLocked = QStringLiteral(
    "Records of the same party found after this record.\n"
    "Carry amount can not be changed.");
bool CarryLocked(const MrpShownBill& shown, platform::db::Result* result = nullptr);

// The delete: the carry check, the bill's rows and the customer's category
// in one transaction of the year, the removal of the bill's points row
// recorded there and done after the commit (kept for the next open when it
// fails).
struct MrpDeleteOutcome {
    bool carryLocked = false;  // refused; nothing deleted
    platform::db::Result rows, points;
    bool deleted() const { return !carryLocked && rows; }
};
MrpDeleteOutcome DeleteMrpBill(const MrpShownBill& shown, qint16 newId, qint16 oldId);

}  // namespace sales::mrp
