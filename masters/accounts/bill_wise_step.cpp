#include "masters/accounts/bill_wise_step.h"

#include <QLabel>

#include "core/shared_lookups.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"

namespace account_masters {

namespace db = platform::db;

namespace {

constexpr qint32 kCashAccount = 1;

db::Result removeEarlierParty(const BillWiseStep& step) {
    BillAdjDocument earlier = step.doc;
    earlier.VXActId = step.earlierPartyId;
    return RemoveDocAdj(earlier);
}

}  // namespace

UnloadBillWiseDialog::UnloadBillWiseDialog() {
    FrmBilAdjDoc::KeepLoaded(true);
}

UnloadBillWiseDialog::~UnloadBillWiseDialog() {
    FrmBilAdjDoc::KeepLoaded(false);
    FrmBilAdjDoc::Unload();
}

db::Result RemoveLineRecords(const BillAdjDocument& doc) {
    return RemoveDocAdj(doc);
}

db::Result AdjustNewLine(const BillAdjDocument& doc) {
    FrmBilAdjDoc* dialog = FrmBilAdjDoc::Instance();
    if (db::Result loaded = dialog->PopGrid(QLatin1String(db::cnMst), doc, QStringLiteral("1"));
        !loaded)
        return loaded;
    dialog->ShowModal();
    return {};
}

db::Result AdjustEditedLine(const BillAdjDocument& doc) {
    FrmBilAdjDoc* dialog = FrmBilAdjDoc::Instance();
    if (db::Result loaded = dialog->PopGrid(QLatin1String(db::cnMst), doc, QStringLiteral("2"));
        !loaded)
        return loaded;
    const double total = platform::vb::Val(dialog->lblTotal->text());
    const double adjustedBy = platform::vb::Val(dialog->lblAdjBy->text());
    if (total < adjustedBy) {
        dialog->hide();
        return dialog->SaveNegative();
    }
    dialog->ShowModal();
    return {};
}

// The account's group type is asked once per party line of every save: its
// statement is kept.
bool TakesBillWise(qint32 actId) {
    if (actId <= 0 || actId == kCashAccount) return false;
    QVariantList row;
    const db::Result read = db::selectFirstRow(
        QLatin1String(db::cnMst),
        QStringLiteral("Select ActGrpMst.ActGrpId from ActMst, ActGrpMst where ActMst.ActGrpId = "
                       "ActGrpMst.ActGrpId and ActId = ? and ActGrpType in ('CASH', 'BANK', "
                       "'INCO', 'EXPN', 'SALE', 'PURC')"),
        {actId}, &row);
    if (!read)
        return !core::IsActGrpType(QLatin1String(db::cnMst), actId,
                                   QLatin1String(kNotAdjustableTypes));
    return row.isEmpty() || row.value(0).toInt() <= 0;
}

db::Result SaveBillWiseStep(const BillWiseStep& step) {
    // Whatever happens, the next document starts with a fresh dialog.
    const UnloadBillWiseDialog unload;
    if (step.newDoc)
        return TakesBillWise(step.doc.VXActId) ? AdjustNewLine(step.doc) : db::Result();
    if (step.earlierPartyId != step.doc.VXActId && TakesBillWise(step.earlierPartyId))
        if (db::Result removed = removeEarlierParty(step); !removed) return removed;
    return TakesBillWise(step.doc.VXActId) ? AdjustEditedLine(step.doc) : db::Result();
}

}  // namespace account_masters
