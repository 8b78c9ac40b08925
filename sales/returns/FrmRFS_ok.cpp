// OK (F7): the goods entered are kept as the bill's scratch return and
// handed back to it; the bill's save posts them.

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "core/query_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/tags.h"
#include "sales/return_boxes.h"
#include "sales/returns/FrmRFS.h"
#include "sales/returns/return_delete.h"

namespace sales::returns {

using platform::MsgBox;

// Gathers the window's boxes and lines into one record, writes it as the scratch return and gives
// the bill its id and rounded net. When the save fails, neither flgSave is set nor the window
// closed; with intKeepOpen_ at 1 the save stands but the window stays open. Deleting a saved
// return is a separate path that ends in reject.
void FrmRFS::CmdCancel_Click() {
    if (!SaveReturnScratch()) return;
    flgSave = true;
    if (intKeepOpen_ == 1) return;
    accept();
}

// Whole or not at all: a failure leaves the tables and the bill as they
// were and keeps the window open.
bool FrmRFS::SaveReturnScratch() {
    // Typed figures are taken before the totals are worked out, because scratchOfWindow reads the
    // net from the labels.
    if (!typedFiguresTaken()) return false;
    CalcTotalRFs();
    ScratchSaved saved;
    const platform::db::Result r = WriteScratchReturn(scratchOfWindow(), &saved);
    if (!r) {
        SavingBox(QStringLiteral("(Saving) "), r.error());
        return false;
    }
    // Kept so that another OK in the same window passes this id back in the record.
    lngRFSId = saved.rfsId;
    if (frmParant) frmParant->setReturnedGoods(lngRFSId, lblRoundNet->text());
    return true;
}

void FrmRFS::CmdDelete_Click() {
    // No id means no saved return is loaded, so there is nothing to delete.
    if (lngTrnId <= 0) return;
    if (MsgBox(QStringLiteral("Are you sure to delete the Return Bill?"),
               platform::vbYesNo + platform::vbQuestion) != platform::vbYes)
        return;
    const platform::db::Result r = DeleteSavedReturn(lngTrnId, links_);
    if (!r) {
        InfoBox(QStringLiteral("Deleting "), r.error());
        return;
    }
    // Reached only once the delete has succeeded; a failure or a No leaves the window open.
    reject();
}

// Customer and salesman ids come from the tags of their boxes, not from the text shown.
ScratchReturn FrmRFS::scratchOfWindow() const {
    ScratchReturn s;
    s.rfsId = lngRFSId;
    s.docPref = TxtDocPrefix->text();
    s.docNo = static_cast<qint64>(core::NumVal(TxtDocNo->text()));
    // With intRFSDocId_ at 0 the record gets kReturnDocId.
    s.docId = intRFSDocId_ > 0 ? intRFSDocId_ : kReturnDocId;
    s.docDate = DTPDate->date();
    s.cntId = static_cast<qint32>(core::NumVal(platform::Tag(TxtParty)));
    s.sManId = static_cast<qint32>(core::NumVal(platform::Tag(txtSalCode)));
    for (int box = 0; box < core::kFooterBoxes; ++box) s.footer[box] = NumberIn(footerBox(box));
    s.amtRct = NumberIn(txtAmtRec);
    s.net = core::NumVal(LblNet->text());
    // Kept as text, the same text the bill is handed.
    s.roundNet = lblRoundNet->text();
    s.docRmk = txtRmk->text();
    s.tptName = TxtAORmk->text();
    // Credit is what remains when neither cash nor card is checked; the amounts below are read
    // whichever is chosen.
    s.payBy = optCash->isChecked()   ? ReturnPayBy::Cash
              : optCard->isChecked() ? ReturnPayBy::Card
                                     : ReturnPayBy::Credit;
    s.payCash = NumberIn(txtCash);
    s.payCredit = NumberIn(txtBalance);
    s.payCard = NumberIn(txtCard);
    s.payCheque = NumberIn(txtCheque);
    s.payGV = NumberIn(txtGiftVoucher);
    s.cardName = txtCardName->text();
    s.cardNo = txtCardNo->text();
    s.lines = doc_.filledLines();
    return s;
}

}  // namespace sales::returns
