// The command buttons of the trade document screens: Edit and Delete behind
// the company's edit/delete password, Cancel, Save and Save & Print with
// what follows a save, and Print with the print dialog of the kind.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVariant>

#include "core/context.h"
#include "core/last_document.h"
#include "core/shown_document.h"
#include "core/ui/form_helpers.h"
#include "core/ui/save_failure_box.h"
#include "login/rights.h"
#include "platform/msgbox.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "platform/vb_format.h"
#include "sales/bill_store.h"
#include "sales/trade/QuotationTermGrid.h"
#include "sales/trade/TradeDocScreen.h"
#include "sales/trade/modal_screen.h"
#include "sales/trade/quotation_terms.h"
#include "sales/trade/trade_delete.h"

namespace sales::trade {

namespace db = platform::db;
using platform::MsgBox;
using platform::vb::Val;

namespace {

void enableAll(std::initializer_list<QWidget*> widgets, bool on) {
    for (QWidget* w : widgets)
        if (w) w->setEnabled(on);
}

// A failed save or deletion, with the step it was at.
void tellFailure(const QString& step, const db::DbError& e) {
    core::TellDocumentSaveFailure(
        step + e.description + ' ' + QString::number(e.number) + ' ' + e.source, e);
}

}  // namespace

void TradeDocScreen::connectButtons() {
    connect(CmdEdit, &QPushButton::clicked, this, &TradeDocScreen::CmdEdit_Click);
    connect(CmdDelete, &QPushButton::clicked, this, &TradeDocScreen::CmdDelete_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &TradeDocScreen::CmdCancel_Click);
    connect(CmdSave, &QPushButton::clicked, this, &TradeDocScreen::CmdSave_Click);
    connect(CmdsavePrint, &QPushButton::clicked, this, &TradeDocScreen::CmdsavePrint_Click);
    connect(CmdPrint, &QPushButton::clicked, this, &TradeDocScreen::CmdPrint_Click);
}

// ---- Edit, Delete, Cancel -------------------------------------------------------------

// A challan made into an invoice (or linked) is neither changed nor
// deleted; the refusal names the document that used it.
bool TradeDocScreen::challanRefused(const QString& action) {
    if (profile().kind != TradeKind::Challan) return false;
    const qint32 usedBy = ChallanUsedBy(lngTrnId);
    if (usedBy <= 0) return false;
    MsgBox(action + DescribeDoc(usedBy) + QStringLiteral("' is prepared using this challan."),
           platform::vbCritical);
    return true;
}

void TradeDocScreen::CmdEdit_Click() {
    if (challanRefused(QStringLiteral("Can't Edit/Update. Sales bill '"))) return;
    if (!login::ChkEdtDelPass(core::ctx().intUserId)) return;
    closeNav();
    core::UnlockForm(this);
    enableAll(
        {cmdUp, cmdDown, CmdNew, CmdEdit, CmdDelete, CmdSearch, CmdPrint, TxtDocPrefix, TxtDocNo},
        false);
    txtGrid->hide();
    cmbPrd->hide();
    DTPDate->setFocus();
    blnNewDoc = false;
    // An invoice made from a challan moved no stock of its own.
    if (ChkUpStk) ChkUpStk->setEnabled(Val(platform::Tag(TxtDcNo)) <= 0);
    putBackShownNumber();
    if (terms) terms->setLocked(false);
    state_ = State::Edit;
}

void TradeDocScreen::CmdDelete_Click() {
    if (!login::ChkEdtDelPass(core::ctx().intUserId)) return;
    putBackShownNumber();
    if (challanRefused(QStringLiteral("Can't Delete. Sales bill '"))) return;
    const QString question = profile().kind == TradeKind::Challan
                                 ? QStringLiteral("Are you sure to delete this DC?")
                                 : QStringLiteral("Are you sure to delete the bill?");
    if (MsgBox(question, platform::vbQuestion + platform::vbYesNo) != platform::vbYes) return;
    DeleteDoc();
}

// Everything the document wrote goes in one transaction; a failure leaves
// it shown as it was.
void TradeDocScreen::DeleteDoc() {
    TradeDeleteRequest request;
    request.kind = profile().kind;
    request.spId = lngTrnId;
    request.links = links_;
    request.partyId = lngPartyId;
    request.docPref = TxtDocPrefix->text();
    request.docNo = static_cast<qint64>(Val(TxtDocNo->text()));
    request.docDate = DTPDate->date();
    request.dueDate = DTPDueDate ? DTPDueDate->date() : DTPDate->date();
    request.net = Val(LblNet->text());
    if (const db::Result done = DeleteTradeDoc(request); !done) {
        tellFailure(QStringLiteral("(Deleting) "), done.error());
        return;
    }
    const QString prefix = TxtDocPrefix->text();
    lngTrnId = 0;
    clearToBrowse();
    (profile().kind == TradeKind::Quotation ? static_cast<QWidget*>(cmdUp) : TxtDocPrefix)
        ->setFocus();
    reopenSeries(prefix);
}

// A series being walked is read again: it stays open on its first document
// while it has any.
void TradeDocScreen::reopenSeries(const QString& prefix) {
    if (!blnNavOpen) return;
    const core::WorkingContext& c = core::ctx();
    rsNav.clear();
    navIndex_ = 0;
    for (const BillRef& bill :
         ReadSeriesBills({c.intNewId, c.intOldId, profile().docId, prefix.trimmed().toUpper()}))
        rsNav << bill.spId;
    blnNavOpen = !rsNav.isEmpty();
}

// A new or changed document that was not saved is dropped without a question.
void TradeDocScreen::CmdCancel_Click() {
    // The lines are thrown away, not left: none of them is checked.
    const QScopedValueRollback<bool> noRowCheck(restoring_, true);
    closeNav();
    lngTrnId = 0;
    clearToBrowse();
    TxtDocPrefix->setFocus();
    blnNewDoc = false;
}

// ---- Save ---------------------------------------------------------------------------------

// A saved document shown and not under Edit is not saved again. Save & Print
// on a shown quotation is how a quotation is printed: it saves the quotation
// over itself, then prints it.
void TradeDocScreen::CmdSave_Click() {
    if (core::RefuseSaveOfShownDocument(state_ == State::Shown)) return;
    blnPrintAfterSave = false;
    SaveDoc();
}

void TradeDocScreen::CmdsavePrint_Click() {
    const TradeKind kind = profile().kind;
    if (core::RefuseSaveOfShownDocument(state_ == State::Shown && kind != TradeKind::Quotation))
        return;
    if (kind == TradeKind::Invoice) {
        blnPrintAfterSave = true;
        SaveDoc();
        blnPrintAfterSave = false;
        return;
    }
    // The quotation's net goes to its print as the screen showed it.
    const double netSaved = Val(LblNet->text());
    blnPrintAfterSave = false;
    if (!SaveDoc()) return;
    core::ctx().intDocId = profile().docId;
    if (kind == TradeKind::Quotation)
        showPrintDialog("RptQuotBill", netSaved);
    else
        showPrintDialog("RptsalesBill");
}

bool TradeDocScreen::SaveDoc() {
    blnSaved = false;
    // A text still open in a line's cell or list (Save pressed by its access key
    // leaves the cell open) is taken as Enter takes it, or the save stops.
    if (!platform::TakeOpenCellTexts(this)) return false;
    if (!settleChangedBoxes()) return false;
    if (!ChkBeforeSave()) return false;
    const TradeSaveOutcome outcome = saveTradeDoc(saveRequest());
    if (outcome.deletedElsewhere) {
        MsgBox(QStringLiteral("Can't save. Somebody else has deleted this record."),
               platform::vbExclamation);
        if (profile().kind == TradeKind::Invoice) core::ctx().dtLastEnt = DTPDate->date();
        return false;
    }
    if (!outcome.result) {
        tellFailure(QStringLiteral("(Saving) "), outcome.result.error());
        return false;
    }
    afterSave(outcome);
    return true;
}

TradeSaveRequest TradeDocScreen::saveRequest() const {
    TradeSaveRequest request;
    request.doc = &doc_;
    request.header = collectHeader();
    request.newDoc = blnNewDoc;
    request.spId = blnNewDoc ? 0 : lngTrnId;
    request.links = links_;
    request.shownActId = lngPartyId;
    if (terms)
        for (const QuotationTerm& term : terms->Terms())
            request.terms.append({term.termId, term.value});
    return request;
}

// The saved document is the one prints take; the screen starts afresh.
void TradeDocScreen::afterSave(const TradeSaveOutcome& outcome) {
    lngTrnId = outcome.spId;
    lngTemp = outcome.spId;
    core::WorkingContext& c = core::ctx();
    c.lngCurTrnId = outcome.spId;
    core::SetLastDocument(QLatin1String(profile().screen), outcome.spId);
    blnSaved = true;
    const bool invoice = profile().kind == TradeKind::Invoice;
    if (invoice) c.dtLastEnt = DTPDate->date();
    clearToBrowse();
    TxtDocPrefix->setFocus();
    if (invoice && blnPrintAfterSave) {
        c.intDocId = 7;
        showPrintDialog("RptSales");
    }
}

// ---- Print --------------------------------------------------------------------------------

void TradeDocScreen::CmdPrint_Click() {
    putBackShownNumber();
    core::WorkingContext& c = core::ctx();
    c.intDocId = profile().docId;
    c.lngCurTrnId = lngTrnId;
    switch (profile().kind) {
        case TradeKind::Invoice:
            showPrintDialog("RptSales");
            break;
        case TradeKind::Quotation:
            showPrintDialog("RptQuotBill", Val(LblNet->text()));
            break;
        default:
            showPrintDialog("RptsalesBill");
            break;
    }
}

void TradeDocScreen::showPrintDialog(const char* name, std::optional<double> quotationNet) {
    ShowScreenModal(QLatin1String(name), this, [quotationNet](QWidget* dialog) {
        if (quotationNet) dialog->setProperty("dblQtnNet", *quotationNet);
    });
}

}  // namespace sales::trade
