#pragma once
// The save of a physical stock taking (PhysStk of the year): for each line a
// counted quantity above 0 adds or updates its product's one row of the
// date, 0 or less removes it; products not in the taking keep their rows.
// The rows of the date are read once and written in one pass, in one
// IMMEDIATE transaction of the year: whole or not at all. Under code style
// 5 each line's code goes into RtlCd of the masters after the year's commit
// (recorded as pending writes inside it, so a killed program finishes them
// at the next open). Every value is bound.

#include <QString>

#include "core/row_progress.h"
#include "platform/db.h"
#include "stock/adjustments/phys_stock_document.h"

namespace stock::adjustments {

// The batch serials of the physical stock rows of a company and year: the
// own serial is one more than the largest of the company's physical stock
// rows of the year; when the year's document lines already hold that serial
// or a larger one, one more than the lines' largest, as plain digits;
// otherwise the own serial with "0" in front up to three digits ("001",
// "047", "125"). Both largest serials are read once and counted on, as the
// save holds the year's transaction. Make one per save.
class PhysSerials {
  public:
    PhysSerials(qint16 newId, qint16 oldId) : newId_(newId), oldId_(oldId) {}
    // GetPhysBatchNo: the serial of a row being given one; empty after a
    // failed read (told in *result).
    QString GetPhysBatchNo(platform::db::Result* result);

  private:
    qint16 newId_;
    qint16 oldId_;
    qint64 own_ = -1;    // the largest physical stock serial given or read
    qint64 lines_ = -1;  // the largest serial of the document lines
};

struct PhysStkSaveRequest {
    qint16 newId = 0;
    qint16 oldId = 0;
    QString codeStyle;  // the company's code style character
    const PhysStkDocument* doc = nullptr;
    core::RowProgress progress;  // one step per line written
};

struct PhysStkSaveResult {
    bool saved = false;
    platform::db::Result failure;       // why the year's rows were not written
    platform::db::Result laterFailure;  // the codes of the masters, after the commit
};

// SavePhysStk: stores the taking whole or not at all (no box; the caller
// tells the outcome).
PhysStkSaveResult SavePhysStk(const PhysStkSaveRequest& request);

// The key under which a save of a date records its writes to the masters.
QString PhysStkPendingKey(qint16 newId, qint16 oldId, const QDate& date);

}  // namespace stock::adjustments
