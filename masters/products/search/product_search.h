#pragma once
// The product search by part of a name or a code: the typed pattern is a
// prefix; a leading "*" looks for the rest anywhere; k leading "?" look for
// the rest from position k + 1. Both sides are compared trimmed and
// upper-cased, and the pattern reaches the query only as a bound value.

#include <QList>
#include <QString>

#include "platform/db.h"

namespace products::search {

enum class SearchField { Name, Code };

struct SearchHit {
    QString code;
    QString name;
    qint32 prdId = 0;
};

// Whether the pattern can be searched: a "?" after other characters cannot.
bool IsValidPattern(const QString& typed);

// The company's products that the pattern finds, ordered by the searched
// column. A pattern that is not valid finds nothing (check it first); a
// failed query gives its error and no hits.
platform::db::Result FindProducts(const QString& typed, SearchField field, qint16 newId,
                                  QList<SearchHit>* hits);

}  // namespace products::search
