#pragma once
// What the purchase order explorer reads: the accounts that source at least
// one product, the product groups under their main groups, and the source a
// typed name means. Every read is limited to the working company and binds
// its values.

#include <QList>
#include <QString>

#include "platform/db.h"

namespace purchase::documents::po {

struct NamedId {
    qint32 id = 0;
    QString name;
};

struct MainGroupNode {
    NamedId group;
    QList<NamedId> subGroups;  // by name
};

// The source accounts by name.
platform::db::Result ReadProductSources(QList<NamedId>* sources);

// The main groups by name, each with its groups, read in two queries.
platform::db::Result ReadGroupTree(QList<MainGroupNode>* tree);

// The account of the company whose name is the text (blanks around and
// letter case aside) when it is the source of some product; none (id 0)
// otherwise.
NamedId FindProductSource(const QString& typed, platform::db::Result* result = nullptr);

}  // namespace purchase::documents::po
