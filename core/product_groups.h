#pragma once
// The product groups of a company as the group choosers list them.

#include <QList>
#include <QString>

namespace core {

struct ProductGroup {
    qint64 id = 0;
    QString name;
};

// The company's groups (PrdGrpMst on cnMst) by name. After a failed read the
// library's box has been shown and nothing comes back.
QList<ProductGroup> ReadProductGroups(qint16 newId);

}  // namespace core
