#pragma once
// What the header of a trade document looks up: a party or sales account by
// its code or name (blanks around and letter case aside), whether it is of
// the group types the screen accepts, the party list of those types, and a
// party's credit days. Every typed value is bound.

#include <QList>
#include <QString>

#include "platform/db.h"
#include "sales/trade/trade_kinds.h"
#include "sales/trade/trade_store.h"

namespace sales::trade {

// The group types a party may have: with the cash group (every screen, and
// the invoice with Cash chosen) or without it (the invoice with Credit).
QString PartyTypes(bool withCash);
// The group type of a sales account.
QString SalesAccountTypes();

// The company's account of that name or code (ActUsrCode1); 0 when none.
qint32 AccountIdByName(qint16 newId, const QString& name, platform::db::Result* result = nullptr);
qint32 AccountIdByCode(qint16 newId, const QString& code, platform::db::Result* result = nullptr);

// Whether the account's group has one of the types of the list.
bool AccountOfTypes(qint32 actId, const QString& typeList);

// The company's accounts of the party types by name.
platform::db::Result ReadPartiesOfTypes(qint16 newId, bool withCash, QList<TradeListItem>* items);

// The party's credit days (ActLimitDays) as the whole days of a count of
// 0 to 32767, in text; empty when it has none.
QString PartyCreditDays(qint16 newId, qint32 actId);
// Days kept (a party's limit, a document's due days) as the box shows them:
// the whole days of a count of 0 to `most`, in text; empty when none.
QString WholeDaysText(const QVariant& days, qint64 most);

// The account group a party added from the screen goes in: debtors, and
// creditors for a return.
qint32 NewPartyGroup(TradeKind kind);

}  // namespace sales::trade
