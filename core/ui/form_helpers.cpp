/*
 * Gives screens their common behaviour: Enter moving to the next control, clearing, locking,
 * filling and selecting in combos, and default dates. ClearForm, LockForm and UnlockForm share one
 * walk, ForEachControl, which goes down through whatever IsContainer accepts and calls an action
 * on the controls it meets. AddCboItem stores an id as item data, and SelCboItem finds the item
 * again by that id or by its text.
 */
#include "core/ui/form_helpers.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimeEdit>
#include <QToolBox>
#include <functional>

#include "core/context.h"
#include "core/fin_dates.h"
#include "core/query_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/tags.h"
#include "platform/vb_format.h"

namespace core {

namespace {

// Compares the exact class, where qobject_cast would also accept subclasses: a QLabel derives from
// QFrame and would otherwise pass for a plain frame.
bool IsExactly(const QWidget* w, const QMetaObject& type) {
    return w->metaObject() == &type;
}

// A plain frame drawn as a line, or as a box with nothing in it: drawing, not
// a control, so it has no enabled state worth changing.
bool IsLineOrShape(const QWidget* w) {
    if (!IsExactly(w, QFrame::staticMetaObject)) return false;
    const auto* frame = static_cast<const QFrame*>(w);
    if (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine) return true;
    return frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty();
}

// A widget of a class not accepted here counts as a control even if it has children: the walk acts
// on it as a whole and does not go inside. A new kind of container has to be added here, and in
// HeldWidgets too if it has parts of its own.
bool IsContainer(const QWidget* w) {
    if (IsExactly(w, QWidget::staticMetaObject)) return true;
    if (IsExactly(w, QFrame::staticMetaObject)) return !IsLineOrShape(w);
    return qobject_cast<const QGroupBox*>(w) || qobject_cast<const QTabWidget*>(w) ||
           qobject_cast<const QStackedWidget*>(w) || qobject_cast<const QScrollArea*>(w) ||
           qobject_cast<const QSplitter*>(w) || qobject_cast<const QToolBox*>(w) ||
           qobject_cast<const QDialogButtonBox*>(w);
}

// The widgets a container holds, leaving out its own parts (tab bars,
// splitter handles, scroll bars).
QList<QWidget*> HeldWidgets(QWidget* container) {
    QList<QWidget*> held;
    if (auto* tabs = qobject_cast<QTabWidget*>(container)) {
        // Pages that are not in front are taken as well, so clearing or locking a screen reaches
        // every tab.
        for (int i = 0; i < tabs->count(); ++i) held << tabs->widget(i);
    } else if (auto* toolBox = qobject_cast<QToolBox*>(container)) {
        for (int i = 0; i < toolBox->count(); ++i) held << toolBox->widget(i);
    } else if (auto* splitter = qobject_cast<QSplitter*>(container)) {
        for (int i = 0; i < splitter->count(); ++i) held << splitter->widget(i);
    } else if (auto* scroll = qobject_cast<QScrollArea*>(container)) {
        if (scroll->widget()) held << scroll->widget();
    } else {
        held = container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    }
    return held;
}

// Every control of a screen in the order the screen made them; windows the
// screen owns (dialogs, popups) are not its controls.
void ForEachControl(QWidget* parent, const std::function<void(QWidget*)>& action) {
    for (QWidget* w : HeldWidgets(parent)) {
        if (w->isWindow()) continue;
        if (IsContainer(w)) {
            ForEachControl(w, action);
        } else {
            action(w);
        }
    }
}

void Untick(QRadioButton* option) {
    // An exclusive group never lets its last ticked button go otherwise.
    QButtonGroup* group = option->group();
    const bool groupExclusive = group && group->exclusive();
    const bool autoExclusive = option->autoExclusive();
    if (group) group->setExclusive(false);
    // Radio buttons under one parent exclude each other through this property even without a
    // QButtonGroup, so both mechanisms are switched off for the change and then put back as they
    // were.
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(autoExclusive);
    if (group) group->setExclusive(groupExclusive);
}

bool IsValueLabel(const QLabel* label) {
    return platform::vb::Trim(platform::Tag(label)).toUpper() == QLatin1String("VAL");
}

// Picks the way to clear by the control's type. A type without a branch here, such as a date
// picker or a push button, keeps what it shows.
void ClearControl(QWidget* w) {
    if (auto* grid = qobject_cast<platform::FlexGrid*>(w)) {
        if (grid->objectName() != QLatin1String("fgExt")) {
            // Cutting the grid to one row drops row 1 and those below it; going back to two adds a
            // new row 1 under row 0. The grid named fgExt is left alone.
            grid->setRows(1);
            grid->setRows(2);
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->clear();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        plain->clear();
    } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
        rich->clear();
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        combo->setCurrentIndex(-1);
        if (combo->isEditable()) combo->clearEditText();
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        list->clearSelection();
        // Clearing the selection does not change the current row, so that is reset separately.
        list->setCurrentRow(-1);
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
        check->setCheckState(Qt::Unchecked);
    } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
        Untick(option);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        // Captions are labels too, so a label is emptied only when its tag is VAL, letter case and
        // outer spaces aside.
        if (IsValueLabel(label)) label->setText(QString());
    }
}

void FillCboFrom(QComboBox* combo, platform::db::Recordset& rs, const QString& field) {
    if (!combo) return;
    // Adds at most ten items a call and leaves the recordset on the first row not added, so
    // another call carries on from there: 25 rows take three calls, adding 10, 10 and 5. Items
    // already in the combo stay.
    for (int added = 0; added < 10 && !rs.eof(); ++added) {
        combo->addItem(TextVal(rs.value(field)));
        rs.moveNext();
    }
}

}  // namespace

