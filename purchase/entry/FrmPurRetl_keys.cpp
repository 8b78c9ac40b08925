// The keys of the purchase window's header fields: a list drops down when
// its field is entered, the apostrophe cannot be typed into the fields that
// name a document or a party, and the due days take only digits. Enter moves
// on like Tab and entering a text box selects its text (the window's
// Enter-as-Tab filter does both).

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "platform/ui/enter_tab.h"
#include "purchase/entry/FrmPurRetl.h"

namespace purchase {

namespace {

QValidator* withoutApostrophe(QObject* owner) {
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), owner);
}

}  // namespace

void FrmPurRetl::connectFieldKeys() {
    for (QComboBox* list : {CmbParty, cmbToLoc, cmbServiceType, cmbDiscAct, cmbAddOthAct})
        platform::DropDownOnFocus(list);
    for (QLineEdit* box : {TxtParty, TxtDocPrefix}) box->setValidator(withoutApostrophe(box));
    for (QComboBox* list : {CmbParty, cmbToLoc}) list->setValidator(withoutApostrophe(list));
    txtDueDays->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), txtDueDays));
}

}  // namespace purchase
