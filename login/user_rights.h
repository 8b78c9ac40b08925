#pragma once
// The rows of UserRights (cnSec) that the rights editor reads and writes:
// one row per granted main-window item of a user, under the rights family
// code.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "platform/db.h"

namespace login {

// The users to choose from: id and name, in table order.
platform::db::Result ListUserChoices(QList<QPair<qint16, QString>>* users);

// The control names granted to the user under the family code.
platform::db::Result ReadGrantedItems(qint16 userId, const QString& familyCode, QStringList* items);

// What a save of the editor writes: the items granted and, when
// setPassword, the user's new password (stored as a hash).
struct RightsSave {
    qint16 newId = 0;
    qint16 userId = 0;
    QString familyCode;
    QStringList items;
    bool setPassword = false;
    QString password;
};

// Replaces every rights row of the user in the company (whatever their
// family code) by one row per item, and sets the password when asked, all
// in one transaction.
platform::db::Result SaveUserRights(const RightsSave& save);

}  // namespace login
