#pragma once
// The values a progress bar shows while a run goes, as the user sees them
// step by step.

#include <QObject>
#include <QProgressBar>
#include <set>

namespace testing_support {

class BarSteps {
  public:
    explicit BarSteps(QProgressBar* bar) {
        QObject::connect(bar, &QProgressBar::valueChanged, &watcher_,
                         [this](int value) { values_.insert(value); });
    }
    // How many different values the bar took.
    std::size_t distinct() const { return values_.size(); }

  private:
    QObject watcher_;
    std::set<int> values_;
};

}  // namespace testing_support
