// The customer code box: a customer with an account, found by its code,
// becomes the return's party, with an account made for it when its own is
// gone.

#include <QComboBox>
#include <QLineEdit>

#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/ui/tags.h"
#include "sales/party_lookup.h"
#include "sales/returns/FrmRFS.h"
#include "sales/returns/return_boxes.h"

namespace sales::returns {

namespace db = platform::db;
using platform::MsgBox;

bool FrmRFS::TxtParty_Validate() {
    if (TxtParty->text().isEmpty()) {
        CmbParty->setFocusPolicy(Qt::StrongFocus);
        return true;
    }
    db::Result result;
    const CustomerRow customer = FindCustomerByCode(TxtParty->text(), &result);
    if (!result) {
        InfoBox(QStringLiteral("Key Press"), result.error());
        return true;
    }
    if (customer.cntId == 0) {
        MsgBox(QStringLiteral("Code not found"), platform::vbInformation,
               QStringLiteral("Validation Message"));
        return false;
    }
    lngPartyId_ = customer.cntId;
    lngActId_ = customer.actId;
    platform::SetTag(TxtParty, QString::number(customer.cntId));
    const QString name = customer.fName + " " + customer.mName + " " + customer.lName;
    CmbParty->setEditText(name);
    CmbParty->setFocusPolicy(Qt::ClickFocus);
    EnsurePartyAct(customer.cntId, name);
    return true;
}

void FrmRFS::EnsurePartyAct(qint32 cntId, const QString& name) {
    db::Result result;
    const core::WorkingContext& c = core::ctx();
    const qint32 actId = SrchAddAct(cntId, name, c.intNewId, c.intOldId, &result);
    if (!result) {
        InfoBox(QStringLiteral("SrchAddAct "), result.error());
        return;
    }
    lngActId_ = actId;
    lngPartyId_ = actId;
}

}  // namespace sales::returns
