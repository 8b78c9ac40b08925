#include "x_input.h"

#include <gtest/gtest.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// After Qt's headers: the X headers define macros (Status, Bool ...) that
// Qt's own names would meet.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

namespace road {

namespace {

constexpr int kSettleMs = 5000;
// The window manager's answer to what the program did (an activation after
// a box closed) comes a moment after the program's own handling.
constexpr int kQuietMs = 30;
// A key of a walk lets the program's queued work after it run, no more.
constexpr int kStepQuietMs = 2;
constexpr int kClickHoldMs = 20;
constexpr int kLookAgainMs = 10;

// When the program has handled the keys sent so far is known by a mark sent
// after them: a property changed on a window of the program's own, whose
// notice the server queues for the program behind everything it queued for
// it before.
class Marks : public QAbstractNativeEventFilter {
  public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* notice = static_cast<const xcb_property_notify_event_t*>(message);
        if (notice->window != window || notice->atom != atom) return false;
        ++seen;
        if (waiting) waiting->quit();
        return false;
    }
    QEventLoop* waiting = nullptr;  // the wait to end when a mark comes
    xcb_window_t window = 0;
    xcb_atom_t atom = 0;
    long sent = 0;
    long seen = 0;
};

struct Sender {
    Display* display = nullptr;
    QWindow* markWindow = nullptr;
    Marks marks;
};

Sender* sender = nullptr;
int keysOfTest = 0;

// The keys a test presses beyond letters, digits and function keys.
constexpr std::pair<Qt::Key, KeySym> kKeySyms[] = {
    {Qt::Key_Return, XK_Return}, {Qt::Key_Enter, XK_KP_Enter}, {Qt::Key_Tab, XK_Tab},
    {Qt::Key_Backtab, XK_Tab},   {Qt::Key_Escape, XK_Escape},  {Qt::Key_Backspace, XK_BackSpace},
    {Qt::Key_Delete, XK_Delete}, {Qt::Key_Home, XK_Home},      {Qt::Key_End, XK_End},
    {Qt::Key_Left, XK_Left},     {Qt::Key_Right, XK_Right},    {Qt::Key_Up, XK_Up},
    {Qt::Key_Down, XK_Down},     {Qt::Key_PageUp, XK_Prior},   {Qt::Key_PageDown, XK_Next},
    {Qt::Key_Space, XK_space},
};

// The symbol of the key; *shift set for Shift+Tab, which Qt names a key.
KeySym symOf(Qt::Key key, bool* shift) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return XK_a + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return XK_0 + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return XK_F1 + (key - Qt::Key_F1);
    if (key == Qt::Key_Backtab) *shift = true;
    for (const auto& [qtKey, sym] : kKeySyms)
        if (qtKey == key) return sym;
    return NoSymbol;
}

// The key of the symbol; *shift set when the symbol is on its shifted level.
KeyCode codeOf(KeySym sym, bool* shift) {
    const KeyCode code = XKeysymToKeycode(sender->display, sym);
    if (code && XkbKeycodeToKeysym(sender->display, code, 0, 0) != sym &&
        XkbKeycodeToKeysym(sender->display, code, 0, 1) == sym)
        *shift = true;
    return code;
}

std::vector<KeyCode> modifierCodes(Qt::KeyboardModifiers modifiers, bool shift) {
    std::vector<KeyCode> codes;
    auto add = [&codes](KeySym sym) { codes.push_back(XKeysymToKeycode(sender->display, sym)); };
    if (modifiers & Qt::ControlModifier) add(XK_Control_L);
    if (modifiers & Qt::AltModifier) add(XK_Alt_L);
    if (shift || (modifiers & Qt::ShiftModifier)) add(XK_Shift_L);
    return codes;
}

void fake(KeyCode code, bool down) {
    XTestFakeKeyEvent(sender->display, code, down ? True : False, CurrentTime);
    XFlush(sender->display);
}

// The program goes on handling events while the key is held.
void hold(int ms) {
    if (ms > 0) RunEventsFor(ms);
}

// One key with its modifiers, each key held for holdMs.
void strike(KeySym sym, bool shift, Qt::KeyboardModifiers modifiers, int holdMs) {
    const KeyCode code = codeOf(sym, &shift);
    if (code == 0) {
        ADD_FAILURE() << "no key on the keyboard gives the symbol " << sym;
        return;
    }
    const std::vector<KeyCode> held = modifierCodes(modifiers, shift);
    for (KeyCode m : held) fake(m, true);
    fake(code, true);
    hold(holdMs);
    fake(code, false);
    for (auto m = held.rbegin(); m != held.rend(); ++m) fake(*m, false);
    hold(holdMs);
}

