/*
 * Gives each test its own PostgreSQL database on a server shared by the whole binary. The first
 * use finds or starts the server and keeps its address; each fixture then creates a database
 * through an admin connection, fills it through a second one and writes the program's settings.
 * Each step runs only if the one before succeeded, and ready_ keeps the first error. The
 * destructor closes and drops in the opposite order.
 */
#include "support/central_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/files.h"
#include "platform/settings.h"

namespace testing_support {

namespace db = platform::db;

namespace {

const char* const kAdmin = "centralAdmin";
const char* const kTest = "centralTest";

struct RunServer {
    bool running = false;
    int port = 0;
    QString user, password;
    QString error;
};

// Wraps text in single quotes for a POSIX shell, where nothing but the quote itself is special. A
// quote closes the string, adds an escaped one and opens it again: it's becomes 'it'\''s'.
QString shellQuoted(const QString& text) {
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// The info file of a server this binary started itself, stopped at exit.
QString& ownInfoFile() {
    static QString file;
    return file;
}

void stopOwnServer() {
    const QString command = shellQuoted(QStringLiteral(ORVANE_CENTRAL_SERVER_SCRIPT)) +
                            QStringLiteral(" stop ") + shellQuoted(ownInfoFile());
    std::system(command.toLocal8Bit().constData());
}

// Uses the server named by the environment when its info file exists, and otherwise starts one.
// Only a server started here is stopped at exit; the other belongs to whoever started it.
RunServer startRunServer() {
    RunServer server;
    QString info = qEnvironmentVariable("ORVANE_TEST_CENTRAL_INFO");
    if (info.isEmpty() || !QFile::exists(info)) {
        // The process id keeps test binaries that run side by side from sharing an info file.
        info = QDir::temp().filePath(
            QStringLiteral("orvane-central-%1.info").arg(QCoreApplication::applicationPid()));
        const QString command = shellQuoted(QStringLiteral(ORVANE_CENTRAL_SERVER_SCRIPT)) +
                                QStringLiteral(" start ") + shellQuoted(info);
        if (std::system(command.toLocal8Bit().constData()) != 0) {
            server.error = QStringLiteral("the test server did not start");
            return server;
        }
        // This first call creates the static string before the exit handler is registered. Exit
        // undoes things in reverse order, so the handler still finds the path.
        ownInfoFile() = info;
        std::atexit(stopOwnServer);
    }
    QFile file(info);
    if (!file.open(QIODevice::ReadOnly)) {
        server.error = QStringLiteral("cannot read ") + info;
        return server;
    }
    const QStringList parts =
        QString::fromUtf8(file.readAll()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The file holds port, user and password in this order, parted by spaces, so none of them may
    // contain one.
    if (parts.size() < 3) {
        server.error = QStringLiteral("bad server file ") + info;
        return server;
    }
    server.port = parts[0].toInt();
    server.user = parts[1];
    server.password = parts[2];
    server.running = true;
    return server;
}

const RunServer& runServer() {
    // A failed start is kept too: later tests get the same error at once instead of trying again.
    static const RunServer server = startRunServer();
    return server;
}

db::ServerAddress addressOf(const QString& database) {
    const RunServer& server = runServer();
    return {
        QStringLiteral("QPSQL"), QStringLiteral("127.0.0.1"), server.port, database, server.user,
        server.password};
}

// Counts the databases of this process: process 4711 makes central_4711_1, then central_4711_2.
int g_databases = 0;

}  // namespace

CentralServer::CentralServer()
    : database_(QStringLiteral("central_%1_%2")
                    .arg(QCoreApplication::applicationPid())
                    .arg(++g_databases)) {
    if (!runServer().running) {
        ready_ = db::DbError{1, runServer().error};
        return;
    }
    // A new database has to be created from a connection to another one, here the server's
    // standard postgres database.
    ready_ = db::openServer(QLatin1String(kAdmin), addressOf(QStringLiteral("postgres")));
    if (!ready_) return;
    // The name is made here, never typed: it can stand in the statement.
    ready_ = db::exec(QLatin1String(kAdmin), QStringLiteral("CREATE DATABASE ") + database_);
    if (!ready_) return;
    ready_ = db::openServer(QLatin1String(kTest), address());
    if (!ready_) return;
    // The script without its comments, statement by statement.
    QString script;
    // Comment lines go before the split, since a semicolon in one would cut a statement in two.
    // Only whole lines are dropped, and the script may have no semicolon inside a string.
    for (const QString& line :
         platform::files::dataText(QStringLiteral("central_server.sql")).split(QLatin1Char('\n')))
        if (!line.trimmed().startsWith(QLatin1String("--"))) script += line + QLatin1Char('\n');
    for (const QString& sql : script.split(QLatin1Char(';'))) {
        if (sql.trimmed().isEmpty()) continue;
        ready_ = db::exec(QLatin1String(kTest), sql);
        if (!ready_) return;
    }
    namespace settings = platform::settings;
    // The settings come last, so a failed set-up leaves them as they were.
    settings::setValue(QStringLiteral("Web/Driver"), QStringLiteral("QPSQL"));
    settings::setValue(QStringLiteral("Web/Server"),
                       QStringLiteral("127.0.0.1,%1").arg(runServer().port));
    settings::setValue(QStringLiteral("Web/Catalog"), database_);
    settings::setValue(QStringLiteral("Web/User"), runServer().user);
    settings::setValue(QStringLiteral("Web/Password"), runServer().password);
}

// PostgreSQL cannot drop the database a connection is using, so the drop goes through the admin
// connection. FORCE ends sessions the program may still have on it.
CentralServer::~CentralServer() {
    db::close(QLatin1String(kTest));
    if (db::isOpen(QLatin1String(kAdmin)))
        db::exec(QLatin1String(kAdmin),
                 QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(database_));
    db::close(QLatin1String(kAdmin));
}

db::ServerAddress CentralServer::address() const {
    return addressOf(database_);
}

db::Result CentralServer::exec(const QString& sql, const QVariantList& values) {
    return db::exec(QLatin1String(kTest), sql, values);
}

// Gives an invalid QVariant both when the statement fails and when it finds no row.
QVariant CentralServer::scalar(const QString& sql, const QVariantList& values) {
    QSqlQuery query;
    if (!db::select(QLatin1String(kTest), sql, values, &query) || !query.next()) return {};
    return query.value(0);
}

}  // namespace testing_support
