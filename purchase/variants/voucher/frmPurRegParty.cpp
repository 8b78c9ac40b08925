/*
 * Adds one row to the register dialog: a label, a code box and a name combo, placed in the body
 * layout that the base class provides.
 */
#include "purchase/variants/voucher/frmPurRegParty.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/ui/named.h"

namespace purchase::variants {

frmPurRegParty::frmPurRegParty(QWidget* parent)
    : PurRegisterDialog(QStringLiteral("frmPurRegParty"),
                        QStringLiteral("Purchase Register - Party"), 400, 400, 7545, 3510, parent) {
    txtActCd = platform::Named(new QLineEdit(this), "txtActCd");
    cboActName = platform::Named(new QComboBox(this), "cboActName");
    // With an empty list, a combo that is not editable would take no name at all.
    cboActName->setEditable(true);
    auto* party = new QHBoxLayout;
    party->addWidget(new QLabel(QStringLiteral("Party name"), this));
    party->addWidget(txtActCd);
    // Stretch 1 gives the row's spare width to the name.
    party->addWidget(cboActName, 1);
    body()->addLayout(party);
}

}  // namespace purchase::variants
