// Numbering, walk, search, display and the buttons of the stock adjustment
// screens: the next number of a prefix, a document shown by its number or a
// new one started, the series walked, the search dialog, edit, delete, save
// and print.

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"
#include "core/last_document.h"
#include "core/series_walk.h"
#include "core/ui/form_helpers.h"
#include "core/ui/identity_row.h"
#include "core/ui/modal_screen.h"
#include "login/rights.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "stock/adjustments/StkAdjScreen.h"
#include "stock/adjustments/frmSearchStk.h"

namespace stock::adjustments {

using platform::MsgBox;

namespace {

void enableAll(std::initializer_list<QWidget*> widgets, bool on) {
    for (QWidget* w : widgets) w->setEnabled(on);
}

}  // namespace

// The prefix is read from the box at the moment of the call, so the result follows what stands
// there, typed or put back.
core::DocSeries StkAdjScreen::series() const {
    const core::WorkingContext& c = core::ctx();
    return {c.intNewId, c.intOldId, kind_.docId, TxtDocPrefix->text()};
}

// ---- Numbers -------------------------------------------------------------------------

void StkAdjScreen::TxtDocPrefix_Validate() {
    // An open walk lists the series of the earlier prefix, so it is dropped.
    closeBrowse();
    const qint64 next = NextStkAdjNo(series());
    if (next > 0) TxtDocNo->setText(QString::number(next));
}

void StkAdjScreen::TxtDocNo_Validate() {
    // Held until the end because the message box and the setFocus calls below make the boxes lose
    // focus; leftByUser would otherwise let this validation start again inside itself.
    identityStep_ = true;
    const QString number = TxtDocNo->text().trimmed();
    if (number.isEmpty()) {
        TxtDocPrefix->clear();
        clearToIdle();
    } else if (const qint32 found = FindStkAdj(series(), number.toLongLong());
               found > 0 && ShowStkAdj(found)) {
        enableAll({CmdEdit, CmdDelete, CmdSearch}, true);
    } else if (MsgBox(QStringLiteral("Do you want to add new record?"),
                      platform::vbYesNo + platform::vbQuestion,
                      QStringLiteral("Question")) == platform::vbYes) {
        startNewEntry(TxtDocPrefix->text(), number);
    } else {
        putBackShownNumber();
        TxtDocNo->setFocus();
        blnNewEntry = false;
    }
    identityStep_ = false;
}

// The order matters: ResetStkAdj enables the identity row, clears blnNewEntry and lngSF1Id and on
// some kinds writes a prefix, so the prefix, the number, the disabled buttons and the flag have to
// come after it. The two texts are copies taken before ClearForm runs.
void StkAdjScreen::startNewEntry(const QString& prefix, const QString& number) {
    closeBrowse();
    CmdsavePrint->setEnabled(true);
    core::UnlockForm(this);
    core::ClearForm(this);
    ResetStkAdj();
    doc_.clear();
    ShowLines();
    TxtDocPrefix->setText(prefix);
    TxtDocNo->setText(number);
    enableAll(
        {cmdUp, cmdDown, TxtDocPrefix, TxtDocNo, CmdNew, CmdEdit, CmdDelete, CmdSearch, CmdPrint},
        false);
    DTPDate->setFocus();
    blnNewEntry = true;
}

// The shown document's number and prefix back in their boxes; both empty
// when none is shown.
void StkAdjScreen::putBackShownNumber() {
    // Read from the store by id, so anything typed over the boxes is discarded.
    const StkAdjRef shown = ReadStkAdjRef(lngSF1Id);
    TxtDocNo->setText(shown.sf1Id > 0 ? QString::number(shown.docNo) : QString());
    TxtDocPrefix->setText(shown.prefix);
}

void StkAdjScreen::clearToIdle() {
    core::ClearForm(this);
    doc_.clear();
    ShowLines();
    core::LockForm(this);
    ResetStkAdj();
}

void StkAdjScreen::CmdNew_Click() {
    if (!CmdNew->isEnabled()) return;
    // The new number is put into the box and then handled as if typed. If the next number is 13
    // and FindStkAdj finds no document 13, the user is asked, and Yes starts the entry with 13.
    TxtDocPrefix_Validate();
    TxtDocNo_Validate();
    blnNewEntry = true;
}

// ---- The series ----------------------------------------------------------------------

void StkAdjScreen::cmdUp_Click() {
    walk(true);
}

void StkAdjScreen::cmdDown_Click() {
    walk(false);
}

void StkAdjScreen::closeBrowse() {
    blnBrowseOpen = false;
    rsBrowse.clear();
    browseIndex_ = 0;
}

void StkAdjScreen::walk(bool up) {
    // The Up button's state stands for both directions, and it also stops Page Up and Page Down,
    // which come here without a click.
    if (!cmdUp->isEnabled()) return;
    if (blnBrowseOpen) {
        const core::WalkStep step =
            core::StepOfWalk(browseIndex_, rsBrowse.size(), up, QStringLiteral("record"));
        browseIndex_ = step.index;
        if (!step.message.isEmpty()) MsgBox(step.message, platform::vbInformation);
    } else {
        // The first step reads the series once and later steps move through that list, so
        // documents saved meanwhile appear after closeBrowse has dropped it.
        rsBrowse = ReadStkAdjSeries(series());
        if (rsBrowse.isEmpty()) {
            MsgBox(QStringLiteral("No records"), platform::vbInformation,
                   QStringLiteral("Search Record"));
            core::ClearForm(this);
            doc_.clear();
            ShowLines();
            if (!up) ResetStkAdj();
            return;
        }
        blnBrowseOpen = true;
        QList<qint64> numbers;
        for (const StkAdjRef& ref : rsBrowse) numbers << ref.docNo;
        // numbers runs parallel to rsBrowse, so the index found for the number in the box fits
        // both.
        browseIndex_ = core::StartOfWalk(numbers, TxtDocNo->text(), up);
    }
    if (ShowStkAdj(rsBrowse[browseIndex_].sf1Id)) enableShown();
}

void StkAdjScreen::enableShown() {
    enableAll({CmdEdit, CmdDelete, CmdPrint}, true);
}

// ---- Display -------------------------------------------------------------------------

bool StkAdjScreen::ShowStkAdj(qint32 sf1Id) {
    StkAdjHeader header;
    StkAdjDocument loaded;
    const core::WorkingContext& c = core::ctx();
    // Loaded into locals, so a failure leaves the shown document untouched. No prefix is passed:
    // the id names the document and the prefix comes back in the header.
    if (!LoadStkAdj(sf1Id, {c.intNewId, c.intOldId, kind_.docId, {}}, &header, &loaded))
        return false;
    lngSF1Id = sf1Id;
    TxtDocPrefix->setText(header.prefix);
    TxtDocNo->setText(QString::number(header.docNo));
    if (header.date.isValid()) DTPDate->setDate(header.date);
    // lines_ holds the address of doc_, so the contents are replaced in place.
    doc_ = loaded;
    ShowLines();
    lngTemp = lngSF1Id;
    core::SetLastDocument(QLatin1String(kind_.screenName), lngTemp);
    CmdPrint->setEnabled(true);
    Fg->setEnabled(true);
    return true;
}

// ---- Search --------------------------------------------------------------------------

void StkAdjScreen::CmdSearch_Click() {
    if (!CmdSearch->isEnabled()) return;
    if (lngSF1Id > 0 || kind_.refreshesBeforeSearchAlways) putBackShownNumber();
    blnNewEntry = false;
    core::ctx().intDocId = kind_.docId;
    {
        frmSearchStk search(this);
        search.ShowModal();
    }
    // The dialog writes lngSF1Id. If it leaves the id alone, the document shown before is loaded
    // again.
    if (lngSF1Id > 0 && ShowStkAdj(lngSF1Id)) {
        closeBrowse();
        enableShown();
        return;
    }
    if (!kind_.clearsNumberWhenSearchFindsNone) return;
    TxtDocNo->clear();
    TxtDocPrefix->setFocus();
}

// ---- Edit and delete -----------------------------------------------------------------

void StkAdjScreen::CmdEdit_Click() {
    if (!CmdEdit->isEnabled() || !login::ChkEdtDelPass(core::ctx().intUserId)) return;
    closeBrowse();
    core::UnlockForm(this);
    enableAll(
        {cmdUp, cmdDown, CmdNew, CmdEdit, CmdDelete, CmdSearch, CmdPrint, TxtDocNo, TxtDocPrefix},
        false);
    txtGrid->hide();
    cmbPrd->hide();
    DTPDate->setFocus();
    blnNewEntry = false;
    // The save takes prefix and number from the boxes, so text typed there without being confirmed
    // must not remain.
    putBackShownNumber();
}

void StkAdjScreen::CmdDelete_Click() {
    if (!CmdDelete->isEnabled() || !login::ChkEdtDelPass(core::ctx().intUserId)) return;
    // The delete goes by lngSF1Id, so the boxes are made to name that same document before the
    // question is asked.
    putBackShownNumber();
    if (MsgBox(QLatin1String(kind_.deleteQuestion), platform::vbYesNo + platform::vbQuestion) !=
        platform::vbYes)
        return;
    DelStkAdj();
}

void StkAdjScreen::DelStkAdj() {
    if (const platform::db::Result done = stock::adjustments::DelStkAdj(lngSF1Id); !done) {
        TellStkAdjFailure(QStringLiteral("Deleting"), done.error());
        return;
    }
    clearToIdle();
    TxtDocPrefix->setFocus();
    if (!blnBrowseOpen) return;
    // A walk in progress goes on from the start of a fresh list, which no longer holds the deleted
    // document.
    rsBrowse = ReadStkAdjSeries(series());
    browseIndex_ = 0;
    if (rsBrowse.isEmpty()) closeBrowse();
}

// ---- Save ----------------------------------------------------------------------------

void StkAdjScreen::CmdSave_Click() {
    SaveStkAdj();
}

void StkAdjScreen::CmdsavePrint_Click() {
    SaveStkAdj();
    if (blnSaved) showPrint();
}

bool StkAdjScreen::SaveStkAdj() {
    blnSaved = false;
    // A figure still open in a line's cell is taken as Enter takes it, or
    // the save stops with the cell open.
    if (!platform::TakeOpenCellTexts(this)) return false;
    txtGrid->hide();
    const core::WorkingContext& c = core::ctx();
    core::FitDateBox(DTPDate);
    // A negative result accepts the document, 0 refuses it without naming a line, and a positive
    // one is the line at fault: 3 moves the cursor to row 3.
    if (const int refused = ValidStkAdj(doc_); refused >= 0) {
        if (refused > 0) moveTo(refused, Fg->Col());
        Fg->setFocus();
        return false;
    }
    StkAdjSaveRequest request;
    request.kind = &kind_;
    request.newId = c.intNewId;
    request.oldId = c.intOldId;
    request.newDoc = blnNewEntry;
    request.sf1Id = lngSF1Id;
    request.header = {TxtDocPrefix->text(), TxtDocNo->text().toLongLong(), DTPDate->date()};
    request.doc = &doc_;
    const StkAdjSaveOutcome out = stock::adjustments::SaveStkAdj(request);
    if (out.deletedElsewhere) {
        MsgBox(QStringLiteral("Can't save. Somebody else has deleted this record."),
               platform::vbExclamation);
        return false;
    }
    // doc_ and the boxes are kept on failure, so the user can try again.
    if (!out.saved) {
        TellStkAdjFailure(QStringLiteral("Saving ") + out.step, out.result.error());
        return false;
    }
    // The number comes from the save rather than from the box, and it stands there while the
    // message is up, before the screen is cleared.
    TxtDocNo->setText(QString::number(out.docNo));
    lngSF1Id = out.sf1Id;
    lngTemp = out.sf1Id;
    core::SetLastDocument(QLatin1String(kind_.screenName), lngTemp);
    blnSaved = true;
    MsgBox(QStringLiteral("Record Saved."), platform::vbInformation);
    core::LockForm(this);
    core::ClearForm(this);
    doc_.clear();
    ShowLines();
    // This sets lngSF1Id back to 0; lngTemp keeps the id, which is what CmdsavePrint_Click goes on
    // to print.
    ResetStkAdj();
    TxtDocPrefix->setFocus();
    return true;
}

// ---- Print, cancel -------------------------------------------------------------------

void StkAdjScreen::CmdPrint_Click() {
    putBackShownNumber();
    showPrint();
}

void StkAdjScreen::showPrint() {
    core::ctx().intDocId = kind_.docId;
    core::ShowScreenModal(QStringLiteral("RptStock"), this);
}

// Changes live in doc_ until a save, so clearing it drops them without touching the store.
void StkAdjScreen::CmdCancel_Click() {
    closeBrowse();
    lngSF1Id = 0;
    core::ClearForm(this);
    doc_.clear();
    ShowLines();
    core::LockForm(this);
    ResetStkAdj();
    TxtDocPrefix->setFocus();
    blnNewEntry = false;
}

}  // namespace stock::adjustments
