/*
 * Splits a template's text into the main report and its subreports, then checks each part and
 * fills a ReportTemplate. ParseTemplate first gathers the raw lines by section in PartText
 * objects; only then do readPart and readLink interpret them, so the sections of a part may stand
 * in any order. The SQL is not run here and the body's Mustache is not checked. The first error
 * ends the parse.
 */
#include "platform/reports/report_template.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace platform::reports {

namespace {

ReportError formatError(const QString& what) {
    return {kErrTemplateFormat, QStringLiteral("The report template is not valid: %1").arg(what)};
}

// The lines of one report or subreport, gathered by section.
struct PartText {
    QString name;
    QStringList data, sql, body, link;
};

// Takes one whole number a line. The main file is put in front when it is not listed, so a section
// holding just 2 gives 0, 2, and the engine can rely on index 0 being there.
ReportError readIndexes(const QStringList& lines, QList<int>* out) {
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) continue;
        bool ok = false;
        const int index = trimmed.toInt(&ok);
        if (!ok || index < 0)
            return formatError(QStringLiteral("bad data file index \"%1\"").arg(trimmed));
        out->append(index);
    }
    if (!out->contains(0)) out->prepend(0);
    return {};
}

ReportError readLink(const PartText& part, SubreportTemplate* out) {
    static const QRegularExpression link(QStringLiteral(
        "^(\\{\\s*[A-Za-z_][A-Za-z0-9_]*\\.[A-Za-z_][A-Za-z0-9_]*\\s*\\})\\s*=\\s*([A-Za-z_]["
        "A-Za-z0-9_]*)$"));
    for (const QString& line : part.link) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) continue;
        const auto match = link.match(trimmed);
        // A linkField that is already filled means a second link line, which is refused because
        // the engine adds a single link condition. The captured field keeps its braces, as the
        // selection parser expects them.
        if (!match.hasMatch() || !out->linkField.isEmpty())
            return formatError(QStringLiteral("bad link of subreport %1").arg(part.name));
        out->linkField = match.captured(1);
        out->linkColumn = match.captured(2);
    }
    return {};
}

ReportError readPart(const PartText& part, QList<int>* indexes, QString* sql, QString* body) {
    if (ReportError error = readIndexes(part.data, indexes); !error.ok()) return error;
    *sql = part.sql.join(QLatin1Char('\n')).trimmed();
    *body = part.body.join(QLatin1Char('\n'));
    const QString of =
        part.name.isEmpty() ? QString() : QStringLiteral(" in subreport ") + part.name;
    if (sql->isEmpty()) return formatError(QStringLiteral("no SQL") + of);
    if (body->trimmed().isEmpty()) return formatError(QStringLiteral("no body") + of);
    return {};
}

// Returns null for a line that is not a section header. The match is exact, so [Body] counts as
// ordinary text. The pointer leads into part and holds only while part stays where it is.
QStringList* sectionLines(PartText& part, const QString& section) {
    if (section == QLatin1String("[data]")) return &part.data;
    if (section == QLatin1String("[sql]")) return &part.sql;
    if (section == QLatin1String("[body]")) return &part.body;
    if (section == QLatin1String("[link]")) return &part.link;
    return nullptr;
}

}  // namespace

ReportError ParseTemplate(const QString& text, ReportTemplate* out) {
    *out = {};
    static const QRegularExpression subreport(QStringLiteral("^\\[subreport\\s+(\\S+)\\]$"));
    QList<PartText> parts(1);
    QStringList* lines = nullptr;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (const auto match = subreport.match(trimmed); match.hasMatch()) {
            parts.append(PartText{match.captured(1), {}, {}, {}, {}});
            // Appending can move the parts in memory, which would leave lines pointing at freed
            // storage. Clearing it also drops text between the subreport line and its first
            // section.
            lines = nullptr;
            continue;
        }
        if (QStringList* section = sectionLines(parts.last(), trimmed)) {
            if (section == &parts.last().link && parts.size() == 1)
                return formatError(QStringLiteral("a link outside a subreport"));
            lines = section;
            continue;
        }
        // Text before the first section is dropped, whatever it holds. A section that occurs twice
        // in one part is joined.
        if (lines) lines->append(line);
    }
    if (ReportError error = readPart(parts[0], &out->dataIndexes, &out->sql, &out->body);
        !error.ok())
        return error;
    for (int i = 1; i < parts.size(); ++i) {
        SubreportTemplate sub;
        sub.name = parts[i].name;
        if (ReportError error = readPart(parts[i], &sub.dataIndexes, &sub.sql, &sub.body);
            !error.ok())
            return error;
        if (ReportError error = readLink(parts[i], &sub); !error.ok()) return error;
        out->subreports.append(sub);
    }
    return {};
}

ReportError LoadTemplate(const QString& path, ReportTemplate* out) {
    QFile file(path);
    // A file that exists but cannot be opened gets the same error number as a missing one;
    // kErrTemplateFormat is for bad content.
    if (!QFileInfo::exists(path) || !file.open(QIODevice::ReadOnly))
        return {
            kErrTemplateMissing,
            QStringLiteral("Cannot open the report template %1.").arg(QFileInfo(path).fileName())};
    return ParseTemplate(QString::fromUtf8(file.readAll()), out);
}

}  // namespace platform::reports
