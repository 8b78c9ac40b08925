#include "window_sweep.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QShortcut>
#include <QTabBar>

#include "box_watch.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "road_shop.h"
#include "x_input.h"

namespace road {

namespace {

// A walk that has not come round in this many presses beyond the window's
// controls never will.
constexpr int kSparePresses = 2;
constexpr int kFocusChainLimit = 20000;

bool isCommandButton(const QWidget* control) {
    return qobject_cast<const QAbstractButton*>(control) &&
           !qobject_cast<const QCheckBox*>(control) && !qobject_cast<const QRadioButton*>(control);
}

// The letter a caption underlines, as a key; 0 when none.
int mnemonicOf(const QString& text) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    return key.isEmpty() ? 0 : key[0].key();
}

// An access key and the control it belongs to: a button, or a label's box.
struct AccessKey {
    int letter = 0;
    QWidget* control = nullptr;
    QAbstractButton* button = nullptr;  // null for a label's
};

// Every control that takes the keyboard while it lives, also one that
// passes it straight on (a list passed over once its code is taken).
class FocusRecorder : public QObject {
  public:
    explicit FocusRecorder(QWidget* root) : root_(root) { qApp->installEventFilter(this); }
    ~FocusRecorder() override { qApp->removeEventFilter(this); }
    QList<QWidget*> entered;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && root_->isAncestorOf(widget)) entered << platform::ControlOf(widget);
        return false;
    }

  private:
    QWidget* root_;
};

// A window whose Enter presses its Ok from every box: Ok is its default
// button, or the window's own shortcut gives Enter to it.
bool enterPressesOk(QWidget* root, QAbstractButton* ok) {
    if (const auto* push = qobject_cast<QPushButton*>(ok); push && push->isDefault()) return true;
    for (const QShortcut* shortcut : root->findChildren<QShortcut*>())
        if (shortcut->key() == QKeySequence(Qt::Key_Return)) return true;
    return false;
}

}  // namespace

bool ReachedByTab(QWidget* control, const QList<QWidget*>& path) {
    if (path.contains(control)) return true;
    auto* option = qobject_cast<QRadioButton*>(control);
    if (!option) return false;
    for (QWidget* c : path)
        if (auto* other = qobject_cast<QRadioButton*>(c);
            other && (other->parentWidget() == option->parentWidget() ||
                      (other->group() && other->group() == option->group())))
            return true;
    return false;
}

QString PlainText(const QString& caption) {
    QString text = caption;
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.trimmed();
}

WindowSweep::WindowSweep(QWidget* root, QWidget* mainWindow, BoxWatch* boxes)
    : root_(root), main_(mainWindow), boxes_(boxes) {}

std::string WindowSweep::namesOf(const QList<QWidget*>& controls) {
    std::string names;
    for (const QWidget* c : controls) names += (names.empty() ? "" : ", ") + RoadShop::nameOf(c);
    return names;
}

