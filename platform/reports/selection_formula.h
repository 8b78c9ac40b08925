#pragma once
// The selection formula of a report, parsed into a WHERE condition whose
// values are bound: {Table.Column} op value, joined by and/or, with not and
// parentheses. A field may stand on the right to join two tables. Values are numbers, texts in
// single or double quotes (a quote doubled inside stands for itself), true/false, date(y,m,d) or
// DateTime(y,m,d) (bound as 'YYYY-MM-DD') and lists "In [v1, v2]". The left side may wrap its
// field in Trim(...) and Left(..., n). Nothing of the formula reaches the SQL text except checked
// names and the operators themselves.

#include <QString>
#include <QVariantList>

#include "platform/reports/report_run.h"

namespace platform::reports {

struct Selection {
    QString where = QStringLiteral("1=1");  // the condition, with '?' for each value
    QVariantList values;                    // bound in order
};

// An empty formula selects every row.
ReportError ParseSelection(const QString& formula, Selection* out);

// The sort fields as the start of an ORDER BY list ("\"T\".\"C\" DESC, "),
// the empty text for none. Only checked names reach the SQL text.
ReportError ParseSortFields(const QStringList& fields, QString* orderBy);

}  // namespace platform::reports
