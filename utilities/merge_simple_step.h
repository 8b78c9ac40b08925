#pragma once
// The common shape of a master step of the merge: walk the source rows,
// find each name in the destination, add a row under a new id for a name it
// lacks, all in one transaction of the destination masters, and log the
// count (0 after a failure, which undoes the step).

#include <QString>
#include <QVariantList>
#include <functional>

#include "utilities/merge_session.h"

namespace utilities {

// A simple step: the source rows, the destination's names, a new id per row
// added and the values of its insert.
struct SimpleStep {
    QString tag;
    QString logText;
    QString table, idColumn, nameColumn;
    QString companyColumn;  // empty: matched over the whole file
    QString sourceSql;      // "?" stands for the source company when given
    bool sourceByCompany = false;
    qint64 floor = 1;
    QString insertSql;
    std::function<QVariantList(qint64 id, const SourceRows& row)> values;
    // Run for every source row, matched or added, with the destination id.
    std::function<platform::db::Result(const SourceRows& row, qint64 dstId)> after;
    // Read before the walk (the translations' names), inside the transaction.
    std::function<platform::db::Result()> prepare;
    // A table that only some files hold: without it on either side nothing
    // is merged and the count is 0.
    bool optionalTable = false;
};

// Runs the step and writes its log line; the rows added.
qint64 RunSimpleStep(MergeSession& s, const SimpleStep& step);

}  // namespace utilities
