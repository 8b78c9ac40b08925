#pragma once
// The transaction half of a merge: the driver that opens the source year and
// runs the ticked kinds in their fixed order, each step logging its count,
// and the steps of opening balances and opening stock. Each step is one
// transaction of the destination year: a failure shows the step's box,
// undoes the whole step and logs 0. Opening stock registers its codes after
// its commit in one transaction of the code file.

#include <QString>
#include <QtGlobal>

#include "utilities/merge_session.h"

namespace utilities {

// What a document step merges: the DocIds of its kind (numbers joined by ","
// from DocIdDef, or quoted texts joined by ", " for vouchers) and its type.
struct DocStepInput {
    QString docIds;
    QString docType;
    QString caption;  // the status line's caption of the kind
};

// A document step: merges the source documents of the kinds and returns
// how many it added (0 after a failure it has reported).
using DocumentStep = qint64 (*)(MergeSession& s, const DocStepInput& input);

// The document steps; a kind whose step is not set is logged as not
// available and merges nothing.
struct DocumentSteps {
    DocumentStep stockDocs = nullptr;  // delivery challans, goods received notes
    DocumentStep tradeDocs = nullptr;  // sales, purchases and their returns
    DocumentStep quotations = nullptr;
    DocumentStep vouchers = nullptr;  // receipts, payments, journals, notes
    DocumentStep cashDeposits = nullptr;
    DocumentStep cashWithdrawals = nullptr;
};
DocumentSteps& documentSteps();

// Opens the source year and runs the ticked kinds. No source year: nothing
// is merged and no line is logged.
void ImpTransactions(MergeSession& s, const MergeKinds& kinds);

// Whether the source year begins inside the open year (opening balances and
// stock are merged only then).
bool SourceYearBeginsInside(const MergeSession& s);

// The two opening steps (on an opened source year); each writes its log line and returns the rows
// added.
qint64 ImpOpBal(MergeSession& s);
qint64 ImpOpStk(MergeSession& s);

}  // namespace utilities
