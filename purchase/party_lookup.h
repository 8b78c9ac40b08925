#pragma once
// The party of a purchase found by its code or name on the masters
// database: codes and names match without regard to case or the blanks
// around them, and only accounts of the party-like groups (ASST, LIAB, EMPY,
// PRTY, CASH) count as parties. Every value is bound.

#include <QDate>
#include <QList>
#include <QString>

#include "platform/db.h"

namespace purchase {

// The group a party added from the purchase window goes into: suppliers.
inline constexpr qint32 kSupplierGroup = 5;

// The account of the company with that code (ActUsrCode1) or name; 0 when none.
qint32 AccountByCode(qint16 newId, const QString& code, platform::db::Result* result = nullptr);
qint32 AccountByName(qint16 newId, const QString& name, platform::db::Result* result = nullptr);

// Whether the account belongs to a party-like group.
bool IsPartyAccount(qint32 actId, platform::db::Result* result = nullptr);

// The account's code and name; empty when none.
QString AccountCode(qint32 actId);
QString AccountName(qint32 actId);

// The products whose source is the party, by name, as (name, id).
struct SupplierProduct {
    QString name;
    qint32 prdId = 0;
};
QList<SupplierProduct> SupplierProducts(qint16 newId, qint32 actId,
                                        platform::db::Result* result = nullptr);

// The service type of its text: 1 "Warranty", 2 "AMC", 3 "Other", else 0.
qint16 ServiceTypeOf(const QString& text);

// The due date of a document date and due days, and the due days between.
QDate DueDateOf(const QDate& docDate, const QString& dueDays);
qint64 DueDaysOf(const QDate& docDate, const QDate& dueDate);

}  // namespace purchase
