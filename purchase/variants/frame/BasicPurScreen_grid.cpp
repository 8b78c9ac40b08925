// The line grid of the basic purchase screen: the editors a key lays over a
// cell, the checks made first, what Enter in each editor commits, the
// cursor moves, the line-amount check on leaving a row, and the removal
// and search keys. What a commit computes is basic_lines'.

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QKeyEvent>
#include <QPushButton>

#include "core/clock.h"
#include "core/context.h"
#include "core/month_cells.h"
#include "core/ui/entry_grid_helpers.h"
#include "core/ui/identity_row.h"
#include "core/ui/item_combos.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/leave_check.h"
#include "platform/ui/named.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "platform/vb_format.h"
#include "purchase/line_lookup.h"
#include "purchase/variants/code_entry.h"
#include "purchase/variants/frame/BasicPurScreen.h"

namespace purchase::variants {

using platform::MsgBox;

void BasicPurScreen::buildGrid() {
    using platform::Named;
    Fg = Named(new platform::FlexGrid(this), "Fg");
    txtGrid = Named(new platform::GridCellEditor(Fg, this), "txtGrid");
    cmbPrd = Named(new platform::GridComboEditor(Fg, this), "cmbPrd");
    cmbPrdTax = Named(new QComboBox(this), "cmbPrdTax");
    cmbPrdTax->hide();
    DTPFgDate = Named(new platform::GridDateEditor(Fg, this), "DTPFgDate");
    DTPFgDate->setDisplayFormat(QStringLiteral("MMM-yyyy"));
    cmbUnit = Named(new platform::GridComboEditor(Fg, this), "cmbUnit");
    for (QWidget* w :
         std::initializer_list<QWidget*>{Fg, txtGrid, cmbPrd, cmbPrdTax, DTPFgDate, cmbUnit})
        platform::SetTag(w, QStringLiteral("NOENTER"));
}

// Headings, widths and fonts; hidden id columns, and the line tax columns
// hidden while tax is entered in the footer.
void BasicPurScreen::FormatGrid() {
    Fg->setFixedRows(1);
    Fg->setFixedCols(1);
    Fg->setFormatString(design_.FormatString());
    Fg->setCols(design_.columns.size());
    for (int col = 0; col < design_.columns.size(); ++col)
        if (design_.columns[col].hidden) Fg->setColWidth(col, 0);
    if (intTaxPos == kTaxInFooter)
        for (int col : design_.lineTaxColumns) Fg->setColWidth(col, 0);
    if (strCodeStyle == QLatin1Char('5'))
        for (const auto& [col, heading] : design_.style5Headings)
            Fg->setTextMatrix(0, col, heading);
    Fg->setFont(QFont(QStringLiteral("Verdana")));
    txtGrid->setFont(QFont(QStringLiteral("Verdana")));
    Fg->setRowHeightMin(platform::PixelsToTwips(cmbPrd->sizeHint().height()));
    ShowLines();
}

void BasicPurScreen::connectGrid() {
    Fg->installEventFilter(this);
    cmbPrd->installEventFilter(this);
    cmbPrdTax->installEventFilter(this);
    platform::MarkCurrentCell(Fg);
    connect(Fg, &platform::FlexGrid::currentCellChanged, this,
            [this](int row, int, int previousRow, int) {
                if (!showing_) Fg_EnterCell(row + 1, previousRow + 1);
            });
    // The grid is not left for another control while its line has a product
    // and no amount; its own editors and Cancel and Close pass.
    platform::ValidateOnLeave(Fg, [this] {
        QWidget* to = platform::ControlOf(QApplication::focusWidget());
        const bool ownEditor =
            to == txtGrid || to == cmbPrd || to == cmbPrdTax || to == DTPFgDate || to == cmbUnit;
        return ownEditor || core::FocusIsOnOneOf({CmdCancel, CmdClose}) ||
               ChkLineAmt(doc_, Fg->Row());
    });
    connect(txtGrid, &platform::GridCellEditor::enterPressed, this, [this] { txtGrid_Enter(); });
    connect(cmbPrd, &platform::GridComboEditor::enterPressed, this, [this] { cmbPrd_Enter(); });
    connect(cmbUnit, &platform::GridComboEditor::enterPressed, this, [this] { cmbUnit_Enter(); });
    connect(DTPFgDate, &platform::GridDateEditor::enterPressed, this,
            [this] { DTPFgDate_Enter(); });
}

// The document's lines into the grid, the heading row kept.
void BasicPurScreen::ShowLines() {
    showing_ = true;
    const int row = Fg->Row(), col = Fg->Col();
    Fg->setRows(doc_.LineCount() + 1);
    for (int r = 1; r <= doc_.LineCount(); ++r) {
        QStringList texts;
        for (const BasicColumn& column : design_.columns) texts << doc_.line(r).cell(column.docCol);
        Fg->setRowTexts(r, texts);
    }
    Fg->setRow(qBound(1, row, Fg->Rows() - 1));
    Fg->setCol(qBound(1, col, Fg->Cols() - 1));
    showing_ = false;
}

bool BasicPurScreen::gridKey(QKeyEvent* key) {
    if (displayOnly()) return true;
    if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_F3) return Fg_KeyDown(key);
    if (core::IsEnterKey(key) || core::IsTypedKey(key)) return Fg_KeyPress(key);
    return false;
}

