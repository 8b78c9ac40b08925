// The series of the voucher frame: the next number on leaving the prefix,
// an existing or a new voucher on leaving the number, stepping with Up and
// Down, and showing a voucher.

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "accounts/VoucherScreen.h"
#include "accounts/voucher_store.h"
#include "core/context.h"
#include "core/formatting.h"
#include "core/ui/form_helpers.h"
#include "core/ui/typed_boxes.h"
#include "core/voucher_numbering.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/tags.h"

namespace accounts {

using platform::MsgBox;

namespace {

// Keys a lookup by the context's two ids, the profile's document text and the prefix. The context
// is read at the call, so the next-number and the find lookups address the same series as long as
// it does not change between them.
core::VoucherSeries seriesOf(const VoucherProfile& profile, const QString& prefix) {
    const core::WorkingContext& c = core::ctx();
    return {c.intNewId, c.intOldId, profile.docIdText, prefix};
}

}  // namespace

// Index 0 is the prefix box; the other box holds the number.
void VoucherScreen::TxtDocNo_Validate(int index) {
    if (index == 0)
        showNextNumber();
    else
        numberLeft();
}

// The prefix goes in as typed, untrimmed. When the lookup fails, the number box keeps its text.
// The stepping list is dropped in either case, because it was read for the prefix that stood there
// before.
void VoucherScreen::showNextNumber() {
    const core::SeriesNumber next = core::NextVoucherNo(seriesOf(profile_, TxtDocNo[0]->text()));
    if (next.result) TxtDocNo[1]->setText(QString::number(next.next));
    closeNav();
}

void VoucherScreen::numberLeft() {
    // toLongLong gives 0 for text that is not a whole number, so "12a" takes the same way as "0"
    // or an empty box: the form is cleared and nothing is looked up.
    const QString number = TxtDocNo[1]->text().trimmed();
    // No voucher carries the number 0: "0" is no number, as an empty box.
    if (number.toLongLong() == 0) {
        TxtDocNo[0]->clear();
        core::ClearForm(this);
        return;
    }
    platform::db::Result read;
    const qint32 found =
        core::FindVoucherNo(seriesOf(profile_, TxtDocNo[0]->text()), number.toLongLong(), &read);
    // Tested before the id found, so that a failed read is not taken for a free number and offered
    // as a new voucher.
    if (!read) {
        platform::ErrorBox(QStringLiteral("(Searching) ") + read.error().description,
                           platform::vbInformation, QStringLiteral("Information message"));
        return;
    }
    if (found > 0) {
        LngFile1Id = found;
        ShowVoucher();
        return;
    }
    if (MsgBox(QStringLiteral("Do you want to add new voucher?"),
               platform::vbYesNo + platform::vbQuestion,
               QStringLiteral("New Voucher")) == platform::vbYes) {
        startNewVoucher();
        return;
    }
    // On "No" the boxes return to the voucher still shown, and the focus goes back to the number.
    putBackShownNumber();
    restoring_ = true;
    TxtDocNo[1]->setFocus();
    restoring_ = false;
}

void VoucherScreen::startNewVoucher() {
    closeNav();
    // Both texts are held here across ClearForm and written back below, as the new voucher is to
    // carry the number just typed.
    const QString prefix = TxtDocNo[0]->text();
    const QString number = TxtDocNo[1]->text();
    restoring_ = true;
    core::UnlockForm(this);
    core::ClearForm(this);
    lblBalance->clear();
    lblTotal->clear();
    link_ = VoucherLink();
    blnBillEdit = false;
    // With no id held, putBackShownNumber would leave both boxes empty instead of bringing back
    // the former voucher.
    LngFile1Id = 0;
    Fg->setRows(2);
    Fg->setTextMatrix(1, vcSr, QStringLiteral("1"));
    TxtDocNo[0]->setText(prefix);
    TxtDocNo[1]->setText(number);
    // The number is settled from here on: it can neither be retyped nor stepped away from while
    // the new voucher is entered.
    for (QWidget* w : std::initializer_list<QWidget*>{TxtDocNo[0], TxtDocNo[1], cmdUp, cmdDown})
        w->setEnabled(false);
    enableCommands({cmdSavePrint, cmdSave, cmdCancel, cmdClose});
    // Must come after blnBillEdit is reset, since that flag alone locks the cheque fields even for
    // a bank account.
    chequeFieldsFollowOwnAccount();
    // Runs while state_ and blnNewVchr still have their former values; voucherShown, by contrast,
    // is called after ShowVoucher has set both.
    voucherCleared();
    restoring_ = false;
    DTPDate->setFocus();
    blnNewVchr = true;
    state_ = State::New;
}

// Reads prefix and number from the store by the id held, because the boxes already contain the
// text being given up.
void VoucherScreen::putBackShownNumber() {
    QString prefix;
    qint64 docNo = 0;
    if (LngFile1Id > 0) ReadPrefixAndNumber(LngFile1Id, &prefix, &docNo);
    TxtDocNo[0]->setText(LngFile1Id > 0 ? prefix : QString());
    TxtDocNo[1]->setText(LngFile1Id > 0 ? QString::number(docNo) : QString());
}

// After this the next step reads the series again, by whatever prefix the box then holds.
void VoucherScreen::closeNav() {
    navOpen_ = false;
    rsNav.clear();
    navIndex_ = 0;
}

void VoucherScreen::cmdUp_Click() {
    walk(true);
}

void VoucherScreen::cmdDown_Click() {
    walk(false);
}

// The first step reads the ids of the series and finds its place by the number in the box; later
// steps only move the index. Up moves towards the end of the list, Down towards its start.
void VoucherScreen::walk(bool up) {
    if (navOpen_) {
        const int next = navIndex_ + (up ? 1 : -1);
        // At either end the index stays put, so the opposite button works at once: with 5 ids and
        // index 4, Up would give 5 and is refused, and Down then shows index 3.
        if (next < 0 || next >= rsNav.size()) {
            MsgBox(up ? QStringLiteral("Last record of the series")
                      : QStringLiteral("First record of the series"),
                   platform::vbInformation);
            return;
        }
        navIndex_ = next;
    } else {
        const QString prefix = TxtDocNo[0]->text();
        if (!VoucherSeriesIds(profile_, prefix, prefix.trimmed().isEmpty(), &rsNav)) return;
        if (rsNav.isEmpty()) {
            MsgBox(QStringLiteral("No records"), platform::vbInformation);
            core::ClearForm(this);
            if (!up) ClearVoucher();
            return;
        }
        navOpen_ = true;
        // Stands if the box has no positive number or the number is not in the series: the first
        // voucher of the list is shown.
        navIndex_ = 0;
        const qint64 number = TxtDocNo[1]->text().trimmed().toLongLong();
        for (int i = 0; number > 0 && i < rsNav.size(); ++i) {
            QString p;
            qint64 n = 0;
            ReadPrefixAndNumber(rsNav[i], &p, &n);
            if (n != number) continue;
            // For numbers 10, 11 and 14 with 11 in the box, Up lands on 14 and Down on 10. With 14
            // in the box, Up is held at index 2 and shows 14 again, without a message.
            navIndex_ = qBound(0, i + (up ? 1 : -1), static_cast<int>(rsNav.size()) - 1);
            break;
        }
    }
    LngFile1Id = rsNav[navIndex_];
    ShowVoucher();
}

void VoucherScreen::ShowVoucher() {
    VoucherDocument doc;
    VoucherLink link;
    platform::db::Result read;
    // A false return with a good read ends silently; with a failed read the error is shown. Either
    // way the fields keep their contents.
    if (!LoadVoucher(LngFile1Id, &doc, &link, &read)) {
        if (!read)
            platform::ErrorBox(QStringLiteral("(Showing) ") + read.error().description,
                               platform::vbInformation, QStringLiteral("Information message"));
        return;
    }
    restoring_ = true;
    core::ctx().lngCurTrnId = LngFile1Id;
    TxtDocNo[0]->setText(doc.prefix);
    TxtDocNo[1]->setText(QString::number(doc.docNo));
    DTPDate->setDate(doc.date);
    txtRmk->setText(doc.narration);
    txtChqNo->setText(doc.chqNo);
    // A voucher without a valid cheque date leaves the date box as it was.
    if (doc.chqDate.isValid()) dtpCheque->setDate(doc.chqDate);
    const VoucherAccount own = AccountById(doc.actId);
    // The tag must be set before showBalance, which takes the account id from it and not from the
    // code shown.
    platform::SetTag(txtActCode, QString::number(doc.actId));
    platform::SetTag(cmbActName, QString::number(doc.grpId));
    txtActCode->setText(own.code);
    showInList(cmbActName, own);
    const VoucherAccount drawn = AccountById(doc.drawnBank);
    platform::SetTag(txtBnkCode, doc.drawnBank > 0 ? QString::number(doc.drawnBank) : QString());
    platform::SetTag(cmbBnkName, drawn.found() ? QString::number(drawn.grpId) : QString());
    txtBnkCode->setText(drawn.code);
    showInList(cmbBnkName, drawn);
    // Makes the loaded values the accepted ones, so accountBoxLeft does not look them up again
    // when the user merely passes through.
    core::SettleBoxes({txtActCode, cmbActName, txtBnkCode, cmbBnkName});
    showBalance();
    showLines(doc);
    link_ = link;
    // A journal names its bill by prefix and number without a blank.
    if (profile_.surchargeLinked) link_.billText = link.billPref + QString::number(link.billNo);
    blnBillEdit = false;
    blnNewVchr = false;
    enableCommands({cmdNew, cmdEdit, cmdDelete, cmdSearch, cmdPrint, cmdCancel, cmdClose});
    Fg->setEnabled(true);
    state_ = State::Viewing;
    voucherShown(doc);
    restoring_ = false;
}

}  // namespace accounts
