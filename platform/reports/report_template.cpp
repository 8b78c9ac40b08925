#include "platform/reports/report_template.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace platform::reports {

namespace {

ReportError formatError(const QString& what) {
    return {kErrTemplateFormat, QStringLiteral("The report template is not valid: %1").arg(what)};
}

ReportError addDataIndex(const QString& line, ReportTemplate* out) {
    bool ok = false;
    const int index = line.toInt(&ok);
    if (!ok || index < 0)
        return formatError(QStringLiteral("bad data file index \"%1\"").arg(line));
    out->dataIndexes.append(index);
    return {};
}

}  // namespace

ReportError ParseTemplate(const QString& text, ReportTemplate* out) {
    *out = {};
    QString section;
    QStringList sql, body;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed == QLatin1String("[data]") || trimmed == QLatin1String("[sql]") ||
            trimmed == QLatin1String("[body]")) {
            section = trimmed;
            continue;
        }
        if (section == QLatin1String("[data]")) {
            if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) continue;
            if (ReportError error = addDataIndex(trimmed, out); !error.ok()) return error;
        } else if (section == QLatin1String("[sql]")) {
            sql.append(line);
        } else if (section == QLatin1String("[body]")) {
            body.append(line);
        }
    }
    out->sql = sql.join(QLatin1Char('\n')).trimmed();
    out->body = body.join(QLatin1Char('\n'));
    if (out->sql.isEmpty()) return formatError(QStringLiteral("no SQL"));
    if (out->body.trimmed().isEmpty()) return formatError(QStringLiteral("no body"));
    if (!out->dataIndexes.contains(0)) out->dataIndexes.prepend(0);
    return {};
}

ReportError LoadTemplate(const QString& path, ReportTemplate* out) {
    QFile file(path);
    if (!QFileInfo::exists(path) || !file.open(QIODevice::ReadOnly))
        return {
            kErrTemplateMissing,
            QStringLiteral("Cannot open the report template %1.").arg(QFileInfo(path).fileName())};
    return ParseTemplate(QString::fromUtf8(file.readAll()), out);
}

}  // namespace platform::reports
