// The save of the basic purchase screen: its checks, each refusal with its
// box and its control, and after a save the screen cleared for the next
// document, with the label window when the save asked for labels.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

#include "core/context.h"
#include "core/last_document.h"
#include "core/ui/form_helpers.h"
#include "core/ui/screen_registry.h"
#include "core/ui/typed_check.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "purchase/labels/label_window.h"
#include "purchase/party_lookup.h"
#include "purchase/variants/frame/BasicPurScreen.h"
#include "purchase/variants/retail_save.h"
#include "sales/bill_store.h"

namespace purchase::variants {

void BasicPurScreen::connectSave() {
    auto* f12 = new QShortcut(QKeySequence(Qt::Key_F12), this);
    f12->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f12, &QShortcut::activated, this, [this] {
        if (CmdSave->isEnabled()) CmdSave_Click();
    });
}

void BasicPurScreen::CmdsavePrint_Click() {
    SaveDoc();
    if (!blnSaved) return;
    core::ctx().intDocId = design_.docId;
    if (!design_.printDialog.isEmpty())
        openPrintDialog();
    else if (!design_.printAfterSave.isEmpty())
        core::OpenScreenByName(design_.printAfterSave);
}

// The screen's print dialog prints the document saved or shown last.
void BasicPurScreen::openPrintDialog() {
    core::ExecScreenByName(design_.printDialog, this);
}

void BasicPurScreen::CmdSave_Click() {
    SaveDoc();
    if (blnSaved && design_.labelsOnSave) printLabels(core::ctx().lngCurTrnId);
}

void BasicPurScreen::printLabels(qint32 spId) {
    core::WorkingContext& c = core::ctx();
    c.intDocId = design_.docId;
    c.lngCurTrnId = spId;
    const sales::BillRef saved = sales::ReadBillRef(spId);
    ShowLabelWindow(this, spId, (saved.docPref + QString::number(saved.docNo)).trimmed(),
                    DTPDate->date());
}

PurSaveHeader BasicPurScreen::saveHeader() const {
    PurSaveHeader head;
    head.docNoText = TxtDocNo->text();
    head.dueDays = txtDueDays->text();
    head.dueDate = DTPDueDate->date();
    head.partyId = party_.id();
    head.cntId = 0;
    head.partyName = CmbParty->currentText();
    head.grnNo = txtGRNNo->text();
    head.grnDate = DTPGRNDate->date();
    head.orderNo = TxtOrderNo->text();
    head.orderDate = DTPOrderDate->date();
    head.billNo = TxtBillNo->text();
    head.billDate = DTPBillDate->date();
    head.narration = txtRmk->toPlainText();
    head.noStock = ChkUpStk->isChecked();
    if (design_.copiesGrn) head.orderSpId = platform::Tag(txtGRNNo).toInt();
    // A screen without company settings has no sales-tax kind.
    if (design_.readsSettings && CboTax->currentIndex() >= 0)
        head.sTaxType = CboTax->currentData().toString();
    return head;
}

PurSaveState BasicPurScreen::saveState() const {
    PurSaveState state;
    state.newDoc = blnNewDoc;
    state.trnId = lngTrnId;
    state.links = links_;
    state.delDetIds = doc_.arrDelDetIds;
    return state;
}

// The refusal's box, then the focus on its control (a line's on its row).
void BasicPurScreen::showRefusal(const PurRefusal& refusal) {
    platform::MsgBox(refusal.message, platform::vbInformation, refusal.title);
    if (refusal.row > 0) Fg->setRow(refusal.row);
    if (auto* control = findChild<QWidget*>(refusal.focus)) control->setFocus();
}

bool BasicPurScreen::ValidDoc() {
    if (int row = 0; !FiguresTaken(doc_, &row)) {
        if (row > 0) Fg->setRow(row);
        Fg->setFocus();
        return false;
    }
    core::FitDateBox(DTPDate);
    if (design_.dueDateFollowsDate) {
        showing_ = true;
        DTPDueDate->setDate(DueDateOf(DTPDate->date(), txtDueDays->text()));
        showing_ = false;
    }
    doc_.header.docId = design_.docId;
    doc_.header.docPref = TxtDocPrefix->text();
    doc_.header.docDate = DTPDate->date();
    const PurRefusal refusal = design_.validate(doc_, saveHeader());
    if (refusal.refused()) showRefusal(refusal);
    return !refusal.refused();
}

// The document whole or not at all; a failure is told with the purchase
// save's boxes and leaves the screen as it was.
void BasicPurScreen::SaveDoc() {
    blnSaved = false;
    if (state_ != State::New && state_ != State::Edit) return;
    // A text still open in a line's cell or list (a save by its key or access key
    // leaves the cell open) is taken as Enter takes it, or the save stops.
    if (!platform::TakeOpenCellTexts(this)) return;
    if (!core::SettleTypedBoxes(typedBoxes())) return;
    txtGrid->hide();
    if (!ValidDoc()) return;
    const PurSaveResult result = design_.save(doc_, saveHeader(), saveState());
    if (!result.saved) {
        ReportSaveFailure(result);
        return;
    }
    // The purchase stands; its rates and codes are written again at the next
    // open of the year.
    if (!result.laterFailure)
        platform::ErrorBox(
            QStringLiteral("The purchase is saved, but its rates and codes were not: ") +
                result.laterFailure.error().description,
            platform::vbInformation, QStringLiteral("Informative message"));
    blnSaved = true;
    lngTemp = result.spId;
    core::SetLastDocument(design_.formName, lngTemp);
    core::ctx().lngCurTrnId = result.spId;
    core::ClearForm(this);
    doc_.Reset();
    ShowLines();
    core::LockForm(this);
    ResetEntry();
    TxtDocPrefix->setFocus();
}

}  // namespace purchase::variants
