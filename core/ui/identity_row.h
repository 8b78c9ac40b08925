#pragma once
// What the identity row (prefix, number and date) of the document screens
// does alike: the buttons that act whatever a box holds, Page Up and Page
// Down in the prefix box, and the document date kept inside the working
// year.

#include <functional>
#include <initializer_list>

class QKeyEvent;
class QWidget;

namespace core {

// Whether the focus is on one of the buttons (Cancel, Close) for which
// leaving a box checks nothing.
bool FocusIsOnOneOf(std::initializer_list<const QWidget*> buttons);

// A key typed in the prefix box: Page Up runs `up`, Page Down runs `down`
// (both taken); an apostrophe is taken (dropped) when dropsQuote. False for
// every other key.
bool PrefixBoxKey(const QKeyEvent* key, const std::function<void()>& up,
                  const std::function<void()>& down, bool dropsQuote = true);

}  // namespace core
