// The line grid of the purchase document screens: its columns, the editors
// a key lays over a cell, their commits, the cursor moves, the row check
// and the removal of a line. What a commit computes is the trade line
// rules' (sales/trade/trade_lines.h), by the member's grid profile.

#include <QApplication>
#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"
#include "core/formatting.h"
#include "core/product_creation.h"
#include "core/ui/entry_grid_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "platform/vb_format.h"
#include "purchase/documents/PurDocScreen.h"
#include "sales/trade/trade_lines.h"
#include "sales/trade/trade_totals.h"

namespace purchase::documents {

using platform::MsgBox;
using namespace sales::trade;

namespace {

const QString kValidation = QStringLiteral("Validation message");

}  // namespace

void PurDocScreen::buildGrid() {
    const TradeProfile& p = profile_.grid;
    Fg = new platform::FlexGrid(this);
    Fg->setObjectName(QStringLiteral("Fg"));
    txtGrid = new platform::GridCellEditor(Fg, this);
    txtGrid->setObjectName(QStringLiteral("txtGrid"));
    cmbPrd = new platform::GridComboEditor(Fg, this);
    cmbPrd->setObjectName(QStringLiteral("cmbPrd"));
    if (p.col[fUnit] >= 0) {
        cmbUnit = new platform::GridComboEditor(Fg, this);
        cmbUnit->setObjectName(QStringLiteral("cmbUnit"));
    }
    Fg->setFormatString(GridFormat(p));
    Fg->setCols(p.cols);
    for (int c = 0; c < p.cols; ++c)
        if (p.columns[c].width == 0) Fg->setColWidth(c, 0);
    const QFont verdana(QStringLiteral("Verdana"));
    Fg->setFont(verdana);
    txtGrid->setFont(verdana);
    Fg->setRowHeightMin(platform::PixelsToTwips(cmbPrd->sizeHint().height()));
    for (QWidget* w : std::initializer_list<QWidget*>{Fg, txtGrid, cmbPrd, cmbUnit})
        if (w) platform::SetTag(w, QStringLiteral("NOENTER"));
    platform::MarkCurrentCell(Fg);
    doc_.clearLines();
    ShowLines();
}

void PurDocScreen::connectGrid() {
    Fg->installEventFilter(this);
    cmbPrd->installEventFilter(this);
    connect(Fg, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int previousRow, int) {
                const int heading = Fg->FixedRows() > 0 ? 1 : 0;
                Fg_EnterCell(row + heading, previousRow + heading);
            });
    connect(txtGrid, &platform::GridCellEditor::enterPressed, this, [this] { txtGrid_Enter(); });
    connect(cmbPrd, &platform::GridComboEditor::enterPressed, this, [this] { cmbPrd_Enter(); });
    if (cmbUnit)
        connect(cmbUnit, &platform::GridComboEditor::enterPressed, this,
                [this] { cmbUnit_Enter(); });
}

bool PurDocScreen::gridEvent(QObject* watched, QEvent* event) {
    if (watched == Fg && event->type() == QEvent::KeyPress)
        return Fg_KeyPress(static_cast<QKeyEvent*>(event));
    if (watched == Fg && event->type() == QEvent::FocusOut &&
        core::FocusGoesAway(static_cast<QFocusEvent*>(event)))
        Fg_Leave();
    if (watched == cmbPrd && event->type() == QEvent::FocusOut && cmbPrd->isVisible() &&
        core::FocusGoesAway(static_cast<QFocusEvent*>(event)) && !blnKeyEnter)
        cmbPrd_Validate();
    return false;
}

// ---- Lines and totals --------------------------------------------------------------

void PurDocScreen::ShowLines() {
    restoring_ = true;
    const int row = Fg->Row();
    const int col = Fg->Col();
    Fg->setRows(doc_.rowCount() + 1);
    for (int r = 1; r <= doc_.rowCount(); ++r)
        for (int c = 0; c < profile_.grid.cols; ++c) Fg->setTextMatrix(r, c, doc_.cellAt(r, c));
    Fg->setRow(qBound(1, row, doc_.rowCount()));
    Fg->setCol(qBound(1, col, profile_.grid.cols - 1));
    restoring_ = false;
}

// The return's footer follows the box typed in last (a changed line makes
// every value follow its rate); the note's net is the sum of its amounts.
void PurDocScreen::CalcTotals() {
    if (profile_.returnFields) {
        sales::trade::CalcTotals(doc_, core::ctx().intNewId);
    } else {
        double net = 0;
        for (int row = 1; row <= doc_.rowCount(); ++row) net += doc_.num(row, fAmount);
        doc_.totals.net = core::FmtAmt(net, 0);
        doc_.totals.netValue = net;
    }
    ShowTotals();
}

void PurDocScreen::ShowTotals() {
    LblNet->setText(doc_.totals.net);
    if (!LblGross) return;
    LblGross->setText(doc_.totals.gross);
    showingFooter_ = true;
    for (int b = 0; b < core::kFooterBoxes; ++b) footerBox(b)->setText(doc_.footer.text[b]);
    showingFooter_ = false;
}

