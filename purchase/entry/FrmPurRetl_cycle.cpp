// The life cycle of a purchase-window document: new, shown, edited,
// deleted, walked and closed.

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShortcut>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "core/ui/form_helpers.h"
#include "core/ui/frmSearchDoc.h"
#include "core/ui/screen_registry.h"
#include "login/rights.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "purchase/entry/FrmPurRetl.h"
#include "purchase/entry/purchase_delete.h"
#include "purchase/entry/step_warning.h"
#include "purchase/party_lookup.h"
#include "purchase/scratch_rows.h"

namespace purchase {

namespace db = platform::db;
using platform::MsgBox;

namespace {

void warn(const QString& tag, const db::Result& failure) {
    WarnStep(tag, failure);
}

void enableAll(std::initializer_list<QWidget*> widgets, bool on) {
    for (QWidget* w : widgets) w->setEnabled(on);
}

}  // namespace

void FrmPurRetl::connectLifeCycle() {
    connect(CmdNew, &QPushButton::clicked, this, &FrmPurRetl::CmdNew_Click);
    connect(CmdEdit, &QPushButton::clicked, this, &FrmPurRetl::CmdEdit_Click);
    connect(CmdDelete, &QPushButton::clicked, this, &FrmPurRetl::CmdDelete_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &FrmPurRetl::CmdCancel_Click);
    connect(CmdClose, &QPushButton::clicked, this, &FrmPurRetl::CmdClose_Click);
    connect(CmdSearch, &QPushButton::clicked, this, &FrmPurRetl::CmdSearch_Click);
    connect(CmdPrint, &QPushButton::clicked, this, &FrmPurRetl::CmdPrint_Click);
    connect(cmdUp, &QPushButton::clicked, this, &FrmPurRetl::cmdUp_Click);
    connect(cmdDown, &QPushButton::clicked, this, &FrmPurRetl::cmdDown_Click);
    // Qt moves the focus before the old box reports editingFinished, so validationSkipped()
    // already sees the control being entered and can tell Cancel and Close from the rest.
    connect(TxtDocPrefix, &QLineEdit::editingFinished, this, [this] {
        if (!validationSkipped()) TxtDocPrefix_Validate();
    });
    connect(TxtDocNo, &QLineEdit::editingFinished, this, [this] {
        if (!validationSkipped()) TxtDocNo_Validate();
    });
    // The pattern matches an empty text as well. QLineEdit reports editingFinished only for text
    // its validator accepts, so emptying the box still reaches the empty branch of
    // TxtDocNo_Validate.
    TxtDocNo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), TxtDocNo));
    TxtDocPrefix->installEventFilter(this);
    // The window sees these keys before its controls; each acts only when
    // its button is enabled.
    const auto key = [this](Qt::Key k, QPushButton* b) {
        auto* shortcut = new QShortcut(QKeySequence(k), this);
        // The key works only while the focus is in this window or one of its children, so other
        // open windows can use the same key for themselves.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, b, [b] {
            // click() works on a hidden button too, hence the test for hidden besides the one for
            // enabled.
            if (b->isEnabled() && !b->isHidden()) b->click();
        });
    };
    key(Qt::Key_F8, CmdNew);
    key(Qt::Key_F2, CmdEdit);
}

// Cancel and Close act whatever a box holds: leaving a box for them checks
// nothing.
bool FrmPurRetl::validationSkipped() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus == CmdCancel || focus == CmdClose;
}

// Page Up and Page Down in the prefix box walk the series.
bool FrmPurRetl::prefixKey(QKeyEvent* key) {
    // The key counts as used even when the walk does nothing because cmdUp is disabled, since
    // walk() makes that test itself.
    if (key->key() == Qt::Key_PageUp)
        cmdUp_Click();
    else if (key->key() == Qt::Key_PageDown)
        cmdDown_Click();
    else
        return false;
    return true;
}

