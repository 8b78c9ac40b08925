#include "platform/failure_log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <filesystem>

#include "platform/files.h"

namespace platform::failure_log {
namespace {

constexpr int kKeptLogs = 3;
// A single line is cut here, so that one huge statement cannot fill a log on
// its own and push the history out.
constexpr qsizetype kMaxLineBytes = 64 * 1024;

// Guards the providers, the file and the lines kept for it: a failure on a
// worker thread may be logged while the screen's thread logs a box.
QMutex g_mutex;
std::function<QString()> g_user;
std::function<QString()> g_screen;

// Set while this thread builds or writes a line: a provider, or anything it
// calls, that fails and logs again is dropped instead of looping.
thread_local bool t_writing = false;

class WritingGuard {
  public:
    WritingGuard() { t_writing = true; }
    ~WritingGuard() { t_writing = false; }
    WritingGuard(const WritingGuard&) = delete;
    WritingGuard& operator=(const WritingGuard&) = delete;
};

QString ask(const std::function<QString()>& provider) {
    if (!provider) return {};
    try {
        return provider();
    } catch (...) {
        return {};
    }
}

QString escaped(const QString& field) {
    QString out;
    out.reserve(field.size());
    for (const QChar c : field) {
        switch (c.unicode()) {
            case '\\':
                out += QLatin1String("\\\\");
                break;
            case '\t':
                out += QLatin1String("\\t");
                break;
            case '\n':
                out += QLatin1String("\\n");
                break;
            case '\r':
                out += QLatin1String("\\r");
                break;
            default:
                out += c;
        }
    }
    return out;
}

QByteArray cut(QByteArray line) {
    if (line.size() <= kMaxLineBytes) return line;
    const QByteArray mark = " [cut]";
    qsizetype end = kMaxLineBytes - mark.size();
    // Never split a UTF-8 sequence: back up to the start of a character.
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
    line.truncate(end);
    return line + mark;
}

QString numbered(const QString& path, int n) {
    return path + QLatin1Char('.') + QString::number(n);
}

// Moves the log to ".1", ".1" to ".2" and so on; the oldest is dropped.
void rotate(const QString& path) {
    QFile::remove(numbered(path, kKeptLogs));
    for (int n = kKeptLogs - 1; n >= 1; --n)
        if (QFile::exists(numbered(path, n)))
            QFile::rename(numbered(path, n), numbered(path, n + 1));
    QFile::rename(path, numbered(path, 1));
}

// The lines that could not be written (a full disk, a folder that cannot be
// written), oldest first, for the log they were meant for. They go out
// before the next line that can be written there; the oldest give way when
// they would pass kMaxKeptBytes.
struct KeptLines {
    QString path;
    QList<QByteArray> lines;
    qint64 bytes = 0;
    qint64 dropped = 0;
};
KeptLines g_kept;

// Keeps the line, for the log at path; lines kept for another log (a program
// folder of before) are let go.
void keep(const QString& path, const QByteArray& line) {
    if (g_kept.path != path) g_kept = KeptLines{path, {}, 0, 0};
    g_kept.lines << line;
    g_kept.bytes += line.size();
    while (g_kept.bytes > kMaxKeptBytes && !g_kept.lines.isEmpty()) {
        g_kept.bytes -= g_kept.lines.takeFirst().size();
        ++g_kept.dropped;
    }
}

QByteArray lineOf(const QString& user, const QString& screen, const QString& kind,
                  const QStringList& fields) {
    QStringList parts{QDateTime::currentDateTime().toString(u"yyyy-MM-dd HH:mm:ss"), user, screen,
                      kind};
    parts += fields;
    for (QString& part : parts) part = escaped(part);
    return cut(parts.join(QLatin1Char('\t')).toUtf8()) + '\n';
}

// What goes to the log at path before the line: the lines kept for it, after
// a note of those that gave way.
QByteArray keptFor(const QString& path) {
    if (g_kept.path != path || g_kept.lines.isEmpty()) return {};
    QByteArray text;
    if (g_kept.dropped > 0)
        text = lineOf({}, {}, QStringLiteral("NOTE"),
                      {QStringLiteral("%1 earlier line(s) were lost while the log could not be "
                                      "written.")
                           .arg(g_kept.dropped)});
    for (const QByteArray& kept : g_kept.lines) text += kept;
    return text;
}

// Whether a log of this kind may be written: a file, or a device that takes
// text (a log silenced by pointing it at /dev/null); never a folder or a pipe
// that would wait for a reader.
bool writablePlace(const QString& path) {
    std::error_code error;
    const auto type = std::filesystem::status(QFile::encodeName(path).toStdString(), error).type();
    return type == std::filesystem::file_type::regular ||
           type == std::filesystem::file_type::character;
}

// Writes the text at the end of the log whole, or leaves the log as it was.
bool writeWhole(const QString& path, const QByteArray& text) {
    QFile file(path);
    // Unbuffered, so that a full disk fails the write here rather than
    // unseen when the file is closed.
    // A device has no end to go to.
    const bool device = QFileInfo::exists(path) && !QFileInfo(path).isFile();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered |
                   (device ? QIODevice::NotOpen : QIODevice::Append)))
        return false;
    const qint64 before = device ? 0 : file.size();
    if (file.write(text) == text.size()) return true;
    // Half a line would run into the next one written: take it back.
    if (!device) file.resize(before);
    return false;
}