LineContext PurDocScreen::lineContext() const {
    const core::WorkingContext& c = core::ctx();
    LineContext context;
    context.newId = c.intNewId;
    context.oldId = c.intOldId;
    context.docDate = DTPDate->date();
    context.rateDate = DTPDate->date();
    context.partyId = static_cast<qint32>(platform::vb::Val(platform::Tag(TxtParty)));
    return context;
}

// ---- Cursor and row check --------------------------------------------------------------

void PurDocScreen::moveTo(int row, int col) {
    Fg->setRow(qBound(1, row, Fg->Rows() - 1));
    Fg->setCol(qBound(1, col, profile_.grid.cols - 1));
}

void PurDocScreen::Fg_EnterCell(int row, int previousRow) {
    if (restoring_) return;
    txtGrid->hide();
    lngPrevRow = previousRow;
    lngCurRow = row;
    core::CheckRowLeft(Fg, row, previousRow, &restoring_,
                       [this](int left) { return ChkRow(left); });
}

void PurDocScreen::Fg_Leave() {
    QWidget* next = QApplication::focusWidget();
    if (!next || next == CmdCancel || next == CmdClose) return;
    for (QWidget* editor : std::initializer_list<QWidget*>{txtGrid, cmbPrd, cmbUnit})
        if (editor && (next == editor || editor->isAncestorOf(next))) return;
    lngPrevRow = Fg->Row();
    if (!ChkRow(lngPrevRow)) Fg->setFocus(Qt::OtherFocusReason);
}

bool PurDocScreen::ChkRow(int row) {
    const TradeProfile& p = profile_.grid;
    if (!doc_.hasProduct(row) || doc_.num(row, p.rowCheckFig) > 0) return true;
    MsgBox(QLatin1String(p.rowCheckMessage), platform::vbInformation, kValidation);
    return false;
}

// ---- Keys on the grid ----------------------------------------------------------------------

bool PurDocScreen::guardsRefuse(int col) {
    const TradeProfile& p = profile_.grid;
    const int row = Fg->Row();
    const double qty = doc_.num(row, fQty);
    if (p.qtyGuardFrom > 0 && col >= p.qtyGuardFrom && (p.qtyGuardExclaim ? qty == 0 : qty <= 0)) {
        MsgBox(QStringLiteral("Quantity can not be zero."),
               p.qtyGuardExclaim ? platform::vbExclamation : platform::vbInformation,
               p.qtyGuardExclaim ? QStringLiteral("Validation Message") : kValidation);
        return true;
    }
    if (p.amountGuardFrom > 0 && col >= p.amountGuardFrom && doc_.num(row, fAmount) == 0) {
        MsgBox(QStringLiteral("Amount can not be zero."), platform::vbExclamation,
               QStringLiteral("Validation Message"));
        return true;
    }
    return false;
}

