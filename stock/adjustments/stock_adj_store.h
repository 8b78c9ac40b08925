#pragma once
// The stored stock adjustment documents of the year (SF1 with its SF2 lines):
// the last prefix used, a document by its number, the documents of a series,
// the reading of one into a document, its save and its delete. Every value is
// bound; saves and deletes run in one IMMEDIATE transaction of the year.

#include <QDate>
#include <QList>
#include <QString>

#include "core/doc_numbering.h"
#include "platform/db.h"
#include "stock/adjustments/stock_adj_document.h"
#include "stock/adjustments/stock_adj_kinds.h"

namespace stock::adjustments {

struct StkAdjRef {
    qint32 sf1Id = 0;
    QString prefix;
    qint64 docNo = 0;
    QDate date;
};

// The prefix of the kind's latest document by date; empty when none.
QString LastStkAdjPrefix(qint16 newId, qint16 oldId, qint16 docId);
// The next number of the prefix's series (1 for a new prefix); 0 after a
// failed read.
qint64 NextStkAdjNo(const core::DocSeries& series);
// The document of the series with that number that has lines; 0 when none.
qint32 FindStkAdj(const core::DocSeries& series, qint64 number);
// Prefix and number of a stored document; empty for 0 or a document gone.
StkAdjRef ReadStkAdjRef(qint32 sf1Id);
// The kind's documents of the company and year by SF1Id; an empty prefix
// takes every prefix.
QList<StkAdjRef> ReadStkAdjSeries(const core::DocSeries& series);

// A stored document of the kind, company and year with its lines in serial
// order, codes, names and unit names read from the masters, amounts
// computed, the entry row last. False when it is gone or has no line.
bool LoadStkAdj(qint32 sf1Id, const core::DocSeries& kindOf, StkAdjHeader* header,
                StkAdjDocument* doc);

struct StkAdjSaveRequest {
    const StkAdjKind* kind = nullptr;
    qint16 newId = 0;
    qint16 oldId = 0;
    bool newDoc = true;
    qint32 sf1Id = 0;  // the document edited
    StkAdjHeader header;
    const StkAdjDocument* doc = nullptr;
};

struct StkAdjSaveOutcome {
    bool saved = false;
    bool deletedElsewhere = false;  // the edited document is gone
    qint32 sf1Id = 0;
    qint64 docNo = 0;  // the number stored (the next free one when taken)
    QString step;      // the step that failed
    platform::db::Result result;
};

// Stores the document whole or not at all: a new one under the next SF1Id
// and its number (the next free one of its prefix when the number is taken
// meanwhile); an edit keeps prefix, number and SF1Id, rewrites the header's
// date and writes its lines again. Checks are the caller's (ValidStkAdj).
StkAdjSaveOutcome SaveStkAdj(const StkAdjSaveRequest& request);

// Removes the document's lines and header in one transaction.
platform::db::Result DelStkAdj(qint32 sf1Id);

// The lists of line entry: the company's products by name and every unit
// by short name, each with its id.
struct StkAdjListItem {
    QString text;
    qint64 id = 0;
};
QList<StkAdjListItem> ReadStkAdjProducts(qint16 newId);
QList<StkAdjListItem> ReadStkAdjUnits();

// Tells a failed save or delete: the step and the database's reason.
void TellStkAdjFailure(const QString& step, const platform::db::DbError& error);

}  // namespace stock::adjustments
