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
#include "sales/return_boxes.h"

namespace sales::returns {

namespace db = platform::db;
using platform::MsgBox;

bool FrmRFS::TxtParty_Validate() {
    CustomerRow customer;
    QString name;
    bool accepted = true;
    if (!lookUpPartyCode(&customer, &name, &accepted, [](const db::DbError& error) {
            InfoBox(QStringLiteral("Key Press"), error);
        }))
        return accepted;
    lngPartyId_ = customer.cntId;
    lngActId_ = customer.actId;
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
