#pragma once
// The median time of a step run several times, for the benchmark programs.

#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <vector>

// The median in milliseconds of `runs` runs of the step, each after
// `before` (not timed) when given; -1 when a run fails.
inline double medianMs(int runs, const std::function<bool()>& step,
                       const std::function<bool()>& before = {}) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        if (before && !before()) return -1;
        QElapsedTimer timer;
        timer.start();
        if (!step()) return -1;
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
