#pragma once
// What the voucher saving loops share: the year's dates and a bill-wise
// adjustment that takes what it is offered, a line of an account and
// amount, and a save through the voucher save that prints
// "saved <File1Id> <DocNo>" once committed, or its failure on stderr.

#include <QPushButton>
#include <cstdio>

#include "accounts/voucher_document.h"
#include "accounts/voucher_save.h"
#include "core/context.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "support/save_loop.h"

namespace voucher_loop {

inline accounts::VoucherLine Line(qint32 actId, double amt, qint32 underActId = 0) {
    accounts::VoucherLine l;
    l.actId = actId;
    l.amt = amt;
    l.underActId = underActId;
    return l;
}

inline bool SaveAndTell(const accounts::VoucherProfile& profile,
                        const accounts::VoucherDocument& doc, bool newDoc) {
    accounts::VoucherSaveRequest request;
    request.profile = &profile;
    request.doc = doc;
    request.newDoc = newDoc;
    const accounts::VoucherSaveOutcome out = accounts::SaveVoucher(request);
    if (!out.saved()) {
        std::fprintf(stderr, "not saved: %s\n", qPrintable(out.result.error().description));
        return false;
    }
    testing_support::ReportSaved({out.file1Id, out.docNo});
    return true;
}

inline constexpr qint32 kSalesLedger = 2;

// A voucher on the loop's bank (argument 6) and prefix, dated in June, under
// a number that is taken (the save gives the next free one).
inline accounts::VoucherDocument BankVoucher(const testing_support::SaveLoop& loop) {
    accounts::VoucherDocument d;
    d.prefix = loop.prefix;
    d.docNo = 1;
    d.date = QDate(2024, 6, 15);
    d.actId = loop.id(6);
    d.grpId = 3;
    d.chqDate = d.date;
    return d;
}

inline void PrepareVoucherLoop() {
    testing_support::SetTestYearDates();
    core::ctx().intLocId = 1;
    account_masters::FrmBilAdjDoc::setResponder(
        [](account_masters::FrmBilAdjDoc& dialog) { dialog.CmdSaveClose->click(); });
}

// A saved voucher with its first line's amount changed, saved again.
inline bool SaveAgainWithFirstLine(const accounts::VoucherProfile& profile, qint32 file1Id,
                                   double amt) {
    accounts::VoucherDocument doc;
    if (!accounts::LoadVoucher(file1Id, &doc, nullptr) || doc.lines.isEmpty()) return false;
    doc.lines[0].amt = amt;
    return SaveAndTell(profile, doc, false);
}

}  // namespace voucher_loop
