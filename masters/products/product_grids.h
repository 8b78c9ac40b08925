#pragma once
// What the two grids of the product forms hold, apart from the widgets: the
// product's value of each extra field, tested against the field's entry
// rule, and the product's suppliers (a date, a supplier account and the
// supplier's own code). Their rows are read for a product, checked before a
// save and written inside the save's transaction.

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/db.h"

namespace products {

struct ExtraFieldRow {
    qint32 prdFldId = 0;
    QString name;
    QString rule;  // the field's entry rule, trimmed and upper-cased
    QString value;
};

struct SupplierRow {
    QString date;  // ISO yyyy-MM-dd
    qint32 actId = 0;
    QString actCode;
    QString actName;
    QString supplCode;
};

struct SupplierAccount {
    qint32 actId = 0;
    QString code;
    QString name;
};

// Entry rules: "0" free text, "1" not empty, "2" number not below zero,
// "3" number above zero, "4" signed number. Other rules cannot be edited.
bool IsEditableRule(const QString& rule);
bool IsNumericRule(const QString& rule);

// The message refusing a value entered in a cell under the rule; empty when
// the value passes.
QString EnteredValueRefusal(const QString& rule, const QString& value);
// The message refusing a value at the save; empty when it passes.
QString SavedValueRefusal(const QString& rule, const QString& value);

// The company's extra fields in stored order, each with the product's value
// (prdId 0: none).
platform::db::Result LoadExtraFieldRows(qint16 newId, qint32 prdId, QList<ExtraFieldRow>* rows);

// The product's suppliers in stored order, each with its account's code and
// name (empty when the account is gone).
platform::db::Result LoadSupplierRows(qint32 prdId, QList<SupplierRow>* rows);

// The names of the accounts that may supply products: those of the asset,
// liability, employee, party and cash groups, by name.
platform::db::Result ListSupplierAccountNames(qint16 newId, QStringList* names);

// The supplier account of a code or of a name, compared trimmed and
// upper-cased. *found says whether the company has such an account;
// *supplies whether its group is one of the supplier groups.
platform::db::Result FindAccountByCode(qint16 newId, const QString& typed, SupplierAccount* account,
                                       bool* found, bool* supplies);
platform::db::Result FindAccountByName(qint16 newId, const QString& typed, SupplierAccount* account,
                                       bool* found, bool* supplies);

// The index of the first supplier without an account, -1 when none.
int FirstSupplierWithoutAccount(const QList<SupplierRow>& rows);

// Replaces the product's extra-field values (one row per field, empty
// values too) and its suppliers. Runs inside the caller's transaction of
// the masters connection, as a savepoint of it.
platform::db::Result WriteProductGridRows(qint32 prdId, const QList<ExtraFieldRow>& fields,
                                          const QList<SupplierRow>& suppliers);
// Replaces the product's suppliers only, leaving its extra-field values as
// they are; as a savepoint of the caller's transaction.
platform::db::Result WriteProductSuppliers(qint32 prdId, const QList<SupplierRow>& suppliers);

}  // namespace products
