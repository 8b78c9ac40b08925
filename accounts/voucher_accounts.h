#pragma once
// The accounts a voucher screen offers and looks up (ActMst with its group
// on the masters connection): by code or name among the group types a box
// allows, by id, and the lists of its three combo boxes; and an account's
// closing balance at the voucher date as the screen shows it. Codes and
// names compare trimmed and in capitals; typed texts are always bound.

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

#include "accounts/voucher_profile.h"
#include "platform/db.h"

namespace accounts {

struct VoucherAccount {
    qint32 actId = 0;  // 0: not found
    qint32 grpId = 0;
    QString code;     // ActUsrCode1
    QString name;     // ActName
    QString grpType;  // ActGrpType, trimmed and in capitals
    bool found() const { return actId > 0; }
};

// Which group types a box takes: those listed ("'CASH', 'BANK'"), or every
// type but those listed.
struct GroupFilter {
    QString types;
    bool exclude = false;
};
GroupFilter OwnAccounts(const QString& types);  // the header's own accounts
GroupFilter OwnAccounts(const VoucherProfile& profile);
GroupFilter BankAccounts();  // the drawn-on bank
GroupFilter LineAccounts();  // every type but "PERS"

VoucherAccount FindAccountByCode(const QString& code, const GroupFilter& filter,
                                 platform::db::Result* result = nullptr);
VoucherAccount FindAccountByName(const QString& name, const GroupFilter& filter,
                                 platform::db::Result* result = nullptr);
VoucherAccount AccountById(qint32 actId, platform::db::Result* result = nullptr);

// The accounts of the company a box lists, by name.
QList<VoucherAccount> ListAccounts(const GroupFilter& filter,
                                   platform::db::Result* result = nullptr);

// The group type of a group, trimmed and in capitals.
QString GroupType(qint32 grpId, platform::db::Result* result = nullptr);

// The balance up to and including the date, as the screen shows it
// ("1500.00 Dr").
QString ClosingBalanceText(qint32 actId, const QDate& date);

}  // namespace accounts
