#pragma once
// What the purchase document screens read of a saved document: its header
// and lines with the masters' texts they show, its stock movement and
// posting through its link rows, and whether a purchase was made from a
// goods received note. Every value is bound.

#include <QList>
#include <QSqlRecord>
#include <QString>

#include "core/list_entry.h"
#include "platform/db.h"
#include "purchase/documents/pur_document.h"

namespace purchase::documents {

// One saved line with the texts it shows.
struct SavedPurLine {
    PurDocLine line;
    QString prdCode, prdName, unitName;
    double stock = 0;  // closing stock at the document date, the document counted
};

struct SavedPurDoc {
    bool found = false;
    QSqlRecord sp;    // the header row as stored
    PurDocument doc;  // the values the boxes show
    QList<SavedPurLine> lines;
    PurDocLinks links;
    QString partyCode, partyName;
    QString purActCode, purActName;
    QString storedTaxType;  // STaxType as stored
};

SavedPurDoc LoadPurDoc(PurDocKind kind, qint32 spId, platform::db::Result* result = nullptr);

// The company's purchase accounts (group type PURC) by name.
platform::db::Result ReadPurchaseAccountList(qint16 newId, QList<core::ListEntry>* items);

// The purchase made from a goods received note: one that names it in DCGRN,
// else the note's own LinkId; 0 when none. A purchase is stored as kind 134
// by the purchase window (8 in older data): both count.
qint32 PurchaseMadeFromGrn(qint32 grnId, platform::db::Result* result = nullptr);

// The refusal of Edit ("Can't Edit/Update. ...") or Delete ("Can't
// Delete. ...") of a note a purchase was made from; empty when it is free.
QString GrnLinkRefusal(qint32 grnId, bool deleting);

}  // namespace purchase::documents
