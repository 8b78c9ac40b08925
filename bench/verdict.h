#pragma once
// How every benchmark judges a measure: the program's step and the direct
// work that leaves the same rows run in turns within one round (the order
// swapped each run, since whichever goes second finds the other's pages in
// the cache), so that the machine's load weighs on both alike; each run
// starts with the files' write-ahead logs copied into them, untimed; each
// side's median is taken. A measure past its limit is measured again, up to
// three rounds, and judged on the smallest median of each side. Its line prints
// both medians, the ratio, the limit and the rounds it took (with each
// round's medians when it took more than one), and ends with
// "<<< PAST ITS LIMIT" when the last round still leaves it there.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/db.h"

namespace bench {

// One side of a measure: the timed step, what must come before each run
// (not timed), and what its line calls it. A step timed elsewhere (in a
// process of its own) gives its milliseconds by `timed` instead, -1 when it
// failed. What must follow each run (counting what it wrote) is `after`,
// not timed either.
struct Side {
    std::function<bool()> step;
    std::function<bool()> before = {};
    const char* name = "direct";
    std::function<double()> timed = {};
    std::function<bool()> after = {};
};

// A measure's limit: at most `within` times the direct side (0: no ratio),
// under `underMs` (0: no time limit) or, when `orWithin` is given, within
// that many times the direct side measured in the same run. The second limit
// grows with the direct's time rather than being waived once the direct
// reaches it, so a step a few milliseconds either side of it does not pass
// on one run and fail on the next.
struct Limit {
    double within = 0;
    double underMs = 0;
    double orWithin = 0;
};

inline constexpr int kMaxRounds = 3;

// A report beside the fastest single statement that computes its figures:
// under a second, or within 1.25 times that statement measured in the same
// run. One limit that grows with the statement's time, so that a report
// a few milliseconds either side of a second, or a fast report beside a
// faster statement, does not pass on one run and fail on the next.
inline constexpr Limit kReportLimit{0, 1000, 1.25};

// A window opens in under 300 ms, a list window fills in under a second.
inline constexpr double kWindowLimitMs = 300;
inline constexpr double kFillLimitMs = 1000;

inline constexpr Limit Within(double times) {
    return {times, 0, 0};
}

inline constexpr Limit Under(double ms) {
    return {0, ms, 0};
}

// The medians of one round, ms (direct -1 for a step judged alone).
struct RoundMedians {
    double program = -1, direct = -1;
};

struct Verdict {
    double program = -1, direct = -1;  // smallest median of the rounds, ms
    int rounds = 0;
    std::vector<RoundMedians> eachRound;
    bool paired = false;
    bool failed = false;  // a run of either side failed
    const char* directName = "direct";
    Limit limit;

    double Ratio() const { return direct > 0 ? program / direct : 0; }