bool BasicPurScreen::Fg_KeyPress(QKeyEvent* key) {
    const int row = Fg->Row(), col = Fg->Col();
    if (core::IsEnterKey(key)) {
        if (col == design_.enterHomeCol)
            Fg->setCol(1);
        else if (col == design_.dateCol)
            moveToNextRow();
        else
            moveRight();
        return true;
    }
    if (design_.columns[col].kind == ckNone) return true;
    const LineSettings s = lineSettings();
    if (!CanChangeLine(doc_, s, row) || !MayEditCell(doc_, design_, s, row, col)) {
        Fg->setFocus();
        return true;
    }
    doc_.footer.intHeadEdit = kGridEdit;
    openEditor(key, col);
    return true;
}

void BasicPurScreen::openEditor(QKeyEvent* key, int col) {
    blnEditorEnter = false;
    const int kind = design_.columns[col].kind;
    if (docCol(col) == kName) {
        cmbPrd->OpenFor(key);
    } else if (docCol(col) == kUnit) {
        cmbUnit->OpenFor(key);
        const qint64 unitId = static_cast<qint64>(doc_.line(Fg->Row()).num(kUnitId));
        if (unitId > 0) core::SelectComboId(cmbUnit, unitId);
    } else if (docCol(col) == kTaxType) {
        platform::PlaceOverCurrentCell(cmbPrdTax, Fg, false);
        cmbPrdTax->show();
        cmbPrdTax->setFocus();
        const qint64 typeId = static_cast<qint64>(doc_.line(Fg->Row()).num(kTaxId));
        core::SelectComboId(cmbPrdTax, typeId > 0 ? typeId : 1);
    } else if (col == design_.dateCol) {
        const QDate held = core::MonthOfCell(Fg->Text());
        const QDate today = core::Today();
        DTPFgDate->setDate(held.isValid() ? held : QDate(today.year(), today.month(), 1));
        platform::PlaceOverCurrentCell(DTPFgDate, Fg, false);
        DTPFgDate->show();
        DTPFgDate->setFocus();
    } else {
        // The voucher's figures and the MRP screen's open on a sign too,
        // which their steps refuse.
        const platform::CellKeys figures = design_.voucherLines || design_.mrpLines
                                               ? platform::CellKeys::Signed
                                               : platform::CellKeys::Amount;
        txtGrid->setKeys(kind == ckNumber ? figures : platform::CellKeys::Any);
        txtGrid->OpenFor(key);
    }
}