QList<QWidget*> WindowSweep::keyControls() const {
    QList<QWidget*> controls;
    int steps = 0;
    for (QWidget* w = root_->nextInFocusChain(); w && w != root_ && ++steps < kFocusChainLimit;
         w = w->nextInFocusChain()) {
        if (!root_->isAncestorOf(w) || !w->isVisibleTo(root_) || !w->isEnabled()) continue;
        // A list's edit counts as the list does: out of the Tab order with it.
        QWidget* control = platform::ControlOf(w->focusProxy() ? w->focusProxy() : w);
        if (!(control->focusPolicy() & Qt::TabFocus) || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (!controls.contains(control)) controls << control;
    }
    return controls;
}

QWidget* WindowSweep::firstBox() const {
    for (QWidget* c : keyControls())
        if (!isCommandButton(c) && !qobject_cast<QTabBar*>(c)) return c;
    return nullptr;
}

QAbstractButton* WindowSweep::okOrSave() const {
    static const QRegularExpression okText(QStringLiteral("^(ok|save)\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    for (QWidget* c : keyControls())
        if (isCommandButton(c) &&
            okText.match(PlainText(static_cast<QAbstractButton*>(c)->text())).hasMatch())
            return static_cast<QAbstractButton*>(c);
    return nullptr;
}

bool WindowSweep::keyboardToFirstBox() {
    QWidget* first = firstBox();
    if (!first) return false;
    // Put there without a user's leaving of the box before: no check runs.
    // A check refused before may take the keyboard back once.
    for (int i = 0; i < 2 && RoadShop::focusedControl() != first; ++i) {
        first->setFocus(Qt::OtherFocusReason);
        Settle();
    }
    return RoadShop::focusedControl() == first;
}

bool WindowSweep::startNewDocument() {
    for (auto* button : root_->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(root_) && button->isEnabled() && isCommandButton(button) &&
            PlainText(button->text()) == QLatin1String("New")) {
            // Its question ("Do you want to add new ...?") answered Yes.
            boxes_->answerQuestionsYes(true);
            Click(button);
            boxes_->answerQuestionsYes(false);
            return true;
        }
    return false;
}

int WindowSweep::openWindows() const {
    int open = 0;
    if (auto* area = main_->findChild<QMdiArea*>()) open += int(area->subWindowList().size());
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip &&
            !qobject_cast<QMenu*>(w))
            ++open;
    return open;
}

bool WindowSweep::walkStarts() {
    if (keyboardToFirstBox()) return true;
    // A box whose check refused before (written down) keeps it.
    EXPECT_FALSE(stoppedBy_.isEmpty())
        << "the keyboard is on " << RoadShop::nameOf(RoadShop::focusedControl())
        << ", not on the first box " << RoadShop::nameOf(firstBox());
    return false;
}

void WindowSweep::expectTabGoesRound(bool backwards) {
    SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
    if (!walkStarts()) return;
    QWidget* first = RoadShop::focusedControl();
    // The controls the window has as this walk begins: a walk before may
    // have changed them by the window's own rule (an accepted customer code
    // takes the name list out of the Tab order until the code is emptied).
    const QList<QWidget*> controls = keyControls();
    const int seen = int(boxes_->seen().size());
    QList<QWidget*> path;
    const FocusRecorder entered(root_);
    for (int i = 0; i < controls.size() + kSparePresses; ++i) {
        StepKey(backwards ? Qt::Key_Backtab : Qt::Key_Tab);
        path << RoadShop::focusedControl();
        if (path.last() == first || int(boxes_->seen().size()) > seen) break;
    }
    // A box the window's check asks on the way (an empty box it wants
    // filled) ends the walk: written down, not a fault of the keys.
    if (int(boxes_->seen().size()) > seen) {
        stoppedBy_ << boxes_->seen().last().text;
        return;
    }
    // A control the window passes the keyboard over by its own rule (a list
    // once its code is taken) is entered in passing going forwards, and
    // passed over going backwards.
    if (!backwards)
        for (QWidget* c : entered.entered)
            if (!path.contains(c) && !passedOver_.contains(c)) passedOver_ << c;
    QList<QWidget*> missed;
    for (QWidget* c : controls)
        if (!ReachedByTab(c, path) && !entered.entered.contains(c) && !passedOver_.contains(c))
            missed << c;
    EXPECT_TRUE(missed.isEmpty() && !path.isEmpty() && path.last() == first)
        << "never reached: " << namesOf(missed) << "\nthe walk from " << RoadShop::nameOf(first)
        << ": " << namesOf(path);
}

void WindowSweep::expectEnterReachesOk(QAbstractButton* ok) {
    SCOPED_TRACE("Enter");
    if (!ok) ok = okOrSave();
    ASSERT_NE(ok, nullptr) << "the window has no Ok or Save";
    if (!walkStarts()) return;
    QWidget* first = RoadShop::focusedControl();
    const QList<QWidget*> controls = keyControls();
    // Enter walks a grid cell by cell.
    int presses = int(controls.size());
    for (QWidget* c : controls)
        if (auto* grid = qobject_cast<platform::FlexGrid*>(c)) presses += grid->Cols();
    // A window whose Ok is its default button takes Enter from every box for
    // Ok: its press is counted, its work (the report) taken away.
    int okPresses = 0;
    QMetaObject::Connection counting;
    if (enterPressesOk(root_, ok)) {
        QObject::disconnect(ok, &QAbstractButton::clicked, nullptr, nullptr);
        counting = QObject::connect(ok, &QAbstractButton::clicked, [&okPresses] { ++okPresses; });
    }
    const auto stopCounting = qScopeGuard([&counting] { QObject::disconnect(counting); });
    const int seen = int(boxes_->seen().size());
    const int windows = openWindows();
    QList<QWidget*> path;
    // A dialog Enter accepts (a list's Enter that takes its item) has come
    // to its Ok.
    const auto accepted = [this] {
        auto* dialog = qobject_cast<QDialog*>(root_);
        return dialog && !dialog->isVisible() && dialog->result() == QDialog::Accepted;
    };
    for (int i = 0; i < presses; ++i) {
        StepKey(Qt::Key_Return);
        path << RoadShop::focusedControl();
        if (path.last() == ok || accepted() || okPresses > 0 || int(boxes_->seen().size()) > seen ||
            openWindows() > windows)
            break;
    }
    if (accepted() ||
        (okPresses == 1 && openWindows() == windows && int(boxes_->seen().size()) == seen))
        return;
    bool opened = openWindows() > windows;
    // A box that Tab brought too is the check of a box left empty: the
    // window's own rule. Any other came from a press Enter should not make.
    for (const BoxWatch::Seen& s : boxes_->seen().mid(seen)) {
        if (s.kind == QLatin1String("QMessageBox") && !opened && stoppedBy_.contains(s.text))
            return;
        opened = true;
    }
    // A line grid that takes every Enter for its cells: the walk has come
    // to the window's lines.
    if (!opened && !path.isEmpty() && path.last() != ok &&
        qobject_cast<platform::FlexGrid*>(path.last()) && path.count(path.last()) > 2) {
        stoppedBy_ << QStringLiteral("Enter stays in the lines (") +
                          QString::fromStdString(RoadShop::nameOf(path.last())) + ')';
        return;
    }
    EXPECT_TRUE(!path.isEmpty() && path.last() == ok && !opened)
        << "never came to \"" << PlainText(ok->text()).toStdString() << "\" in " << presses
        << " presses\nthe walk from " << RoadShop::nameOf(first) << ": " << namesOf(path)
        << "\nwindows opened: " << openWindows() - windows << "\nthe boxes:" << boxes_->report();
}

namespace {

// The shown controls' access keys; owned: those of enabled controls, each
// with its uses (two controls sharing a letter take turns).
QList<AccessKey> accessKeysOf(QWidget* root, QMap<int, int>* uses) {
    QList<AccessKey> keys;
    for (auto* button : root->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(root) && button->isEnabled())
            if (const int letter = mnemonicOf(button->text()))
                keys << AccessKey{letter, button, button};
    for (auto* label : root->findChildren<QLabel*>())
        if (label->isVisibleTo(root) && label->buddy() && label->buddy()->isVisibleTo(root) &&
            label->buddy()->isEnabled())
            if (const int letter = mnemonicOf(label->text()))
                keys << AccessKey{letter, platform::ControlOf(label->buddy()), nullptr};
    for (auto* group : root->findChildren<QGroupBox*>())
        if (group->isVisibleTo(root) && group->isEnabled())
            if (const int letter = mnemonicOf(group->title())) keys << AccessKey{letter, group};
    for (const AccessKey& k : keys) ++(*uses)[k.letter];
    return keys;
}

// The menu the menu bar opened, or the bar holding the keyboard; empty when
// neither.
QString menuHoldingKeys(QMenuBar* bar) {
    if (QAction* item = bar->activeAction()) return item->text();
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) return menu->title();
    return bar && bar->hasFocus() ? QStringLiteral("the bar") : QString();
}

}  // namespace

void WindowSweep::escapeMenus() {
    auto* bar = static_cast<QMainWindow*>(main_)->menuBar();
    for (int i = 0; i < 3 && !menuHoldingKeys(bar).isEmpty(); ++i) PressKey(Qt::Key_Escape);
}

void WindowSweep::expectAccessKeysPress() {
    SCOPED_TRACE("access keys");
    QMap<int, int> uses;
    const QList<AccessKey> keys = accessKeysOf(root_, &uses);
    auto* bar = static_cast<QMainWindow*>(main_)->menuBar();
    keyboardToFirstBox();
    for (const AccessKey& k : keys) {
        if (uses.value(k.letter) != 1 || qobject_cast<QGroupBox*>(k.control)) continue;
        int presses = 0;
        QMetaObject::Connection counting;
        if (k.button) {
            // The button's work is taken away: only its press is counted.
            QObject::disconnect(k.button, &QAbstractButton::clicked, nullptr, nullptr);
            QObject::disconnect(k.button, &QAbstractButton::pressed, nullptr, nullptr);
            QObject::disconnect(k.button, &QAbstractButton::released, nullptr, nullptr);
            QObject::disconnect(k.button, &QAbstractButton::toggled, nullptr, nullptr);
            counting =
                QObject::connect(k.button, &QAbstractButton::clicked, [&presses] { ++presses; });
        }
        const int seen = int(boxes_->seen().size());
        StepKey(Qt::Key(k.letter), Qt::AltModifier);
        QObject::disconnect(counting);
        const QString menu = menuHoldingKeys(bar);
        const bool took = k.button ? presses == 1 : RoadShop::focusedControl() == k.control;
        EXPECT_TRUE(took && menu.isEmpty() && int(boxes_->seen().size()) == seen)
            << "Alt+" << char(k.letter) << " for " << RoadShop::nameOf(k.control) << ": "
            << (k.button ? std::to_string(presses) + " presses"
                         : "the keyboard went to " + RoadShop::nameOf(RoadShop::focusedControl()))
            << (menu.isEmpty() ? "" : ", the menu bar took it: ") << menu.toStdString()
            << "\nthe boxes:" << boxes_->report();
        escapeMenus();
    }
}

void WindowSweep::expectLackingLettersTypeNothing() {
    SCOPED_TRACE("letters the window lacks");
    QMap<int, int> owned;
    accessKeysOf(root_, &owned);
    // The letters the window shows on disabled or hidden controls, the
    // letters of the menus, and one nobody has.
    QList<int> letters;
    auto* bar = static_cast<QMainWindow*>(main_)->menuBar();
    // The bar's own items (not menus) run at once by their letters.
    QSet<int> barItems;
    for (QAction* item : bar->actions())
        if (!item->menu()) barItems << mnemonicOf(item->text());
    for (auto* button : root_->findChildren<QAbstractButton*>())
        if (const int letter = mnemonicOf(button->text());
            letter && button->isVisibleTo(root_) && !owned.contains(letter) &&
            !barItems.contains(letter) && !letters.contains(letter))
            letters << letter;
    // A menu's letter (the bar's own items, which run at once, left alone).
    for (QAction* menu : bar->actions())
        if (const int letter = mnemonicOf(menu->text());
            menu->menu() && letter && !owned.contains(letter) && !letters.contains(letter)) {
            letters << letter;
            break;
        }
    QSet<int> menuLetters;
    for (QAction* menu : bar->actions()) menuLetters << mnemonicOf(menu->text());
    for (int letter = Qt::Key_Z; letter >= Qt::Key_A; --letter)
        if (!owned.contains(letter) && !menuLetters.contains(letter) &&
            !barItems.contains(letter)) {
            if (!letters.contains(letter)) letters << letter;
            break;
        }
    QLineEdit* box = nullptr;
    for (QWidget* c : keyControls()) {
        auto* edit = qobject_cast<QLineEdit*>(c);
        if (!edit) {
            auto* combo = qobject_cast<QComboBox*>(c);
            edit = combo && combo->isEditable() ? combo->lineEdit() : nullptr;
        }
        if (edit && !edit->isReadOnly()) {
            box = edit;
            break;
        }
    }
    if (!box) return;
    for (int letter : letters) {
        SCOPED_TRACE(std::string("Alt+") + char(letter));
        QWidget* control = platform::ControlOf(box);
        if (RoadShop::focusedControl() != control) {
            control->setFocus(Qt::OtherFocusReason);
            Settle();
        }
        const QString before = box->text();
        const int seen = int(boxes_->seen().size());
        StepKey(Qt::Key(letter), Qt::AltModifier);
        EXPECT_EQ(box->text(), before) << "typed into " << RoadShop::nameOf(control);
        // What was typed is taken away again, so that the next letter meets
        // the box as it was.
        if (box->text() != before) box->setText(before);
        EXPECT_EQ(int(boxes_->seen().size()), seen) << boxes_->report();
        escapeMenus();
        EXPECT_EQ(RoadShop::focusedControl(), control)
            << "the keyboard went to " << RoadShop::nameOf(RoadShop::focusedControl());
    }
}

}  // namespace road