    bool InTime() const {
        if (failed) return false;
        if (limit.within > 0 && !(direct > 0 && program <= limit.within * direct)) return false;
        const bool nearDirect =
            limit.orWithin > 0 && direct > 0 && program <= limit.orWithin * direct;
        return limit.underMs <= 0 || program < limit.underMs || nearDirect;
    }
};

namespace detail {

// Copies the write-ahead log of every open file into the file, so that a
// run's commits start from an empty log. SQLite copies it by itself at the
// commit that takes the log past 1,000 pages: every fourth save or so on a
// shop's year, and with the sides taken in turns (one, other, other, one)
// that commit falls on the same side run after run, charging it the copy of
// the other side's pages too.
inline void CopyLogsIntoFiles() {
    for (const QString& name : QSqlDatabase::connectionNames())
        if (platform::db::isOpen(name))
            QSqlQuery(platform::db::database(name))
                .exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
}

inline double TimedRun(const Side& side) {
    if (side.before && !side.before()) return -1;
    CopyLogsIntoFiles();
    double ms = -1;
    if (side.timed) {
        ms = side.timed();
    } else {
        QElapsedTimer timer;
        timer.start();
        if (!side.step()) return -1;
        ms = timer.nsecsElapsed() / 1e6;
    }
    if (ms >= 0 && side.after && !side.after()) return -1;
    return ms;
}

inline double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

inline Verdict Rounds(int runs, const Side& program, const Side* direct, Limit limit) {
    Verdict v;
    v.paired = direct != nullptr;
    v.limit = limit;
    if (direct) v.directName = direct->name;
    double best[2] = {std::numeric_limits<double>::infinity(),
                      std::numeric_limits<double>::infinity()};
    const Side* sides[2] = {&program, direct};
    while (v.rounds < kMaxRounds) {
        ++v.rounds;
        std::vector<double> times[2];
        for (int run = 0; run < std::max(1, runs); ++run)
            for (int turn = 0; turn < 2; ++turn) {
                const int side = (turn + run) % 2;
                if (!sides[side]) continue;
                const double ms = TimedRun(*sides[side]);
                if (ms < 0) {
                    v.failed = true;
                    return v;
                }
                times[side].push_back(ms);
            }
        RoundMedians medians;
        medians.program = Median(times[0]);
        if (direct) medians.direct = Median(times[1]);
        v.eachRound.push_back(medians);
        for (int side = 0; side < 2; ++side)
            if (sides[side]) best[side] = std::min(best[side], Median(times[side]));
        v.program = best[0];
        if (direct) v.direct = best[1];
        if (v.InTime()) break;
    }
    return v;
}

inline QString LimitText(const Limit& limit, const char* directName) {
    QStringList parts;
    if (limit.within > 0)
        parts << QStringLiteral("%1 times %2").arg(limit.within).arg(QLatin1String(directName));
    if (limit.underMs > 0)
        parts << QStringLiteral("under %1 ms%2")
                     .arg(limit.underMs)
                     .arg(limit.orWithin > 0 ? QStringLiteral(" or %1 times %2")
                                                   .arg(limit.orWithin)
                                                   .arg(QLatin1String(directName))
                                             : QString());
    return parts.isEmpty() ? QStringLiteral("none") : parts.join(QStringLiteral(", "));
}

// Each round's medians, for a measure that took more than one:
// " (1: 12.0 / 5.1 ms, 2: 10.2 / 5.0 ms)", or the program's alone.
inline QString RoundsText(const Verdict& v) {
    if (v.eachRound.size() < 2) return {};
    QStringList rounds;
    for (std::size_t i = 0; i < v.eachRound.size(); ++i) {
        const RoundMedians& r = v.eachRound[i];
        rounds << (r.direct >= 0
                       ? QStringLiteral("%1: %2 / %3 ms")
                             .arg(i + 1)
                             .arg(r.program, 0, 'f', 1)
                             .arg(r.direct, 0, 'f', 1)
                       : QStringLiteral("%1: %2 ms").arg(i + 1).arg(r.program, 0, 'f', 1));
    }
    return QStringLiteral(" (") + rounds.join(QStringLiteral(", ")) + QLatin1Char(')');
}

}  // namespace detail

// The program's step beside the direct one, in turns, `runs` times a round.
inline Verdict Measure(int runs, const Side& program, const Side& direct, Limit limit) {
    return detail::Rounds(runs, program, &direct, limit);
}

// A step with a limit of its own (a window's opening, a list's fill).
inline Verdict MeasureAlone(int runs, const Side& program, Limit limit) {
    return detail::Rounds(runs, program, nullptr, limit);
}

// Prints the measure's line, `note` (why the ratio is what it is, what was
// counted) after its rounds, and "  figures differ" (or what `unlike` says)
// under it when the two sides' rows are not the same, or the step did not
// do all its work; whether the measure holds.
inline bool Judge(const QString& name, const Verdict& v, bool same = true, const QString& note = {},
                  const QString& unlike = QStringLiteral("figures differ")) {
    QString line = name + QStringLiteral(": ");
    if (v.failed)
        line += QStringLiteral("a run failed");
    else if (v.paired)
        line += QStringLiteral("median %1 ms, %2 %3 ms, ratio %4")
                    .arg(v.program, 0, 'f', 1)
                    .arg(QLatin1String(v.directName))
                    .arg(v.direct, 0, 'f', 1)
                    .arg(v.Ratio(), 0, 'f', 2);
    else
        line += QStringLiteral("median %1 ms").arg(v.program, 0, 'f', 1);
    line += QStringLiteral(" (limit %1), %2 round%3%4")
                .arg(detail::LimitText(v.limit, v.directName))
                .arg(v.rounds)
                .arg(QLatin1String(v.rounds == 1 ? "" : "s"))
                .arg(detail::RoundsText(v));
    if (!note.isEmpty()) line += QStringLiteral("; ") + note;
    if (!v.failed && !v.InTime()) line += QStringLiteral(" <<< PAST ITS LIMIT");
    std::printf("%s\n", qPrintable(line));
    if (!same) std::printf("  %s\n", qPrintable(unlike));
    std::fflush(stdout);
    return v.InTime() && same;
}

// A step alone under its time limit, measured and judged.
inline bool JudgeAlone(const QString& name, int runs, const std::function<bool()>& step,
                       double underMs) {
    return Judge(name, MeasureAlone(runs, {step}, Under(underMs)));
}

// A window from its construction to its showing, under 300 ms.
template <typename Window>
bool JudgeWindowOpens(const char* name, int runs) {
    return JudgeAlone(
        QStringLiteral("window %1 opens").arg(QLatin1String(name)), runs,
        [] {
            Window window;
            window.show();
            return true;
        },
        kWindowLimitMs);
}

// Windows made and shown by `open` (a new one each run, returned by
// pointer), `runs` times a round; each is deleted with its events handled,
// untimed, before the next, and the last after `last` has seen it.
template <typename Open, typename Last>
Verdict MeasureWindows(int runs, Open open, Last last, double limitMs) {
    std::unique_ptr<std::remove_pointer_t<decltype(open())>> window;
    const auto closed = [&] {
        window.reset();
        QCoreApplication::processEvents();
        return true;
    };
    const Verdict v = MeasureAlone(runs,
                                   {[&] {
                                        window.reset(open());
                                        return true;
                                    },
                                    closed},
                                   Under(limitMs));
    if (window) last(*window);
    closed();
    return v;
}

// Rows written bare as a measure's side, a failed write told.
inline Side WrittenBare(const char* what, const std::function<platform::db::Result()>& write,
                        const char* name = "bare") {
    return {[what, write] {
                const platform::db::Result r = write();
                if (!r)
                    std::fprintf(stderr, "%s failed: %s\n", what,
                                 qPrintable(r.error().description));
                return r.ok();
            },
            {},
            name};
}

}  // namespace bench
