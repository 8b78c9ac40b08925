#pragma once
// One account field of the card and voucher account screens: a user-code box
// and a name list that find the account either way. The chosen account's id
// is held as the tag of the code box ("0" or empty: none). Leaving either
// control checks what was typed and keeps the focus there while it is wrong.

#include <QObject>
#include <QString>

#include "settings/payment_accounts.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace settings {

// The messages of one field.
struct AccountFieldTexts {
    QString nameNotFound;     // warning, titled "Search message"
    QString nameOfWrongKind;  // OK only, no title
    QString codeRefused;      // OK only, no title
};

class AccountPicker : public QObject {
  public:
    AccountPicker(QLineEdit* code, QComboBox* names, AccountKind kind, AccountFieldTexts texts,
                  QObject* parent);

    void fill(const QList<AccountItem>& accounts);
    // Shows the account (0: none, both texts empty and the tag "0").
    void showAccount(qint32 actId);
    // The account held; 0 when none.
    qint32 actId() const;

    // The checks run when the focus leaves the name list or the code box.
    bool ValidateName();
    bool ValidateCode();
    // Before a save: a code typed in the box holding the focus, or a name
    // typed over the account held, not yet checked, is checked now.
    bool confirm();

  private:
    qint32 listedAccount() const;
    bool namesShowHeld() const;
    bool leftChecked(QWidget* box, bool accepted);
    void hold(qint32 actId);

    QLineEdit* code_;
    QComboBox* names_;
    AccountKind kind_;
    AccountFieldTexts texts_;
};

}  // namespace settings
