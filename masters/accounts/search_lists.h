#pragma once
// The rows the account and account-group search dialogs list: the
// company's accounts (those of group 0 left out) and groups, by name.

#include <QList>
#include <QString>

#include "platform/db.h"

namespace account_masters {

struct SearchRow {
    QString name;  // trimmed
    QString code;  // empty when none
    qint32 id = 0;
};

platform::db::Result ListAccountsToSearch(qint16 newId, QList<SearchRow>* rows);
platform::db::Result ListGroupsToSearch(qint16 newId, QList<SearchRow>* rows);

}  // namespace account_masters
