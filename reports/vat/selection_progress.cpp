/*
 * Counts the selected lines before the run and returns a stepper for the bar, which does nothing
 * when the bar is null.
 */
#include "reports/vat/selection_progress.h"

#include <memory>

#include "core/row_progress.h"
#include "core/ui/progress_bar.h"

namespace reports::vat {

std::function<void()> SelectionLineSteps(const BillSelection& selection, QProgressBar* bar) {
    qint64 lines = 0;
    CountSelectedLines(selection, &lines);
    if (!bar) return [] {};
    // Shared, so copies of the returned function advance one counter.
    auto steps = std::make_shared<core::ProgressSteps>(core::ui::BarProgress(bar), int(lines));
    return [steps] { steps->Step(); };
}

}  // namespace reports::vat
