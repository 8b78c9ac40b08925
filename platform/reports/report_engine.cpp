/*
 * Turns a run request into HTML: the template is parsed, its SQL runs over SQLite data files, and
 * the rows, formulas and rendered subreports are merged into a Mustache body. Render drives the
 * steps in a fixed order, because a subreport may be linked to the first row of the main report:
 * the main rows are read first, then the subreports, and the main body is rendered last. Main
 * report and subreports share one path through DataRequest, readData and renderBody. The first
 * failure ends the run and travels up as a ReportError. The watcher is one process-wide callback,
 * separate from the rendering.
 */
#include "platform/reports/report_engine.h"

#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <kainjow/mustache.hpp>

#include "platform/db.h"
#include "platform/reports/report_template.h"
#include "platform/reports/selection_formula.h"

namespace platform::reports {

namespace {

namespace mustache = kainjow::mustache;

ReportWatcher& watcher() {
    static ReportWatcher current;
    return current;
}

ReportError fromDb(int number, const db::Result& result) {
    return {number, result.error().description, QStringLiteral("Report")};
}

// What one report or subreport reads: its data files, the indexes its
// template names, its SQL and its condition.
struct DataRequest {
    QMap<int, QString> dataFiles;
    QList<int> dataIndexes;
    QString sql;
    Selection selection;
    QString orderBy;  // what stands for {sort}
};

// Runs before a connection is opened, since SQLite by default creates a missing file as an empty
// database and the failure would then surface later as a missing table. An index with no path is
// reported by its number, a path that does not exist by its file name alone.
ReportError checkDataFiles(const DataRequest& request) {
    for (int index : request.dataIndexes) {
        const QString path = request.dataFiles.value(index);
        if (path.isEmpty() || !QFileInfo::exists(path))
            return {kErrDataFile,
                    QStringLiteral("Cannot open the data file %1 of the report.")
                        .arg(path.isEmpty() ? QString::number(index) : QFileInfo(path).fileName())};
    }
    return {};
}

// The other data files join the main one under the names d1, d2 ...; their
// paths are bound, never written into the statement.
ReportError attachDataFiles(const QString& cn, const DataRequest& request) {
    // Index 3 is read as d3 in the template's SQL. Index 0 is skipped because the connection was
    // opened on that file.
    for (int index : request.dataIndexes) {
        if (index == 0) continue;
        const db::Result attached =
            db::exec(cn, QStringLiteral("ATTACH DATABASE ? AS d%1").arg(index),
                     {request.dataFiles.value(index)});
        if (!attached) return fromDb(kErrDataFile, attached);
    }
    return {};
}

// Copies each record into a map, so the rows outlive the query and the connection. Two result
// columns with the same name collapse into one entry holding the later column's value, so such
// columns need aliases if both are to be shown.
ReportError readRows(const QString& cn, const QString& sql, const QVariantList& values,
                     QList<QVariantMap>* rows) {
    QSqlQuery query;
    if (const db::Result run = db::select(cn, sql, values, &query); !run)
        return fromDb(kErrQuery, run);
    while (query.next()) {
        const QSqlRecord record = query.record();
        QVariantMap row;
        for (int i = 0; i < record.count(); ++i) row.insert(record.fieldName(i), record.value(i));
        rows->append(row);
    }
    return {};
}

// Doubles are given two decimals, so 12.5 becomes 12.50 and 3.0 becomes 3.00.
std::string text(const QVariant& value) {
    if (value.isNull()) return {};
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'f', 2).toStdString();
    return value.toString().toStdString();
}

mustache::data rowList(const QList<QVariantMap>& rows) {
    mustache::data list{mustache::data::type::list};
    for (const QVariantMap& row : rows) {
        mustache::data item;
        // A null column is false, so that a section on it shows nothing.
        for (auto it = row.cbegin(); it != row.cend(); ++it)
            item.set(it.key().toStdString(), it.value().isNull()
                                                 ? mustache::data(false)
                                                 : mustache::data(text(it.value())));
        list.push_back(item);
    }
    return list;
}

// The body with the formulas, the rows and, by their names, the rendered
// subreports.
ReportError renderBody(const QString& body, const QMap<QString, QString>& formulas,
                       const QList<QVariantMap>& rows, const QMap<QString, QString>& parts,
                       QString* html) {
    mustache::data data;
    for (auto it = formulas.cbegin(); it != formulas.cend(); ++it)
        data.set(it.key().toStdString(), it.value().toStdString());
    for (auto it = parts.cbegin(); it != parts.cend(); ++it)
        data.set(it.key().toStdString(), it.value().toStdString());
    const mustache::data list = rowList(rows);
    data.set("rows", list);
    // A document's header fields stand in every row; {{#first}} shows them once.
    if (!rows.isEmpty()) data.set("first", list.list_value().front());
    data.set("rowCount", std::to_string(rows.size()));
    mustache::mustache tmpl(body.toStdString());
    // A body with a Mustache syntax error stops here with the library's own message, and html
    // stays untouched.
    if (!tmpl.is_valid()) return {kErrTemplateFormat, QString::fromStdString(tmpl.error_message())};
    *html = QString::fromStdString(tmpl.render(data));
    return {};
}

// The statement with its tokens replaced, in the order they stand: the
// selection's condition with its values, and each {@Name} by the named
// formula's value, bound as text (an unset formula binds Null).
QString bindTokens(const QString& sql, const Selection& selection,
                   const QMap<QString, QString>& formulas, QVariantList* values) {
    // One pass over the template's SQL: inserted text is not scanned again, and values are
    // appended as their question marks are written, which keeps the positional binding in step.
    // With a condition on the value 3 and the formula Kind set to A, WHERE {selection} AND K =
    // {@Kind} gets the values 3 and A, in that order. A token that stands twice adds its values
    // twice.
    static const QRegularExpression token(
        QStringLiteral("\\{selection\\}|\\{@([A-Za-z_][A-Za-z0-9_]*)\\}"));
    QString out;
    qsizetype at = 0;
    for (auto it = token.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += sql.mid(at, match.capturedStart() - at);
        at = match.capturedEnd();
        // A formula name cannot be empty, so an empty group 1 means {selection}. The parentheses
        // keep an OR inside the condition from mixing with the SQL around it.
        if (match.captured(1).isEmpty()) {
            out += QLatin1Char('(') + selection.where + QLatin1Char(')');
            *values += selection.values;
        } else {
            out += QLatin1Char('?');
            const auto formula = formulas.constFind(match.captured(1));
            *values << (formula == formulas.constEnd() ? QVariant() : QVariant(*formula));
        }
    }
    return out + sql.mid(at);
}

// Serves the main report and the subreports alike. Each call uses a connection object of its own,
// and the checks, the attaching and the query must follow in this order.
ReportError readData(const DataRequest& request, const QMap<QString, QString>& formulas,
                     QList<QVariantMap>* rows) {
    if (ReportError error = checkDataFiles(request); !error.ok()) return error;
    db::PrivateConnection connection(request.dataFiles.value(0));
    if (!connection.isOpen()) return fromDb(kErrDataFile, connection.opened());
    if (ReportError error = attachDataFiles(connection.name(), request); !error.ok()) return error;
    QString sql = request.sql;
    // Replaced as plain text because column names cannot be bound; ParseSortFields lets through
    // identifiers only. When sort fields are given the text ends in a comma, so the template's own
    // order has to follow the token.
    sql.replace(QStringLiteral("{sort}"), request.orderBy);
    QVariantList values;
    sql = bindTokens(sql, request.selection, formulas, &values);
    return readRows(connection.name(), sql, values, rows);
}

// Adds the link of a subreport to its condition: its field equals the main
// report's column in the first row (no row: nothing matches).
ReportError addLink(const SubreportTemplate& sub, const QList<QVariantMap>& mainRows,
                    Selection* selection) {
    if (sub.linkField.isEmpty()) return {};
    // Parsing the field with a placeholder 0 reuses the formula parser's check and quoting, and
    // gives one condition with one value to overwrite: {Det.Num} = 0 becomes "Det"."Num" = ?,
    // bound to the main row's value.
    Selection link;
    if (ReportError error = ParseSelection(sub.linkField + QStringLiteral(" = 0"), &link);
        !error.ok())
        return error;
    link.values[0] = mainRows.isEmpty() ? QVariant() : mainRows[0].value(sub.linkColumn);
    // Without the parentheses, a OR b AND link would tie the link to b alone. The link's value is
    // appended last because its question mark stands last.
    selection->where = QLatin1Char('(') + selection->where + QStringLiteral(") AND ") + link.where;
    selection->values += link.values;
    return {};
}

// Adds the formulas of a list by name; an empty entry is a slot left unset.
ReportError readFormulas(const QStringList& formulas, QMap<QString, QString>* out) {
    for (const QString& formula : formulas) {
        if (formula.isEmpty()) continue;
        QString name, value;
        if (!ParseFormula(formula, &name, &value))
            return {kErrTemplateFormat, QStringLiteral("Not a formula: %1").arg(formula)};
        // A repeated name replaces the earlier value, which is how a subreport's formulas override
        // those copied from the main report.
        out->insert(name, value);
    }
    return {};
}

const SubreportRun* changedSubreport(const ReportRun& run, const QString& name) {
    for (const SubreportRun& sub : run.subreports)
        if (sub.name.compare(name, Qt::CaseInsensitive) == 0) return &sub;
    return nullptr;
}

ReportError renderSubreport(const ReportRun& run, const SubreportTemplate& sub,
                            const RenderedReport& main, QString* html) {
    const SubreportRun* changed = changedSubreport(run, sub.name);
    // A subreport changed without data files of its own reads the main ones.
    const bool ownFiles = changed && !changed->dataFiles.isEmpty();
    // Own files replace the main report's as a whole, with no fallback for a single index: a
    // subreport that brings just index 1 fails on index 0. The order is left empty, so {sort}
    // vanishes from a subreport's SQL.
    DataRequest request{
        ownFiles ? changed->dataFiles : run.dataFiles, sub.dataIndexes, sub.sql, {}};
    const QString formula = changed ? changed->selectionFormula : QString();
    if (ReportError error = ParseSelection(formula, &request.selection); !error.ok()) return error;
    if (ReportError error = addLink(sub, main.rows, &request.selection); !error.ok()) return error;
    QMap<QString, QString> formulas = main.formulas;
    if (changed)
        if (ReportError error = readFormulas(changed->formulas, &formulas); !error.ok())
            return error;
    QList<QVariantMap> rows;
    if (ReportError error = readData(request, formulas, &rows); !error.ok()) return error;
    return renderBody(sub.body, formulas, rows, {}, html);
}

// Needed because Render walks the template's subreports, not the run's: a misspelt name would
// otherwise be ignored without a word.
ReportError checkSubreportNames(const ReportRun& run, const ReportTemplate& tpl) {
    for (const SubreportRun& changed : run.subreports) {
        const bool known = std::any_of(
            tpl.subreports.cbegin(), tpl.subreports.cend(), [&](const SubreportTemplate& sub) {
                return sub.name.compare(changed.name, Qt::CaseInsensitive) == 0;
            });
        if (!known)
            return {kErrTemplateFormat,
                    QStringLiteral("The report has no subreport %1.").arg(changed.name)};
    }
    return {};
}

}  // namespace

