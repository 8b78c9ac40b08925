#include "core/posting_balance.h"

#include <QSqlQuery>
#include <QVariant>
#include <cmath>
#include <cstdlib>

#include "core/formatting.h"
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

qint64 paise(const QVariant& amount) {
    return std::llround(amount.toDouble() * 100.0);
}

void addTo(PostingSides* sides, const QVariant& side, const QVariant& amount,
           const QVariant& actId) {
    const QString effect = side.toString().trimmed();
    const qint64 value = paise(amount);
    if (effect == QLatin1String("1"))
        sides->debit += value;
    else if (effect == QLatin1String("2"))
        sides->credit += value;
    else
        return;
    if (actId.toLongLong() < 1) sides->withoutAccount += std::llabs(value);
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

db::Result CheckPostingBalance(qint32 file1Id) {
    if (g_beforeCheck) g_beforeCheck(file1Id);
    db::Result r;
    const PostingSides sides = ReadPostingSides(file1Id, &r);
    if (!r) return r;
    if (!sides.balanced())
        return refusal(kUnbalanced,
                       QStringLiteral("The bill's accounts do not balance; it is not saved.\r\r"
                                      "Debit: %1\rCredit: %2")
                           .arg(rupees(sides.debit), rupees(sides.credit)));
    // A credit part with no party behind it would be in no ledger and no
    // outstanding: the shop would lose track of who owes it.
    if (sides.withoutAccount != 0)
        return refusal(kWithoutAccount,
                       QStringLiteral("The bill posts %1 to no account; it is not saved.\r\r"
                                      "Please select the party's account.")
                           .arg(rupees(sides.withoutAccount)));
    return r;
}

bool IsPostingRefused(const db::DbError& error) {
    return error.source == kSource && error.isError();
}

bool IsPostingWithoutAccount(const db::DbError& error) {
    return error.source == kSource && error.number == kWithoutAccount;
}

void TellPostingRefused(const db::DbError& error) {
    platform::MsgBox(error.description, platform::vbExclamation,
                     QStringLiteral("Information message"));
}

void SetBeforePostingCheck(BeforePostingCheck hook) {
    g_beforeCheck = std::move(hook);
}

}  // namespace core
