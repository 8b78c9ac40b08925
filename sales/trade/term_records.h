#pragma once
// The company's terms (TermMst on the masters connection): the list, one
// term, the name check of the entry window, the save, and the delete with
// its usage test over the quotations of every year of the company.

#include <QList>
#include <QString>

#include "platform/db.h"

namespace sales::trade {

struct TermRow {
    qint32 termId = 0;
    QString termName;
};

// Every term by id.
platform::db::Result ListTerms(QList<TermRow>* rows);

// Every term by name, as the quotation's term list offers them.
platform::db::Result ListTermsByName(QList<TermRow>* rows);

// One term's name; false in *found when there is no such row.
platform::db::Result ReadTerm(qint32 termId, TermRow* row, bool* found);

// The id of the term whose name equals the typed one, both trimmed and
// upper-cased; 0 when none.
platform::db::Result FindTermId(const QString& typed, qint32* termId);

// True in *taken when a term other than exceptId (0 for a new term) has the
// name, compared trimmed and upper-cased. An empty name is never taken.
platform::db::Result IsTermNameTaken(const QString& typed, qint32 exceptId, bool* taken);

// Adds (termId 0: the maximum plus one, taken inside the transaction) or
// rewrites the term in one transaction of the masters connection, with the
// location and change stamps of a save made here. On success row.termId is
// the term's id; on failure nothing is written.
platform::db::Result SaveTerm(TermRow& row, qint32 locId);

struct TermUsage {
    enum Verdict { Free, Used, YearUnreadable };
    Verdict verdict = Free;
    QString dbName;  // YearUnreadable: the year's file
};

// A term is in use while a quotation of any year of the company lists it.
TermUsage CheckTermUsage(qint32 termId, qint16 newId);

// Deletes the term in one transaction of the masters connection.
platform::db::Result DeleteTerm(qint32 termId);

}  // namespace sales::trade
