// Runs the whole database update over the year its arguments name, as
// often as they ask, printing "saved 0" when it starts and "saved <n>" after
// the n-th run. The tests kill it at random points.
//
// update_loop <program folder> <company> <year> <runs> <prefix>

#include "core/context.h"
#include "support/save_loop.h"
#include "utilities/database_update.h"

namespace {

int updateInALoop(const testing_support::SaveLoop& loop) {
    testing_support::ReportSaved({0});
    for (int i = 1; i <= loop.count; ++i) {
        const QList<utilities::FileFailure> failures = utilities::RunDatabaseUpdate();
        if (failures.isEmpty())
            testing_support::ReportSaved({i});
        else
            testing_support::ReportFailed(utilities::UpdateOutcomeText(failures));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return testing_support::RunSaveLoop(
        argc, argv, 5, "update_loop folder company year runs prefix", updateInALoop);
}