void BasicPurScreen::txtGrid_Enter() {
    blnEditorEnter = true;
    const int row = Fg->Row(), col = Fg->Col();
    const QString text = txtGrid->text();
    if (docCol(col) == kCode) {
        codeEntered(row, text);
        return;
    }
    const bool taxFigure = docCol(col) == kTaxRate || docCol(col) == kTaxVal;
    if (text.isEmpty() && !taxFigure) {
        txtGrid->Close();
        return;
    }
    if (!CommitCell(doc_, lineSettings(), row, docCol(col), text)) {
        blnEditorEnter = false;
        return;  // refused: the editor stays open
    }
    txtGrid->clear();
    txtGrid->Close();
    ShowLines();
    CalcTotals();
    if (col == design_.dateCol - 1)
        moveToNextRow();
    else if (col == design_.enterHomeCol)
        Fg->setCol(1);
    else
        moveRight();
}

// A code typed or scanned: the product it finds, or one more of a line
// above; the cursor goes down once a product is placed or counted.
void BasicPurScreen::codeEntered(int row, const QString& text) {
    const CodeResult result = FindByCode(doc_, lineSettings(), row, text, party_.id());
    if (!result.closes) {
        CalcTotals();
        blnEditorEnter = false;
        return;  // the editor stays open with the code for a correction
    }
    txtGrid->clear();
    txtGrid->Close();
    ShowLines();
    CalcTotals();
    if (result.codeDown && Fg->Row() + 1 < Fg->Rows()) Fg->setRow(Fg->Row() + 1);
    if (!result.codeDown) moveRight();
}

void BasicPurScreen::cmbPrd_Enter() {
    blnEditorEnter = true;
    if (!productByName(PlaceRoute::NameEnter)) blnEditorEnter = false;
}

// The unit named in the list editor; a name no unit has keeps the list
// open, an emptied one empties the line's unit.
void BasicPurScreen::cmbUnit_Enter() {
    blnEditorEnter = true;
    PurLine& line = doc_.line(Fg->Row());
    const QString text = cmbUnit->currentText();
    if (!text.trimmed().isEmpty()) {
        const qint16 unitId = UnitIdByName(text);
        if (unitId <= 0) {
            MsgBox(QStringLiteral("The following Unit not found in master.\r\n") + text,
                   platform::vbInformation + platform::vbOKOnly,
                   QStringLiteral("Informative message"));
            blnEditorEnter = false;
            cmbUnit->setFocus();
            return;
        }
        line.set(kUnit, text);
        line.set(kUnitId, QString::number(unitId));
    } else {
        line.set(kUnit, QString());
        line.set(kUnitId, QString());
    }
    cmbUnit->Close();
    ShowLines();
    if (!text.trimmed().isEmpty()) moveRight();
}

bool BasicPurScreen::cmbPrd_Validate() {
    return productByName(PlaceRoute::NameLeave);
}

// The product named in the list editor placed on the current line; an
// emptied name takes the line out (never the entry line). False when the
// name is no product's: the editor stays open.
bool BasicPurScreen::productByName(PlaceRoute route) {
    const int row = Fg->Row();
    const QString text = cmbPrd->currentText();
    if (text.trimmed().isEmpty()) {
        if (row < doc_.LineCount()) {
            DelGridRow(doc_, row);
        } else {
            for (int col : {kPrdId, kName, kCode}) doc_.line(row).set(col, QString());
        }
    } else {
        const qint32 prdId = PrdIdByName(core::ctx().intNewId, text);
        const std::optional<ProductRow> product = prdId > 0 ? ReadProduct(prdId) : std::nullopt;
        if (!product) {
            MsgBox(QStringLiteral("The following product not found in master.\n") + text,
                   platform::vbInformation + platform::vbOKOnly,
                   QStringLiteral("Informative message"));
            cmbPrd->setFocus();
            return false;
        }
        // The purchase with MRP refuses a product on another line by name too.
        if (design_.mrpLines && IsPrdOnOtherLine(doc_, lineSettings(), row, prdId)) {
            cmbPrd->setFocus();
            return false;
        }
        const qint32 supplierId = party_.id();
        PlaceProduct(doc_, lineSettings(), row, route, *product, text,
                     RatesOfRoute(route, DTPDate->date(), prdId, supplierId));
    }
    cmbPrd->Close();
    ShowLines();
    CalcTotals();
    if (route == PlaceRoute::NameEnter && !text.trimmed().isEmpty()) moveRight();
    return true;
}

