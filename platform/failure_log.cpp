#include "platform/failure_log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include "platform/files.h"

namespace platform::failure_log {
namespace {

constexpr int kKeptLogs = 3;
// A single line is cut here, so that one huge statement cannot fill a log on
// its own and push the history out.
constexpr qsizetype kMaxLineBytes = 64 * 1024;

// Guards the providers and the file: a failure on a worker thread may be
// logged while the screen's thread logs a box.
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

void append(const QByteArray& line) {
    const QString folder = files::programFolder();
    // No folder at all would mean the working directory: not ours to write.
    if (folder.isEmpty()) return;
    const QString path = logPath();
    const QFileInfo info(path);
    if (info.exists()) {
        if (!info.isFile()) return;
        if (info.size() > 0 && info.size() + line.size() > kMaxLogSize) {
            rotate(path);
            // A log that could not be moved (held open elsewhere) is not
            // written past its limit: this line is dropped.
            if (QFileInfo(path).exists()) return;
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    file.write(line);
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
        QStringList parts{QDateTime::currentDateTime().toString(u"yyyy-MM-dd HH:mm:ss"), ask(user),
                          ask(screen), kind};
        parts += fields;
        for (QString& part : parts) part = escaped(part);
        const QByteArray line = cut(parts.join(QLatin1Char('\t')).toUtf8()) + '\n';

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

QString logPath() {
    return QDir(files::programFolder()).filePath(QStringLiteral("orvane24.log"));
}

}  // namespace platform::failure_log
