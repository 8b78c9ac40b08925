#pragma once
// How report_bench judges the time of a report beside the one set-wise
// statement that computes the same figures: at most twice that statement's
// time, and under a second wherever the statement itself runs under one. A
// statement that takes a second or more shows what the machine can do with
// that year at that moment, so there the ratio alone judges the report.

#include <cstdio>

inline constexpr double kReportLimitMs = 1000;
inline constexpr double kReportWithin = 2;

// The report's time over its statement's; 0 when the statement took none.
inline double ReportRatio(double built, double direct) {
    return direct > 0 ? built / direct : 0;
}

// Whether both were measured and the report's time holds beside the
// statement's.
inline bool ReportTimeHolds(double built, double direct) {
    if (built < 0 || direct < 0) return false;
    const bool inTime = built < kReportLimitMs || direct >= kReportLimitMs;
    if (!inTime) std::printf("  over %.0f ms where its direct statement is not\n", kReportLimitMs);
    const bool within = ReportRatio(built, direct) <= kReportWithin;
    if (!within) std::printf("  over %.0f times its direct statement\n", kReportWithin);
    return inTime && within;
}

// Prints "<name>: median <t> ms, direct <t> ms, ratio <r>", and a line when
// the figures differ; whether the report holds.
inline bool JudgeReport(const char* name, double built, double direct, bool same) {
    std::printf("%s: median %.1f ms, direct %.1f ms, ratio %.2f\n", name, built, direct,
                ReportRatio(built, direct));
    if (!same) std::printf("  figures differ\n");
    return ReportTimeHolds(built, direct) && same;
}
