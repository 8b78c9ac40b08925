#pragma once
// How many times a widget has been painted since it was watched.

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace testing_support {

class PaintCount : public QObject {
  public:
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    int count() const { return count_; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count_ += event->type() == QEvent::Paint;
        return false;
    }

  private:
    int count_ = 0;
};

}  // namespace testing_support
