#pragma once
// A report template: a text file of ours. Sections start with a line
// "[data]", "[sql]" or "[body]":
//   [data]  the indexes of the data files the SQL reads, one a line; index 0
//           is the main file, every other index n is attached as "dn";
//   [sql]   one SELECT; the token {selection} stands where the selection
//           formula's condition goes (1=1 when there is none), and {@Name}
//           where the named formula's value goes, bound as text;
//   [body]  the HTML body in Mustache: formulas by name, the rows as
//           {{#rows}}...{{/rows}} with the columns by name, {{rowCount}},
//           and the first row's columns once as {{#first}}...{{/first}}.
// Lines starting with "#" before the first section are comments.
//
// A line "[subreport NAME]" starts a subreport: the [data], [sql] and [body]
// sections after it are its own, and its optional [link] section ties it to
// the main report with one line "{Table.Column} = MainColumn": only its rows
// whose column equals MainColumn of the main report's first row are read.
// The main body shows the subreport's rendered body as {{{NAME}}}.

#include <QList>
#include <QString>

#include "platform/reports/report_run.h"

namespace platform::reports {

struct SubreportTemplate {
    QString name;
    QList<int> dataIndexes;
    QString sql;
    QString body;
    QString linkField;   // "{Table.Column}" of the subreport; empty: no link
    QString linkColumn;  // the main report's column it equals
};

struct ReportTemplate {
    QList<int> dataIndexes;
    QString sql;
    QString body;
    QList<SubreportTemplate> subreports;
};

// Reads and parses a template file; a missing file or a template without
// SQL or body is an error that a caller can show.
ReportError LoadTemplate(const QString& path, ReportTemplate* out);
ReportError ParseTemplate(const QString& text, ReportTemplate* out);

}  // namespace platform::reports