bool PurDocScreen::Fg_KeyPress(QKeyEvent* key) {
    if (!core::IsTypedKey(key) && !core::IsEnterKey(key)) return false;  // moves of the cursor
    if (!blnNewDoc && CmdEdit->isEnabled()) return true;  // a saved document is only shown
    if (state_ != State::New && state_ != State::Edit) return true;
    const TradeProfile& p = profile_.grid;
    const int row = Fg->Row();
    const int col = Fg->Col();
    if (core::IsEnterKey(key)) {
        moveTo(row, col == p.enterWrapCol ? colOf(fCode) : col + 1);
        return true;
    }
    if (col < 1 || p.columns[col].kind == ckClosed) return true;
    if (col > colOf(fName) && !doc_.hasProduct(row)) {
        MsgBox(QStringLiteral("Please select the product first."), platform::vbInformation,
               kValidation);
        Fg->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (guardsRefuse(col)) {
        Fg->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (key->text() == QLatin1String("'")) return true;
    doc_.footer.editBox = core::kLineChanged;
    editRow_ = row;
    editCol_ = col;
    openEditor(key);
    return true;
}

// The product and unit columns open their list, every other column the
// text editor (digits, "." and "/" on a number column).
void PurDocScreen::openEditor(QKeyEvent* key) {
    blnKeyEnter = false;
    using platform::CellKeys;
    if (profile_.grid.columns[editCol_].kind != ckList) {
        const bool numeric = editCol_ != colOf(fCode);
        txtGrid->setKeys(numeric ? CellKeys::Amount : CellKeys::Any);
        txtGrid->OpenFor(key);
        return;
    }
    platform::GridComboEditor* combo = editCol_ == colOf(fName) ? cmbPrd : cmbUnit;
    if (!combo->OpenFor(key)) return;
    // The list shows the row's product (unit) chosen when it has one.
    const qint64 id = doc_.cell(editRow_, combo == cmbPrd ? fPrdId : fUnitId).toLongLong();
    const QString text = combo->currentText();
    combo->setCurrentIndex(id > 0 ? combo->findData(id) : -1);
    combo->setEditText(text);
    combo->lineEdit()->end(false);
}

// ---- Commits ------------------------------------------------------------------------------

void PurDocScreen::txtGrid_Enter() {
    blnKeyEnter = true;
    const QString text = txtGrid->text();
    const int col = editCol_;
    doc_.footer.editBox = core::kLineChanged;
    bool taken = false;
    if (col != colOf(fCode)) {
        taken = CommitTyped(doc_, editRow_, col, text, 0);
    } else {
        taken = PrdByCode(text);
        if (taken && !text.isEmpty()) doc_.setCellAt(editRow_, col, text);  // as typed
    }
    if (!taken && !text.isEmpty()) return;  // the editor keeps its text
    txtGrid->clear();
    txtGrid->Close();
    CalcTotals();
    ShowLines();
    if (!taken || text.isEmpty()) return;
    if (col == profile_.grid.enterWrapCol && !profile_.returnFields)
        moveTo(editRow_, colOf(fCode));
    else
        moveTo(editRow_, col + 1);
}

// The product of the typed code fills the line; an emptied code takes the
// product away.
bool PurDocScreen::PrdByCode(const QString& text) {
    if (text.isEmpty()) {
        ClearProduct(doc_, editRow_);
        return true;
    }
    const qint32 prdId = FindProductByCode(core::ctx().intNewId, text);
    if (prdId < 1) {
        MsgBox(QStringLiteral("There is no product with this code!"), platform::vbInformation,
               kValidation);
        return false;
    }
    FillProduct(doc_, editRow_, ReadProductFacts(prdId, lineContext()), FillBy::Code, 0);
    doc_.appendRowIfLastHasProduct();
    return true;
}

// The product chosen or typed by name; a name not in the master is added
// on the note when the user agrees, refused on the return.
bool PurDocScreen::commitProductName(const QString& typed) {
    if (typed.trimmed().isEmpty()) {
        ClearProduct(doc_, editRow_);
        return true;
    }
    const qint16 newId = core::ctx().intNewId;
    const QString name = profile_.addsProduct ? typed.left(200) : typed;
    qint32 prdId = FindProductByName(newId, name);
    if (prdId <= 0) {
        const QString notFound = QStringLiteral("The following product not found in master.") +
                                 QLatin1Char('\n') + typed;
        if (!profile_.addsProduct) {
            MsgBox(notFound, platform::vbInformation, QStringLiteral("Informative message"));
            return false;
        }
        if (MsgBox(notFound + QStringLiteral("\n\nDo you want to add in master?"),
                   platform::vbYesNo + platform::vbQuestion,
                   QStringLiteral("Confirmation question")) != platform::vbYes)
            return false;
        prdId =
            core::AddNewPrd(typed, newId, core::ctx().intOldId, QLatin1String(platform::db::cnMst));
        if (prdId <= 0) return false;
    }
    ProductFacts facts = ReadProductFacts(prdId, lineContext());
    facts.name = typed;
    FillProduct(doc_, editRow_, facts, FillBy::Name, 0);
    doc_.appendRowIfLastHasProduct();
    return true;
}

void PurDocScreen::cmbPrd_Enter() {
    blnKeyEnter = true;
    if (!commitProductName(cmbPrd->currentText())) return;  // the list stays open
    const bool filled = doc_.hasProduct(editRow_);
    cmbPrd->Close();
    CalcTotals();
    ShowLines();
    if (filled) moveTo(editRow_, colOf(fName) + 1);
}

// The list left without Enter takes what it holds, as Enter would; a name
// not in the master keeps the list open.
void PurDocScreen::cmbPrd_Validate() {
    if (!commitProductName(cmbPrd->currentText())) {
        cmbPrd->setFocus(Qt::OtherFocusReason);
        return;
    }
    cmbPrd->hide();
    CalcTotals();
    ShowLines();
    if (profile_.addsProduct) Fg->setFocus(Qt::OtherFocusReason);
}

void PurDocScreen::cmbUnit_Enter() {
    blnKeyEnter = true;
    const QString text = cmbUnit->currentText();
    if (!text.isEmpty()) {
        const qint32 unitId = FindUnit(text);
        if (unitId <= 0) {
            MsgBox(QStringLiteral("The following Unit not found in master.") + QLatin1Char('\n') +
                       text,
                   platform::vbInformation, QStringLiteral("Informative message"));
            return;
        }
        doc_.setCell(editRow_, fUnit, text);
        doc_.setCell(editRow_, fUnitId, QString::number(unitId));
    } else {
        doc_.setCell(editRow_, fUnit, QString());
        doc_.setCell(editRow_, fUnitId, QString());
    }
    cmbUnit->Close();
    ShowLines();
    if (!text.isEmpty()) moveTo(editRow_, editCol_ + 1);
}

}  // namespace purchase::documents
