#pragma once
// The five parts lists a product name is made of (PrdMst1 to PrdMst5) and
// the company's captions of them (PrdCaption): reading and saving the
// captions, listing, checking, saving and deleting the names of one list,
// and rebuilding the names of the products that use a renamed part.

#include <QList>
#include <QString>
#include <array>

#include "platform/db.h"

namespace products {

struct PartCaptions {
    bool found = false;  // the company has a caption row
    std::array<QString, 5> caption;
};

// The company's first caption row (the lowest PrdCapId).
platform::db::Result ReadPartCaptions(qint16 newId, PartCaptions* captions);

// Keeps one caption row for the company: every row after the first goes.
platform::db::Result KeepFirstCaptionRow(qint16 newId);

// Whether the masters hold any product (a caption change then asks first).
bool AnyProductExists();

// Writes the five captions into the company's row, adding the row (the
// maximum PrdCapId plus one) when there is none, in one transaction.
platform::db::Result SavePartCaptions(qint16 newId, qint16 oldId,
                                      const std::array<QString, 5>& captions);

struct PartName {
    qint32 id = 0;
    QString name;
};

// The names of list n (1 to 5) of the company, by name.
platform::db::Result ListPartNames(int n, qint16 newId, QList<PartName>* names);

// True in *taken when another row of list n of the company (any but
// exceptId) has the name, compared trimmed and upper-cased.
platform::db::Result IsPartNameTaken(int n, const QString& typed, qint16 newId, qint32 exceptId,
                                     bool* taken);

// Whether a product names the part as its part n.
platform::db::Result IsPartUsed(int n, qint32 partId, bool* used);

// Adds (part.id 0: the maximum plus one) or renames the part in list n and,
// with rebuildProducts, rebuilds the name of every product whose part n it
// is, all in one transaction of the masters connection. part.id is the
// part's id on success; nothing is written on failure, nor for a name
// holding a control character, which is refused.
platform::db::Result SavePartName(int n, qint16 newId, PartName& part, bool rebuildProducts);

// Deletes the part from list n in one transaction.
platform::db::Result DeletePartName(int n, qint32 partId);

}  // namespace products
