#include "platform/reports/report_engine.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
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

ReportError checkDataFiles(const ReportRun& run, const ReportTemplate& tpl) {
    for (int index : tpl.dataIndexes) {
        const QString path = run.dataFiles.value(index);
        if (path.isEmpty() || !QFileInfo::exists(path))
            return {kErrDataFile,
                    QStringLiteral("Cannot open the data file %1 of the report.")
                        .arg(path.isEmpty() ? QString::number(index) : QFileInfo(path).fileName())};
    }
    return {};
}

// The other data files join the main one under the names d1, d2 ...; their
// paths are bound, never written into the statement.
ReportError attachDataFiles(const QString& cn, const ReportRun& run, const ReportTemplate& tpl) {
    for (int index : tpl.dataIndexes) {
        if (index == 0) continue;
        const db::Result attached =
            db::exec(cn, QStringLiteral("ATTACH DATABASE ? AS d%1").arg(index),
                     {run.dataFiles.value(index)});
        if (!attached) return fromDb(kErrDataFile, attached);
    }
    return {};
}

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

std::string text(const QVariant& value) {
    if (value.isNull()) return {};
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'f', 2).toStdString();
    return value.toString().toStdString();
}

ReportError renderBody(const QString& body, RenderedReport* out) {
    mustache::data data;
    for (auto it = out->formulas.cbegin(); it != out->formulas.cend(); ++it)
        data.set(it.key().toStdString(), it.value().toStdString());
    mustache::data rows{mustache::data::type::list};
    for (const QVariantMap& row : out->rows) {
        mustache::data item;
        for (auto it = row.cbegin(); it != row.cend(); ++it)
            item.set(it.key().toStdString(), text(it.value()));
        rows.push_back(item);
    }
    data.set("rows", rows);
    data.set("rowCount", std::to_string(out->rows.size()));
    mustache::mustache tmpl(body.toStdString());
    if (!tmpl.is_valid()) return {kErrTemplateFormat, QString::fromStdString(tmpl.error_message())};
    out->html = QString::fromStdString(tmpl.render(data));
    return {};
}

ReportError readData(const ReportRun& run, const ReportTemplate& tpl, RenderedReport* out) {
    Selection selection;
    if (ReportError error = ParseSelection(run.selectionFormula, &selection); !error.ok())
        return error;
    if (ReportError error = checkDataFiles(run, tpl); !error.ok()) return error;
    db::PrivateConnection connection(run.dataFiles.value(0));
    if (!connection.isOpen()) return fromDb(kErrDataFile, connection.opened());
    if (ReportError error = attachDataFiles(connection.name(), run, tpl); !error.ok()) return error;
    QString sql = tpl.sql;
    sql.replace(QStringLiteral("{selection}"),
                QLatin1Char('(') + selection.where + QLatin1Char(')'));
    return readRows(connection.name(), sql, selection.values, &out->rows);
}

}  // namespace

bool ParseFormula(const QString& formula, QString* name, QString* value) {
    const int equals = formula.indexOf(QLatin1Char('='));
    if (equals <= 0) return false;
    *name = formula.left(equals).trimmed();
    if (name->isEmpty()) return false;
    QString rest = formula.mid(equals + 1).trimmed();
    if (rest.size() >= 2 && (rest.front() == '\'' || rest.front() == '"') &&
        rest.back() == rest.front())
        rest = rest.mid(1, rest.size() - 2);
    *value = rest;
    return true;
}

ReportError Render(const ReportRun& run, RenderedReport* out) {
    *out = {};
    ReportTemplate tpl;
    if (ReportError error = LoadTemplate(run.templatePath, &tpl); !error.ok()) return error;
    for (const QString& formula : run.formulas) {
        QString name, value;
        if (!ParseFormula(formula, &name, &value))
            return {kErrTemplateFormat, QStringLiteral("Not a formula: %1").arg(formula)};
        out->formulas.insert(name, value);
    }
    if (ReportError error = readData(run, tpl, out); !error.ok()) return error;
    return renderBody(tpl.body, out);
}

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
