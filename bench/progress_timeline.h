#pragma once
// When a run's progress moves, for the benchmark programs: the time of each
// step from the start of the run, to see whether a bar that follows it
// advances while the run lasts or jumps at its end.

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/verdict.h"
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
    // Whether the bar moved in time: a run of more than half a second makes
    // its first step within its first tenth.
    bool early() const {
        const double total = timer_.nsecsElapsed() / 1e6;
        if (times_.empty()) return total <= kLongRunMs;
        return total <= kLongRunMs || times_.front() <= total / 10;
    }

    // "<what> bar: N steps, the first at X ms, the middle at Y ms of Z ms,
    // still at most G ms, R rounds": G is the longest time the bar stood
    // still, from the start of the run to its end (the time of the call).
    // False, with a line saying so, when the bar did not move in time: past
    // its limit, or measured `again`.
    bool print(const char* what, int rounds, bool again = false) const {
        const double total = timer_.nsecsElapsed() / 1e6;
        if (times_.empty())
            std::printf("%s bar: no step in %.1f ms, %d round%s\n", what, total, rounds,
                        rounds == 1 ? "" : "s");
        else
            std::printf(
                "%s bar: %zu steps, the first at %.1f ms, the middle at %.1f ms of %.1f ms, "
                "still at most %.1f ms, %d round%s\n",
                what, times_.size(), times_.front(), times_[times_.size() / 2], total,
                longestStill(total), rounds, rounds == 1 ? "" : "s");
        const bool moved = early();
        if (!moved)
            std::printf("  the bar stands still past the run's first tenth%s\n",
                        again ? ", measured again" : " <<< PAST ITS LIMIT");
        return moved;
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

// Runs the work with a timeline as its progress and prints it; a run whose
// bar stood still too long at the start (see early) runs again, up to three
// rounds, as bench/verdict.h judges a time; every round is printed. False
// when the last one did.
template <typename Work>
bool FollowedRun(const char* what, Work work) {
    for (int round = 1;; ++round) {
        ProgressTimeline timeline;
        work(timeline.progress());
        if (timeline.early() || round == bench::kMaxRounds) return timeline.print(what, round);
        timeline.print(what, round, true);
    }
}
