#include "core/posting_balance.h"

#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "core/formatting.h"
#include "core/typed_numbers.h"
#include "platform/msgbox.h"
#include "platform/statement_cache.h"

namespace core {

namespace db = platform::db;

namespace {

BeforePostingCheck g_beforeCheck;

const QString kSource = QStringLiteral("Posting balance");
// What the refusal is for, in its number.
constexpr int kUnbalanced = 1;
constexpr int kWithoutAccount = 2;
constexpr int kAccountGone = 3;
constexpr int kTooLarge = 4;

// Only an amount a document may keep is turned into paise: beyond that a
// double no longer holds every paisa, and past a 64-bit integer's range two
// different sums would round to the same value and pass as balanced.
qint64 paise(double amount) {
    return std::llround(amount * 100.0);
}

void addTo(PostingSides* sides, const QVariant& side, const QVariant& amount,
           const QVariant& actId) {
    const double rupees = amount.toDouble();
    if (!FigureFits(rupees)) {
        sides->tooLarge = true;
        return;
    }
    const QString effect = side.toString().trimmed();
    const qint64 value = paise(rupees);
    if (effect == QLatin1String("1"))
        sides->debit += value;
    else if (effect == QLatin1String("2"))
        sides->credit += value;
    else
        return;
    const qint64 account = actId.toLongLong();
    if (account < 1)
        sides->withoutAccount += std::llabs(value);
    else
        sides->byAccount[static_cast<qint32>(account)] += std::llabs(value);
}

db::DbError refusal(int reason, const QString& text) {
    db::DbError refused;
    refused.number = reason;
    refused.source = kSource;
    refused.description = text;
    return refused;
}

QString rupees(qint64 paise) {
    return FmtAmt(static_cast<double>(paise) / 100.0, 2);
}

// The accounts of a posting are looked up this many at a time by one
// prepared statement, the slots a posting does not fill repeating its first
// account: a bill looks once, a voucher of many parties once per this many.
constexpr int kAccountSlots = 16;

QString accountsStatement() {
    QStringList marks;
    for (int i = 0; i < kAccountSlots; ++i) marks << QStringLiteral("?");
    return QStringLiteral("Select ActId from ActMst where ActId in (%1)")
        .arg(marks.join(QStringLiteral(", ")));
}

// The accounts of the ids given (at most the slots) that the masters hold.
db::Result foundAccounts(const QVariantList& ids, QSet<qint32>* found) {
    static const QString sql = accountsStatement();
    db::Result r;
    QSqlQuery* q = db::cachedStatement(QLatin1String(db::cnMst), sql, &r);
    if (!q) return r;
    QVariantList values = ids;
    while (values.size() < kAccountSlots) values << ids.first();
    r = db::exec(*q, values);
    while (r && q->next()) found->insert(q->value(0).toInt());
    q->finish();
    return r;
}

// What the posting puts on accounts that have no row in the masters (an
// account deleted while the document was being keyed).
db::Result amountOnMissingAccounts(const PostingSides& sides, qint64* amount, bool* missing) {
    QSet<qint32> found;
    QVariantList ids;
    for (auto it = sides.byAccount.cbegin(); it != sides.byAccount.cend(); ++it) {
        ids << it.key();
        if (ids.size() < kAccountSlots && std::next(it) != sides.byAccount.cend()) continue;
        if (db::Result r = foundAccounts(ids, &found); !r) return r;
        ids.clear();
    }
    for (auto it = sides.byAccount.cbegin(); it != sides.byAccount.cend(); ++it)
        if (!found.contains(it.key())) {
            *missing = true;
            *amount += it.value();
        }
    return {};
}

}  // namespace

// Run once per saved document: the statement is prepared once and kept.
PostingSides ReadPostingSides(qint32 file1Id, db::Result* result) {
    PostingSides sides;
    db::Result r;
    QSqlQuery* q = db::cachedStatement(
        QLatin1String(db::cnYear),
        QStringLiteral("Select ActEffect, DocAmt, ActId from File1 where File1Id = ? union all "
                       "Select ActEffect, Amt, ActId from File2 where File1Id = ?"),
        &r);
    if (q) {
        r = db::exec(*q, {file1Id, file1Id});
        while (r && q->next()) addTo(&sides, q->value(0), q->value(1), q->value(2));
        q->finish();
    }
    db::passOn(result, r);
    return sides;
}

db::Result CheckPostingBalance(qint32 file1Id, const QString& document) {
    if (g_beforeCheck) g_beforeCheck(file1Id);
    db::Result r;
    const PostingSides sides = ReadPostingSides(file1Id, &r);
    if (!r) return r;
    if (sides.tooLarge)
        return refusal(kTooLarge,
                       QStringLiteral("The %1 posts an amount too large to keep; it is not "
                                      "saved.\r\rAn amount can be at most %2.")
                           .arg(document, FmtAmt(kLargestFigure, 2)));
    if (!sides.balanced())
        return refusal(kUnbalanced,
                       QStringLiteral("The %1's accounts do not balance; it is not saved.\r\r"
                                      "Debit: %2\rCredit: %3")
                           .arg(document, rupees(sides.debit), rupees(sides.credit)));
    // A credit part with no party behind it would be in no ledger and no
    // outstanding: the shop would lose track of who owes it.
    if (sides.withoutAccount != 0)
        return refusal(kWithoutAccount,
                       QStringLiteral("The %1 posts %2 to no account; it is not saved.\r\r"
                                      "Please select the party's account.")
                           .arg(document, rupees(sides.withoutAccount)));
    // Nor on an account deleted in the masters meanwhile: it is in no ledger.
    qint64 onMissing = 0;
    bool missing = false;
    if (r = amountOnMissingAccounts(sides, &onMissing, &missing); !r) return r;
    if (missing)
        return refusal(kAccountGone,
                       QStringLiteral("The %1 posts %2 to an account that no longer exists; it "
                                      "is not saved.\r\rPlease select the party's account.")
                           .arg(document, rupees(onMissing)));
    return r;
}

bool IsPostingRefused(const db::DbError& error) {
    return error.source == kSource && error.isError();
}

bool IsPostingWithoutAccount(const db::DbError& error) {
    return error.source == kSource &&
           (error.number == kWithoutAccount || error.number == kAccountGone);
}

void TellPostingRefused(const db::DbError& error) {
    platform::MsgBox(error.description, platform::vbExclamation,
                     QStringLiteral("Information message"));
}

void SetBeforePostingCheck(BeforePostingCheck hook) {
    g_beforeCheck = std::move(hook);
}

}  // namespace core
