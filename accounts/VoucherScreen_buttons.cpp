// The command bar of the voucher frame: Edit and Delete behind the
// edit/delete password, Search, Print, Save and Save & Print, Cancel and
// Close.

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "accounts/VoucherScreen.h"
#include "accounts/VoucherSearchDialog.h"
#include "accounts/voucher_store.h"
#include "core/context.h"
#include "core/posting_balance.h"
#include "core/typed_numbers.h"
#include "core/ui/form_helpers.h"
#include "core/ui/modal_screen.h"
#include "login/rights.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/vb_format.h"
#include "printing/text_layout.h"

namespace accounts {

using platform::MsgBox;

namespace {

// Turns a press on the command bar into work on the voucher shown, with cmdVchr_Click picking the
// method by the button's index. Save, Delete and the amount in words read the voucher through
// collectDocument, so the boxes and the grid must be settled before it is called. A print learns
// what to print from core::ctx(): intDocId, lngCurTrnId and strAmtWords have to be set before the
// print screen opens. A successful save or delete ends in ClearVoucher, so whatever is still
// needed from the controls is taken before that call.
QString errorText(const platform::db::DbError& e) {
    return e.description + QLatin1Char(' ') + QString::number(e.number) + QLatin1Char(' ') +
           e.source;
}

}  // namespace

void VoucherScreen::cmdVchr_Click(int index) {
    switch (index) {
        case cmdNew:
            // New is the same as leaving the prefix box and then the number box, in that order.
            TxtDocNo_Validate(0);
            TxtDocNo_Validate(1);
            break;
        case cmdEdit:
            editVoucher();
            break;
        case cmdDelete:
            cmdDeleteVoucher();
            break;
        case cmdSearch:
            cmdSearchVoucher();
            break;
        case cmdPrint:
            cmdPrintVoucher();
            break;
        case cmdSavePrint:
            // SaveVoucher has already cleared the screen when it returns true; the print relies on
            // the lngCurTrnId and strAmtWords it stored before clearing.
            if (SaveVoucher()) openPrintDialog();
            break;
        case cmdSave:
            SaveVoucher();
            break;
        case cmdCancel:
            cmdCancelVoucher();
            break;
        case cmdClose:
            cmdCloseScreen();
            break;
        default:
            break;
    }
}

// Opens the shown voucher for change once the password and the kind's mayEdit agree. A voucher
// tied to a commission or a bill is then narrowed down to its line amounts.
void VoucherScreen::editVoucher() {
    if (!login::ChkEdtDelPass(core::ctx().intUserId)) return;
    if (!mayEdit()) return;
    // While restoring_ is up, Fg_EnterCell returns at once, so no row check or message can come up
    // during the switch to editing.
    restoring_ = true;
    blnNewVchr = false;
    core::UnlockForm(this);
    enableCommands({cmdSavePrint, cmdSave, cmdCancel, cmdClose});
    // The number identifies the stored voucher, so its boxes and the stepping buttons are closed
    // again after UnlockForm.
    for (QWidget* w : std::initializer_list<QWidget*>{TxtDocNo[0], TxtDocNo[1], cmdUp, cmdDown})
        w->setEnabled(false);
    chequeFieldsFollowOwnAccount();
    closeNav();
    putBackShownNumber();
    // From here Fg_KeyPress lets keys through to the grid; in the viewing state it swallows them.
    state_ = State::Editing;
    restoring_ = false;
    DTPDate->setFocus();
    editStarted();
    if (!link_.tied()) return;
    MsgBox(link_.commission()
               ? QStringLiteral("This Voucher is entered from Commission entry of date '") +
                     link_.commDate +
                     QStringLiteral("' ; Editing this amount, will also change amount in Bill.")
               : QStringLiteral("This voucher is entered from Sales Bill '") + link_.billText +
                     QStringLiteral("' ; Editing this amount, will also change amount in Bill."),
           platform::vbExclamation, QStringLiteral("Warning"));
    // The header of a tied voucher is locked after editStarted has run, and blnBillEdit makes
    // Fg_KeyPress refuse typing in the code and name columns.
    for (QWidget* w : std::initializer_list<QWidget*>{txtRmk, DTPDate, txtActCode, cmbActName,
                                                      txtChqNo, txtBnkCode, dtpCheque, cmbBnkName})
        w->setEnabled(false);
    blnBillEdit = true;
    Fg->setFocus();
}

void VoucherScreen::cmdDeleteVoucher() {
    if (!login::ChkEdtDelPass(core::ctx().intUserId)) return;
    // collectDocument reads prefix and number from the boxes, so a number typed there but not yet
    // accepted must give way to that of the shown voucher before the delete.
    putBackShownNumber();
    // A tied voucher is asked about twice, here and in the general question below. Both questions
    // have No as the default button, so a stray Enter deletes nothing.
    if (link_.tied() &&
        MsgBox((link_.commission()
                    ? QStringLiteral("This Voucher is entered from Commission of Date '") +
                          link_.commDate +
                          QStringLiteral("' ; Deleting this will also delete commission entry.")
                    : QStringLiteral("This Voucher is entered from Sales Bill '") + link_.billText +
                          QStringLiteral("' ; Deleting this will also change amount in Bill.")) +
                   QLatin1Char('\n') + QStringLiteral(" Continue Process?"),
               platform::vbYesNo + platform::vbDefaultButton2 + platform::vbExclamation,
               QStringLiteral("Warning")) != platform::vbYes)
        return;
    if (MsgBox(QStringLiteral("Are you sure to delete this Voucher?"),
               platform::vbYesNo + platform::vbDefaultButton2 + platform::vbQuestion,
               QStringLiteral("Confirmation Message")) != platform::vbYes)
        return;
    const platform::db::Result deleted = DeleteVoucher(profile_, collectDocument());
    if (!deleted) {
        platform::ErrorBox(QStringLiteral("Can not delete due to following reason;\r\r") +
                               errorText(deleted.error()),
                           platform::vbInformation, QStringLiteral("Information message"));
        return;
    }
    MsgBox(QStringLiteral("Voucher Deleted."), platform::vbInformation);
    // Both values are taken before ClearVoucher resets the screen; they are needed to load the
    // same series again.
    const bool wasOpen = navOpen_;
    const QString prefix = TxtDocNo[0]->text();
    ClearVoucher();
    if (wasOpen) {
        rsNav.clear();
        VoucherSeriesIds(profile_, prefix, prefix.trimmed().isEmpty(), &rsNav);
        navOpen_ = !rsNav.isEmpty();
        // Keeps the position inside the shortened list: index 4 with four ids left becomes 3. With
        // no ids left the upper bound is qMax(0, -1) = 0, so the index is 0 and navOpen_ is false.
        navIndex_ = qBound(0, navIndex_, qMax(0, static_cast<int>(rsNav.size()) - 1));
    }
    TxtDocNo[0]->setFocus();
}

// The dialog answers by writing LngFile1Id on this screen. An id above 0 is shown, even if it is
// the one that was there before; otherwise the number is emptied and the prefix box gets the
// focus.
void VoucherScreen::cmdSearchVoucher() {
    if (LngFile1Id > 0) putBackShownNumber();
    core::ctx().intDocId = profile_.docId;
    VoucherSearchDialog dialog(
        profile_.olderSearch ? VoucherSearchDialog::Twin::Older : VoucherSearchDialog::Twin::WP,
        this, this);
    dialog.ShowModal();
    if (LngFile1Id <= 0) {
        TxtDocNo[1]->clear();
        TxtDocNo[0]->setFocus();
        return;
    }
    ShowVoucher();
    closeNav();
}

// Takes the total from the controls, so it must run while they still hold the voucher, before any
// ClearVoucher.
void VoucherScreen::setAmountWords() {
    core::ctx().strAmtWords =
        printing::AmountInWords(collectDocument().Total(), 0) + QStringLiteral(" Only");
}

bool VoucherScreen::openPrintDialog() {
    core::ctx().intDocId = profile_.docId;
    return core::ShowScreenModal(profile_.printScreen, this);
}

void VoucherScreen::cmdPrintVoucher() {
    // The print takes the voucher from LngFile1Id, not from the boxes, so the boxes are first
    // brought back in line with it.
    putBackShownNumber();
    core::ctx().lngCurTrnId = LngFile1Id;
    setAmountWords();
    openPrintDialog();
}

void VoucherScreen::cmdCancelVoucher() {
    ClearVoucher();
    closeNav();
    TxtDocNo[0]->setFocus();
}

void VoucherScreen::cmdCloseScreen() {
    if (MsgBox(QStringLiteral("Are you sure to quit?"),
               platform::vbYesNo + platform::vbQuestion +
                   (profile_.quitDefaultNo ? platform::vbDefaultButton2 : 0)) == platform::vbYes)
        close();
}

// Returns true only when nothing is refused; otherwise it puts the focus on the box at fault where
// one is named. It settles the date first, because collectDocument reads it.
bool VoucherScreen::ValidateVoucher() {
    using Field = VoucherRefusal::Field;
    DTPDate_Validate();
    if (!ownIsBank()) chequeFieldsFollowOwnAccount();
    // typedAmount gives 0 for a text it can't read, so the text itself is tested before the
    // document is built from it.
    if (amountBox_ && !core::TakeTypedNumber(amountBox_->text())) {
        amountBox_->setFocus();
        return false;
    }
    const VoucherRefusal refusal = refusalOf(collectDocument(), ownIsBank());
    if (!refusal.refused()) return true;
    MsgBox(refusal.message, refusal.icon, refusal.title);
    // The kind's own boxes come first; the switch below knows only the frame's fields.
    if (focusRefused(refusal)) return false;
    switch (refusal.field) {
        case Field::Account:
            txtActCode->setFocus();
            break;
        case Field::ChqNo:
            txtChqNo->setFocus();
            break;
        case Field::Bank:
            txtBnkCode->setFocus();
            break;
        case Field::Grid:
            Fg->setFocus();
            if (refusal.line >= 0) moveTo(refusal.line + 1, vcAmount);
            break;
        case Field::None:
            break;
    }
    return false;
}

// A refused posting has its own message and is sorted out before the general failures. Busy and
// Ended give fixed texts; the rest show the step that failed and the database error, as in
// "(Saving lines): " for a step named lines, or "(Saving): " without one.
void VoucherScreen::tellSaveFailure(const VoucherSaveOutcome& outcome) {
    const QString later = QStringLiteral("Help message - Save bill after some time");
    if (core::IsPostingRefused(outcome.result.error())) {
        core::TellPostingRefused(outcome.result.error());
        return;
    }
    switch (outcome.failure()) {
        case SaveFailure::Busy:
            platform::ErrorBox(QStringLiteral("Someone else on network is working on same bill OR "
                                              "same data. Please save this bill after some time."),
                               platform::vbInformation, later);
            return;
        case SaveFailure::Ended:
            platform::ErrorBox(QStringLiteral("\nData not saved, try saving later on"),
                               platform::vbInformation, later);
            return;
        default:
            platform::ErrorBox(
                QStringLiteral("(Saving") +
                    (outcome.step.isEmpty() ? QString() : QLatin1Char(' ') + outcome.step) +
                    QStringLiteral("): ") + errorText(outcome.result.error()) +
                    QStringLiteral("\r\rPlease save this bill after some time."),
                platform::vbExclamation, QStringLiteral("Informative message"));
    }
}

// Runs the whole save: open editors, header boxes, checks, store, message, reset. Each step that
// fails returns false with the screen still filled, so the user can correct and save again.
bool VoucherScreen::SaveVoucher() {
    // Lowered first, so an early return can't leave Saved() true from the save before.
    blnSaved = false;
    // A figure still open in a cell of the window (the line's amount, or a
    // grid a member adds, as the deposit's notes) is taken as Enter takes
    // it, or the save stops.
    if (!platform::TakeOpenCellTexts(this)) return false;
    // A changed account box has to be looked up before its id is collected, since the document
    // takes ids from the tags and not from the visible text.
    if (!settleChangedBoxes()) return false;
    txtGrid->hide();
    if (!ValidateVoucher()) return false;
    VoucherSaveRequest request;
    request.profile = &profile_;
    request.doc = collectDocument();
    // collectDocument gives a new voucher file1Id 0; newDoc tells the store the same from the same
    // flag.
    request.newDoc = blnNewVchr;
    // The accounts:: is needed: inside the class the plain name finds this method, not the
    // function of voucher_save.h.
    const VoucherSaveOutcome outcome = accounts::SaveVoucher(request);
    // Tested before saved(), so that this case gets its own message and not the general failure
    // text.
    if (outcome.deletedElsewhere) {
        MsgBox(QStringLiteral("Can't save. Somebody else has deleted this record."),
               platform::vbInformation);
        return false;
    }
    if (!outcome.saved()) {
        tellSaveFailure(outcome);
        return false;
    }
    blnSaved = true;
    // The number comes from the outcome, not from what was typed, and is in the box while the
    // saved message is up.
    TxtDocNo[1]->setText(QString::number(outcome.docNo));
    core::ctx().lngCurTrnId = outcome.file1Id;
    // Must stay ahead of ClearVoucher, or the words would be made from an emptied grid.
    setAmountWords();
    MsgBox(profile_.savedMessage, platform::vbInformation);
    ClearVoucher();
    TxtDocNo[0]->setFocus();
    return true;
}

}  // namespace accounts