// Names the series that numbering, lookup and walking work on. The prefix is read from its box at
// each call, trimmed and in capitals, so " ab" and "AB" are one series. Changing or clearing the
// box changes the series of the next call.
core::DocSeries FrmPurRetl::series() const {
    const core::WorkingContext& c = core::ctx();
    return {c.intNewId, c.intOldId, intCurDocId, TxtDocPrefix->text().trimmed().toUpper()};
}

// ---- Numbers ------------------------------------------------------------------

void FrmPurRetl::showNextDocNo() {
    const core::SeriesNumber number = core::NextDocNo(series());
    // When the number can't be read, the box keeps what it held.
    if (!number.result) {
        warn(QString(), number.result);
        return;
    }
    TxtDocNo->setText(QString::number(number.next));
}

void FrmPurRetl::TxtDocPrefix_Validate() {
    // The prefix may now name another series, so a walk begun under the old one ends here.
    closeBrowse();
    showNextDocNo();
}

// Decides by the number what the window holds next: empty goes back to Ready, a saved number shows
// its document, and an unused number starts a new document. A failed read changes nothing beyond
// the warning, so a database error isn't taken for an unused number.
void FrmPurRetl::TxtDocNo_Validate() {
    const QString number = TxtDocNo->text().trimmed();
    if (number.isEmpty()) {
        TxtDocPrefix->clear();
        resetToReady();
        return;
    }
    db::Result read;
    // The number is compared as an integer, so "0012" looks for 12. Digits too many for 64 bits
    // convert to 0.
    const auto found = sales::FindBillByNumber(series(), number.toLongLong(), &read);
    if (!read) {
        warn(QString(), read);
        return;
    }
    if (found) {
        if (ShowDoc(found->spId)) enableAll({CmdEdit, CmdDelete, CmdSearch}, true);
        return;
    }
    closeBrowse();
    startNewDoc(TxtDocPrefix->text(), number);
}

// A new document under the typed prefix and number.
void FrmPurRetl::startNewDoc(const QString& prefix, const QString& number) {
    // The order matters: the form is unlocked and cleared first, then the defaults go in, and the
    // typed prefix and number are put back last, since clearing may empty their boxes. Both arrive
    // as copies of the text and so outlive the clearing.
    core::UnlockForm(this);
    core::ClearForm(this);
    NewDocDefaults();
    TxtDocPrefix->setText(prefix);
    TxtDocNo->setText(number);
    // Comes after UnlockForm so that these end up disabled whatever it enabled. The number and the
    // series then stay fixed while the document is entered.
    enableAll({cmdUp, cmdDown, TxtDocPrefix, TxtDocNo, CmdNew, CmdEdit, CmdDelete, CmdSearch,
               CmdPrint, CmdPrintLbl, CmdUnDo},
              false);
    CmdSave->setEnabled(true);
    DTPDate->setFocus();
    // openLineFields hands this value to the extra-field dialog while blnNewDoc is set, and 0
    // otherwise.
    intLocTempId = 1;
    blnNewDoc = true;
}

// Cleared, locked and reset: the Ready state.
void FrmPurRetl::resetToReady() {
    core::ClearForm(this);
    core::LockForm(this);
    NewDocDefaults();
}

void FrmPurRetl::CmdNew_Click() {
    if (!CmdNew->isEnabled()) return;
    // The first call writes the next free number into the box and the second looks it up. If the
    // next number is 58 and no bill has it, the second call ends in startNewDoc with 58, so the
    // two can't change places.
    TxtDocPrefix_Validate();
    TxtDocNo_Validate();
    blnNewDoc = true;
    blnEditDoc = false;
}

// ---- Edit, delete, cancel, close ------------------------------------------------

void FrmPurRetl::setNumberFromSaved() {
    // Reads the number and prefix back by lngTrnId, because the boxes may have been typed over
    // since the document was shown. The callers make sure that lngTrnId is above zero.
    const sales::BillRef saved = sales::ReadBillRef(lngTrnId);
    TxtDocNo->setText(QString::number(saved.docNo));
    TxtDocPrefix->setText(saved.docPref);
}