void BasicPurScreen::productBySearch() {
    const qint32 prdId = searchProduct ? searchProduct() : 0;
    if (prdId < 1) return;
    const int row = Fg->Row();
    const LineSettings s = lineSettings();
    if (IsPrdOnOtherLine(doc_, s, row, prdId)) return;
    const std::optional<ProductRow> product = ReadProduct(prdId);
    if (!product) return;
    const qint32 supplierId = party_.id();
    PlaceProduct(doc_, s, row, PlaceRoute::Search, *product, product->name,
                 RatesOfRoute(PlaceRoute::Search, DTPDate->date(), prdId, supplierId));
    ShowLines();
    CalcTotals();
    moveRight();
}

void BasicPurScreen::cmbPrdTax_Enter(bool moves) {
    blnEditorEnter = true;
    TaxTypeChosen(doc_, Fg->Row(), cmbPrdTax->currentText());
    AddRowAfterProduct(doc_);
    cmbPrdTax->hide();
    ShowLines();
    Fg->setFocus();
    if (moves) moveRight();
}

void BasicPurScreen::DTPFgDate_Enter() {
    CommitMonth(doc_, Fg->Row(), DTPFgDate->date());
    DTPFgDate->hide();
    ShowLines();
    Fg->setFocus();
}

bool BasicPurScreen::Fg_KeyDown(QKeyEvent* key) {
    const int row = Fg->Row(), col = Fg->Col();
    const bool codeOrName = docCol(col) == kCode || docCol(col) == kName;
    if (key->key() == Qt::Key_Delete && codeOrName && doc_.line(row).num(kPrdId) > 0) {
        if (CanChangeLine(doc_, lineSettings(), row)) deleteLine();
        Fg->setFocus();
        return true;
    }
    if (key->key() == Qt::Key_F3 && docCol(col) == kName) {
        if (CanChangeLine(doc_, lineSettings(), row)) productBySearch();
        Fg->setFocus();
        return true;
    }
    return false;
}

void BasicPurScreen::deleteLine() {
    const int answer = MsgBox(QStringLiteral("Are you sure to delete the product?"),
                              platform::vbYesNo + platform::vbQuestion);
    if (answer != platform::vbYes || Fg->Row() >= doc_.LineCount()) return;
    DelGridRow(doc_, Fg->Row());
    ShowLines();
    CalcTotals();
}

// A row left with a product and no amount takes the cursor back.
void BasicPurScreen::Fg_EnterCell(int row, int previousRow) {
    Q_UNUSED(previousRow);
    if (txtGrid->isVisible()) txtGrid->hide();
    if (row != lngLeftRow && lngLeftRow > 0 && !ChkLineAmt(doc_, lngLeftRow)) {
        showing_ = true;
        Fg->setRow(lngLeftRow);
        showing_ = false;
        Fg->setFocus();
        return;
    }
    lngLeftRow = row;
}

// The next shown column to the right; the cursor stays in the last one.
void BasicPurScreen::moveRight() {
    for (int col = Fg->Col() + 1; col < Fg->Cols(); ++col) {
        if (Fg->ColWidth(col) == 0) continue;
        Fg->setCol(col);
        return;
    }
}

void BasicPurScreen::moveToNextRow() {
    if (Fg->Row() + 1 < Fg->Rows()) Fg->setRow(Fg->Row() + 1);
    Fg->setCol(1);
}

}  // namespace purchase::variants
