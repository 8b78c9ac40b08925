// The save of the purchase window: its two buttons and F12, the checks and
// their boxes, the labels after "S&ave && Print Label (F12)", the take-over
// of a document in transit, and a purchase made from a purchase order.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <memory>

#include "core/company_options.h"
#include "core/context.h"
#include "core/shown_document.h"
#include "core/ui/form_helpers.h"
#include "core/ui/screen_registry.h"
#include "core/ui/typed_check.h"
#include "masters/accounts/bill_wise_step.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "purchase/entry/FrmPurRetl.h"
#include "purchase/labels/label_window.h"
#include "purchase/order_copy.h"
#include "purchase/purchase_modes.h"
#include "purchase/source_lines.h"
#include "sales/bill_store.h"

namespace purchase {

namespace db = platform::db;
using platform::MsgBox;

namespace {

const QString kOrderSearch = QStringLiteral("FrmSrchOrd");
const QString kInformative = QStringLiteral("Informative message");

void warn(const QString& tag, const db::Result& failure) {
    const db::DbError& e = failure.error();
    platform::ErrorBox(tag + e.description + ' ' + QString::number(e.number) + ' ' + e.source,
                       platform::vbExclamation, kInformative);
}

// The id behind the selected item, or 0 with nothing selected. Text typed into an editable combo
// counts only after its check has made it the current item, as cmbToLoc_Validate does.
qint32 itemId(const QComboBox* combo) {
    const int index = combo->currentIndex();
    return index < 0 ? 0 : combo->itemData(index).toInt();
}

// Keeps a button disabled while the screen it opens is not registered.
class ScreenGuard : public QObject {
  public:
    // The button is the parent, so the filter lives as long as the button it watches.
    ScreenGuard(QString screen, QWidget* button) : QObject(button), screen_(std::move(screen)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* button = static_cast<QWidget*>(watched);
        // Disabling the button raises a second EnabledChange, but isEnabled is false by then and
        // the chain ends. The event is passed on in either case.
        if (event->type() == QEvent::EnabledChange && button->isEnabled() &&
            !core::IsScreenRegistered(screen_))
            button->setEnabled(false);
        return false;
    }

  private:
    QString screen_;
};

}  // namespace

void FrmPurRetl::connectSave() {
    connect(CmdSave, &QPushButton::clicked, this, &FrmPurRetl::CmdSave_Click);
    connect(CmdsavePrint, &QPushButton::clicked, this, &FrmPurRetl::CmdsavePrint_Click);
    connect(CmdOrd, &QPushButton::clicked, this, &FrmPurRetl::CmdOrd_Click);
    auto* f12 = new QShortcut(QKeySequence(Qt::Key_F12), this);
    // The key works while the focus is inside this window, so several purchase windows open side
    // by side do not compete for F12.
    f12->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f12, &QShortcut::activated, this, [this] {
        if (!CmdSave->isHidden()) CmdSave_Click();
    });
    TxtOrderNo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), TxtOrderNo));
    enableOrderButton();
}

// The order search is another screen's: the button stays disabled until it
// is registered, whatever enables the window's controls.
void FrmPurRetl::enableOrderButton() {
    auto* guard = new ScreenGuard(kOrderSearch, CmdOrd);
    CmdOrd->installEventFilter(guard);
    // The filter answers changes and does not see the state the button starts in, so that is set
    // here.
    if (!core::IsScreenRegistered(kOrderSearch)) CmdOrd->setEnabled(false);
}

// ---- The buttons ------------------------------------------------------------------

// A saved purchase on the screen is saved again only under Edit.
bool FrmPurRetl::shownNotEdited() const {
    return lngTrnId > 0 && !blnNewDoc && !blnEditDoc;
}

void FrmPurRetl::CmdSave_Click() {
    // A shown document is told even though its save button rests: F12 is
    // how the user asks for it.
    if (core::RefuseSaveOfShownDocument(shownNotEdited())) return;
    if (!blnNewDoc && !blnEditDoc) return;
    // F12 calls this method directly and would pass a disabled button, so the state is tested here
    // as well.
    if (!CmdSave->isEnabled()) return;
    if (saveByMode()) {
        // The id comes from the context because afterSaved has already put it there and cleared
        // the form for the next document.
        printLabels(core::ctx().lngCurTrnId);
        blnNewDoc = false;
        blnEditDoc = false;
    }
    closeTakenOver();
}

