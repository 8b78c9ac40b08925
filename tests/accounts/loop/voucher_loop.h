#pragma once
// What the voucher saving loops share: a voucher saved through the save
// function of its kind and reported as "saved <File1Id> <DocNo>" once
// committed, or its failure on stderr.

#include <cstdio>
#include <functional>

#include "accounts/voucher_document.h"
#include "accounts/voucher_profile.h"
#include "accounts/voucher_save.h"
#include "core/context.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "support/save_loop.h"

namespace voucher_loop {

inline accounts::VoucherLine line(qint32 actId, double amt) {
    accounts::VoucherLine l;
    l.actId = actId;
    l.amt = amt;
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

// The loop's rounds: a round the caller takes as its own (own returns
// true, with its success), else every third round the tied voucher (the
// loop's argument 9) saved again with a new amount on its first line, else
// a new voucher. The bill-wise dialog saves what it proposes.
inline int SaveInALoop(const testing_support::SaveLoop& loop,
                       const accounts::VoucherProfile& profile,
                       const std::function<accounts::VoucherDocument(int round)>& newVoucher,
                       const std::function<bool(int round, bool* ok)>& own = {}) {
    testing_support::SetTestYearDates();
    core::ctx().intLocId = 1;
    account_masters::FrmBilAdjDoc::setResponder(
        [](account_masters::FrmBilAdjDoc& dialog) { dialog.CmdSaveClose_Click(); });
    const qint32 tied = loop.id(9);
    int failures = 0;
    for (int round = 0; round < loop.count; ++round) {
        bool ok = true;
        if (own && own(round, &ok)) {
            if (!ok) ++failures;
            continue;
        }
        if (tied > 0 && round % 3 == 2) {
            accounts::VoucherDocument doc;
            if (accounts::LoadVoucher(tied, &doc, nullptr)) {
                doc.lines[0].amt = 200 + round % 11;
                if (!SaveAndTell(profile, doc, false)) ++failures;
            }
            continue;
        }
        if (!SaveAndTell(profile, newVoucher(round), true)) ++failures;
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace voucher_loop
