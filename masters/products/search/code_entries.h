#pragma once
// The stock entries of one retail code that a bill line can be filled from:
// the admitted kinds of entry (purchase with bar codes, counter sales
// return, stock carried from the last year, opening stock, bar-code printing
// and stock transfer in), newest first, a run of entries of one product at
// the same MRP and sale rate shown once, as its newest entry.

#include <QList>
#include <QString>

#include "platform/db.h"

namespace products::search {

struct CodeEntry {
    QString code;
    QString prdName;
    QString mrp;      // as stored, plain text
    QString salRate;  // as stored, 0 when none
    qint32 cdId = 0;
    qint32 prdId = 0;
};

// The entries of the code (compared trimmed and in upper case) to choose
// from.
platform::db::Result ListCodeEntries(const QString& code, QList<CodeEntry>* entries);

}  // namespace products::search
