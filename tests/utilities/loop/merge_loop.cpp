// Runs the merge of masters, opening balances, opening stock, sales and
// receipts from a
// source folder into the year its arguments name, as often as they ask,
// printing "saved 0" when it starts and "saved <n>" after the n-th run. The
// tests kill it at random points.
//
// merge_loop <program folder> <company> <year> <runs> <prefix> <source folder>
//            <source company> <source year>

#include "core/context.h"
#include "support/save_loop.h"
#include "utilities/merge_run.h"

namespace {

int mergeInALoop(const testing_support::SaveLoop& loop) {
    testing_support::SetTestYearDates();
    utilities::MergeChoices choices;
    choices.source = {loop.args.value(6), static_cast<qint16>(loop.id(7)),
                      static_cast<qint16>(loop.id(8))};
    choices.kinds.masters = true;
    choices.kinds.openingBalances = true;
    choices.kinds.openingStock = true;
    choices.kinds.sales = true;
    choices.kinds.receipts = true;
    choices.fromDate = core::ctx().dtYrStart;
    choices.toDate = core::ctx().dtYrEnd;
    testing_support::ReportSaved({0});
    for (int i = 1; i <= loop.count; ++i) {
        if (utilities::RunMerge(choices, {}) == utilities::MergeOutcome::Merged)
            testing_support::ReportSaved({i});
        else
            testing_support::ReportFailed(QStringLiteral("not merged"));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return testing_support::RunSaveLoop(
        argc, argv, 9,
        "merge_loop folder company year runs prefix source-folder source-company source-year",
        mergeInALoop);
}
