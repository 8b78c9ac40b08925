#pragma once
// Hands the key and focus events of some controls to their window before
// the controls see them: install it as their event filter; the handler's
// true swallows the event.

#include <QEvent>
#include <QObject>
#include <functional>

namespace purchase {

class EventHook : public QObject {
  public:
    using Handler = std::function<bool(QObject*, QEvent*)>;
    EventHook(QObject* parent, Handler handler) : QObject(parent), handler_(std::move(handler)) {}
    bool eventFilter(QObject* watched, QEvent* event) override { return handler_(watched, event); }

  private:
    Handler handler_;
};

}  // namespace purchase
