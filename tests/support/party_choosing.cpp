/*
 * Plays a user's input on a code box and its name list, then on the save button. ChooseParty turns
 * each PartyWay into focus changes, keys or wheel steps. The typing helpers are given no target
 * widget, so the focus must be set before each of them, and a list that has dropped open is closed
 * before the wheel turns or a name is typed.
 */
#include "support/party_choosing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include "support/typing.h"

namespace testing_support {

namespace {

void closeOpenList() {
    // A list may drop open through a queued event, so events are handled before looking for a
    // popup.
    QCoreApplication::processEvents();
    if (QApplication::activePopupWidget()) PressKey(Qt::Key_Escape);
}

void wheelTo(QComboBox* list, int row) {
    // The direction is chosen anew at each step, and the item count limits the steps, so the loop
    // ends even when the wheel has no effect. From row 1 to row 4, three events of -120, one notch
    // down each, are enough if each moves one row.
    for (int steps = list->count(); steps > 0 && list->currentIndex() != row; --steps) {
        const QPoint delta(0, list->currentIndex() < row ? -120 : 120);
        const QPointF at(list->rect().center());
        QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
        QCoreApplication::processEvents();
    }
}

}  // namespace

const char* NameOf(PartyWay way) {
    // The names stand in the order of the enum's values, which index them: Code is 3 and gives
    // "code". A new way needs its name at the same place.
    const char* names[] = {"mouse", "keys", "wheel", "code", "name", "pass"};
    return names[static_cast<int>(way)];
}

bool ActivateAgain(QWidget* window) {
    window->activateWindow();
    const bool active = QTest::qWaitForWindowActive(window, 500);
    QCoreApplication::processEvents();
    // Handling the queued events can take the activation away again, so it is checked once more.
    return active && window->isActiveWindow();
}

void TypePartyCode(QLineEdit* codeBox, const QString& code) {
    codeBox->setFocus(Qt::TabFocusReason);
    codeBox->selectAll();
    TypeAtScannerSpeed(code);
    PressKey(Qt::Key_Tab);
    closeOpenList();
}

void ChooseParty(QLineEdit* codeBox, QComboBox* list, int row, const QString& code, PartyWay way) {
    switch (way) {
        case PartyWay::Mouse:
        case PartyWay::Keys:
            ChooseInList(list, row, way == PartyWay::Mouse ? ChooseBy::Mouse : ChooseBy::Keys);
            return;
        case PartyWay::Wheel:
            list->setFocus(Qt::OtherFocusReason);
            closeOpenList();
            wheelTo(list, row);
            return;
        case PartyWay::Code:
            codeBox->setFocus(Qt::OtherFocusReason);
            codeBox->selectAll();
            TypeAtScannerSpeed(code);
            // No Tab follows, unlike in TypePartyCode, so the code is still being edited when the
            // save is pressed.
            return;
        case PartyWay::Name:
            list->setFocus(Qt::OtherFocusReason);
            closeOpenList();
            // The list must be editable, since a combo box has no line edit otherwise. Selecting
            // the old text makes the typed name replace it.
            list->lineEdit()->selectAll();
            TypeAtScannerSpeed(list->itemText(row).toLower());
            return;
        case PartyWay::Pass:
            codeBox->setFocus(Qt::TabFocusReason);
            PressKey(Qt::Key_Tab);
            // This gives the list time to drop open, so that Enter goes to the open list.
            QCoreApplication::processEvents();
            PressKey(Qt::Key_Return);
            return;
    }
}

// `done` is polled only for the shortcut, for up to two seconds; a simulated mouse click has run
// the button's click handlers by the time it returns.
void PressSave(QAbstractButton* button, SaveWay way, const std::function<bool()>& done) {
    if (way == SaveWay::Button) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        PressKey(Qt::Key_S, Qt::AltModifier);
        // A save the shortcut did not run is seen in the rows.
        (void)QTest::qWaitFor(done, 2000);
    }
    QCoreApplication::processEvents();
}

}  // namespace testing_support
