#pragma once
// A frame of the account registers that chooses one account or all: the
// options "All" and "Selected" (where the frame has them), the code box and
// the name list. Selected refills the list; leaving the code box finds the
// name among the accounts the frame takes by code, leaving the name box
// finds the id of any account of that name; a failed look-up says so and
// the focus moves on.
#include <QGroupBox>
#include <QString>
#include <QStringList>
#include <optional>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace accounts::registers {

struct AccountChoiceSetting {
    const char* frame;
    QString caption;
    const char* all;       // nullptr: the frame has no options
    const char* selected;  // nullptr with all
    const char* code;
    const char* name;
    QString label;
    QStringList listTypes;  // the group types of the accounts listed; empty: all
    QStringList codeTypes;  // the group types a code is looked up among
    bool allResets = true;  // All empties the code and shows "All" in the name
};

class AccountChoice : public QGroupBox {
    Q_OBJECT

  public:
    AccountChoice(const AccountChoiceSetting& setting, QWidget* parent);

    QRadioButton* optAll = nullptr;
    QRadioButton* optSelected = nullptr;
    QLineEdit* code = nullptr;
    QComboBox* name = nullptr;

    // All accounts: the All option is chosen.
    bool allChosen() const;
    // Both the code and the name are given.
    bool complete() const;
    // The chosen account's code as a number; none when All is chosen.
    std::optional<qint32> chosen() const;
    QString shownName() const;

    void All_Click();
    void Selected_Click();
    bool code_Validate();
    bool name_Validate();

  protected:
    // The code box selects its whole text when it gets the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FillList();

    AccountChoiceSetting setting_;
};

}  // namespace accounts::registers
