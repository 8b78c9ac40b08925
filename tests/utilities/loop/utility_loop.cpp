// Runs a maintenance utility over the year its arguments name, as often as
// they ask, printing "saved 0" when it starts and "saved <n>" after the n-th
// run. The prefix argument names the utility: "R" recalculates every sales
// document with a rate change of 10 percent, "S" restores the databases from
// the folders given after it, in turn, "A" deletes the accounts with all
// transactions, "B" backs up into the folder given after it and kills
// itself before the copy numbered by the next argument takes its name; any
// other prefix fails every run. The tests kill it at random points.
//
// utility_loop <program folder> <company> <year> <runs> <R|S|A|B> [<folder> ...]

#include <csignal>

#include "core/clock.h"
#include "core/connections.h"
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

bool backUpAndDie(const QString& destination, int renamePoint) {
    utilities::SetBeforeBackupRenameHook([renamePoint](int renaming) {
        if (renaming == renamePoint) std::raise(SIGKILL);
    });
    return utilities::BackUpDatabases(platform::files::programFolder(), destination).isEmpty();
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
        argc, argv, 5, "utility_loop folder company year runs R|S|A|B [folder ...]",
        utilityInALoop);
}
