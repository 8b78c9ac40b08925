/*
 * Runs the purchase order screen on top of PurDocScreen, whose grid, party boxes and footer it
 * uses. Lines live as text cells in doc_: lineAt copies a row out as a PoLine, the po functions
 * work on that copy, and putLine writes it back. Lines come from typing, from a saved order in
 * loadDoc, or from showGeneratedLines, which replaces the whole grid. Rows count from 1 and the
 * last is the empty row for the next entry, so checks and saving stop one short of rowCount.
 * SaveDoc runs ChkDoc, collectOrder and saveOrder in that order.
 */
#include "purchase/documents/frmPONew.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/context.h"
#include "core/formatting.h"
#include "core/last_document.h"
#include "core/typed_numbers.h"
#include "core/ui/form_helpers.h"
#include "core/ui/item_combos.h"
#include "core/ui/list_entry_model.h"
#include "core/ui/progress_bar.h"
#include "core/ui/save_failure_box.h"
#include "core/ui/screen_registry.h"
#include "platform/msgbox.h"
#include "platform/ui/figure_label.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/named.h"
#include "platform/ui/tags.h"
#include "platform/vb_format.h"
#include "purchase/documents/FrmSalHstry.h"
#include "purchase/documents/po_fill.h"
#include "purchase/documents/po_totals.h"
#include "sales/trade/trade_party.h"