// The checks run before anything changes: a failed read, a batch already used or a refused
// ChkEdtDelPass leaves the document shown as it was.
void FrmPurRetl::CmdEdit_Click() {
    if (!CmdEdit->isEnabled() || lngTrnId <= 0) return;
    db::Result read;
    const bool unused = BatchesUnused(lngTrnId, &read);
    if (!read) return warn(QStringLiteral("(Editing) "), read);
    if (!unused) {
        MsgBox(QStringLiteral("Edit is not allowd. Transactions found using this entry."),
               platform::vbCritical, QStringLiteral("Message"));
        return;
    }
    if (!login::ChkEdtDelPass(core::ctx().intUserId)) return;
    blnEditDoc = true;
    closeBrowse();
    core::UnlockForm(this);
    enableAll({cmdUp, cmdDown, CmdNew, CmdEdit, CmdDelete, CmdSearch, CmdPrint, CmdPrintLbl,
               CmdUnDo, TxtDocPrefix, TxtDocNo},
              false);
    // An editor left open over a cell would still carry text from before the edit began.
    for (QWidget* editor : std::initializer_list<QWidget*>{txtGrid, cmbPrd}) editor->hide();
    DTPDate->setFocus();
    blnNewDoc = false;
    setNumberFromSaved();
}

// Asks the database, the rights and then the user before it deletes. A return before
// DeletePurchaseDoc leaves the saved document untouched, though the number boxes may have been set
// back to its saved number.
void FrmPurRetl::CmdDelete_Click() {
    if (!CmdDelete->isEnabled() || lngTrnId <= 0) return;
    db::Result read;
    const bool unused = BatchesUnused(lngTrnId, &read);
    if (!read) return warn(QStringLiteral("(Deleting) "), read);
    if (!unused) {
        MsgBox(QStringLiteral("Delete is not allowd. Transactions found using this entry."),
               platform::vbCritical, QStringLiteral("Message"));
        return;
    }
    if (!login::ChkEdtDelPass(core::ctx().intUserId)) return;
    setNumberFromSaved();
    const bool sold = BarCodeSold(lngTrnId, &read);
    if (!read) return warn(QStringLiteral("(Validating) "), read);
    // A sold bar code either forbids the delete outright or, where the rule is off, adds a
    // question. In that second case the user has to answer Yes twice.
    if (sold && docCommandRules_.soldCodeRefusesDelete) {
        MsgBox(QStringLiteral("Can't Delete. Some Transactions are using this entry."),
               platform::vbCritical, QStringLiteral("Message"));
        return;
    }
    if (sold &&
        MsgBox(QStringLiteral("Bar code of products from this entry found in sales / "
                              "sales return.\r\rDo you want to delete this?"),
               platform::vbYesNo, QStringLiteral("Confirmation question")) != platform::vbYes)
        return;
    if (MsgBox(QStringLiteral("Are you sure to delete the bill?"), platform::vbYesNo) !=
        platform::vbYes)
        return;
    // The codes have a result of their own. If the document is deleted but the codes fail, the
    // user is told and the window still resets, because the document it showed is gone.
    db::Result codes;
    if (const db::Result deleted =
            DeletePurchaseDoc(intDecide, links_, &codes, !docCommandRules_.deleteKeepsCodes);
        !deleted)
        return warn(QStringLiteral("(Deleting) "), deleted);
    if (!codes) {
        const db::DbError& e = codes.error();
        platform::ErrorBox(
            QStringLiteral("Deleting From CD ") + QString::number(e.number) + ' ' + e.description,
            platform::vbInformation, QStringLiteral("Information Message"));
    }
    resetToReady();
    TxtDocPrefix->setFocus();
    // series() reads the prefix box, so the walk is read again for the prefix the reset left
    // there.
    walk_.Reread(series());
}

