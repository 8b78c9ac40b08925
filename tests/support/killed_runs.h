#pragma once
// Saving programs run beside a test, killed at random points with SIGKILL or
// left to finish, and what they reported saved. A saving program prints
// "saved <key> <key> ..." once a save is committed (support/save_loop.h).

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>

namespace testing_support {

// The keys of one "saved ..." line, in the order the program printed them.
using SaveReport = QList<qint64>;

// Variables set for the program; one with an empty value is left unset.
using ProgramVariables = QList<std::pair<QString, QString>>;

// Starts the program with the arguments and expects it to run.
std::unique_ptr<QProcess> StartSavingProgram(
    const QString& program, const QStringList& args, const ProgramVariables& variables = {},
    QProcess::ProcessChannelMode channels = QProcess::SeparateChannels);

// The "saved" lines of `keys` keys the program printed so far.
QList<SaveReport> SavedReports(QProcess& program, int keys);

// Waits for the program's first output, kills it with SIGKILL a random time
// from `from` up to `to` later, and waits for its end. False when it printed
// nothing in time.
bool KillAtRandomPoint(QProcess& program, std::chrono::microseconds from,
                       std::chrono::microseconds to);

struct KilledRuns {
    QList<SaveReport> saved;  // what the runs reported before their kills
    int silent = 0;           // runs that printed nothing before their kill
};

// Starts a program `runs` times (start is given the run's number), kills
// each at a random point and collects what they reported saved.
KilledRuns SavesOfKilledRuns(const std::function<std::unique_ptr<QProcess>(int run)>& start,
                             int runs, int keys, std::chrono::microseconds from,
                             std::chrono::microseconds to);

}  // namespace testing_support
