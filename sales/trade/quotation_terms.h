#pragma once
// The terms of a quotation (SPTerm on the year connection): the rows of its
// term grid, the row check, their load with the names the masters hold now,
// and their save inside the quotation's own save transaction.

#include <QList>
#include <QString>

#include "platform/db.h"

namespace sales::trade {

struct QuotationTerm {
    qint32 termId = 0;
    QString termName;  // as typed, or as the master holds it after a load
    QString value;
};

// The check of a grid row before the cursor leaves it: a term without a
// value gives the box's text, anything else the empty text.
QString TermRowProblem(const QString& termIdCell, const QString& valueCell);

// The quotation's terms in the order they were saved, each named as the
// term master names it now (empty for a term deleted since).
platform::db::Result LoadQuotationTerms(qint32 spId, QList<QuotationTerm>* terms);

// Writes the terms of the quotation: for one saved before (newDoc false)
// its rows are removed first; then one row per term, keys the maximum
// plus one. Runs on the year connection inside the caller's transaction,
// so that the quotation and its terms are stored together or not at all.
platform::db::Result SaveQuotationTerms(qint32 spId, bool newDoc,
                                        const QList<QuotationTerm>& terms);

// Removes the terms of a quotation that is deleted (inside its transaction).
platform::db::Result DeleteQuotationTerms(qint32 spId);

}  // namespace sales::trade
