#pragma once
// The member boxes of the lending screens: the code box (its tag holds the
// chosen member's ActId) and the name list. A member is an account of the
// company in a member group (ASST, LIAB, EMPY, PRTY, CASH); codes and names
// match trimmed and without regard to case, and reach SQL only as bound
// values.

#include <QString>
#include <QtGlobal>

class QComboBox;
class QLineEdit;
class QWidget;

namespace stock::lending {

// The code box (at most 20 characters, its name "TxtParty") and the
// editable name list ("CmbParty") that drops down when it gets the focus.
void MakeMemberBoxes(QWidget* parent, QLineEdit** code, QComboBox** name);

class MemberBoxes {
  public:
    MemberBoxes(QLineEdit* code, QComboBox* name) : code_(code), name_(name) {}

    // The code left: an empty code is taken as it is; an unknown code shows
    // `unknownCode` (a plain box unless a style and title are given); an
    // account of another group shows "There is no party with this code."
    // and empties the tag and the name. False when refused.
    bool CodeValidate(const QString& unknownCode, int style = 0, const QString& title = QString());

    enum class Name { Empty, Found, Refused };
    // The name left: an empty name empties the code box and its tag; an
    // unknown name "Name not found!", another group "There is no party with
    // this name." with the code box emptied; a member fills the code box
    // and its tag.
    Name NameValidate();

    // The chosen member's ActId; 0 for none.
    qint32 ActId() const;
    void Clear();

  private:
    QLineEdit* code_;
    QComboBox* name_;
};

}  // namespace stock::lending