namespace purchase::documents {

using platform::MsgBox;
using platform::vb::Val;
using namespace po;

namespace {

const QString kOrderValidation = QStringLiteral("Validation message");
const QString kNoOrderPartyCode = QStringLiteral("There is no party with this code.");

}  // namespace

// The controls come first because ResetDoc hides both list editors and needs them to exist. Called
// from here, the virtual ResetDoc runs this class's override, which the base constructor could not
// have reached.
frmPONew::frmPONew(QWidget* parent) : PurDocScreen(OrderProfile(), parent) {
    buildOrderControls();
    connectOrder();
    ResetDoc();
}

// Adds the order's own widgets to those of the base. Entries of both grid lists carry a number as
// item data: the tax type is later looked up by that number, while the rate type is taken by its
// text.
void frmPONew::buildOrderControls() {
    using platform::Named;
    chPrdSrc = Named(new QCheckBox(QStringLiteral("Select &From Source")), "chPrdSrc");
    cmdGenPO = Named(new QPushButton(QStringLiteral("&Generate P.O.")), "cmdGenPO");
    CmdSalHistory = Named(new QPushButton(QStringLiteral("Sales &History ...")), "CmdSalHistory");
    lblTotQty = Named(new QLabel, "lblTotQty");
    platform::SetTag(lblTotQty, QStringLiteral("val"));
    platform::FitWidestFigure(lblTotQty);
    PrgBar = Named(new QProgressBar, "PrgBar");
    PrgBar->hide();
    CboRateType = new platform::GridComboEditor(Fg, this);
    CboRateType->setObjectName(QStringLiteral("CboRateType"));
    CboRateType->addItem(kMarkUp, 1);
    CboRateType->addItem(kDownFromMrp, 2);
    CboRateType->hide();
    // Only the rate-type list is watched, since eventFilter treats its keys apart.
    CboRateType->installEventFilter(this);
    CboTaxType = new platform::GridComboEditor(Fg, this);
    CboTaxType->setObjectName(QStringLiteral("CboTaxType"));
    for (int id = 1; id <= 4; ++id) CboTaxType->addItem(TaxTypeNameOf(id), id);
    CboTaxType->hide();
    // These boxes come from the base and may be null, so each is tested before it is hidden.
    for (QLineEdit* hidden : {TxtDueDays, TxtOrderNo})
        if (hidden) hidden->hide();
    for (QDateEdit* hidden : {DTPDueDate, DTPOrderDate})
        if (hidden) hidden->hide();
    auto* row = new QHBoxLayout;
    row->addWidget(chPrdSrc);
    row->addWidget(cmdGenPO);
    row->addWidget(PrgBar);
    row->addStretch();
    row->addWidget(new QLabel(QStringLiteral("Total Quantity")));
    row->addWidget(lblTotQty);
    row->addWidget(CmdSalHistory);
    // Inserting the row into the screen's layout also gives the widgets made above without a
    // parent their parent.
    if (auto* all = qobject_cast<QVBoxLayout*>(layout())) all->insertLayout(2, row);
    // Generation waits for a party with product sources, and the history button for loadDoc.
    cmdGenPO->setEnabled(false);
    CmdSalHistory->setEnabled(false);
}

void frmPONew::connectOrder() {
    // Any change of the tick, the clearing of the screen's too, refills the
    // party list.
    connect(chPrdSrc, &QCheckBox::toggled, this, &frmPONew::chPrdSrc_Click);
    connect(cmdGenPO, &QPushButton::clicked, this, &frmPONew::cmdGenPO_Click);
    connect(CmdSalHistory, &QPushButton::clicked, this, &frmPONew::CmdSalHistory_Click);
    connect(CboRateType, &platform::GridComboEditor::enterPressed, this,
            &frmPONew::CboRateType_Enter);
    connect(CboTaxType, &platform::GridComboEditor::enterPressed, this,
            &frmPONew::CboTaxType_Enter);
}

// ChkDoc takes zero or less as no party chosen.
qint32 frmPONew::partyId() const {
    return party_.id();
}

// ---- Lines -----------------------------------------------------------------------------

PoLine frmPONew::lineAt(int row) const {
    PoLine line;
    // Rows count from 1 and the list from 0, so row 3 reads lines[2]. Callers must pass a row from
    // 1 to rowCount.
    const QStringList& cells = doc_.lines[row - 1].cells;
    // A row with fewer than kPoCols cells fills only the front of the line; the rest keep what a
    // new PoLine holds.
    for (int c = 0; c < kPoCols && c < cells.size(); ++c) line.cells[c] = cells[c];
    return line;
}

// Writes from column 1 on and leaves column 0 as the document has it, which is why loadDoc sets
// the cSr cell by itself.
void frmPONew::putLine(int row, const PoLine& line) {
    for (int c = 1; c < kPoCols; ++c) doc_.setCellAt(row, c, line.cells[c]);
}

// A figure is read whole, and refused with its box when the line it works
// out would hold a figure beyond the largest.
bool frmPONew::commitCell(int row, int col, const QString& text) {
    // Every step works on this copy, and putLine is reached only when all have passed, so a
    // refused figure changes no cell of the document.
    PoLine line = lineAt(row);
    double value = 0;
    if (col == cRemark) {
        line.cells[cRemark] = text;
    } else if (!core::TakeTypedNumber(text, &value, core::Sign::NotBelowZero) ||
               !CommitNumber(line, col, value)) {
        return false;
    } else if (!PoLineFiguresFit(line)) {
        // CommitNumber has already worked the value into the copy, so the size is judged on the
        // resulting line and not on the typed figure alone.
        core::TellFigureTooLarge();
        return false;
    }
    putLine(row, line);
    return true;
}

// Completes a line once its product is known, from the id already in the cPrdId cell, the party
// and the order date. A failure is told in a box, and the line is still written back.
void frmPONew::productPut(int row) {
    PoLine line = lineAt(row);
    const qint32 prdId = static_cast<qint32>(line.num(cPrdId));
    const QString typedName = line.cells[cName];
    if (const platform::db::Result r = FillOrderLine(line, prdId, partyId(), DTPDate->date()); !r)
        core::TellDocumentSaveFailure(QStringLiteral("(Product) ") + r.error().description,
                                      r.error());
    // A name that stood in the cell before the filling wins over the one FillOrderLine puts there.
    if (!typedName.isEmpty()) line.cells[cName] = typedName;
    putLine(row, line);
    // Keeps an empty row below the last product; the loops that stop before rowCount rely on it.
    if (doc_.isLastRow(row) || doc_.hasProduct(doc_.rowCount())) doc_.appendRowIfLastHasProduct();
    // Generating clears the grid, so it is no longer offered once a product has been put on a
    // line.
    cmdGenPO->setEnabled(false);
}

// Sends the two list columns to their combo editors and leaves the other columns to the base
// editor.
void frmPONew::openEditor(QKeyEvent* key) {
    platform::GridComboEditor* list =
        editCol_ == cRateType ? CboRateType : (editCol_ == cTaxType ? CboTaxType : nullptr);
    if (!list) {
        PurDocScreen::openEditor(key);
        return;
    }
    blnKeyEnter = false;
    if (!list->OpenFor(key)) return;
    if (list == CboTaxType) {
        const int item =
            CboTaxType->findData(static_cast<int>(Val(doc_.cellAt(editRow_, cTaxTypeId))));
        // An empty tax type cell reads as 0, which no entry carries as the ids run from 1 to 4.
        // findData then gives -1 and the list keeps its current entry.
        if (item >= 0) CboTaxType->setCurrentIndex(item);
    }
}

// The rate-type list takes only Enter: any other key closes it unchanged.
bool frmPONew::eventFilter(QObject* watched, QEvent* event) {
    if (watched == CboRateType && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The filter sees a key before the combo does, and returning true swallows it, so an arrow
        // key closes the list instead of moving to another entry. Enter passes on and leads to
        // CboRateType_Enter through enterPressed.
        if (key != Qt::Key_Return && key != Qt::Key_Enter) {
            CboRateType->Close();
            return true;
        }
    }
    return PurDocScreen::eventFilter(watched, event);
}

// Extends the base's clearing to the two list editors, so that neither stays open over a cleared
// document.
void frmPONew::ResetDoc() {
    PurDocScreen::ResetDoc();
    CboRateType->hide();
    CboTaxType->hide();
    CboTaxType->setCurrentIndex(0);
}

// Puts the picked rate type into the edited line, lets ApplySaleRate work on it and moves one cell
// to the right. The line is written back before ShowLines so that the redraw finds the new cells.
void frmPONew::CboRateType_Enter() {
    PoLine line = lineAt(editRow_);
    line.cells[cRateType] = CboRateType->currentText();
    ApplySaleRate(line);
    putLine(editRow_, line);
    CboRateType->Close();
    ShowLines();
    moveTo(editRow_, editCol_ + 1);
}

// The tax type is only recorded; the rate or value of the line is typed.
void frmPONew::CboTaxType_Enter() {
    const QString text = CboTaxType->currentText();
    PoLine line = lineAt(editRow_);
    // An empty choice clears name and id together, works out no amount and leaves the cursor on
    // the cell.
    if (text.isEmpty()) {
        line.cells[cTaxType].clear();
        line.cells[cTaxTypeId].clear();
    } else {
        const int item = CboTaxType->findText(text);
        // Leaving before putLine means that text matching no entry changes nothing in the
        // document.
        if (item < 0) return;  // the list stays
        line.cells[cTaxType] = text;
        line.cells[cTaxTypeId] = QString::number(CboTaxType->itemData(item).toInt());
        ComputeLine(line, LineStep::LineAmount);
    }
    // CalcTotals reads its lines from doc_, so the line has to be put back before the totals are
    // worked out.
    putLine(editRow_, line);
    CboTaxType->Close();
    CalcTotals();
    ShowLines();
    if (!text.isEmpty()) moveTo(editRow_, editCol_ + 1);
}

// Works the totals from all rows, the last one included, and keeps gross and net both as numbers
// and as text with two decimals.
void frmPONew::CalcTotals() {
    QList<PoLine> lines;
    for (int row = 1; row <= doc_.rowCount(); ++row) lines << lineAt(row);
    // The po:: is needed: inside the class the plain name finds this member, which takes no
    // arguments.
    const PoTotals t = po::CalcTotals(lines, doc_.footer);
    doc_.totals.grossValue = t.gross;
    doc_.totals.gross = core::FmtAmt(t.gross, 2);
    doc_.totals.net = core::FmtAmt(t.net, 2);
    doc_.totals.netValue = t.net;
    lblTotQty->setText(PlainQty(t.qty));
    ShowTotals();
}

// ---- Party and sources ------------------------------------------------------------------

// With "Select From Source" ticked only a supplier with product sources is
// taken; "Generate P.O." is offered while the grid holds no line.
bool frmPONew::sourceRuleRefuses(qint32 actId) {
    if (!chPrdSrc->isChecked()) {
        cmdGenPO->setEnabled(false);
        return false;
    }
    if (!HasPrdSource(actId)) {
        MsgBox(kNoOrderPartyCode);
        // A refusal clears the party here, so the two Validate methods only have to return false.
        party_.clear();
        CmbParty->setEditText(QString());
        cmdGenPO->setEnabled(false);
        return true;
    }
    // A rowCount of 1 is just the empty entry row; one product makes it 2 and withdraws the offer.
    cmdGenPO->setEnabled(doc_.rowCount() <= 1);
    return false;
}

// The common end of both party checks: whichever box was typed in, code and name are both set from
// the account found.
void frmPONew::partyChosen(qint32 actId) {
    party_.choose(actId);
    const sales::trade::AccountText account = sales::trade::AccountOf(actId);
    TxtParty->setText(account.code);
    core::ShowComboId(CmbParty, actId, account.name);
}

bool frmPONew::TxtParty_Validate() {
    const QString code = TxtParty->text();
    // An empty code passes and leaves the party as it stands, while an empty name in
    // CmbParty_Validate clears it.
    if (code.trimmed().isEmpty()) return true;
    const qint32 actId = sales::trade::AccountIdByCode(core::ctx().intNewId, code);
    if (actId == 0 || !sales::trade::AccountOfTypes(actId, sales::trade::PartyTypes(true))) {
        MsgBox(kNoOrderPartyCode);
        party_.clear();
        CmbParty->setEditText(QString());
        return false;
    }
    // The source rule has to come before partyChosen, which would otherwise set again a party that
    // the rule has just cleared.
    if (sourceRuleRefuses(actId)) return false;
    partyChosen(actId);
    return true;
}

// The order never offers to add a party.
bool frmPONew::CmbParty_Validate() {
    const QString name = CmbParty->currentText();
    if (name.trimmed().isEmpty()) {
        TxtParty->clear();
        party_.clear();
        return true;
    }
    const qint32 actId = AccountOfListText(CmbParty);
    // A name without an account leaves code and party as they were; an account of the wrong type,
    // below, clears both.
    if (actId <= 0) {
        MsgBox(QStringLiteral("There is no account with this name!"), platform::vbExclamation,
               QStringLiteral("Search message"));
        return false;
    }
    if (!sales::trade::AccountOfTypes(actId, sales::trade::PartyTypes(true))) {
        MsgBox(QStringLiteral("There is no party with this name."));
        TxtParty->clear();
        party_.clear();
        return false;
    }
    if (sourceRuleRefuses(actId)) return false;
    partyChosen(actId);
    return true;
}

// A new order or an edit offers no generation until a source party is
// chosen.
void frmPONew::typingStarted() {
    cmdGenPO->setEnabled(false);
}

// The party is cleared and the name list offers, ticked, only the parties
// with product sources.
void frmPONew::chPrdSrc_Click() {
    TxtParty->clear();
    party_.clear();
    cmdGenPO->setEnabled(false);
    QList<core::ListEntry> items;
    sales::trade::ReadPartiesOfTypes(core::ctx().intNewId, true, &items);
    if (chPrdSrc->isChecked()) {
        const QSet<qint32> suppliers = PartiesWithSources();
        items.removeIf([&](const core::ListEntry& e) {
            return !suppliers.contains(static_cast<qint32>(e.id));
        });
    }
    // The combo is the model's parent and so owns it. Setting a model can select an entry, so the
    // text is emptied afterwards.
    CmbParty->setModel(new core::ListEntryModel(items, CmbParty));
    CmbParty->setEditText(QString());
}

// Replaces all lines of the document. Three proposed lines give four rows, the last being the
// empty entry row.
void frmPONew::showGeneratedLines(const QList<PoLine>& lines) {
    doc_.lines.clear();
    for (const PoLine& line : lines) {
        doc_.appendRow();
        putLine(doc_.rowCount(), line);
    }
    doc_.appendRow();
    // Marks the change as coming from a line before CalcTotals hands the footer on.
    doc_.footer.editBox = core::kLineChanged;
    CalcTotals();
    ShowLines();
}

// The progress bar follows the generation and is hidden again whether or not it succeeded.
void frmPONew::cmdGenPO_Click() {
    QList<PoLine> lines;
    const platform::db::Result r =
        GenerateOrderLines(partyId(), DTPDate->date(), &lines, core::ui::BarProgress(PrgBar));
    PrgBar->hide();
    if (!r)
        MsgBox(QStringLiteral("Generate P.O. ") + r.error().description, platform::vbInformation);
    showGeneratedLines(lines);
}

frmPONew* frmPONew::Open() {
    return qobject_cast<frmPONew*>(core::OpenScreenByName(QStringLiteral("frmPONew")));
}

void frmPONew::ShowPrdQty(const QList<QPair<qint32, double>>& ArrPrdQty) {
    QList<PoLine> lines;
    LinesOfProducts(ArrPrdQty, &lines);
    showGeneratedLines(lines);
}

void frmPONew::CmdSalHistory_Click() {
    const int row = Fg->Row();
    // A row outside the lines, or one without a product such as the empty last row, opens nothing.
    if (row < 1 || row > doc_.rowCount() || Val(doc_.cellAt(row, cPrdId)) <= 0) return;
    const QString prdId = doc_.cellAt(row, cPrdId);
    // The history opens on the month before the order date. addMonths falls back to the month's
    // last day where it must, so 31 March gives 28 or 29 February.
    const QDate month = DTPDate->date().addMonths(-1);
    core::ExecScreenByName(QStringLiteral("FrmSalHstry"), this, [prdId, month](QWidget* dialog) {
        auto* history = qobject_cast<FrmSalHstry*>(dialog);
        if (!history) return;
        // The product id travels as the label's tag; it and the date are set before PopListView
        // fills the list.
        platform::SetTag(history->lblPrdName, prdId);
        history->DTPDate->setDate(month);
        history->PopListView();
    });
    Fg->setFocus();
}

// ---- Checks, save, show, delete ----------------------------------------------------------

bool frmPONew::ChkDoc() {
    // The checks stop at the first that fails. Those below also say why and put the focus on the
    // place to mend.
    if (!figuresTaken()) return false;
    if (partyId() <= 0) {
        MsgBox(QStringLiteral("Please select the party."), platform::vbInformation,
               kOrderValidation);
        TxtParty->setFocus();
        return false;
    }
    if (TxtDocNo->text().trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Please enter the document number."), platform::vbInformation,
               kOrderValidation);
        TxtDocNo->setFocus();
        return false;
    }
    // One row is only the empty entry row and counts as no product; the loop below leaves the last
    // row out for the same reason.
    if (doc_.rowCount() <= 1) {
        MsgBox(QStringLiteral("Please select at least one product."), platform::vbInformation,
               kOrderValidation);
        Fg->setFocus();
        return false;
    }
    for (int row = 1; row < doc_.rowCount(); ++row) {
        if (doc_.num(row, sales::trade::fQty) > 0) continue;
        MsgBox(QStringLiteral("Quantity can not be zero."), platform::vbInformation,
               QStringLiteral("Validation Message"));
        Fg->setFocus();
        Fg->setRow(row);
        return false;
    }
    return true;
}

