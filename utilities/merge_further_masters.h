#pragma once
// The further master routines of the merge: godowns, stores, document
// fields, states, cities, consignor categories, natures of removal, packing
// methods, countries and locations, each added by name like the master
// steps, its references translated by name (0 when the destination has no
// namesake). The merge's flow does not run them. A table that the source or
// the destination lacks merges nothing. And the list of the source folder's
// companies.

#include <QList>
#include <QString>
#include <utility>

#include "utilities/merge_session.h"

namespace utilities {

qint64 ImpGodown(MergeSession& s);
qint64 ImpStore(MergeSession& s);
qint64 ImpSpField(MergeSession& s);
qint64 ImpState(MergeSession& s);
qint64 ImpCity(MergeSession& s);
qint64 ImpConsignorCategory(MergeSession& s);
qint64 ImpRemovalNature(MergeSession& s);
qint64 ImpPackingMethod(MergeSession& s);
qint64 ImpCountry(MergeSession& s);
qint64 ImpLocation(MergeSession& s);

// Every company of the source folder's system file but the one whose id is
// the open company's, as (id, name) in the file's order.
QList<std::pair<qint16, QString>> ListSourceCompanies(const QString& folder, qint16 openNewId);

}  // namespace utilities