void strikeKey(Qt::Key key, Qt::KeyboardModifiers modifiers, int holdMs) {
    bool shift = false;
    const KeySym sym = symOf(key, &shift);
    if (sym == NoSymbol) {
        ADD_FAILURE() << "no key symbol for the key " << key;
        return;
    }
    strike(sym, shift, modifiers, holdMs);
}

// Until the window manager has given the keyboard to a window again (after
// a box closed, say), within the time a settle may take.
void waitForActiveWindow(const QElapsedTimer& since) {
    RunEventsUntil([] { return QApplication::activeWindow() != nullptr; },
                   kSettleMs - since.elapsed());
}

}  // namespace

bool OpenXInput(const QByteArray& display, QString* error) {
    auto opened = std::make_unique<Sender>();
    opened->display = XOpenDisplay(display.constData());
    if (!opened->display) {
        *error = QStringLiteral("no second connection to the X server for the keys");
        return false;
    }
    int event = 0, failure = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(opened->display, &event, &failure, &major, &minor)) {
        XCloseDisplay(opened->display);
        *error = QStringLiteral("the X server has no XTest extension");
        return false;
    }
    opened->markWindow = new QWindow;
    opened->markWindow->create();
    opened->marks.window = xcb_window_t(opened->markWindow->winId());
    opened->marks.atom = XInternAtom(opened->display, "ORVANE_ROAD_MARK", False);
    qApp->installNativeEventFilter(&opened->marks);
    sender = opened.release();
    return true;
}

void CloseXInput() {
    if (!sender) return;
    qApp->removeNativeEventFilter(&sender->marks);
    delete sender->markWindow;
    XCloseDisplay(sender->display);
    delete sender;
    sender = nullptr;
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    ++keysOfTest;
    strikeKey(key, modifiers, 0);
    Settle();
}

void StepKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    ++keysOfTest;
    strikeKey(key, modifiers, 0);
    Settle(kStepQuietMs);
}

void TypeText(const QString& text, int holdMs) {
    for (const QChar c : text) {
        ++keysOfTest;
        strike(KeySym(c.unicode()), false, Qt::NoModifier, holdMs);
    }
    Settle();
}

void Scan(const QString& code, int holdMs) {
    for (const QChar c : code) {
        ++keysOfTest;
        strike(KeySym(c.unicode()), false, Qt::NoModifier, holdMs);
    }
    ++keysOfTest;
    strikeKey(Qt::Key_Return, Qt::NoModifier, holdMs);
    Settle();
}

namespace {

void clickHeld(QWidget* widget, QPoint at, int holdMs) {
    if (at == QPoint(-1, -1)) at = widget->rect().center();
    const QPoint global = widget->mapToGlobal(at);
    ++keysOfTest;
    XTestFakeMotionEvent(sender->display, -1, global.x(), global.y(), CurrentTime);
    XTestFakeButtonEvent(sender->display, Button1, True, CurrentTime);
    XFlush(sender->display);
    hold(holdMs);
    XTestFakeButtonEvent(sender->display, Button1, False, CurrentTime);
    XFlush(sender->display);
    Settle();
}

}  // namespace

void Click(QWidget* widget, QPoint at) {
    clickHeld(widget, at, kClickHoldMs);
}

void QuickClick(QWidget* widget, QPoint at) {
    clickHeld(widget, at, 0);
}

void SendKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    strikeKey(key, modifiers, 0);
}

void RunEventsUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        const qint64 left = ms - waited.elapsed();
        if (left <= 0) return;
        QEventLoop loop;
        QTimer::singleShot(std::min<qint64>(left, kLookAgainMs), &loop, &QEventLoop::quit);
        QEventLoop* outer = sender ? std::exchange(sender->marks.waiting, &loop) : nullptr;
        loop.exec();
        if (sender) sender->marks.waiting = outer;
    }
}

void RunEventsFor(int ms) {
    RunEventsUntil([] { return false; }, ms);
}

int KeysOfTest() {
    return keysOfTest;
}

void Settle() {
    Settle(kQuietMs);
}

void Settle(int quietMs) {
    Marks& marks = sender->marks;
    const long mark = ++marks.sent;
    XChangeProperty(sender->display, marks.window, marks.atom, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&mark), 1);
    XFlush(sender->display);
    QElapsedTimer waited;
    waited.start();
    RunEventsUntil([&marks, mark] { return marks.seen >= mark; }, kSettleMs);
    if (marks.seen < mark) {
        ADD_FAILURE() << "the program did not take the keys sent within " << kSettleMs << " ms";
        marks.seen = mark;
    }
    RunEventsFor(quietMs);
    waitForActiveWindow(waited);
}

}  // namespace road
