/*
 * Works out cash counted in notes and coins and builds and checks the voucher that moves it. Rows
 * come from the note master or from stored denominations, are completed with the notes not yet
 * listed, and are totalled or cut down to what is stored. The amount becomes the single cash line
 * of a voucher, whose total the count must then meet. Amounts are rounded to two decimals at each
 * step, which lets them be compared exactly.
 */
#include "accounts/cash_voucher.h"

#include <QSqlQuery>
#include <QVariant>
#include <cmath>

#include "platform/msgbox.h"

namespace accounts {

namespace db = platform::db;

namespace {

// The cash account that every deposit and withdrawal moves cash from or to.
constexpr qint32 kCashInHand = 1;

// Removes binary residue: 0.1 + 0.2 becomes plain 0.3.
double rounded(double v) {
    return std::round(v * 100) / 100.0;
}

// The list is emptied first, so a failed read leaves no old rows. Each note starts with a count of
// 0.
db::Result readNotes(const QString& sql, QList<DenominationRow>* rows) {
    rows->clear();
    QSqlQuery q;
    const db::Result read = db::select(QLatin1String(db::cnMst), sql, {}, &q);
    if (!read) return read;
    while (q.next()) rows->append({q.value(0).toString().trimmed(), 0});
    return {};
}

}  // namespace

double DenominationRow::amount() const {
    // For coins the count is itself the amount; a note "500" with a count of 3 gives 1500.
    return rounded(coins() ? nos : note.toDouble() * nos);
}

db::Result ReadNoteList(QList<DenominationRow>* rows) {
    // The cast sorts by value; as text, "50" would come above "1000".
    return readNotes(QStringLiteral("select Note from NoteMst order by cast(Note as real) desc"),
                     rows);
}

db::Result ReadNoteMaster(QList<DenominationRow>* rows) {
    return readNotes(QStringLiteral("select Note from NoteMst order by rowid"), rows);
}

double CountedTotal(const QList<DenominationRow>& rows) {
    double total = 0;
    for (const DenominationRow& row : rows) total += row.amount();
    return rounded(total);
}

// Notes of 500 twice, 100 not at all and 7 in coins keep {"500", 2} and {"-1", 7}. A total of 0
// keeps one "-1" row with count 0.
QList<Denomination> DenominationsToKeep(const QList<DenominationRow>& rows) {
    if (CountedTotal(rows) == 0) return {{QStringLiteral("-1"), 0}};
    QList<Denomination> kept;
    for (const DenominationRow& row : rows)
        if (row.nos > 0) kept.append({row.coins() ? QStringLiteral("-1") : row.note, row.nos});
    return kept;
}

QList<DenominationRow> RowsOfStored(const QList<Denomination>& stored) {
    QList<DenominationRow> rows;
    for (const Denomination& d : stored) rows.append({d.note.trimmed(), d.nos});
    return rows;
}

QList<DenominationRow> WithMissingNotes(QList<DenominationRow> rows,
                                        const QList<DenominationRow>& master) {
    // Notes match by value, so "100" and "100.0" are one note, and coins match only coins. The
    // rows are seen by reference, so a note repeated in the master is added once.
    const auto shown = [&rows](const DenominationRow& note) {
        for (const DenominationRow& row : rows)
            if (row.coins() ? note.coins()
                            : !note.coins() && row.note.toDouble() == note.note.toDouble())
                return true;
        return false;
    };
    for (const DenominationRow& note : master)
        if (!shown(note)) rows.append({note.note, 0});
    return rows;
}

VoucherDocument CashVoucher(VoucherDocument header, double amount) {
    VoucherLine cash;
    cash.actId = kCashInHand;
    cash.amt = rounded(amount);
    // Replaces any lines the header brought along.
    header.lines = {cash};
    return header;
}

VoucherRefusal CheckCashVoucher(const VoucherDocument& doc, const VoucherProfile& profile,
                                double counted) {
    using Field = VoucherRefusal::Field;
    const QString validation = QStringLiteral("Validation Message");
    const auto refuse = [&](const char* message, Field field) {
        return VoucherRefusal{QLatin1String(message), validation, platform::vbExclamation, field};
    };
    if (doc.actId <= 0) return refuse("Enter Account name.", Field::Account);
    if (doc.Total() <= 0) return refuse("Amount can not be zero.", Field::Grid);
    // A count of 0 means none was entered and passes; 1500 counted against a total of 1500.50 is
    // refused.
    if (profile.denominations && counted != 0 && rounded(counted) != doc.Total())
        return refuse("Total Amount is not matching.", Field::Grid);
    if (!profile.denominations && doc.chqNo.trimmed().isEmpty())
        return refuse("Enter Cheque No.", Field::ChqNo);
    return {};
}

}  // namespace accounts