void FrmPurRetl::CmdCancel_Click() {
    closeBrowse();
    // With 0 here Edit, Delete, Print and the label button do nothing, even if their buttons are
    // enabled.
    lngTrnId = 0;
    resetToReady();
    Fg->setTextMatrix(1, kSr, QStringLiteral("1"));
    TxtDocPrefix->setFocus();
    blnNewDoc = false;
}

void FrmPurRetl::CmdClose_Click() {
    // No is the default button, so a stray Enter keeps the window open.
    if (MsgBox(QStringLiteral("Are you sure to Quit?"),
               platform::vbQuestion + platform::vbYesNo + platform::vbDefaultButton2) !=
        platform::vbYes)
        return;
    // Inside an MDI area the frame is a separate widget. Closing the frame closes this window with
    // it, whereas closing this window alone could leave an empty frame behind.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

// Runs for the Close button and the window frame alike. It accepts without asking, so the question
// in CmdClose_Click belongs to that button alone.
void FrmPurRetl::closeEvent(QCloseEvent* event) {
    closeBrowse();
    // These are the rows that the extra-field dialog and PopTempSPDetFld work on under the same
    // intTempLanId.
    ClearScratchRows(intTempLanId);
    event->accept();
}

void FrmPurRetl::CmdPrint_Click() {
    if (!CmdPrint->isEnabled() || lngTrnId <= 0) return;
    setNumberFromSaved();
    // The report is opened by name with no arguments, so the document has to be in the shared
    // context before the call.
    core::ctx().intDocId = intCurDocId;
    core::ctx().lngCurTrnId = lngTrnId;
    core::OpenScreenByName(QStringLiteral("RptBill"));
}

void FrmPurRetl::CmdSearch_Click() {
    if (!CmdSearch->isEnabled()) return;
    if (lngTrnId > 0) setNumberFromSaved();
    blnNewDoc = false;
    // The result replaces lngTrnId even when nothing was chosen. Zero or less, or a document that
    // can't be shown, empties the number box and puts the cursor in the prefix.
    lngTrnId = core::SearchDocOfKind(this, intCurDocId, lngTrnId);
    if (lngTrnId <= 0 || !ShowDoc(lngTrnId)) {
        TxtDocNo->clear();
        TxtDocPrefix->setFocus();
        return;
    }
    closeBrowse();
    enableShown();
}

// ---- The series -------------------------------------------------------------------

void FrmPurRetl::cmdUp_Click() {
    walk(true);
}

void FrmPurRetl::cmdDown_Click() {
    walk(false);
}

void FrmPurRetl::walk(bool up) {
    // cmdUp and cmdDown are disabled together when an entry or edit starts, so this one test stops
    // both directions and the Page keys.
    if (!cmdUp->isEnabled()) return;
    db::Result read;
    const sales::SeriesWalk::Step step = walk_.Next(series(), TxtDocNo->text(), up, &read);
    if (!read) return warn(QString(), read);
    // A message doesn't end the step: the document in spId is still shown after it.
    if (!step.message.isEmpty()) MsgBox(step.message, platform::vbInformation);
    if (step.spId == 0) {
        MsgBox(QStringLiteral("No records"), platform::vbInformation,
               QStringLiteral("Search Bill"));
        core::ClearForm(this);
        if (!up) NewDocDefaults();
        return;
    }
    if (ShowDoc(step.spId)) enableShown();
}

void FrmPurRetl::closeBrowse() {
    walk_.Close();
}

// ---- Showing a saved document ---------------------------------------------------

void FrmPurRetl::enableShown() {
    // Enabling CmdEdit also locks the lines when blnNewDoc is false; see gridLocked().
    enableAll({CmdEdit, CmdDelete, CmdPrint, CmdPrintLbl}, true);
}

}  // namespace purchase
