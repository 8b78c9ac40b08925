#pragma once
// The renumbering of the documents or vouchers of one group of kinds and one
// prefix: new consecutive numbers in date order from a start number, under a
// new prefix (rows already under the new prefix join the series). A trade
// document takes its posting header (File1 of the same kind) and its stock
// movement header (SF1) along. The kinds of a group are the document types
// whose catalogue code (DocIdDef.DocType on the definitions connection)
// belongs to it. A run is one IMMEDIATE transaction of the year connection:
// all numbers new, or all as they were.

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "platform/db.h"

namespace accounts {

// A group as the screen lists it: its text and the catalogue codes it takes.
struct RenumberGroup {
    QString text;
    QStringList codes;
};
// Trade documents (SP) and accounts vouchers (File1), in list order.
const QList<RenumberGroup>& DocumentGroups();
const QList<RenumberGroup>& VoucherGroups();

// The document types of the codes, in the catalogue's order.
platform::db::Result GroupKinds(const QStringList& codes, QList<qint16>* kinds);
// The prefixes the kinds' rows of the year carry (an empty one as "").
platform::db::Result ExistingPrefixes(bool documents, const QList<qint16>& kinds,
                                      QStringList* prefixes);

struct RenumberRequest {
    bool documents = false;  // trade documents; else vouchers
    QList<qint16> kinds;
    QString oldPrefix;
    QString newPrefix;  // stored as typed
    qint64 start = 1;
};

struct RenumberOutcome {
    platform::db::Result result;
    QString step;  // what failed: the reading or the table being written
    int renumbered = 0;
    bool ok() const { return result.ok(); }
};

RenumberOutcome Renumber(const RenumberRequest& request);

}  // namespace accounts
