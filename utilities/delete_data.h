#pragma once
// Deletion of data of the open company and year: accounts, products or all
// transactions, the company's bar-code records, the complete data, the
// documents of chosen kinds within a date range, and the salesman incentives
// of a date range. Each pass is whole or absent: one transaction per file,
// the year file committed before the masters file, so that an interruption
// between the two leaves the masters whole and no posting of a deleted
// account. Masters tables a company's file lacks are passed over.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/db.h"

namespace utilities {

// Every transaction of the year (documents, postings, stock, openings,
// product entries and the bill-wise records that go with them).
platform::db::Result DelAllTrn();
// Accounts and groups above 30, every address row, and all transactions.
platform::db::Result DelActTrn();
// Products with their details, groups, sets, lists and party rates, and all
// transactions.
platform::db::Result DelPrdTrn();
// The masters and all transactions (the product lists 1 to 5 stay).
platform::db::Result DelCompleteData();
// The company's bar-code records.
platform::db::Result DelBarCodes();

// The kinds of the date-range passes.
struct RangeKinds {
    bool sales = false, challans = false, purchases = false;
    bool any() const { return sales || challans || purchases; }
};

// Whether a document may go; when not, the refusal's box has been shown.
bool ChkDelDoc(qint16 docId, qint32 spId, const QString& docText, const QDate& docDate);

struct RangeOutcome {
    int deleted = 0;
    int kept = 0;  // refused by ChkDelDoc
};

// The documents of the kinds dated within the two days, each with its lines,
// stock, posting (headers, lines, cheque and note rows), links, product
// entry lines, terms, incentive rows and bill-wise records (the adjustments
// made against it given back); documents the checks refuse stay. progress
// moves per document.
platform::db::Result DelTrnRange(const RangeKinds& kinds, const QDate& from, const QDate& to,
                                 const std::function<void(int done, int total)>& progress,
                                 RangeOutcome* outcome);

// The kinds of the cash-only pass.
struct CashKinds {
    bool sales = false, salesReturns = false, purchases = false, purchaseReturns = false;
    bool receipts = false, payments = false, challans = false, grns = false;
};

// The entry a voucher was generated from: a commission entry (module 17) or
// a sales bill whose received amount it set.
struct VoucherLink {
    qint64 mdlDefMId = 0;
    qint32 sourceId = 0;
    int mdlId = 0;
};

// Whether a voucher may go: one generated from another entry asks first
// (Yes lets it go with its link, given back in *link).
bool ChkDelVchr(qint32 file1Id, const QString& voucherText, const QDate& voucherDate,
                VoucherLink* link);

// The vouchers and documents of the ticked kinds on the cash groups, those
// the checks let go, in one transaction (the questions asked before it).
platform::db::Result DelCashTrn(const CashKinds& kinds);

// The company's incentive rows of the kinds (sales 135 and 141, challans 10,
// purchases 134) dated within the two days.
platform::db::Result DelIncentives(const RangeKinds& kinds, const QDate& from, const QDate& to);

// The texts of the date-range pass.
QString RangeConfirmationText(const RangeKinds& kinds, const QDate& from, const QDate& to);
QString RangeLogText(const RangeKinds& kinds, const QDate& from, const QDate& to);
QString IncentiveLogText(const QDate& from, const QDate& to);

}  // namespace utilities
