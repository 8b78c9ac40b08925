/*
 * Builds the line grid with its editors and carries what is typed there into a TradeDocument.
 * MakeLineGrid creates and sets up the controls, ConnectLineGrid ties them to the screen's
 * handlers, and ShowLineCells writes the document back into the grid. The document holds the
 * truth: the checks and commits read and change it, never the grid, so a screen has to show the
 * lines again after a commit. A commit that returns false has left the line as it was.
 */
#include "sales/trade/trade_grid_ui.h"

#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>

#include "core/context.h"
#include "core/product_creation.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "sales/trade/trade_lines.h"

namespace sales::trade {

using platform::MsgBox;

namespace {

const QString kGridValidation = QStringLiteral("Validation message");

}  // namespace

void SetUpLineGrid(const TradeProfile& p, platform::FlexGrid* grid,
                   platform::GridCellEditor* editor, platform::GridComboEditor* productList,
                   std::initializer_list<QWidget*> otherEditors, bool verdana) {
    grid->setFormatString(GridFormat(p));
    grid->setCols(p.cols);
    // Columns of width 0 carry the ids of product, unit and tax type; they stay in the grid but
    // are not seen.
    for (int c = 0; c < p.cols; ++c)
        if (p.columns[c].width == 0) grid->setColWidth(c, 0);
    if (verdana) {
        const QFont font(QStringLiteral("Verdana"));
        grid->setFont(font);
        editor->setFont(font);
    }
    // The list opens over a cell, so a row must be at least as high as the list; its pixels are
    // turned into the twips the grid measures in.
    grid->setRowHeightMin(platform::PixelsToTwips(productList->sizeHint().height()));
    for (QWidget* w : std::initializer_list<QWidget*>{grid, editor, productList})
        platform::SetTag(w, QStringLiteral("NOENTER"));
    // A screen without a unit or tax list passes null for it.
    for (QWidget* w : otherEditors)
        if (w) platform::SetTag(w, QStringLiteral("NOENTER"));
    platform::MarkCurrentCell(grid);
}

namespace {

template <typename Control, typename... Args>
Control* namedControl(const char* name, Args... args) {
    auto* control = new Control(args...);
    control->setObjectName(QLatin1String(name));
    return control;
}

}  // namespace

LineGridControls MakeLineGrid(QWidget* screen, const TradeProfile& p, bool unitList, bool verdana) {
    using platform::GridComboEditor;
    auto* grid = namedControl<platform::FlexGrid>("Fg", screen);
    auto* editor = namedControl<platform::GridCellEditor>("txtGrid", grid, screen);
    auto* products = namedControl<GridComboEditor>("cmbPrd", grid, screen);
    auto* units = unitList ? namedControl<GridComboEditor>("cmbUnit", grid, screen) : nullptr;
    // The profile alone decides on the tax list: a negative column means that the screen has no
    // line tax.
    auto* taxes =
        p.col[fTaxName] >= 0 ? namedControl<GridComboEditor>("cmbPrdTax", grid, screen) : nullptr;
    SetUpLineGrid(p, grid, editor, products, {units, taxes}, verdana);
    // The last three are of one type, so the compiler would not notice them swapped; keep the
    // order of LineGridControls.
    return {grid, editor, products, units, taxes};
}

void ConnectLineGrid(QObject* screen, const LineGridControls& controls,
                     const LineGridHandlers& handlers) {
    auto [grid, editor, products, units, taxes] = controls;
    grid->installEventFilter(screen);
    products->installEventFilter(screen);
    // The handler is copied into the connection, so `handlers` need not outlive this call, and the
    // connection ends with the screen.
    QObject::connect(grid, &platform::FlexGrid::currentCellChanged, screen,
                     [grid, enter = handlers.enterCell](int row, int, int previousRow, int) {
                         // The signal counts rows from the first line, the document from 1. With a
                         // heading row, 0 becomes 1, and a previous row of -1 becomes 0, which is
                         // no line.
                         const int heading = grid->FixedRows() > 0 ? 1 : 0;
                         enter(row + heading, previousRow + heading);
                     });
    QObject::connect(editor, &platform::GridCellEditor::enterPressed, screen, handlers.editorEnter);
    QObject::connect(products, &platform::GridComboEditor::enterPressed, screen,
                     handlers.listEnter);
}

void ShowLineCells(platform::FlexGrid* grid, const TradeDocument& doc) {
    // The cursor is read before the rows are resized and put back afterwards within the new
    // bounds: from row 5 of a document that now has 3 rows it goes to row 3, and from the serial
    // column to column 1.
    const int row = grid->Row();
    const int col = grid->Col();
    const int cols = doc.profile().cols;
    grid->setRows(doc.rowCount() + 1);
    for (int r = 1; r <= doc.rowCount(); ++r)
        for (int c = 0; c < cols; ++c) grid->setTextMatrix(r, c, doc.cellAt(r, c));
    grid->setRow(qBound(1, row, doc.rowCount()));
    grid->setCol(qBound(1, col, cols - 1));
}

bool LineRowPasses(const TradeDocument& doc, int row) {
    const TradeProfile& p = doc.profile();
    // A row without a product passes, otherwise the empty entry row could not be left.
    if (!doc.hasProduct(row) || doc.num(row, p.rowCheckFig) > 0) return true;
    MsgBox(QLatin1String(p.rowCheckMessage), platform::vbInformation, kGridValidation);
    return false;
}

bool LineGuardRefuses(const TradeDocument& doc, int row, int col) {
    const TradeProfile& p = doc.profile();
    const double qty = doc.num(row, fQty);
    // A start column of 0 turns a guard off. On the invoice, 5 is the Unit column, so the code,
    // name and quantity can still be reached while the quantity is 0. With qtyGuardExclaim a
    // negative quantity passes; without it, as on the challan, -1 is refused too.
    if (p.qtyGuardFrom > 0 && col >= p.qtyGuardFrom && (p.qtyGuardExclaim ? qty == 0 : qty <= 0)) {
        MsgBox(QStringLiteral("Quantity can not be zero."),
               p.qtyGuardExclaim ? platform::vbExclamation : platform::vbInformation,
               p.qtyGuardExclaim ? QStringLiteral("Validation Message") : kGridValidation);
        return true;
    }
    // This is checked after the quantity, so at most one box appears for a key. An empty amount
    // reads as 0 and is refused as well.
    if (p.amountGuardFrom > 0 && col >= p.amountGuardFrom && doc.num(row, fAmount) == 0) {
        MsgBox(QStringLiteral("Amount can not be zero."), platform::vbExclamation,
               QStringLiteral("Validation Message"));
        return true;
    }
    return false;
}

bool OpenLineList(platform::GridComboEditor* list, const TradeDocument& doc, int row, Fig idFig,
                  const QKeyEvent* key) {
    if (!list->OpenFor(key)) return false;
    const qint64 id = doc.cell(row, idFig).toLongLong();
    // Choosing an item replaces the text in the edit box, so the text there is kept and put back.
    // The cursor then goes to the end with nothing selected, and the next key adds to the text.
    const QString text = list->currentText();
    list->setCurrentIndex(id > 0 ? list->findData(id) : -1);
    list->setEditText(text);
    list->lineEdit()->end(false);
    return true;
}

bool CommitProductCode(TradeDocument& doc, int row, const QString& code, const LineContext& context,
                       int rateDecimals) {
    if (code.isEmpty()) {
        ClearProduct(doc, row);
        return true;
    }
    const qint32 prdId = FindProductByCode(context.newId, code);
    if (prdId < 1) {
        MsgBox(QStringLiteral("There is no product with this code!"), platform::vbInformation,
               kGridValidation);
        return false;
    }
    FillProduct(doc, row, ReadProductFacts(prdId, context), FillBy::Code, rateDecimals);
    // Adds a new entry row only when the last row has just been filled; changing a line further up
    // adds none.
    doc.appendRowIfLastHasProduct();
    return true;
}

bool CommitProductName(TradeDocument& doc, int row, const NameEntry& entry,
                       const LineContext& context, int rateDecimals) {
    const QString& typed = entry.typed;
    if (typed.isEmpty()) {
        ClearProduct(doc, row);
        return true;
    }
    qint32 prdId = FindProductByName(context.newId, entry.lookupName);
    if (prdId <= 0) {
        const QString notFound = QStringLiteral("The following product not found in master.") +
                                 QLatin1Char('\n') + typed;
        if (!entry.offersToAdd) {
            MsgBox(notFound, platform::vbInformation, QStringLiteral("Informative message"));
            return false;
        }
        if (MsgBox(notFound + QStringLiteral("\n\nDo you want to add in master?"),
                   platform::vbYesNo + platform::vbQuestion,
                   QStringLiteral("Confirmation question")) != platform::vbYes)
            return false;
        // The new product gets the full typed name, not lookupName, which may be cut short.
        prdId = core::AddNewPrd(typed, context.newId, context.oldId,
                                QLatin1String(platform::db::cnMst));
        if (prdId <= 0) return false;
    }
    ProductFacts facts = ReadProductFacts(prdId, context);
    // The line keeps the name as the user typed it, even where the master writes it differently.
    facts.name = typed;
    FillProduct(doc, row, facts, FillBy::Name, rateDecimals);
    doc.appendRowIfLastHasProduct();
    return true;
}

bool CommitUnitName(TradeDocument& doc, int row, const QString& typed) {
    qint32 unitId = 0;
    if (!typed.isEmpty()) {
        unitId = FindUnit(typed);
        if (unitId <= 0) {
            MsgBox(QStringLiteral("The following Unit not found in master.") + QLatin1Char('\n') +
                       typed,
                   platform::vbInformation, QStringLiteral("Informative message"));
            return false;
        }
    }
    // Name and id are written together and only after the lookup, so they cannot disagree; an
    // empty name clears both.
    doc.setCell(row, fUnit, typed);
    doc.setCell(row, fUnitId, unitId > 0 ? QString::number(unitId) : QString());
    return true;
}

}  // namespace sales::trade
