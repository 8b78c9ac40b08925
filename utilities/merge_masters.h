#pragma once
// The master steps of a merge: account groups, accounts with their address
// rows, terms, units, extra product fields and products with their groups,
// parts, suppliers, rates and field values. Each copies into the
// destination masters every source row whose name (trimmed, any case) has
// no row there, under a new id, with its references translated by name;
// nothing of the destination is changed. Each step is one transaction of
// the destination masters: a failing statement shows the step's box, undoes
// the whole step and its log line counts 0.

#include <QtGlobal>

#include "utilities/merge_session.h"

namespace utilities {

// Each writes its log line(s) and returns the rows added (0 after a failure).
qint64 ImpAccountGroup(MergeSession& s);
qint64 ImpAccount(MergeSession& s);
qint64 ImpTerm(MergeSession& s);
qint64 ImpUnit(MergeSession& s);
qint64 ImpProductField(MergeSession& s);

// What the product step added.
struct ProductCounts {
    qint64 mainGroups = 0;
    qint64 subGroups = 0;
    qint64 parts[5] = {0, 0, 0, 0, 0};
    qint64 products = 0;
};
ProductCounts ImpProduct(MergeSession& s);

// The six steps in their order, each announced on the status line, then an
// empty log line.
void RunMasterSteps(MergeSession& s);

}  // namespace utilities
