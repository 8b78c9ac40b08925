// The goods received note a document is made from: typed in txtGRNNo and
// copied when the box is left with a number typed (its party, dates, order reference and
// lines), after which the document moves no stock of its own, since the
// note brought the goods in.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include "core/context.h"
#include "core/ui/item_combos.h"
#include "platform/msgbox.h"
#include "platform/ui/tags.h"
#include "purchase/source_lines.h"
#include "purchase/variants/frame/BasicPurScreen.h"
#include "purchase/variants/voucher_docs.h"

namespace purchase::variants {

namespace db = platform::db;
using platform::MsgBox;

namespace {

void tellFailure(const db::Result& failure) {
    const db::DbError& e = failure.error();
    platform::ErrorBox(e.description + ' ' + QString::number(e.number) + ' ' + e.source,
                       platform::vbExclamation, QStringLiteral("Informative message"));
}

}  // namespace

bool BasicPurScreen::txtGRNNo_Validate() {
    const QString text = txtGRNNo->text();
    platform::SetTag(txtGRNNo, QString());
    if (text.trimmed().isEmpty()) {
        ChkUpStk->setEnabled(true);
        return true;
    }
    const core::WorkingContext& c = core::ctx();
    db::Result read;
    const GrnFound note = FindGrn(c.intNewId, c.intOldId, text, lngTrnId, &read);
    if (!read) {
        tellFailure(read);
        return false;
    }
    platform::SetTag(txtGRNNo, QString::number(note.spId));
    if (note.outcome == GrnOutcome::None) {
        ChkUpStk->setEnabled(true);
        return true;
    }
    if (note.outcome == GrnOutcome::Used) {
        MsgBox(QStringLiteral("Purchase is already prepared from this GRN."),
               platform::vbInformation, QStringLiteral("Validation Message"));
        return false;
    }
    const GrnCopy copy = ReadGrnCopy(note.spId, DTPDate->date(), &read);
    if (!read) tellFailure(read);
    const qint32 party = party_.id();
    const bool otherParty = copy.found && party > 0 && party != copy.partyId;
    if (!copy.found ||
        (otherParty && MsgBox(QStringLiteral("This GRN no. is not of selected party. Do you want "
                                             "to copy and change the party name."),
                              platform::vbYesNo) != platform::vbYes)) {
        platform::SetTag(txtGRNNo, QString());
        return true;
    }
    copyGrn(copy);
    return true;
}

// The note's party and dates, its lines in place of the document's (the
// footer's rates and amounts follow the new gross), and no stock moved.
void BasicPurScreen::copyGrn(const GrnCopy& copy) {
    showing_ = true;
    TxtParty->setText(copy.partyCode);
    party_.choose(copy.partyId);
    core::SelectComboId(CmbParty, copy.partyId);
    CmbParty->setEditText(copy.partyName);
    DTPGRNDate->setDate(copy.docDate);
    TxtOrderNo->setText(copy.poNo);
    if (copy.poDate.isValid()) DTPOrderDate->setDate(copy.poDate);
    showing_ = false;
    ReplaceLines(doc_, copy.lines);
    notesCopied_.made();
    doc_.footer.intHeadEdit = kGridEdit;
    ShowLines();
    CalcTotals();
    ChkUpStk->setChecked(true);
    ChkUpStk->setEnabled(false);
}

}  // namespace purchase::variants
