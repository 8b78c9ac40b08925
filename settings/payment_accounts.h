#pragma once
// The settings behind the card and voucher account screens: the card and
// cheque bank accounts per date (ActDef2), the account for gift-voucher, CLP
// and other payments (ActDef3 kind 1), and the account look-ups by name and
// by user code that both screens use. Plain values; writes in a transaction
// of cnMst, at most one row per company and date (or kind).

#include <QDate>
#include <QList>
#include <QString>

#include "platform/db.h"

namespace settings {

struct CardSetting {
    bool exists = false;
    QDate date;
    qint32 cardActId = 0;
    qint32 chequeActId = 0;
};

// The setting with the latest date.
platform::db::Result ReadLastCardSetting(qint16 newId, CardSetting* setting);
// The setting of exactly that date.
platform::db::Result ReadCardSettingOn(qint16 newId, const QDate& date, CardSetting* setting);
// Writes the date's row, adding it when the date has none.
platform::db::Result WriteCardSetting(qint16 newId, const QDate& date, qint32 cardActId,
                                      qint32 chequeActId);

platform::db::Result ReadOtherPayAccount(qint16 newId, qint32* actId);
platform::db::Result WriteOtherPayAccount(qint16 newId, qint32 actId);

// --- Accounts ---------------------------------------------------------------

// Which accounts a field takes: bank accounts (group type BANK), or any
// account whose group exists.
enum class AccountKind { Bank, Any };

struct AccountItem {
    qint32 actId = 0;
    QString name;
};
// The company's accounts of the kind, by name.
platform::db::Result ListAccounts(qint16 newId, AccountKind kind, QList<AccountItem>* accounts);

// The account of the company with the name (or the user code), compared
// trimmed and without case; 0 when none.
qint32 AccountIdByName(qint16 newId, const QString& name);
qint32 AccountIdByCode(qint16 newId, const QString& code);
bool IsAccountOfKind(qint32 actId, AccountKind kind);
QString AccountName(qint32 actId);
QString AccountCode(qint32 actId);

}  // namespace settings
