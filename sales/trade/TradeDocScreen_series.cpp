// Numbering, walk, search and display of the trade document screens: the
// next number of a prefix, a document shown by its number or a new one
// started, the series walked with the up and down buttons, the search
// dialog, and the display of a saved document.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>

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
#include "sales/bill_store.h"
#include "sales/trade/QuotationTermGrid.h"
#include "sales/trade/TradeDocScreen.h"
#include "sales/trade/quotation_terms.h"
#include "sales/trade/trade_party.h"
#include "sales/trade/trade_totals.h"

namespace sales::trade {

namespace db = platform::db;
using platform::MsgBox;

namespace {

const QString kInformative = QStringLiteral("Informative message");

// Not every kind of document has every box or button, so null entries are passed over.
void enableAll(std::initializer_list<QWidget*> widgets, bool on) {
    for (QWidget* w : widgets)
        if (w) w->setEnabled(on);
}

// Time and anything else after the tenth character is cut off before reading; an empty or
// unreadable value comes back as an invalid date.
QDate dateOf(const QVariant& stored) {
    return QDate::fromString(stored.toString().left(10), Qt::ISODate);
}

// A screen without this picker is passed over, and an unreadable date leaves the picker as it was.
void setDate(QDateEdit* picker, const QVariant& stored) {
    const QDate date = dateOf(stored);
    if (picker && date.isValid()) picker->setDate(date);
}

// A null value empties the box, so nothing of the document shown before stays in it.
void setText(QLineEdit* box, const QVariant& stored) {
    if (box) box->setText(stored.toString());
}

QString freightText(const QString& stored) {
    if (stored == QLatin1String("1")) return QStringLiteral("To Pay");
    if (stored == QLatin1String("2")) return QStringLiteral("Paid");
    return stored;
}

}  // namespace

// ---- Numbers -----------------------------------------------------------------------

void TradeDocScreen::showNextDocNo() {
    // The prefix is trimmed and put in capitals before the series is read, so " ab " counts in the
    // series AB. When the read fails, the number box keeps what it holds.
    const core::WorkingContext& c = core::ctx();
    const core::SeriesNumber number = core::NextDocNo(
        {c.intNewId, c.intOldId, profile().docId, TxtDocPrefix->text().trimmed().toUpper()});
    if (number.result) TxtDocNo->setText(QString::number(number.next));
}

void TradeDocScreen::TxtDocPrefix_Validate() {
    // An open walk holds the ids of the prefix it was started with, so it is closed before the
    // number of the new prefix is proposed.
    closeNav();
    showNextDocNo();
}

void TradeDocScreen::TxtDocNo_Validate() {
    // The flag is raised and dropped here because numberLeft returns from several places; it stays
    // up through the message boxes and focus moves made there.
    identityStep_ = true;
    numberLeft();
    identityStep_ = false;
}

// The typed number leads to one of three ends: an empty one returns to browse, one that is found
// is displayed, and the rest start a new document, after the profile's question if it has one.
void TradeDocScreen::numberLeft() {
    const QString number = TxtDocNo->text().trimmed();
    if (number.isEmpty()) {
        TxtDocPrefix->clear();
        clearToBrowse();
        return;
    }
    const core::WorkingContext& c = core::ctx();
    const qint32 spId = FindTradeDoc(c.intNewId, c.intOldId, profile().docId, TxtDocPrefix->text(),
                                     number.toLongLong());
    if (spId > 0 && DispDoc(spId)) {
        enableAll({CmdEdit, CmdDelete, CmdSearch}, true);
        return;
    }
    const QString question = QLatin1String(profile().newQuestion);
    // A profile with no question text starts the new document at once, since the empty text is
    // tested before the message box.
    if (question.isEmpty() || MsgBox(question, platform::vbQuestion + platform::vbYesNo,
                                     QStringLiteral("Question")) == platform::vbYes) {
        startNewDoc(TxtDocPrefix->text(), number);
        return;
    }
    // On "No" the number goes back to that of the document shown; a quotation keeps the typed
    // number in its box.
    if (profile().kind != TradeKind::Quotation) putBackShownNumber();
    if (TxtDocNo->isEnabled()) TxtDocNo->setFocus();
    blnNewDoc = false;
}

// A new document under the typed prefix and number.
void TradeDocScreen::startNewDoc(const QString& prefix, const QString& number) {
    closeNav();
    // Prefix and number are kept before ClearForm empties the boxes and are written back
    // afterwards. The number passes through an integer, so "007" comes back as "7".
    strNewPref = prefix;
    lngNewNo = number.toLongLong();
    core::UnlockForm(this);
    core::ClearForm(this);
    ResetDoc();
    doc_.clearLines();
    doc_.footer.text = {};
    ShowLines();
    ShowTotals();
    if (terms) {
        terms->ClearTerms();
        terms->setLocked(false);
    }
    TxtDocPrefix->setText(strNewPref);
    TxtDocNo->setText(QString::number(lngNewNo));
    // Until the document is saved or given up, it cannot be walked away from: walk, CmdNew_Click
    // and CmdSearch_Click each return at once when their button is disabled.
    enableAll(
        {cmdUp, cmdDown, TxtDocPrefix, TxtDocNo, CmdNew, CmdEdit, CmdDelete, CmdSearch, CmdPrint},
        false);
    enableAll({CmdSave, CmdsavePrint}, true);
    DTPDate->setFocus();
    blnNewDoc = true;
    // With the state at New, Form_Activate does not replace the document being typed with one
    // asked for by a drill-down.
    state_ = State::New;
}

// The shown document's number and prefix back in their boxes; both empty
// when none is shown.
void TradeDocScreen::putBackShownNumber() {
    // Read again from the store by lngTrnId, because the boxes may by now hold a number typed over
    // the shown one.
    const BillRef shown = ReadBillRef(lngTrnId);
    TxtDocNo->setText(lngTrnId > 0 && shown.spId > 0 ? QString::number(shown.docNo) : QString());
    TxtDocPrefix->setText(shown.docPref);
}

// Cleared and reset: browse state, the latest prefix proposed.
void TradeDocScreen::clearToBrowse() {
    core::ClearForm(this);
    core::LockForm(this);
    // Lines and footer are emptied before ShowLines and ShowTotals run, so that the screen does
    // not show the figures of the last document again.
    doc_.clearLines();
    doc_.footer.text = {};
    ResetDoc();
    ShowLines();
    ShowTotals();
    if (terms) terms->ClearTerms();
}

void TradeDocScreen::CmdNew_Click() {
    if (!CmdNew->isEnabled()) return;
    // The order matters: the first call writes the next free number into the box, the second
    // treats it as if typed. If the next number is 58, no document 58 is found and numberLeft goes
    // on to start it.
    TxtDocPrefix_Validate();
    TxtDocNo_Validate();
}

// ---- The series ---------------------------------------------------------------------

void TradeDocScreen::cmdUp_Click() {
    walk(true);
}

void TradeDocScreen::cmdDown_Click() {
    walk(false);
}

// The next step up or down then reads the series afresh and starts from the number in the box.
void TradeDocScreen::closeNav() {
    blnNavOpen = false;
    rsNav.clear();
    navIndex_ = 0;
}

// The series walks in save order; past either end it says so and stays.
void TradeDocScreen::walk(bool up) {
    // The up button stands for both directions, as startNewDoc disables the pair together. The
    // first press reads the series and finds its starting place; later presses move along the ids
    // kept in rsNav.
    if (!cmdUp->isEnabled()) return;
    if (blnNavOpen) {
        const WalkStep step = StepOfWalk(navIndex_, rsNav.size(), up);
        navIndex_ = step.index;
        if (!step.message.isEmpty()) {
            QString message = step.message;
            // The walk's messages are worded for bills; the profile's own word takes the place of
            // "Bill".
            message.replace(QStringLiteral("Bill"), QLatin1String(profile().seriesWord));
            MsgBox(message, platform::vbInformation);
        }
        showWalkedDoc();
        return;
    }
    const core::WorkingContext& c = core::ctx();
    const core::DocSeries series{c.intNewId, c.intOldId, profile().docId,
                                 TxtDocPrefix->text().trimmed().toUpper()};
    const QList<BillRef> bills = ReadSeriesBills(series);
    if (bills.isEmpty()) {
        MsgBox(QStringLiteral("No records"), platform::vbInformation,
               QLatin1String(profile().searchTitle));
        // Both directions clear the form when the series is empty; going down also locks and
        // resets it through clearToBrowse.
        if (up) {
            core::ClearForm(this);
            doc_.clearLines();
            doc_.footer.text = {};
            ShowLines();
            ShowTotals();
        } else {
            clearToBrowse();
        }
        return;
    }
    // The ids are read once, so a document saved later joins the walk after closeNav and a new
    // start.
    for (const BillRef& bill : bills) rsNav << bill.spId;
    blnNavOpen = true;
    navIndex_ = StartOfWalk(bills, TxtDocNo->text().trimmed(), up);
    showWalkedDoc();
}

bool TradeDocScreen::showWalkedDoc() {
    // The index is tested before it is used, and a document that cannot be displayed leaves the
    // buttons as they are.
    if (navIndex_ < 0 || navIndex_ >= rsNav.size() || !DispDoc(rsNav[navIndex_])) return false;
    enableShown();
    if (profile().kind == TradeKind::Quotation) CmdsavePrint->setEnabled(true);
    return true;
}

void TradeDocScreen::enableShown() {
    enableAll({CmdEdit, CmdDelete, CmdPrint}, true);
}

// ---- Search ---------------------------------------------------------------------------

void TradeDocScreen::CmdSearch_Click() {
    if (!CmdSearch->isEnabled()) return;
    const bool quotation = profile().kind == TradeKind::Quotation;
    // A number typed but not acted on is replaced by that of the document shown before the dialog
    // opens.
    if (!quotation && lngTrnId > 0) putBackShownNumber();
    blnNewDoc = false;
    // The dialog is spoken to through the shared context: the document kind goes in here, and the
    // choice comes back in lngSrchDocId.
    core::ctx().intDocId = profile().docId;
    {
        core::frmSearchDoc search(this);
        search.ShowModal();
    }
    const qint32 chosen = core::ctx().lngSrchDocId;
    // A quotation search closed without a choice changes nothing more. The other kinds go on and
    // display the document they held again, or empty the number box if there was none.
    if (quotation && chosen <= 0) return;
    if (chosen > 0) lngTrnId = chosen;
    if (lngTrnId <= 0 || !DispDoc(lngTrnId)) {
        if (quotation) return;
        TxtDocNo->clear();
        if (TxtDocPrefix->isEnabled()) TxtDocPrefix->setFocus();
        return;
    }
    // The chosen document need not be where the walk stood, so the next step starts from its
    // number.
    closeNav();
    enableShown();
}

// ---- Drill-down -------------------------------------------------------------------------

void TradeDocScreen::ShowDrillDoc(qint32 spId, bool focusEdit) {
    if (!DispDoc(spId)) return;
    // Comes before the focus is moved, since a disabled Edit button would not take it.
    enableShown();
    if (focusEdit) CmdEdit->setFocus();
}

// A screen brought forward for a drill-down shows the document asked for
// unless a document is being typed or changed in it.
void TradeDocScreen::Form_Activate() {
    if (!profile().readsDrillDown) return;
    const qint32 spId = core::ctx().lngShowTrnId;
    if (spId <= 0) return;
    // The request is used up before it is acted on, so that a further activation does not show it
    // again. One that arrives while a document is typed or changed is dropped, not kept for later.
    core::ctx().lngShowTrnId = 0;
    if (state_ == State::Browse || state_ == State::Shown)
        ShowDrillDoc(spId, profile().focusEditAfterDrill);
}

// ---- Display -----------------------------------------------------------------------------

bool TradeDocScreen::DispDoc(qint32 spId) {
    // The two failures differ: a read error is told and clears the screen to browse, while a
    // document not found returns false with the screen untouched.
    db::Result read;
    const SavedTradeDoc saved = LoadTradeDoc(profile().kind, spId, &read);
    if (!read) {
        const db::DbError& e = read.error();
        platform::ErrorBox(QStringLiteral("Display ") + e.description + ' ' +
                               QString::number(e.number) + ' ' + e.source,
                           platform::vbExclamation, kInformative);
        clearToBrowse();
        return false;
    }
    if (!saved.found) return false;
    doc_.totals = {};
    // Set before showHeader, which loads a quotation's terms by this id.
    lngTrnId = saved.sp.value(QStringLiteral("SPId")).toInt();
    links_ = saved.links;
    showHeader(saved);
    showFooterOf(saved);
    ShowSavedLines(doc_, saved.lines, intRateDec);
    ShownTotals(doc_);
    ShowLines();
    ShowTotals();
    lngTemp = lngTrnId;
    core::SetLastDocument(QLatin1String(profile().screen), lngTemp);  // what Print prints
    enableAll({CmdPrint, Fg}, true);
    if (terms) {
        terms->setEnabled(true);
        terms->setLocked(true);  // scrolled, not typed in, until Edit
    }
    blnNewDoc = false;
    state_ = State::Shown;
    return true;
}

void TradeDocScreen::showHeader(const SavedTradeDoc& saved) {
    const QSqlRecord& sp = saved.sp;
    const auto v = [&sp](const char* column) { return sp.value(QLatin1String(column)); };
    TxtDocPrefix->setText(v("DocPref").toString());
    TxtDocNo->setText(v("DocNo").toString());
    setDate(DTPDate, v("DocDate"));
    TxtParty->setText(saved.partyCode);
    platform::SetTag(TxtParty, QString::number(saved.partyId));
    // The lists stand on the accounts held, so that a list opened and left
    // with Enter keeps them.
    core::ShowComboId(CmbParty, saved.partyId, saved.partyName);
    lngPartyId = v("Act1Id").toInt();
    // The saved days count as already taken for this party. Without this, takeHeldParty would put
    // the party's credit days over a challan's saved ones as soon as its name box was passed.
    dueDaysParty_ = saved.partyId;
    // setChecked does not emit clicked, so the handlers that empty the party and refill its list
    // leave the party just shown alone.
    if (optCash) (v("Grp1Id").toInt() == 2 ? optCash : optCredit)->setChecked(true);
    if (txtActCode) {
        txtActCode->setText(saved.saleActCode);
        core::ShowComboId(cmbActName, v("Act2Id").toInt(), saved.saleActName);
        platform::SetTag(txtActCode, v("Act2Id").toString());
    }
    if (TxtDcNo) {
        TxtDcNo->setText(v("DcNo").toString());
        // The tag carries the id of the linked challan, which collectHeader hands back as dcSpId,
        // so the link outlives a later save.
        platform::SetTag(TxtDcNo, v("DCGRN").toString());
        setDate(DTPDCDate, v("DcDate"));
        ChkUpStk->setChecked(v("UpStk").toString() == QLatin1String("2"));
    }
    // Days saved otherwise by an older save (7.5) show as their whole days,
    // as a party's limit brings them, up to the picker's last due date, so
    // the document saves again unchanged.
    const QDate docDate = dateOf(v("DocDate"));
    // The most days the picker can still show: a document of 1 January with a picker ending on 31
    // January allows 30. Without a picker or a readable date the limit is 32767.
    const qint64 most =
        DTPDueDate && docDate.isValid() ? docDate.daysTo(DTPDueDate->maximumDate()) : 32767;
    const QString dueDays = WholeDaysText(v("DueDays"), most);
    if (TxtDueDays) TxtDueDays->setText(dueDays);
    // Set here as well as through TxtDueDays_Change, because textChanged is not emitted when the
    // text stays the same. After another document of 30 days, one dated 10 January 2024 still
    // needs its due date moved to 9 February.
    if (DTPDueDate && docDate.isValid()) DTPDueDate->setDate(docDate.addDays(dueDays.toLongLong()));
    setText(TxtDestination, v("Destination"));
    setText(TxtDispDocNo, v("DispDocNo"));
    setText(TxtDispTrue, v("DispThrough"));
    setDate(DTPDispDocDate, v("DispDocDate"));
    if (TxtFrieghtValue) TxtFrieghtValue->setText(core::FmtAmt(v("FreightVal"), 0));
    setText(TxtOrderNo, v("PONo"));
    setDate(DTPOrderDate, v("PODate"));
    setText(TxtTermDelevary, v("TermsDelevary"));
    if (CmbFrieghtType) CmbFrieghtType->setCurrentText(freightText(v("FreightType").toString()));
    setText(TxtBillNo, v("BillNo"));
    setDate(DTPBillDate, v("BillDate"));
    if (CboTax) {
        // A tax type that is not in the list leaves the choice as it was.
        const int item = CboTax->findData(v("STaxType").toInt());
        if (item >= 0) CboTax->setCurrentIndex(item);
    }
    txtRmk->setText(v("DocRmk").toString());
    if (terms) {
        QList<QuotationTerm> list;
        LoadQuotationTerms(lngTrnId, &list);
        terms->ShowTerms(list);
    }
    // Last, once the look-up boxes are filled, so that passing them without typing neither looks
    // anything up nor offers a copy again.
    settleLookups();
}

// The stored footer as it was saved; nothing is recomputed until a line or
// a box changes.
void TradeDocScreen::showFooterOf(const SavedTradeDoc& saved) {
    // Listed in the order of the box numbers, since the loop takes the column by the same index as
    // the box.
    const char* const columns[core::kFooterBoxes] = {"DiscRate",    "DiscVal",    "STaxRate",
                                                     "STaxVal",     "AddOthRate", "AddOthVal",
                                                     "LessOthRate", "LessOthVal"};
    core::FooterBoxes& boxes = doc_.footer;
    const FooterKind footer = profile().footer;
    for (int b = 0; b < core::kFooterBoxes; ++b) {
        // A footer with all charges keeps every box, a discount footer those up to fbDiscVal; the
        // rest are blanked, even if the record holds a figure for them.
        const bool kept = footer == FooterKind::Charges ||
                          (footer == FooterKind::DiscountOnly && b <= core::fbDiscVal);
        boxes.text[b] = kept ? core::FmtAmt(saved.sp.value(QLatin1String(columns[b])).toDouble(), 0)
                             : QString();
        boxes.last[b] = boxes.num(b);
    }
    boxes.editBox = core::kDocumentShown;
    // DispDoc empties the totals before this call and runs ShownTotals after it, so the saved
    // rounding is in place when the totals are shown.
    doc_.totals.round = profile().rounds
                            ? core::FmtAmt(saved.sp.value(QStringLiteral("RoundUp")).toDouble(), 0)
                            : QString();
}

}  // namespace sales::trade