// Takes header and charges from the boxes and the lines from doc_, without the empty last row.
// SaveDoc calls it only after ChkDoc has passed.
PurOrder frmPONew::collectOrder() const {
    PurOrder o;
    PoHeader& h = o.header;
    h.docPrefix = TxtDocPrefix->text();
    h.docNo = static_cast<qint64>(Val(TxtDocNo->text()));
    h.docDate = DTPDate->date();
    h.partyId = partyId();
    h.narration = txtRmk->text();
    h.aoRate = core::ReadTypedNumber(TxtAORate->text()).value;
    h.aoVal = core::ReadTypedNumber(TxtAOVal->text()).value;
    h.loRate = core::ReadTypedNumber(TxtLORate->text()).value;
    h.loVal = core::ReadTypedNumber(TxtLOVal->text()).value;
    for (int row = 1; row < doc_.rowCount(); ++row) o.lines << lineAt(row);
    return o;
}

bool frmPONew::SaveDoc() {
    // Cleared first, so that a refused check leaves the document marked as not saved.
    blnSaved = false;
    txtGrid->hide();
    if (!ChkDoc()) return false;
    PoSaveRequest request;
    request.order = collectOrder();
    request.newDoc = blnNewDoc;
    // A new order goes out with id 0, an edited one with the id held in lngTrnId.
    request.spId = blnNewDoc ? 0 : lngTrnId;
    const PoSaveOutcome out = saveOrder(request);
    return finishSave({out.result, out.deletedElsewhere, out.spId, out.docNo},
                      OrderFailureText(false, out.result));
}