void FrmPurRetl::CmdsavePrint_Click() {
    if (core::RefuseSaveOfShownDocument(shownNotEdited())) return;
    if (!CmdsavePrint->isEnabled()) return;
    // Cleared here as well as in saveWith, because a mode that saves nothing returns without
    // reaching saveWith, and a refusal from an earlier attempt would then silence the message
    // below.
    refusedByBox_ = false;
    if (saveByMode()) {
        core::ctx().intDocId = intCurDocId;
        blnEditDoc = false;
    } else if (docCommandRules_.failedSaveSaysSo && !refusedByBox_) {
        MsgBox(QStringLiteral("This voucher not saved"), platform::vbExclamation,
               QStringLiteral("Not saved"));
    }
    closeTakenOver();
}

// The save of each mode; any other mode saves nothing.
bool FrmPurRetl::saveByMode() {
    // Modes 1, 4, 5 and 6 share the purchase routine: 5 goes to SavePurDoc, 3 to the bar-code
    // printing save, 2 to the conversion, and 7 returns false without touching the document.
    if (intDecide == 1 || (intDecide >= 4 && intDecide <= 6)) return SavePurDoc();
    if (intDecide == 3) return SaveBarPrnDoc();
    if (intDecide == 2) return SaveConvDoc();
    return false;
}

