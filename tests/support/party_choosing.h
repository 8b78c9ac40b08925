#pragma once
// A document's party (or own account) taken in its code box and name list
// as a user takes it, for the tables that hold every way of choosing against
// the rows a save writes: the list with the mouse, the keys or the wheel, a
// code or a name typed, or the boxes passed unchanged with Tab and Enter.
// The focus stays where the way leaves it, so that a save pressed next finds
// it still in the box.

#include <QString>
#include <functional>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QWidget;

namespace testing_support {

enum class PartyWay { Mouse, Keys, Wheel, Code, Name, Pass };
inline constexpr PartyWay kEveryPartyWay[] = {PartyWay::Mouse, PartyWay::Keys, PartyWay::Wheel,
                                              PartyWay::Code,  PartyWay::Name, PartyWay::Pass};
const char* NameOf(PartyWay way);

// The window active again, as on a desktop after a list's popup or a
// dialog closed (the offscreen platform leaves those active); false when it
// could not be.
bool ActivateAgain(QWidget* window);

// The list's item at row taken as the way takes it: `code` is typed for
// Code, the item's text in small letters for Name; Pass tabs from the code
// box into the list, which drops open, and presses Enter there.
void ChooseParty(QLineEdit* codeBox, QComboBox* list, int row, const QString& code, PartyWay way);

// A code typed and Tab pressed; a list the Tab dropped open closed unchosen.
void TypePartyCode(QLineEdit* codeBox, const QString& code);

// The save pressed with the mouse or by its Alt shortcut with the focus
// where it is; `done` tells when the save has run (the shortcut clicks the
// button a moment later).
enum class SaveWay { Button, AltS };
void PressSave(QAbstractButton* button, SaveWay way, const std::function<bool()>& done);

}  // namespace testing_support
