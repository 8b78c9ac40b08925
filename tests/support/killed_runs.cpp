/*
 * Runs saving programs as child processes, kills them after a random delay and reads the saves
 * they reported from standard output. SavesOfKilledRuns joins the steps: the caller's function
 * starts each process, KillAtRandomPoint ends it, and only then does SavedReports parse the output
 * that QProcess has buffered.
 */
#include "support/killed_runs.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QThread>

namespace testing_support {

namespace {

constexpr int kStartMs = 5000;
constexpr int kFirstOutputMs = 10000;
constexpr int kEndMs = 5000;

}  // namespace

std::unique_ptr<QProcess> StartSavingProgram(const QString& program, const QStringList& args,
                                             const ProgramVariables& variables,
                                             QProcess::ProcessChannelMode channels) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : variables)
        if (!value.isEmpty()) env.insert(name, value);
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(channels);
    p->setProgram(program);
    p->setArguments(args);
    p->start();
    // The expectation does not end the function: a program that failed to start is reported, and
    // its process object is still returned.
    EXPECT_TRUE(p->waitForStarted(kStartMs)) << program.toStdString();
    return p;
}

QList<SaveReport> SavedReports(QProcess& program, int keys) {
    QList<SaveReport> saved;
    // Reading empties the buffer, so a second call returns only lines that arrived since the
    // first.
    for (const QByteArray& line : program.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.trimmed().split(' ');
        // With keys = 2, "saved 4 17" splits into three words and gives {4, 17}; a line with more
        // or fewer words is passed over.
        if (words.size() != keys + 1 || words[0] != "saved") continue;
        SaveReport report;
        for (int k = 1; k <= keys; ++k) report << words[k].toLongLong();
        saved << report;
    }
    return saved;
}

bool KillAtRandomPoint(QProcess& program, std::chrono::microseconds from,
                       std::chrono::microseconds to) {
    const bool printed = program.waitForReadyRead(kFirstOutputMs);
    // The delay counts from the first output, so start-up time does not eat into it. The upper
    // bound is excluded and must lie above the lower: 0 to 2000 gives 0 to 1999 microseconds.
    QThread::usleep(static_cast<unsigned long>(QRandomGenerator::global()->bounded(
        static_cast<qint64>(from.count()), static_cast<qint64>(to.count()))));
    program.kill();  // SIGKILL
    program.waitForFinished(kEndMs);
    return printed;
}

KilledRuns SavesOfKilledRuns(const std::function<std::unique_ptr<QProcess>(int run)>& start,
                             int runs, int keys, std::chrono::microseconds from,
                             std::chrono::microseconds to) {
    KilledRuns killed;
    for (int run = 0; run < runs; ++run) {
        const std::unique_ptr<QProcess> p = start(run);
        if (!KillAtRandomPoint(*p, from, to)) ++killed.silent;
        // A silent run is read too, and the reports of all runs go into one list with no mark
        // between runs.
        killed.saved += SavedReports(*p, keys);
    }
    return killed;
}

}  // namespace testing_support
