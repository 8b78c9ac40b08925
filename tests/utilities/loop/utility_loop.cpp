// Runs a maintenance utility over the year its arguments name, as often as
// they ask, printing "saved 0" when it starts and "saved <n>" after the n-th
// run. The prefix argument names the utility: "R" recalculates every sales
// document with a rate change of 10 percent, "S" restores the databases from
// the folders given after it, in turn, "A" deletes the accounts with all
// transactions, "B" backs up into the folder given after it and kills
// itself before the copy numbered by the next argument takes its name, "C"
// likewise before that copy is made, "E" takes the exit backup of the day
// given after it (yyyy-MM-dd) and kills itself before the database numbered
// by the next argument goes from the day's earlier backup, "T" restores from
// the folder given after it and kills itself while it takes its safety copy,
// before the copy numbered by the last argument is made ("C" next) or takes
// its name ("B" next); any other prefix fails every run. The tests kill it
// at random points.
//
// utility_loop <program folder> <company> <year> <runs> <R|S|A|B|C|E|T> [<arg> ...]

#include <csignal>
#include <functional>

#include "core/clock.h"
#include "core/connections.h"
#include "login/exit_backup.h"
#include "platform/files.h"
#include "support/save_loop.h"
#include "utilities/backup_restore.h"
#include "utilities/delete_data.h"
#include "utilities/recalculation.h"

namespace {

bool recalculate() {
    utilities::RecalcRequest request;
    request.kinds = utilities::RecalcSalesKinds();
    request.rateChange = QStringLiteral("10");
    const utilities::RecalcOutcome out = utilities::RecalcDocuments(request, {});
    return !out.refused && out.failed == 0;
}

bool restore(const QString& source) {
    return utilities::RestoreDatabases(platform::files::programFolder(), source, core::Today(),
                                       [] { core::CloseAll(); }, {})
        .failures.isEmpty();
}

bool deleteAccountsAndTransactions() {
    return utilities::DelActTrn().ok();
}

// A step hook that kills the program at the step numbered `point`.
std::function<void(int)> dieAt(int point) {
    return [point](int step) {
        if (step == point) std::raise(SIGKILL);
    };
}

bool backUpAndDie(const QString& destination, int renamePoint) {
    utilities::SetBeforeBackupRenameHook(dieAt(renamePoint));
    return utilities::BackUpDatabases(platform::files::programFolder(), destination).isEmpty();
}

bool backUpAndDieCopying(const QString& destination, int copyPoint) {
    utilities::SetBeforeBackupCopyHook(dieAt(copyPoint));
    return utilities::BackUpDatabases(platform::files::programFolder(), destination).isEmpty();
}

bool restoreAndDieInSafetyCopy(const QString& source, const QString& stage, int point) {
    if (stage == QLatin1String("C"))
        utilities::SetBeforeBackupCopyHook(dieAt(point));
    else
        utilities::SetBeforeBackupRenameHook(dieAt(point));
    return restore(source);
}

bool exitBackupAndDie(const QString& day, int removalPoint) {
    login::SetBeforeBackupRemovalHook(dieAt(removalPoint));
    return !login::TakeAutoBackup(platform::files::programFolder(),
                                  QDate::fromString(day, Qt::ISODate))
                .folder.isEmpty();
}

// One run of the utility the prefix names; false for an unknown prefix.
bool runUtility(const testing_support::SaveLoop& loop, int run) {
    const QStringList sources = loop.args.mid(6);
    if (loop.prefix == QLatin1String("R")) return recalculate();
    if (loop.prefix == QLatin1String("S"))
        return restore(sources.value((run - 1) % std::max<qsizetype>(1, sources.size())));
    if (loop.prefix == QLatin1String("A")) return deleteAccountsAndTransactions();
    if (loop.prefix == QLatin1String("B"))
        return backUpAndDie(sources.value(0), sources.value(1).toInt());
    if (loop.prefix == QLatin1String("C"))
        return backUpAndDieCopying(sources.value(0), sources.value(1).toInt());
    if (loop.prefix == QLatin1String("E"))
        return exitBackupAndDie(sources.value(0), sources.value(1).toInt());
    if (loop.prefix == QLatin1String("T"))
        return restoreAndDieInSafetyCopy(sources.value(0), sources.value(1),
                                         sources.value(2).toInt());
    return false;
}

int utilityInALoop(const testing_support::SaveLoop& loop) {
    testing_support::ReportSaved({0});
    for (int i = 1; i <= loop.count; ++i) {
        if (runUtility(loop, i))
            testing_support::ReportSaved({i});
        else
            testing_support::ReportFailed(QStringLiteral("run %1 failed").arg(i));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return testing_support::RunSaveLoop(
        argc, argv, 5, "utility_loop folder company year runs R|S|A|B|C|E|T [arg ...]",
        utilityInALoop);
}
