#pragma once
// When a run's progress moves, for the benchmark programs: the time of each
// step from the start of the run, to see whether a bar that follows it
// advances while the run lasts or jumps at its end.

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/row_progress.h"

class ProgressTimeline {
  public:
    ProgressTimeline() { timer_.start(); }
    // Only a step that moves the bar counts: the first call, (0, total),
    // shows an empty bar.
    core::RowProgress progress() {
        return [this](int done, int) {
            if (done > 0) times_.push_back(timer_.nsecsElapsed() / 1e6);
        };
    }
    // "<what> bar: N steps, the first at X ms, the middle at Y ms of Z ms,
    // still at most G ms": G is the longest time the bar stood still, from
    // the start of the run to its end (the time of the call). False, with a
    // line saying so, when a run of more than half a second made its first
    // step after its first tenth.
    bool print(const char* what) const {
        const double total = timer_.nsecsElapsed() / 1e6;
        if (times_.empty()) {
            std::printf("%s bar: no step in %.1f ms\n", what, total);
            return total <= kLongRunMs;
        }
        std::printf(
            "%s bar: %zu steps, the first at %.1f ms, the middle at %.1f ms of %.1f ms, still at "
            "most %.1f ms\n",
            what, times_.size(), times_.front(), times_[times_.size() / 2], total,
            longestStill(total));
        const bool early = total <= kLongRunMs || times_.front() <= total / 10;
        if (!early) std::printf("  the bar stands still past the run's first tenth\n");
        return early;
    }

  private:
    static constexpr double kLongRunMs = 500;

    double longestStill(double end) const {
        double longest = 0, last = 0;
        for (double time : times_) {
            longest = std::max(longest, time - last);
            last = time;
        }
        return std::max(longest, end - last);
    }

    QElapsedTimer timer_;
    std::vector<double> times_;
};

// Runs the work once with a timeline as its progress and prints it; false
// when the bar stood still too long at the start (see print).
template <typename Work>
bool FollowedRun(const char* what, Work work) {
    ProgressTimeline timeline;
    work(timeline.progress());
    return timeline.print(what);
}
