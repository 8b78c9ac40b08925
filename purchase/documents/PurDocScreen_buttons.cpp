// The command buttons of the purchase document screens: Edit and Delete
// behind the company's edit/delete password (the note also refused once a
// purchase was made from it), Cancel, Save and Save & Print, and Print
// through the document print dialog.

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>

#include "core/context.h"
#include "core/formatting.h"
#include "core/last_document.h"
#include "core/typed_numbers.h"
#include "core/ui/form_helpers.h"
#include "core/ui/modal_screen.h"
#include "core/ui/save_failure_box.h"
#include "core/ui/typed_check.h"
#include "login/rights.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "platform/vb_format.h"
#include "purchase/documents/PurDocScreen.h"
#include "purchase/documents/pur_doc_checks.h"
#include "sales/bill_store.h"
#include "sales/trade/trade_lines.h"

namespace purchase::documents {

namespace db = platform::db;
using platform::MsgBox;
using platform::vb::Val;
using namespace sales::trade;

namespace {

void enableAll(std::initializer_list<QWidget*> widgets, bool on) {
    for (QWidget* w : widgets)
        if (w) w->setEnabled(on);
}

}  // namespace

void PurDocScreen::connectButtons() {
    connect(CmdEdit, &QPushButton::clicked, this, &PurDocScreen::CmdEdit_Click);
    connect(CmdDelete, &QPushButton::clicked, this, &PurDocScreen::CmdDelete_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &PurDocScreen::CmdCancel_Click);
    connect(CmdSave, &QPushButton::clicked, this, &PurDocScreen::CmdSave_Click);
    connect(CmdsavePrint, &QPushButton::clicked, this, &PurDocScreen::CmdsavePrint_Click);
    connect(CmdPrint, &QPushButton::clicked, this, &PurDocScreen::CmdPrint_Click);
}

// ---- Edit, Delete, Cancel -------------------------------------------------------------

// A note a purchase was made from is neither changed nor deleted; the
// refusal names the purchase.
bool PurDocScreen::linkRefused(bool deleting) {
    if (!profile_.guardsPurchaseLink) return false;
    const QString refusal = GrnLinkRefusal(lngTrnId, deleting);
    if (refusal.isEmpty()) return false;
    MsgBox(refusal, platform::vbCritical);
    return true;
}

void PurDocScreen::CmdEdit_Click() {
    if (linkRefused(false)) return;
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
    putBackShownNumber();
    state_ = State::Edit;
    typingStarted();
}

void PurDocScreen::CmdDelete_Click() {
    if (profile_.passwordFirst && !login::ChkEdtDelPass(core::ctx().intUserId)) return;
    putBackShownNumber();
    if (linkRefused(true)) return;
    if (!profile_.passwordFirst && !login::ChkEdtDelPass(core::ctx().intUserId)) return;
    if (MsgBox(profile_.deleteQuestion, platform::vbQuestion + platform::vbYesNo) !=
        platform::vbYes)
        return;
    DelDoc();
}

// Everything the document wrote goes in one transaction; a failure leaves
// it shown as it was.
db::Result PurDocScreen::deleteRows(QString* failureText) {
    const PurDocDeleteOutcome done = DeletePurDoc(profile_.kind, lngTrnId, links_);
    if (!done.result) *failureText = DeleteFailureText(profile_.kind, done.failedStep, done.result);
    return done.result;
}

void PurDocScreen::DelDoc() {
    QString failureText;
    if (const db::Result done = deleteRows(&failureText); !done) {
        core::TellDocumentSaveFailure(failureText, done.error());
        return;
    }
    const QString prefix = TxtDocPrefix->text();
    lngTrnId = 0;
    clearToBrowse();
    TxtDocPrefix->setFocus();
    if (!blnNavOpen) return;
    // The series being walked is read again; it stays open while it has any.
    const core::WorkingContext& c = core::ctx();
    rsNav.clear();
    navIndex_ = 0;
    for (const sales::BillRef& doc : sales::ReadSeriesBills(
             {c.intNewId, c.intOldId, profile_.docId, prefix.trimmed().toUpper()}))
        rsNav << doc.spId;
    blnNavOpen = !rsNav.isEmpty();
}

void PurDocScreen::CmdCancel_Click() {
    closeNav();
    lngTrnId = 0;
    clearToBrowse();
    TxtDocPrefix->setFocus();
    blnNewDoc = false;
}

// ---- Save ---------------------------------------------------------------------------------

bool PurDocScreen::saveAsked() {
    if (state_ != State::New && state_ != State::Edit) return false;
    // A text still open in a line's cell or list (a save by its key or access key
    // leaves the cell open) is taken as Enter takes it, or the save stops.
    if (!platform::TakeOpenCellTexts(this)) return false;
    if (!core::SettleTypedBoxes(typedBoxes())) return false;
    // The box shows the days the save stores.
    if (const QString days = dueDays(); days != TxtDueDays->text()) TxtDueDays->setText(days);
    return true;
}

// The due days as a whole number, or empty as the box left empty: a lone
// minus, pasted or left of a shortened count, is no number of days.
QString PurDocScreen::dueDays() const {
    bool whole = false;
    const int days = TxtDueDays->text().toInt(&whole);
    return whole ? QString::number(days) : QString();
}

void PurDocScreen::CmdSave_Click() {
    if (saveAsked()) SaveDoc();
}

void PurDocScreen::CmdsavePrint_Click() {
    if (saveAsked() && SaveDoc()) showPrintDialog();
}

// The date brought into the year and the due date set again, then the
// first failing check told and focused.
bool PurDocScreen::figuresTaken() {
    if (!freightTaken()) return false;
    int refusedRow = 0;
    if (TradeFiguresTaken(doc_, &refusedRow)) return true;
    if (refusedRow > 0) Fg->setRow(refusedRow);
    Fg->setFocus();
    return false;
}

bool PurDocScreen::freightTaken() {
    if (!profile_.returnFields || !TxtFrieghtValue) return true;
    double freight = 0;
    if (!core::TakeTypedFigure(TxtFrieghtValue->text(), core::FigureRule::NotNegative, &freight)) {
        TxtFrieghtValue->setFocus();
        return false;
    }
    if (!TxtFrieghtValue->text().trimmed().isEmpty())
        TxtFrieghtValue->setText(core::FmtAmt(freight, 2));
    return true;
}

bool PurDocScreen::ChkDoc() {
    if (!figuresTaken()) return false;
    core::FitDateBox(DTPDate);
    const double dueDays = Val(TxtDueDays->text());
    if (!core::DueDaysFit(dueDays, DTPDate->date(), DTPDueDate->maximumDate())) {
        TxtDueDays->setFocus();
        return false;
    }
    DTPDueDate->setDate(DTPDate->date().addDays(static_cast<qint64>(dueDays)));
    const DocCheck check =
        CheckPurDoc(collectDocument(), static_cast<qint64>(Val(TxtDocNo->text())));
    if (check.ok) return true;
    MsgBox(check.text, platform::vbInformation, check.title);
    switch (check.field) {
        case CheckField::Party:
            TxtParty->setFocus();
            break;
        case CheckField::Number:
            TxtDocNo->setFocus();
            break;
        case CheckField::DueDate:
            DTPDueDate->setFocus();
            break;
        default:
            if (check.line > 0) Fg->setRow(check.line);
            Fg->setFocus();
            break;
    }
    return false;
}

bool PurDocScreen::SaveDoc() {
    blnSaved = false;
    txtGrid->hide();
    if (!ChkDoc()) return false;
    PurDocSaveRequest request;
    request.doc = collectDocument();
    request.newDoc = blnNewDoc;
    request.spId = blnNewDoc ? 0 : lngTrnId;
    request.links = links_;
    const PurDocSaveOutcome out = savePurDoc(request);
    return finishSave({out.result, out.deletedElsewhere, out.spId, out.docNo},
                      SaveFailureText(profile_.kind, out.failedStep, out.result));
}

// A refused save is told and the document stays; a saved one is what Print
// prints next, and the screen goes back to browsing.
bool PurDocScreen::finishSave(const SaveEnd& end, const QString& failureText) {
    if (end.deletedElsewhere) {
        MsgBox(QStringLiteral("Can't save. Somebody else has deleted this record."),
               platform::vbExclamation);
        return false;
    }
    if (!end.result) {
        core::TellDocumentSaveFailure(failureText, end.result.error());
        return false;
    }
    if (blnNewDoc) TxtDocNo->setText(QString::number(end.docNo));
    lngTrnId = end.spId;
    lngTemp = end.spId;
    core::ctx().lngCurTrnId = end.spId;
    core::SetLastDocument(profile_.screenName, end.spId);
    blnSaved = true;
    clearToBrowse();
    TxtDocPrefix->setFocus();
    return true;
}

PurDocument PurDocScreen::collectDocument() const {
    PurDocument d;
    d.kind = profile_.kind;
    PurDocHeader& h = d.header;
    h.docPrefix = TxtDocPrefix->text();
    h.docNo = static_cast<qint64>(Val(TxtDocNo->text()));
    h.docDate = DTPDate->date();
    h.partyId = party_.id();
    h.dueDays = dueDays();
    h.dueDate = DTPDueDate->date();
    h.orderNo = TxtOrderNo->text();
    h.orderDate = DTPOrderDate->date();
    h.narration = txtRmk->text();
    for (int row = 1; row <= doc_.rowCount(); ++row) {
        if (!doc_.hasProduct(row)) continue;
        d.lines.append({static_cast<qint32>(doc_.num(row, fPrdId)), doc_.num(row, fQty),
                        static_cast<qint32>(doc_.num(row, fUnitId)), doc_.num(row, fRate),
                        doc_.num(row, fDiscRate), doc_.num(row, fDiscVal)});
    }
    if (!profile_.returnFields) return d;
    h.purActId = static_cast<qint32>(Val(platform::Tag(txtActCode)));
    h.dcNo = TxtDcNo->text();
    h.dcDate = DTPDCDate->date();
    h.dispThrough = TxtDispTrue->text();
    h.dispDocNo = TxtDispDocNo->text();
    h.dispDocDate = DTPDispDocDate->date();
    h.destination = TxtDestination->text();
    h.termsDelevary = TxtTermDelevary->text();
    h.freightType = CmbFrieghtType->currentText();
    h.freightVal = Val(TxtFrieghtValue->text());
    h.taxType = storedTaxType_ > 0 ? storedTaxType_ : CboTax->currentData().toInt();
    const core::FooterBoxes& f = doc_.footer;
    d.figures = {f.num(core::fbDiscRate), f.num(core::fbDiscVal), f.num(core::fbSTaxRate),
                 f.num(core::fbSTaxVal),  f.num(core::fbAORate),  f.num(core::fbAOVal),
                 f.num(core::fbLORate),   f.num(core::fbLOVal),   Val(doc_.totals.gross),
                 Val(doc_.totals.net)};
    return d;
}

// ---- Print --------------------------------------------------------------------------------

void PurDocScreen::CmdPrint_Click() {
    putBackShownNumber();
    core::ctx().lngCurTrnId = lngTrnId;
    showPrintDialog();
}

// The print dialog prints the screen's last document (lngTemp) of its kind.
void PurDocScreen::showPrintDialog() {
    core::ctx().intDocId = profile_.docId;
    core::ShowScreenModal(profile_.printScreen, this, {});
}

}  // namespace purchase::documents
