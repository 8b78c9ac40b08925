/*
 * Keeps the ids in one process-wide table shared by all three functions; setting a name again
 * replaces its id, and letter case matters.
 */
#include "core/last_document.h"

#include <QHash>

namespace core {

namespace {

QHash<QString, qint32>& Registry() {
    static QHash<QString, qint32> documents;
    return documents;
}

}  // namespace

void SetLastDocument(const QString& opener, qint32 id) {
    Registry().insert(opener, id);
}

qint32 LastDocument(const QString& opener) {
    return Registry().value(opener, 0);
}

void ClearLastDocuments() {
    Registry().clear();
}

}  // namespace core
