#pragma once
// The cash deposit and the cash withdrawal as documents: a bank account in
// the header, one line on the cash account, and for a deposit the notes
// counted (the denomination rows of the note master, coins last). The
// screens fill these; the voucher save writes them.

#include <QList>
#include <QString>

#include "accounts/voucher_document.h"
#include "accounts/voucher_profile.h"
#include "platform/db.h"

namespace accounts {

// One row of the denomination grid: the note ("1000", or "-1" for coins) and
// how many were counted (for coins, their value in rupees).
struct DenominationRow {
    QString note;
    double nos = 0;
    bool coins() const { return note.trimmed() == QStringLiteral("-1"); }
    QString noteText() const { return coins() ? QStringLiteral("Coins") : note; }
    double amount() const;
};

// The note master's rows, highest value first (the coins row last), each
// with nothing counted.
platform::db::Result ReadNoteList(QList<DenominationRow>* rows);
// The note master's rows in stored order.
platform::db::Result ReadNoteMaster(QList<DenominationRow>* rows);

double CountedTotal(const QList<DenominationRow>& rows);
// What a deposit keeps: the counted rows in grid order, or a single coins
// row of 0 when nothing was counted.
QList<Denomination> DenominationsToKeep(const QList<DenominationRow>& rows);
// A saved deposit's rows as the grid shows them.
QList<DenominationRow> RowsOfStored(const QList<Denomination>& stored);
// An edited deposit's grid: its counted rows first, then every note of the
// master it lacks, in the master's order, with nothing counted.
QList<DenominationRow> WithMissingNotes(QList<DenominationRow> rows,
                                        const QList<DenominationRow>& master);

// The voucher: bank in the header, the amount on the cash account.
VoucherDocument CashVoucher(VoucherDocument header, double amount);

// The checks before a save, in their order (the date is brought into the
// year by the screen). counted: the denominations' total of a deposit.
VoucherRefusal CheckCashVoucher(const VoucherDocument& doc, const VoucherProfile& profile,
                                double counted);

}  // namespace accounts