void EnterToTab(QWidget* active, int keyAscii) {
    if (keyAscii != vbKeyReturn || !active) return;
    if (platform::KeepsEnter(platform::ControlOf(active))) return;
    platform::FocusNextControl(active);
}

void EnterToTabDTP(QWidget* active, int keyCode) {
    if (!active || !qobject_cast<QDateTimeEdit*>(platform::ControlOf(active))) return;
    EnterToTab(active, keyCode);
}

void SelAllText(QLineEdit* box) {
    if (box) box->selectAll();
}

void SelAllText(QPlainTextEdit* box) {
    if (box) box->selectAll();
}

void SelAllText(QTextEdit* box) {
    if (box) box->selectAll();
}

void ClearForm(QWidget* screen) {
    if (screen) ForEachControl(screen, ClearControl);
}

void CloseScreen(QWidget* screen) {
    // A screen in an MDI area is closed through its frame. The frame asks the screen inside to
    // close first, so a screen that refuses stays open together with its frame.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget()))
        sub->close();
    else
        screen->close();
}

// True only when the date was changed. False covers both a date that already fits and a year range
// that gives no valid date; the box is then left as it is.
bool FitDateBox(QDateTimeEdit* box) {
    const WorkingContext& c = ctx();
    const QDate fitted = FitFinDate(c.dtYrStart, c.dtYrEnd, box->date());
    if (!fitted.isValid() || fitted == box->date()) return false;
    box->setDate(fitted);
    box->setSelectedSection(QDateTimeEdit::DaySection);
    return true;
}

void LockForm(QWidget* screen) {
    if (!screen) return;
    ForEachControl(screen, [](QWidget* w) {
        // Labels are left out because a disabled label is drawn greyed.
        if (!IsLineOrShape(w) && !qobject_cast<QLabel*>(w)) w->setEnabled(false);
    });
}

// The states from before LockForm are not remembered: a control that was already disabled then is
// enabled too. A screen that needs some control off has to disable it after this call.
void UnlockForm(QWidget* screen) {
    if (!screen) return;
    ForEachControl(screen, [](QWidget* w) {
        if (!IsLineOrShape(w)) w->setEnabled(true);
    });
}