void FrmPurRetl::closeTakenOver() {
    // saveWith resets blnSaved at its start and afterSaved sets it, so a take-over whose save
    // failed stays open for another try.
    if (intFromWorld == 0 || !blnSaved) return;
    MsgBox(QStringLiteral("Stock transfer-In from transition has been saved successfully."),
           platform::vbInformation, QStringLiteral("Information message"));
    // Inside the main window the frame around this widget has to close; closing the widget alone
    // is for when it stands by itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

// ---- The save -----------------------------------------------------------------------

PurSaveHeader FrmPurRetl::saveHeader() const {
    // Gathers what the boxes hold at this moment, so the checks that change party_, the order's
    // tag or the due date must have run before.
    PurSaveHeader head;
    head.docNoText = TxtDocNo->text();
    head.dueDays = txtDueDays->text();
    head.dueDate = DTPDueDate->date();
    // With neither button checked the header says NoChoice instead of assuming cash.
    head.payment = optCash->isChecked() ? PurSaveHeader::Cash
                   : optCr->isChecked() ? PurSaveHeader::Credit
                                        : PurSaveHeader::NoChoice;
    head.partyId = party_.id();
    // Without a party the counter id falls back to 9 while partyId stays as it is: party 42 gives
    // 42 for both, party 0 gives 0 and 9.
    head.cntId = party_.id() > 0 ? party_.id() : 9;
    head.partyName = CmbParty->currentText();
    head.grnNo = txtGRNNo->text();
    head.grnDate = DTPGRNDate->date();
    head.orderNo = TxtOrderNo->text();
    head.orderDate = DTPOrderDate->date();
    // The tag holds the order's id, set by TxtOrderNo_Validate or CmdOrd_Click; an empty tag reads
    // as 0, no order.
    head.orderSpId = TxtOrderNo->property("tag").toString().toInt();
    head.billNo = TxtBillNo->text();
    head.billDate = DTPBillDate->date();
    head.engineer = txtEngineer->text();
    head.deliveryDate = DTPDispDt->date();
    head.serviceType = intServiceType;
    head.narration = txtRmk->text();
    head.noStock = ChkUpStk->isChecked();
    head.toLocId = static_cast<qint16>(itemId(cmbToLoc));
    head.addOthActId = itemId(cmbAddOthAct);
    head.lessOthActId = itemId(cmbDiscAct);
    return head;
}

PurSaveState FrmPurRetl::saveState() const {
    PurSaveState state;
    state.newDoc = blnNewDoc;
    // A document in transit is new to this company yet already has an id. With blnNewDoc set and
    // lngTrnId 0 it is an ordinary new purchase.
    state.transit = intFromWorld != 0 && blnNewDoc && lngTrnId > 0;
    state.trnId = lngTrnId;
    state.spIdOL = intTransitDoc != 0 ? lngSpIdOL : 0;
    state.links = links_;
    // The ids of deleted lines go along as a copy. The window's own list is emptied by afterSaved,
    // so a failed save still knows them at the next try.
    state.delDetIds = doc_.arrDelDetIds;
    state.tempLanId = intTempLanId;
    return state;
}

// Shows a refusal and leads the user to its cause: the line first, if one is named, then the
// control found by its object name. True means the save must stop; without a refusal nothing is
// touched.
bool FrmPurRetl::refused(const PurRefusal& refusal) {
    if (!refusal.refused()) return false;
    MsgBox(refusal.message, platform::vbInformation, refusal.title);
    if (refusal.row > 0) Fg->setRow(refusal.row);
    if (auto* control = findChild<QWidget*>(refusal.focus)) control->setFocus();
    return true;
}

bool FrmPurRetl::SavePurDoc() {
    return saveWith(
        [](const PurDocument& doc, const PurSaveHeader& head, const PurSaveState& state) {
            // The purchase save takes a fourth argument, the bill-wise step, which the other two
            // routines lack; the lambda fits it to the common signature. The namespace is spelled
            // out because the member of the same name hides the free function.
            return purchase::SavePurDoc(doc, head, state, account_masters::SaveBillWiseStep);
        });
}

bool FrmPurRetl::SaveBarPrnDoc() {
    return saveWith(purchase::SaveBarPrnDoc);
}

bool FrmPurRetl::SaveConvDoc() {
    return saveWith(purchase::SaveConvDoc);
}

const PurSaveRules& FrmPurRetl::saveRules() const {
    return SaveRulesOf(intCurDocId);
}

// The save of the window's document by its mode's routine, after the
// checks its mode runs.
bool FrmPurRetl::saveWith(SaveRoutine routine) {
    // Cleared before the first possible return from here, so closeTakenOver cannot take an earlier
    // success for this one. The order below is fixed: open texts are taken in first, then the
    // boxes are settled, the figures checked, the header gathered, the document validated and at
    // last written.
    blnSaved = false;
    refusedByBox_ = false;
    // A text still open in a line's cell or list (a save by its key or access key
    // leaves the cell open) is taken as Enter takes it, or the save stops.
    if (!platform::TakeOpenCellTexts(this)) return false;
    // A box that refused its code has said why, as leaving it says it: the
    // save was never asked, so nothing follows that.
    if (!core::SettleTypedBoxes(typedBoxes(), &refusedByBox_)) return false;
    txtGrid->hide();
    // On a failure row names the line at fault; 0 means there is no line to move to, and just the
    // grid gets the focus.
    if (int row = 0; !FiguresTaken(doc_, &row)) {
        if (row > 0) Fg->setRow(row);
        Fg->setFocus();
        return false;
    }
    const PurSaveRules& rules = saveRules();
    const bool checked = rules.checks;
    // Run before the header is filled, since it may change both the document date and the due date
    // read below.
    if (checked) DTPDate_Validate();
    doc_.header.docId = intCurDocId;
    doc_.header.docPref = TxtDocPrefix->text();
    doc_.header.docNo = TxtDocNo->text().toInt();
    doc_.header.docDate = DTPDate->date();
    PurSaveHeader head = saveHeader();
    if (rules.consumedInput) {
        // The boxes keep the tags of the conversion saved before: an empty
        // code box is no input product.
        const bool named = !txtPrdCode->text().trimmed().isEmpty();
        head.inPrdId = named ? txtPrdCode->property("tag").toString().toInt() : 0;
        head.inQty = CellNum(txtQtyIn->text());
        head.inUnitId =
            named ? static_cast<qint16>(lblUnit->property("tag").toString().toInt()) : 0;
    }
    // The checks run on the gathered copy, before the routine writes anything. Modes whose rules
    // ask for no checks skip them through the short circuit.
    if (checked && refused(ValidatePurDoc(doc_, head, core::ctx().intLocId, rules.mrpRequired)))
        return false;
    const PurSaveResult saved = routine(doc_, head, saveState());
    // Taken from the result even when the save failed, before the outcome is looked at.
    lngTemp = saved.spId;
    if (!saved.saved) {
        ReportSaveFailure(saved);
        return false;
    }
    afterSaved(saved);
    return true;
}

void FrmPurRetl::afterSaved(const PurSaveResult& saved) {
    TxtDocNo->setText(QString::number(saved.docNo));
    blnSaved = true;
    // Recorded before the form is cleared: CmdSave_Click prints its labels from this id after
    // saveWith has returned.
    core::ctx().lngCurTrnId = saved.spId;
    doc_.arrDelDetIds.clear();
    core::LockForm(this);
    // Clearing comes before NewDocDefaults, which would otherwise have its values wiped, and the
    // focus goes last to the first box of the next document.
    core::ClearForm(this);
    NewDocDefaults();
    TxtDocPrefix->setFocus();
}

// ---- Labels ----------------------------------------------------------------------------

// The label window gets the saved document.
void FrmPurRetl::printLabels(qint32 spId) {
    core::WorkingContext& c = core::ctx();
    c.intDocId = intCurDocId;
    c.lngCurTrnId = spId;
    // The number is read back from the store because the form's boxes have been cleared by now. A
    // prefix "PB" with number 17 gives "PB17"; an empty prefix gives "17".
    const sales::BillRef saved = sales::ReadBillRef(spId);
    ShowLabelWindow(this, spId, (saved.docPref + QString::number(saved.docNo)).trimmed(),
                    DTPDate->date());
}

// ---- A purchase from an order -----------------------------------------------------------

bool FrmPurRetl::TxtOrderNo_Validate() {
    const QString text = TxtOrderNo->text().trimmed();
    // An empty box unlinks the purchase from its order but leaves the lines copied from it.
    if (text.isEmpty()) {
        TxtOrderNo->setProperty("tag", QString());
        return true;
    }
    const core::WorkingContext& c = core::ctx();
    db::Result read;
    const qint32 order = FindOrderByText(c.intNewId, c.intOldId, text, &read);
    // After a failed read the user may leave the box and the tag keeps its former value, since
    // nothing was learned about the typed text.
    if (!read) {
        warn(QString(), read);
        return true;
    }
    TxtOrderNo->setProperty("tag", QString::number(order));
    // Text that matches no order is accepted: the tag becomes "0", the text is still saved as the
    // order number, and no lines are copied.
    if (order == 0) return true;
    // The purchase's own id goes along, as this check can also run while a saved purchase is under
    // edit; CmdOrd_Click passes 0.
    if (OrderAlreadyUsed(c.intNewId, c.intOldId, intCurDocId, order, lngTrnId, &read)) {
        MsgBox(QStringLiteral("Purchase Voucher of selected order already made."),
               platform::vbInformation, QStringLiteral("Message"));
        return false;
    }
    if (!read) warn(QString(), read);
    FillFromOrder();
    return true;
}

void FrmPurRetl::CmdOrd_Click() {
    core::WorkingContext& c = core::ctx();
    // Cleared before the search opens, so an order picked in an earlier search is not taken again
    // when this one ends without a pick.
    c.lngSrchDocId = 0;
    if (!core::ExecScreenByName(kOrderSearch, this)) return;
    const qint32 order = c.lngSrchDocId;
    if (order <= 0) return;
    // FillFromOrder takes no argument and reads the order's id from this tag, so it must be set
    // before the call.
    TxtOrderNo->setProperty("tag", QString::number(order));
    db::Result read;
    if (OrderAlreadyUsed(c.intNewId, c.intOldId, intCurDocId, order, 0, &read)) {
        MsgBox(QStringLiteral("Purchase Voucher of selected order already made."),
               platform::vbInformation, QStringLiteral("Message"));
        TxtOrderNo->setFocus();
        return;
    }
    if (!read) warn(QStringLiteral("(Displaying Order) "), read);
    FillFromOrder();
}

// Copies the order whose id is in TxtOrderNo's tag into the window: party, order date and text,
// footer and lines. The lines on the screen are replaced, not added to; an order that is not found
// leaves them and the party as they were.
void FrmPurRetl::FillFromOrder() {
    const qint32 orderId = TxtOrderNo->property("tag").toString().toInt();
    doc_.totals = PurTotals();
    ShowTotals();
    db::Result read;
    const OrderCopy order = ReadOrderHeader(orderId, &read);
    if (!read) warn(QStringLiteral("(Show Order) "), read);
    if (!order.found) return;
    qint32 party = party_.id();
    // With party 12 in the window and 30 on the order, Yes sets party to 0, and the block below
    // then takes 30; No keeps 12. A window without a party takes the order's without asking.
    if (party > 0 && party != order.act1Id &&
        MsgBox(QStringLiteral("Selected party not matches with Party of the Purchase Order.\n"
                              "Do you want to change the party name."),
               platform::vbYesNo + platform::vbQuestion,
               QStringLiteral("Message")) == platform::vbYes)
        party = 0;
    if (party <= 0) {
        party = order.act1Id;
        party_.choose(party);
        TxtParty->setText(order.partyCode);
        core::SelCboItem(CmbParty, party, QString());
    }
    const QList<PurLine> lines =
        ReadOrderLines(orderId, intCurDocId, DTPDate->date(), party, &read);
    if (!read) warn(QStringLiteral("(Show Order) "), read);
    DTPOrderDate->setDate(order.docDate);
    // setText does not emit editingFinished, so showing the order's own text does not start
    // TxtOrderNo_Validate again.
    TxtOrderNo->setText(order.orderText);
    PurFooter& footer = doc_.footer;
    footer.text[ffAORate] = order.aoRate;
    footer.text[ffAOVal] = order.aoVal;
    footer.text[ffLORate] = order.loRate;
    footer.text[ffLOVal] = order.loVal;
    ReplaceLines(doc_, lines);
    ordersCopied_.made();
    // The footer's rates and values and the new lines must be in place by now, since the totals
    // are worked out from both; the screen is redrawn after that.
    doc_.totals = ShownTotals(lines, doc_.footer);
    ShowLines();
    ShowTotals();
}

}  // namespace purchase
