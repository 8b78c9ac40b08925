// Numbering, walk, search and display of the purchase document screens:
// the next number of a prefix, a document shown by its number or a new one
// started, the series walked with the up and down buttons, the search
// dialog, and the display of a saved document.

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"
#include "core/doc_numbering.h"
#include "core/formatting.h"
#include "core/last_document.h"
#include "core/ui/form_helpers.h"
#include "core/ui/frmSearchDoc.h"
#include "core/ui/item_combos.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/tags.h"
#include "purchase/documents/PurDocScreen.h"
#include "sales/bill_store.h"
#include "sales/trade/trade_totals.h"

namespace purchase::documents {

namespace db = platform::db;
using platform::MsgBox;

namespace {

void enableEach(std::initializer_list<QWidget*> widgets, bool on) {
    for (QWidget* w : widgets)
        if (w) w->setEnabled(on);
}

// A null picker or an invalid date changes nothing, so the picker keeps the date it had.
void setDate(QDateEdit* picker, const QDate& date) {
    if (picker && date.isValid()) picker->setDate(date);
}

// Prefixes are compared trimmed and in capitals: " pr1 " and "PR1" name the same series.
core::DocSeries seriesOf(qint16 docId, const QString& prefix) {
    const core::WorkingContext& c = core::ctx();
    return {c.intNewId, c.intOldId, docId, prefix.trimmed().toUpper()};
}

}  // namespace

// ---- Numbers -----------------------------------------------------------------------

void PurDocScreen::TxtDocPrefix_Validate() {
    // The walk's list belongs to the prefix it was read for, so it is dropped here and the next up
    // or down reads the series again.
    closeNav();
    const core::SeriesNumber number =
        core::NextDocNo(seriesOf(profile_.docId, TxtDocPrefix->text()));
    if (number.result) TxtDocNo->setText(QString::number(number.next));
}

void PurDocScreen::TxtDocNo_Validate() {
    // The work sits in numberLeft so that its several early returns all come back here: the flag
    // stays up through its message box and focus moves and is lowered on each path.
    identityStep_ = true;
    numberLeft();
    identityStep_ = false;
}

void PurDocScreen::numberLeft() {
    const QString number = TxtDocNo->text().trimmed();
    if (number.isEmpty()) {
        TxtDocPrefix->clear();
        clearToBrowse();
        return;
    }
    const core::WorkingContext& c = core::ctx();
    const qint32 spId = sales::trade::FindTradeDoc(c.intNewId, c.intOldId, profile_.docId,
                                                   TxtDocPrefix->text(), number.toLongLong());
    if (spId > 0 && DispDoc(spId)) {
        enableEach({CmdEdit, CmdDelete, CmdSearch}, true);
        return;
    }
    if (MsgBox(profile_.newQuestion, platform::vbQuestion + platform::vbYesNo,
               QStringLiteral("Question")) == platform::vbYes) {
        startNewDoc(TxtDocPrefix->text(), number);
        return;
    }
    // The user declined a new document, so the boxes must again name the document still held in
    // lngTrnId.
    putBackShownNumber();
    if (TxtDocNo->isEnabled()) TxtDocNo->setFocus();
    blnNewDoc = false;
}

// A new document under the typed prefix and number.
void PurDocScreen::startNewDoc(const QString& prefix, const QString& number) {
    closeNav();
    core::UnlockForm(this);
    core::ClearForm(this);
    ResetDoc();
    doc_.clearLines();
    // ShowTotals copies these texts into the footer boxes; left filled, they would bring the
    // previous document's figures back.
    doc_.footer.text = {};
    ShowLines();
    ShowTotals();
    // Written only after ClearForm and ResetDoc, so that neither can wipe what the user typed.
    TxtDocPrefix->setText(prefix);
    TxtDocNo->setText(number);
    // Must follow UnlockForm. The walk, CmdNew_Click and CmdSearch_Click each return at once when
    // their button is disabled, which keeps them from replacing a half-typed document.
    enableEach(
        {cmdUp, cmdDown, TxtDocPrefix, TxtDocNo, CmdNew, CmdEdit, CmdDelete, CmdSearch, CmdPrint},
        false);
    enableEach({CmdSave, CmdsavePrint}, true);
    DTPDate->setFocus();
    blnNewDoc = true;
    // Fg_KeyPress opens a cell editor only in the New or Edit state, and Form_Activate shows no
    // other document over either.
    state_ = State::New;
    typingStarted();
}

// The shown document's number and prefix back in their boxes; both empty
// when none is shown.
void PurDocScreen::putBackShownNumber() {
    const sales::BillRef shown = sales::ReadBillRef(lngTrnId);
    TxtDocNo->setText(lngTrnId > 0 && shown.spId > 0 ? QString::number(shown.docNo) : QString());
    TxtDocPrefix->setText(shown.docPref);
}

// Cleared and reset: browse state, the latest prefix proposed.
void PurDocScreen::clearToBrowse() {
    core::ClearForm(this);
    core::LockForm(this);
    doc_.clearLines();
    doc_.footer.text = {};
    ResetDoc();
    ShowLines();
    ShowTotals();
}

void PurDocScreen::CmdNew_Click() {
    if (!CmdNew->isEnabled()) return;
    // The prefix step puts the next number in its box, and the number step then treats it as
    // typed: when no document has it, the user is asked about starting a new one.
    TxtDocPrefix_Validate();
    TxtDocNo_Validate();
}

// ---- The series ---------------------------------------------------------------------

void PurDocScreen::cmdUp_Click() {
    walk(true);
}

void PurDocScreen::cmdDown_Click() {
    walk(false);
}

// Called wherever a document is reached other than by walking. The list is a snapshot of ids, so
// documents saved later join the walk only after it is closed and read again.
void PurDocScreen::closeNav() {
    blnNavOpen = false;
    rsNav.clear();
    navIndex_ = 0;
}

// The series walks in save order; past either end it says so and stays.
void PurDocScreen::walk(bool up) {
    if (!cmdUp->isEnabled()) return;
    // Only the first press reads the series; later presses step through the ids already held.
    if (blnNavOpen) {
        const sales::WalkStep step = sales::StepOfWalk(navIndex_, rsNav.size(), up);
        navIndex_ = step.index;
        // The step's message serves only as the sign that an end was met; the words shown are the
        // profile's. The document at the returned index is then displayed again.
        if (!step.message.isEmpty())
            MsgBox(up ? profile_.lastOfSeries : profile_.firstOfSeries, platform::vbInformation);
        showWalkedDoc();
        return;
    }
    const QList<sales::BillRef> docs =
        sales::ReadSeriesBills(seriesOf(profile_.docId, TxtDocPrefix->text()));
    if (docs.isEmpty()) {
        MsgBox(QStringLiteral("No records"), platform::vbInformation, profile_.searchTitle);
        if (up) {
            core::ClearForm(this);
            doc_.clearLines();
            ShowLines();
        } else {
            clearToBrowse();
        }
        return;
    }
    // The ids are appended, so the list must be empty here; closeNav empties it together with the
    // flag.
    for (const sales::BillRef& doc : docs) rsNav << doc.spId;
    blnNavOpen = true;
    navIndex_ = sales::StartOfWalk(docs, TxtDocNo->text().trimmed(), up);
    showWalkedDoc();
}

// Returns false, before any button is enabled, for an index outside the list or a document that
// DispDoc cannot show, such as one deleted since the list was read.
bool PurDocScreen::showWalkedDoc() {
    if (navIndex_ < 0 || navIndex_ >= rsNav.size() || !DispDoc(rsNav[navIndex_])) return false;
    enableShown();
    return true;
}

void PurDocScreen::enableShown() {
    enableEach({CmdEdit, CmdDelete, CmdPrint}, true);
}

// ---- Search ---------------------------------------------------------------------------

void PurDocScreen::CmdSearch_Click() {
    if (!CmdSearch->isEnabled()) return;
    if (lngTrnId > 0) putBackShownNumber();
    blnNewDoc = false;
    core::ctx().intDocId = profile_.docId;
    {
        core::frmSearchDoc search(this);
        search.ShowModal();
    }
    const qint32 chosen = core::ctx().lngSrchDocId;
    // Without a choice lngTrnId still names the document shown before the search, and that one is
    // loaded again.
    if (chosen > 0) lngTrnId = chosen;
    if (lngTrnId <= 0 || !DispDoc(lngTrnId)) {
        TxtDocNo->clear();
        if (TxtDocPrefix->isEnabled()) TxtDocPrefix->setFocus();
        return;
    }
    closeNav();
    enableShown();
}

// A screen brought forward for a drill-down shows the document asked for
// unless a document is being typed or changed in it.
void PurDocScreen::Form_Activate() {
    const qint32 spId = core::ctx().lngShowTrnId;
    if (spId <= 0) return;
    // Taken off before the state is tested, so a request that meets a document being typed is
    // dropped and does not come up at a later activation.
    core::ctx().lngShowTrnId = 0;
    if (state_ != State::Browse && state_ != State::Shown) return;
    if (!DispDoc(spId)) return;
    closeNav();
    enableShown();
    if (profile_.focusEditOnDrillDown) CmdEdit->setFocus();
}

// ---- Display -----------------------------------------------------------------------------

bool PurDocScreen::DispDoc(qint32 spId) {
    // loadDoc sets lngTrnId, which the next lines pass on to Print; when it fails, neither the
    // last document nor the Shown state is set.
    if (!loadDoc(spId)) return false;
    lngTemp = lngTrnId;
    core::SetLastDocument(profile_.screenName, lngTemp);  // what Print prints
    enableEach({CmdPrint, Fg}, true);
    blnNewDoc = false;
    state_ = State::Shown;
    return true;
}

bool PurDocScreen::loadDoc(qint32 spId) {
    db::Result read;
    const SavedPurDoc saved = LoadPurDoc(profile_.kind, spId, &read);
    if (!read) {
        const db::DbError& e = read.error();
        platform::ErrorBox(QStringLiteral("Display ") + e.description, platform::vbExclamation,
                           QStringLiteral("Informative message"));
        clearToBrowse();
        return false;
    }
    // A missing document is no read error: it gives no message, and lngTrnId and the boxes stay as
    // they were.
    if (!saved.found) return false;
    lngTrnId = spId;
    links_ = saved.links;
    showHeader(saved);
    // Must come before showSavedLines, whose ShowTotals copies the footer texts filled here into
    // the boxes.
    if (profile_.returnFields) showReturnHeader(saved);
    showSavedLines(saved);
    return true;
}

void PurDocScreen::showHeader(const SavedPurDoc& saved) {
    const PurDocHeader& h = saved.doc.header;
    TxtDocPrefix->setText(h.docPrefix);
    TxtDocNo->setText(QString::number(h.docNo));
    setDate(DTPDate, h.docDate);
    // The order matters, as each box's signal moves the other. With the date at 1 March, "30"
    // first moves the due date to 31 March; a stored due date of 5 April then replaces it and
    // rewrites the days as 35. The stored due date therefore wins.
    TxtDueDays->setText(h.dueDays);
    setDate(DTPDueDate, h.dueDate);
    TxtParty->setText(saved.partyCode);
    party_.clear();
    party_.choose(h.partyId);
    core::ShowComboId(CmbParty, h.partyId, saved.partyName);
    TxtOrderNo->setText(h.orderNo);
    setDate(DTPOrderDate, h.orderDate);
    txtRmk->setText(h.narration);
}

// The return's own boxes and its stored footer, as saved: nothing is
// recomputed until a line or a box changes.
void PurDocScreen::showReturnHeader(const SavedPurDoc& saved) {
    const PurDocHeader& h = saved.doc.header;
    txtActCode->setText(saved.purActCode);
    cmbActName->setEditText(saved.purActName);
    // The tag carries the account's id, which typedBoxes compares with the item the name list
    // shows.
    platform::SetTag(txtActCode, QString::number(h.purActId));
    TxtDcNo->setText(h.dcNo);
    setDate(DTPDCDate, h.dcDate);
    TxtDispDocNo->setText(h.dispDocNo);
    TxtDispTrue->setText(h.dispThrough);
    setDate(DTPDispDocDate, h.dispDocDate);
    TxtDestination->setText(h.destination);
    TxtTermDelevary->setText(h.termsDelevary);
    CmbFrieghtType->setCurrentText(h.freightType.isEmpty()
                                       ? saved.sp.value(QStringLiteral("FreightType")).toString()
                                       : h.freightType);
    TxtFrieghtValue->setText(core::FmtAmt(h.freightVal, 0));
    const int item = CboTax->findData(h.taxType);
    if (item >= 0) CboTax->setCurrentIndex(item);
    // A stored type no item names is kept for the next save.
    storedTaxType_ = item >= 0 ? 0 : h.taxType;
    const PurDocFigures& f = saved.doc.figures;
    // The order must match footerBox, since both are read by the same index: 2 is the tax rate
    // here and TxtSTaxRate there.
    const double values[core::kFooterBoxes] = {f.discRate, f.discVal, f.taxRate, f.taxVal,
                                               f.aoRate,   f.aoVal,   f.loRate,  f.loVal};
    core::FooterBoxes& boxes = doc_.footer;
    for (int b = 0; b < core::kFooterBoxes; ++b) {
        boxes.text[b] = core::FmtAmt(values[b], 0);
        boxes.last[b] = values[b];
    }
    // Stands until a key in a cell or an edit in a footer box puts its own mark here.
    boxes.editBox = core::kDocumentShown;
}

void PurDocScreen::showSavedLines(const SavedPurDoc& saved) {
    using namespace sales::trade;
    const auto amt = [](double v) { return core::FmtAmt(v, 0); };
    doc_.lines.clear();
    for (const SavedPurLine& s : saved.lines) {
        doc_.appendRow();
        // Rows count from 1, so the count after appendRow is the new row's index.
        const int row = doc_.rowCount();
        // The amount is worked out from quantity and rate: 10 at 25 gives 250, and a discount
        // value of 12.5 leaves a total of 237.5.
        const double amount = s.line.qty * s.line.rate;
        doc_.setCell(row, fCode, s.prdCode);
        doc_.setCell(row, fName, s.prdName);
        doc_.setCell(row, fStock, amt(s.stock));
        doc_.setCell(row, fQty, amt(s.line.qty));
        doc_.setCell(row, fUnit, s.unitName);
        doc_.setCell(row, fUnitId, s.line.unitId > 0 ? QString::number(s.line.unitId) : QString());
        doc_.setCell(row, fRate, amt(s.line.rate));
        doc_.setCell(row, fAmount, amt(amount));
        doc_.setCell(row, fDiscRate, amt(s.line.discRate));
        doc_.setCell(row, fDiscVal, amt(s.line.discVal));
        doc_.setCell(row, fTotal, amt(amount - s.line.discVal));
        doc_.setCell(row, fPrdId, QString::number(s.line.prdId));
    }
    doc_.appendRow();
    // The return keeps its stored footer, which CalcTotals would work out anew. The note's net is
    // the sum of its amount cells, so it is taken only once the rows are filled: 250 and 100 give
    // 350.
    if (profile_.returnFields) {
        ShownTotals(doc_);
        ShowTotals();
    } else {
        CalcTotals();
    }
    // Draws with restoring_ set, so cursor moves made while the grid fills run no row check.
    ShowLines();
}

}  // namespace purchase::documents