// Writes the line, after the lines kept for this log; what cannot be written
// is kept.
bool appendAll(const QString& path, const QByteArray& line) {
    const QByteArray text = keptFor(path) + line;
    const QFileInfo info(path);
    if (info.exists()) {
        if (!writablePlace(path)) return false;
        if (info.isFile() && info.size() > 0 && info.size() + text.size() > kMaxLogSize) {
            rotate(path);
            // A log that could not be moved (held open elsewhere) is not
            // written past its limit.
            if (QFileInfo(path).exists()) return false;
        }
    }
    return writeWhole(path, text);
}

// Writes the line (none: only the lines kept), keeping what cannot be
// written.
void append(const QByteArray& line) {
    const QString folder = files::programFolder();
    // No folder at all would mean the working directory: not ours to write.
    if (folder.isEmpty()) return;
    const QString path = logPath();
    if (!appendAll(path, line)) {
        if (!line.isEmpty()) keep(path, line);
        return;
    }
    if (g_kept.path == path) g_kept = KeptLines{};
}

void write(const QString& kind, const QStringList& fields) {
    if (t_writing) return;
    const WritingGuard guard;
    try {
        std::function<QString()> user;
        std::function<QString()> screen;
        {
            const QMutexLocker lock(&g_mutex);
            user = g_user;
            screen = g_screen;
        }
        // The providers run without the lock: one that waits on another
        // thread that is logging would otherwise never return.
        const QByteArray line = lineOf(ask(user), ask(screen), kind, fields);

        const QMutexLocker lock(&g_mutex);
        append(line);
    } catch (...) {
        // Out of memory while logging a failure: the failure itself matters
        // more than its line.
    }
}

}  // namespace

void setUserProvider(std::function<QString()> provider) {
    const QMutexLocker lock(&g_mutex);
    g_user = std::move(provider);
}

void setScreenProvider(std::function<QString()> provider) {
    const QMutexLocker lock(&g_mutex);
    g_screen = std::move(provider);
}

void logStatement(const QString& connection, const QString& sql, int number, const QString& text) {
    write(QStringLiteral("SQL"), {connection, QString::number(number), text, sql});
}

void logBox(const QString& title, const QString& text) {
    write(QStringLiteral("BOX"), {title, text});
}

void logNote(const QString& text) {
    write(QStringLiteral("NOTE"), {text});
}

void writeKept() {
    if (t_writing) return;
    const WritingGuard guard;
    const QMutexLocker lock(&g_mutex);
    if (g_kept.lines.isEmpty() || g_kept.path != logPath()) return;
    append({});
}

QString logPath() {
    return QDir(files::programFolder()).filePath(QStringLiteral("orvane24.log"));
}

}  // namespace platform::failure_log