void EnableWhileFilled(QComboBox* combo, QAbstractButton* button) {
    // The signal comes only when the text changes, so the starting state is set here. It is a
    // signal of editable combos; picking an item in one also changes its edit text. The button is
    // the connection's context, so the connection ends when the button is deleted.
    button->setEnabled(!combo->currentText().isEmpty());
    QObject::connect(combo, &QComboBox::editTextChanged, button,
                     [button](const QString& text) { button->setEnabled(!text.isEmpty()); });
}

// A text takes precedence: when one is given, the id is not looked at. Texts are compared trimmed
// and in upper case, so " cash " finds "Cash", and the first match wins.
void SelCboItem(QComboBox* combo, qint64 id, const QString& text) {
    if (!combo) return;
    if (!text.isEmpty()) {
        const QString wanted = platform::vb::Trim(text).toUpper();
        for (int i = 0; i < combo->count(); ++i) {
            // Each item is made current before it is compared, so handlers of the combo's index
            // change can run for the items passed on the way to the match.
            combo->setCurrentIndex(i);
            if (platform::vb::Trim(combo->itemText(i)).toUpper() == wanted) return;
        }
        // No item has the text: nothing stays selected, so that no other
        // item's id is taken for it.
        combo->setCurrentIndex(-1);
        if (combo->isEditable()) {
            combo->setEditText(text);
        } else {
            platform::db::DbError error;
            error.number = 383;
            error.description = QStringLiteral("The list has no item \"%1\".").arg(text);
            error.source = platform::applicationTitle();
            ShowInfoError(QStringLiteral("(Util-01/04) "), error);
        }
        return;
    }
    if (id < 0) {
        combo->setCurrentIndex(-1);
        return;
    }
    for (int i = 0; i < combo->count(); ++i) {
        // An item without data reads as 0 here, so id 0 selects the first item that AddCboItem
        // added without an id. An id that no item has leaves the selection as it was, unlike a
        // text that is not found.
        if (combo->itemData(i).toLongLong() == id) {
            combo->setCurrentIndex(i);
            return;
        }
    }
}

void AddCboItem(QComboBox* combo, const QString& text, qint64 id) {
    if (!combo) return;
    combo->addItem(text);
    // addItem appends, so the new item is the last one. An id of 0 or below is not stored.
    if (id > 0) combo->setItemData(combo->count() - 1, id);
}

void FillCboPrd(QComboBox* combo, platform::db::Recordset& rs) {
    FillCboFrom(combo, rs, QStringLiteral("PrdName"));
}

void FillCboAct(QComboBox* combo, platform::db::Recordset& rs) {
    FillCboFrom(combo, rs, QStringLiteral("ActName"));
}

void FillCboUnit(QComboBox* combo, platform::db::Recordset& rs) {
    FillCboFrom(combo, rs, QStringLiteral("UnitsName"));
}

void SetRptWin(QWidget* reportWindow) {
    Q_UNUSED(reportWindow);
}

void SetDefDates(QWidget* screen) {
    if (!screen) return;
    const QDate date = GetDefDate();
    if (!date.isValid()) return;  // no year selected yet
    // Searches at every depth, so pickers inside tabs are found, and also those in dialogs the
    // screen owns, which ForEachControl would pass over.
    for (QDateTimeEdit* picker : screen->findChildren<QDateTimeEdit*>()) {
        if (qobject_cast<QTimeEdit*>(picker)) continue;  // a time picker shows no date
        // A picker whose range excludes the date is reported by its name and keeps its own date;
        // the loop goes on with the others.
        if (date < picker->minimumDate() || date > picker->maximumDate()) {
            ShowInfoError(QStringLiteral("(Util-01/03) "),
                          {35775,
                           QStringLiteral("A date was specified that does not fall within the "
                                          "MinDate and MaxDate properties."),
                           picker->objectName()});
            continue;
        }
        picker->setDate(date);
    }
}

}  // namespace core
