#pragma once
// The save and the deletion of a voucher: its posting rows, the bill-wise
// records of its party lines (through the adjustment dialog), and for a
// receipt tied to a sales bill the bill's AmtRct and the link row, all in
// one IMMEDIATE transaction of the year connection: whole or not at all.

#include <QString>
#include <QtGlobal>

#include "accounts/voucher_document.h"
#include "accounts/voucher_profile.h"
#include "platform/db.h"

namespace accounts {

struct VoucherSaveRequest {
    const VoucherProfile* profile = nullptr;
    VoucherDocument doc;  // file1Id 0 for a new voucher
    bool newDoc = true;
};

// How a failure of a save reads to the user: a write conflict with another
// counter (busy or locked past the wait), a transaction that had already
// ended, or anything else.
enum class SaveFailure { None, Busy, Ended, Other };
SaveFailure KindOfFailure(const platform::db::Result& result);

struct VoucherSaveOutcome {
    platform::db::Result result;    // a failure: nothing written
    bool deletedElsewhere = false;  // an edited voucher that another user deleted
    qint32 file1Id = 0;
    qint64 docNo = 0;  // the number saved under (the next free one when taken)
    QString step;      // a failure: the part that was being written
    SaveFailure failure() const { return KindOfFailure(result); }
    bool saved() const { return result.ok() && !deletedElsewhere; }
};

VoucherSaveOutcome SaveVoucher(const VoucherSaveRequest& request);

// Deletes the voucher with its bill-wise records; a receipt tied to a bill
// also loses the link row and sets the bill's AmtRct to 0. The prefix,
// number and date are those shown (they name the bill-wise records).
platform::db::Result DeleteVoucher(const VoucherProfile& profile, const VoucherDocument& shown);

}  // namespace accounts