bool ParseFormula(const QString& formula, QString* name, QString* value) {
    // Splits at the first equals sign, so Note= 'a=b' gives Note and a=b, while "= 5" has no name
    // and fails.
    const int equals = formula.indexOf(QLatin1Char('='));
    if (equals <= 0) return false;
    *name = formula.left(equals).trimmed();
    if (name->isEmpty()) return false;
    QString rest = formula.mid(equals + 1).trimmed();
    // One outer pair is removed, and only when both ends are the same quote: 'O'Brien' gives
    // O'Brien. The length check keeps a lone quote from counting as both ends.
    if (rest.size() >= 2 && (rest.front() == '\'' || rest.front() == '"') &&
        rest.back() == rest.front())
        rest = rest.mid(1, rest.size() - 2);
    *value = rest;
    return true;
}

// After a failure out may already hold formulas and rows while html is still empty, so callers
// have to test the error first.
ReportError Render(const ReportRun& run, RenderedReport* out) {
    *out = {};
    ReportTemplate tpl;
    if (ReportError error = LoadTemplate(run.templatePath, &tpl); !error.ok()) return error;
    if (ReportError error = checkSubreportNames(run, tpl); !error.ok()) return error;
    if (ReportError error = readFormulas(run.formulas, &out->formulas); !error.ok()) return error;
    DataRequest request{run.dataFiles, tpl.dataIndexes, tpl.sql, {}, {}};
    if (ReportError error = ParseSelection(run.selectionFormula, &request.selection); !error.ok())
        return error;
    if (ReportError error = ParseSortFields(run.sortFields, &request.orderBy); !error.ok())
        return error;
    if (ReportError error = readData(request, out->formulas, &out->rows); !error.ok()) return error;
    QMap<QString, QString> parts;
    // Each subreport reads the rows and formulas already stored in out, so this loop cannot move
    // above readData.
    for (const SubreportTemplate& sub : tpl.subreports) {
        QString html;
        if (ReportError error = renderSubreport(run, sub, *out, &html); !error.ok()) return error;
        parts.insert(sub.name, html);
    }
    out->subreports = parts;
    return renderBody(tpl.body, out->formulas, out->rows, parts, &out->html);
}

// Passing an empty function removes the watcher, since isWatched tests whether a callable is held.
void setReportWatcher(ReportWatcher w) {
    watcher() = std::move(w);
}

bool isWatched() {
    return static_cast<bool>(watcher());
}

void notifyWatcher(const ReportRecord& record) {
    if (watcher()) watcher()(record);
}

}  // namespace platform::reports