// The text is written only on failure. The true tells OrderFailureText that a deletion failed,
// where SaveDoc passes false.
platform::db::Result frmPONew::deleteRows(QString* failureText) {
    const platform::db::Result done = DeleteOrder(lngTrnId);
    if (!done) *failureText = OrderFailureText(true, done);
    return done;
}

// Nothing on the screen changes until the order has been read and found. A read error shows a box;
// an order that is not found returns false without one.
bool frmPONew::loadDoc(qint32 spId) {
    platform::db::Result read;
    const SavedOrder saved = LoadOrder(spId, &read);
    if (!read) {
        platform::ErrorBox(QStringLiteral("Display ") + read.error().description,
                           platform::vbExclamation, QStringLiteral("Informative message"));
        return false;
    }
    if (!saved.found) return false;
    lngTrnId = spId;
    const PoHeader& h = saved.header;
    TxtDocPrefix->setText(h.docPrefix);
    TxtDocNo->setText(QString::number(h.docNo));
    DTPDate->setDate(h.docDate);
    TxtParty->setText(saved.partyCode);
    party_.clear();
    party_.choose(h.partyId);
    core::ShowComboId(CmbParty, h.partyId, saved.partyName);
    txtRmk->setText(h.narration);
    const double values[] = {h.aoRate, h.aoVal, h.loRate, h.loVal};
    // Relies on the footer boxes being numbered in the order of the values array: fbAORate takes
    // index 0 and fbLOVal index 3. The text shows two decimals, while last keeps the value as
    // read.
    for (int b = core::fbAORate; b <= core::fbLOVal; ++b) {
        doc_.footer.text[b] = core::FmtAmt(values[b - core::fbAORate], 2);
        doc_.footer.last[b] = values[b - core::fbAORate];
    }
    doc_.footer.editBox = core::kDocumentShown;
    doc_.lines.clear();
    // Quantity and gross are summed here from the saved lines instead of through CalcTotals, so
    // the stored charges are shown as they are.
    double qty = 0, gross = 0;
    for (const PoLine& line : saved.lines) {
        doc_.appendRow();
        putLine(doc_.rowCount(), line);
        doc_.setCellAt(doc_.rowCount(), cSr, line.cells[cSr]);
        qty += line.num(cQty);
        gross += line.num(cLineAmt);
    }
    doc_.appendRow();
    doc_.totals.grossValue = gross;
    doc_.totals.gross = core::FmtAmt(gross, 2);
    // A gross of 1000 with aoVal 50 and loVal 20 shows a net of 1030.
    doc_.totals.net = core::FmtAmt(gross + h.aoVal - h.loVal, 2);
    lblTotQty->setText(core::FmtAmt(qty, 2));
    ShowTotals();
    ShowLines();
    CmdSalHistory->setEnabled(true);
    return true;
}

}  // namespace purchase::documents
