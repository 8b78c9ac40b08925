#pragma once
// How far a routine that walks the rows of a table is: done of total. A
// screen shows it in its progress bar; the routine calls it with (0, total)
// once it knows how many rows it will walk, and with (done, total) as it
// goes. A routine with nothing to walk never calls it.

#include <functional>

namespace core {

using RowProgress = std::function<void(int done, int total)>;

// Tells the progress, when there is one to tell.
inline void ReportProgress(const RowProgress& progress, int done, int total) {
    if (progress) progress(done, total);
}

// Counts the steps of a walk (one per group, product or document, as the
// routine counts them) into a progress: (0, total) at the start, then one
// more at each Step().
class ProgressSteps {
  public:
    ProgressSteps(const RowProgress& progress, int total) : progress_(progress), total_(total) {
        ReportProgress(progress_, 0, total_);
    }
    void Step() { ReportProgress(progress_, ++done_, total_); }

  private:
    RowProgress progress_;
    int total_ = 0;
    int done_ = 0;
};

}  // namespace core
