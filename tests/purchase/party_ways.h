#pragma once
// The ways a user names a purchase document's party and asks for the save,
// for the tables that hold the party the screen shows against the rows its
// save writes: the name list with the mouse, the keys or the wheel, a code
// typed into the code box with Enter, a name typed into the list and left
// there, or the boxes passed with Tab as they were; and the save asked by
// its button, F12 or Alt+S while the focus is still where the choice left it.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "support/typing.h"

namespace purchase_testing {

enum class Way { Mouse, Keys, Wheel, Code, Name, Passed };
enum class SaveBy { Button, F12, AltS, Mouse };

inline const char* NameOf(Way way) {
    const char* names[] = {"mouse", "keys", "wheel", "typed code", "typed name", "boxes passed"};
    return names[static_cast<int>(way)];
}
inline const char* NameOf(SaveBy by) {
    const char* names[] = {"button", "F12", "Alt+S", "mouse"};
    return names[static_cast<int>(by)];
}

// The party of the list's entry `actId` (its code `code`) named as the user
// does; Passed walks the code box and the list with Tab without a change.
inline void NameParty(QLineEdit* codeBox, QComboBox* names, qint32 actId, const QString& code,
                      Way way) {
    using testing_support::ChooseBy;
    // A list that dropped open on its own is closed first, as Escape does.
    if (QApplication::activePopupWidget()) testing_support::PressKey(Qt::Key_Escape);
    const int row = names->findData(actId);
    switch (way) {
        case Way::Mouse:
        case Way::Keys:
        case Way::Wheel:
            ASSERT_GE(row, 0);
            testing_support::ChooseInList(names, row,
                                          way == Way::Mouse  ? ChooseBy::Mouse
                                          : way == Way::Keys ? ChooseBy::Keys
                                                             : ChooseBy::Wheel);
            // The closed list has the focus back in its window, as on a
            // desktop (the offscreen platform may leave the popup active).
            if (QApplication::activeWindow() != names->window())
                QApplication::setActiveWindow(names->window());
            if (!names->hasFocus()) names->setFocus(Qt::PopupFocusReason);
            return;
        case Way::Code:
            codeBox->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            codeBox->selectAll();
            testing_support::TypeAtScannerSpeed(code);
            testing_support::PressKey(Qt::Key_Return);
            return;
        case Way::Name:
            ASSERT_GE(row, 0);
            names->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            names->hidePopup();
            names->lineEdit()->selectAll();
            QTest::keyClicks(names->lineEdit(), names->itemText(row));
            QCoreApplication::processEvents();
            return;
        case Way::Passed:
            codeBox->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            testing_support::PressKey(Qt::Key_Tab);
            if (QApplication::activePopupWidget()) testing_support::PressKey(Qt::Key_Escape);
            testing_support::PressKey(Qt::Key_Tab);
            return;
    }
}

// The save asked while the focus stays where the choice left it: the
// button clicked as a program would (the focus does not move), F12, or the
// button's Alt shortcut (its click lands a moment later); or the button
// clicked with the mouse, which takes the focus from the box first.
inline void AskSave(QPushButton* button, SaveBy by) {
    if (QApplication::activePopupWidget()) testing_support::PressKey(Qt::Key_Escape);
    switch (by) {
        case SaveBy::Button:
            button->click();
            break;
        case SaveBy::F12:
            testing_support::PressKey(Qt::Key_F12);
            break;
        case SaveBy::AltS:
            testing_support::PressKey(Qt::Key_S, Qt::AltModifier);
            QTest::qWait(150);
            break;
        case SaveBy::Mouse:
            QTest::mouseClick(button, Qt::LeftButton);
            break;
    }
    QCoreApplication::processEvents();
}

}  // namespace purchase_testing
