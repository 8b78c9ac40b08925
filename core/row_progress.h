#pragma once
// How far a routine that walks the rows of a table is: done of total. A
// screen shows it in its progress bar; the routine calls it with (0, total)
// once it knows how many rows it will walk, and with (done, total) as it
// goes. A routine with nothing to walk never calls it.

#include <QDate>
#include <algorithm>
#include <functional>
#include <vector>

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

// Steps a walk's keys (products, accounts) while a read in key order passes
// them: each key is one step of the steps once the read has reached or gone
// past it, whether the read found rows of it or not. A long grouped read so
// moves the bar while it runs instead of leaving it still until it ends.
class KeyPassSteps {
  public:
    KeyPassSteps(ProgressSteps& steps, std::vector<int> keys)
        : steps_(steps), keys_(std::move(keys)) {
        std::sort(keys_.begin(), keys_.end());
    }
    // The read has come to the key.
    void PassUpTo(int key) {
        for (; passed_ < keys_.size() && keys_[passed_] <= key; ++passed_) steps_.Step();
    }
    // The read has ended: the keys left are passed.
    void PassAll() {
        for (; passed_ < keys_.size(); ++passed_) steps_.Step();
    }

  private:
    ProgressSteps& steps_;
    std::vector<int> keys_;
    std::size_t passed_ = 0;
};

// Spreads some of the steps of a walk evenly over a read that has no key of
// the walk's to pass, as its own units (rows, documents) go by: when done of
// all units are read, done / all of the share is stepped.
class SpreadSteps {
  public:
    SpreadSteps(ProgressSteps& steps, int share) : steps_(steps), share_(share) {}
    void Reached(qint64 done, qint64 all) {
        const qint64 due = all <= 0 ? share_ : std::clamp<qint64>(share_ * done / all, 0, share_);
        for (; stepped_ < due; ++stepped_) steps_.Step();
    }
    // The read has ended: the rest of the share is stepped.
    void ReachedAll() { Reached(1, 1); }

  private:
    ProgressSteps& steps_;
    qint64 share_ = 0, stepped_ = 0;
};

// A period cut into at most count spans of whole days, in date order, for a
// long read made span by span with a step after each, so that its bar moves
// from the start: each span from first to last, both included.
struct DaySpan {
    QDate first, last;
};
inline std::vector<DaySpan> DaySpans(const QDate& from, const QDate& to, int count) {
    std::vector<DaySpan> spans;
    const qint64 days = from.daysTo(to) + 1;
    if (days <= 0 || count <= 0) return spans;
    const qint64 parts = std::min<qint64>(days, count);
    for (qint64 i = 0; i < parts; ++i)
        spans.push_back({from.addDays(days * i / parts), from.addDays(days * (i + 1) / parts - 1)});
    return spans;
}

}  // namespace core
