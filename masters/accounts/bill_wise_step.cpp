#include "masters/accounts/bill_wise_step.h"

#include <QString>
#include <QStringList>

#include "core/shared_lookups.h"
#include "masters/accounts/FrmBilAdjDoc.h"

namespace account_masters {

namespace db = platform::db;

namespace {

constexpr qint32 kCashAccount = 1;

BillWiseChooser g_chooser;

// Whether a group type is one of kNotAdjustableTypes, compared as the
// engine compares text.
bool isNotAdjustableType(const QString& type) {
    static const QStringList types = [] {
        QStringList listed;
        for (const QString& quoted : QString::fromLatin1(kNotAdjustableTypes).split(u','))
            listed << quoted.trimmed().remove(u'\'');
        return listed;
    }();
    return types.contains(type);
}

// The rows go to whoever decides on them: the installed chooser, or else
// the user through the adjustment dialog.
void letTheUserDecide(BillAdjRows& rows) {
    if (g_chooser) {
        g_chooser(rows);
        return;
    }
    FrmBilAdjDoc* dialog = FrmBilAdjDoc::Instance();
    dialog->ShowRows(rows);
    dialog->ShowModal();
}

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
    BillAdjRows rows(doc);
    if (db::Result loaded = rows.LoadNew(); !loaded) return loaded;
    letTheUserDecide(rows);
    return {};
}

db::Result AdjustEditedLine(const BillAdjDocument& doc) {
    BillAdjRows rows(doc);
    if (const db::Result loaded = rows.LoadEdit(); !loaded)
        FrmBilAdjDoc::TellEditLoadFailed(loaded);
    if (rows.AdjustedByOthersExceeds()) return rows.SaveNegative();
    letTheUserDecide(rows);
    return {};
}

void SetBillWiseChooser(BillWiseChooser chooser) {
    g_chooser = std::move(chooser);
}

// The account's group type is asked once per party line of every save: it
// comes with the party's master, and is compared here rather than in an IN
// list, which the engine would build into a table at each run.
bool TakesBillWise(qint32 actId) {
    if (actId <= 0 || actId == kCashAccount) return false;
    PartyMaster party;
    if (!ReadPartyMaster(actId, &party))
        return !core::IsActGrpType(QLatin1String(db::cnMst), actId,
                                   QLatin1String(kNotAdjustableTypes));
    return party.grpId <= 0 || !isNotAdjustableType(party.grpType);
}

db::Result SaveBillWiseStep(const BillWiseStep& step) {
    // Whatever happens, the next document starts with a fresh dialog.
    const UnloadBillWiseDialog unload;
    const KeepPartyMasters masters;
    if (step.newDoc)
        return TakesBillWise(step.doc.VXActId) ? AdjustNewLine(step.doc) : db::Result();
    if (step.earlierPartyId != step.doc.VXActId && TakesBillWise(step.earlierPartyId))
        if (db::Result removed = removeEarlierParty(step); !removed) return removed;
    return TakesBillWise(step.doc.VXActId) ? AdjustEditedLine(step.doc) : db::Result();
}

}  // namespace account_masters
