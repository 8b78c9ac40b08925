#pragma once
// The one store of the accounts posting rows of a voucher (File1 header,
// File2 lines, File3 persons behind lines, File4 denominations), used by
// every screen of the voucher family: reads by key, the series a screen
// steps through, the writes and deletes of a save, the sales-bill link and
// its AmtRct. Every statement runs on the year connection with its values
// bound; the writes run inside the caller's transaction.

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

#include "accounts/voucher_document.h"
#include "accounts/voucher_profile.h"
#include "platform/db.h"

namespace accounts {

// The key after the largest of a table's key column (File1Id ...): read in
// the caller's transaction; 0 with the error after a failure.
qint64 NextKey(const char* table, const char* key, platform::db::Result* result);

// The header and lines of a voucher (doc->file1Id stays 0 when it is not
// there). Lines come in the order they were written.
platform::db::Result ReadVoucherRows(qint32 file1Id, VoucherDocument* doc);
platform::db::Result ReadVoucherLink(qint32 file1Id, VoucherLink* link);
platform::db::Result VoucherExists(qint32 file1Id, bool* exists);
platform::db::Result ReadPrefixAndNumber(qint32 file1Id, QString* prefix, qint64* docNo);

// Another voucher of the kind, company and year that holds the same cheque
// number on the same own account.
struct IssuedCheque {
    bool found = false;
    QString prefix;
    qint64 docNo = 0;
    QDate date;
};
platform::db::Result FindIssuedCheque(const VoucherDocument& doc, const VoucherProfile& profile,
                                      IssuedCheque* issued);

// The party of each stored line of a voucher (the person of a personal
// line, else the line's account) with its amount.
struct StoredParty {
    qint32 actId = 0;
    double amt = 0;
};
platform::db::Result ReadLineParties(qint32 file1Id, QList<StoredParty>* parties);

// The header row, added or updated in place (key, kind, prefix and number
// stay on an update).
platform::db::Result InsertHeader(const VoucherDocument& doc, const VoucherProfile& profile);
platform::db::Result UpdateHeader(const VoucherDocument& doc, const VoucherProfile& profile);
// The lines of the document with new keys, and the person behind each
// personal line; *firstKey is the first File2Id written.
platform::db::Result InsertLines(const VoucherDocument& doc, const VoucherProfile& profile,
                                 qint64* firstKey);
// The denominations of a cash deposit: replaced by the document's, or read
// back in the order written.
platform::db::Result ReplaceDenominations(const VoucherDocument& doc);
platform::db::Result ReadDenominations(qint32 file1Id, QList<Denomination>* notes);
// The voucher's lines (and their persons) with keys below `below`.
platform::db::Result DeleteLinesBelow(qint32 file1Id, qint64 below);
// Every row of the voucher.
platform::db::Result DeleteVoucherRows(qint32 file1Id);

// The tied sales bill's amount received, and the link row.
platform::db::Result SetBillAmtRct(qint32 spId, double amount);
platform::db::Result DeleteLinkRow(qint64 mdlDefMId);
// The commission entry behind a payment: its amount follows the voucher's
// total, and it goes with the voucher.
platform::db::Result SetCommission(qint32 commEntId, double amount);
platform::db::Result DeleteCommissionEntry(qint32 commEntId);

// A journal tied to a sales bill: the bill's goods after line discounts,
// less its discount, plus its tax and other additions (0 when the bill is
// not there); and the bill's column the voucher keeps in step.
platform::db::Result ReadBillBase(qint32 spId, double* base);
enum class BillColumn { SurRate, SurVal, LinkId };
platform::db::Result SetBillColumn(qint32 spId, BillColumn column, double value);

// The prefix of the newest voucher of the kind; empty when none.
QString DefaultPrefix(const VoucherProfile& profile);

// The vouchers of the kind (and prefix, compared trimmed and in capitals;
// every prefix when allPrefixes) in the order they were written.
platform::db::Result VoucherSeriesIds(const VoucherProfile& profile, const QString& prefix,
                                      bool allPrefixes, QList<qint32>* ids);

// A voucher as the search dialogs list it.
struct VoucherListRow {
    qint32 file1Id = 0;
    QString prefix;
    qint64 docNo = 0;
    QDate date;
};
// The vouchers of a kind (as stored in DocId), by prefix and number when
// sorted, else in the order they were written.
platform::db::Result ListVouchers(const QString& docIdText, bool sorted,
                                  QList<VoucherListRow>* rows);

}  // namespace accounts
