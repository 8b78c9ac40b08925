/*
 * Turns keys typed on a bill grid into changes of bill lines. gridTyped opens an editor over the
 * current cell, Enter in it runs the column's commit, and the commit works on a copy of the line
 * that reaches the grid only through the host's putLine. Codes and product names end in the fill
 * methods, which also refresh the labels and totals. The two flags tie the Enter and focus paths
 * together: blnEnterDone_ records that Enter was pressed since the editor opened, and closingPrd_
 * mutes the focus handling while the product list is being closed.
 */
#include "sales/counter/line_grid_editor.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "core/context.h"
#include "core/formatting.h"
#include "core/product_creation.h"
#include "core/query_helpers.h"
#include "core/rate_lookups.h"
#include "core/stock_engine.h"
#include "core/typed_numbers.h"
#include "core/ui/entry_grid_helpers.h"
#include "login/rights.h"
#include "masters/products/search/frmSrchPrd.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "sales/counter/bill_screen_parts.h"
#include "sales/line_cells.h"
#include "sales/party_lookup.h"
#include "sales/return_boxes.h"
#include "sales/return_commits.h"
#include "sales/return_lines.h"
#include "sales/return_scan.h"
#include "sales/stock_issue.h"

namespace sales {

namespace db = platform::db;
using namespace sales::returns;
using platform::MsgBox;

namespace {

constexpr int kSaleRate = 2;

// Enter on these columns goes on to the first column of the next line.
bool endsEntryRun(int col) {
    return col == rcRetlCode || col == rcRate || col == rcAmount;
}

// The code, the salesman's code and the remark keep the text as typed; every
// other cell takes a figure.
bool keepsTypedText(int col) {
    return col == rcRetlCode || col == rcSManCode || col == rcRemark;
}

// The figure typed, read whole (a text the reader refuses never reaches the
// commits from the editor's Enter).
double typedFigure(const QString& text) {
    return core::ReadTypedNumber(text).value;
}

}  // namespace

LineGridEditor::LineGridEditor(BillScreenParts& parts, LineGridHost& host, LineGridTable table)
    : parts_(parts), host_(host), table_(std::move(table)) {}

// The lambdas hold this object's pointer and the connections last as long as the context, so the
// context must not outlive the editor.
void LineGridEditor::connectEditors(QObject* context) {
    QObject::connect(parts_.txtGrid, &platform::GridCellEditor::enterPressed, context,
                     [this] { textEntered(); });
    QObject::connect(parts_.cmbPrdTax, &platform::GridComboEditor::enterPressed, context,
                     [this] { taxEntered(); });
    QObject::connect(parts_.cmbPrd, &platform::GridComboEditor::enterPressed, context,
                     [this] { productEntered(); });
}

// ---- Cells and rows ---------------------------------------------------------------

void LineGridEditor::setCell(int row, int col, const QString& text) {
    // lineAt returns a copy, so the change is lost unless putLine hands it back. The same read,
    // change and put order is used throughout this code.
    BillLine line = host_.lineAt(row);
    line.set(LineColumnOf(col), text);
    host_.putLine(row, line);
}

bool LineGridEditor::rowHasProduct(int row) const {
    return !parts_.Fg->TextMatrix(row, gridCol(rcPrdId)).trimmed().isEmpty();
}

void LineGridEditor::showLineLabels(int row) {
    const platform::FlexGrid* grid = parts_.Fg;
    parts_.lblPrdQty->setText(grid->TextMatrix(row, gridCol(rcQty)));
    parts_.lblMRP->setText(grid->TextMatrix(row, gridCol(rcMRP)));
    parts_.lblRate->setText(grid->TextMatrix(row, gridCol(rcRate)));
}

// Every bill ends with one empty entry row.
void LineGridEditor::appendEntryRowAfterProduct() {
    // Only a last row that already has a product gets a follower, so calling this after each fill
    // never stacks up a second empty row.
    if (rowHasProduct(parts_.Fg->Rows() - 1)) host_.addEntryRow();
}

void LineGridEditor::moveRight() {
    platform::FlexGrid* grid = parts_.Fg;
    for (int col = grid->Col() + 1; col < grid->Cols(); ++col) {
        // Columns of no width are hidden, and the cursor must not land on them. When no visible
        // column is left to the right, the cursor stays where it is.
        if (grid->ColWidth(col) <= 0) continue;
        grid->setCol(col);
        return;
    }
}

void LineGridEditor::moveHomeDown() {
    platform::FlexGrid* grid = parts_.Fg;
    // On the last row the row is kept and only the column goes back to the code.
    if (grid->Row() + 1 < grid->Rows()) grid->setRow(grid->Row() + 1);
    grid->setCol(gridCol(rcRetlCode));
}

// ---- Keys --------------------------------------------------------------------------

void LineGridEditor::gridEnter() {
    const platform::FlexGrid* grid = parts_.Fg;
    const int row = grid->Row();
    const int col = grid->Col();
    // A description without a product means the cashier has finished entering lines, so Enter
    // leaves the grid for the discount box. If that box is hidden, the key does nothing.
    if (shortCol(col) == rcPrdName && !rowHasProduct(row)) {
        if (parts_.TxtDiscRate->isVisible()) parts_.TxtDiscRate->setFocus();
        return;
    }
    if (core::IsLastVisCol(grid, col))
        moveHomeDown();
    else
        moveRight();
}

// The checks of the line before a typed key opens its cell, then the rate
// password.
void LineGridEditor::gridTyped(QKeyEvent* key) {
    platform::FlexGrid* grid = parts_.Fg;
    const int row = grid->Row();
    const int col = shortCol(grid->Col());
    CellContext cell;
    cell.col = col;
    cell.hasProduct = rowHasProduct(row);
    cell.qty = core::NumVal(grid->TextMatrix(row, gridCol(rcQty)));
    cell.amount = core::NumVal(grid->TextMatrix(row, gridCol(rcAmount)));
    cell.taxSys = host_.lineSettings().taxSys;
    const CellVerdict verdict = TypedOnReturnCell(cell);
    if (verdict.action == CellAction::Nothing) return;
    if (verdict.action == CellAction::Refuse) {
        MsgBox(verdict.prompt, verdict.style, verdict.title);
        grid->setFocus();
        return;
    }
    // The password comes after the cell checks, so a cell that is refused anyway never asks for
    // it.
    if (!rateCellOpens()) {
        grid->setFocus();
        return;
    }
    // An apostrophe opens the editor with nothing typed.
    const QKeyEvent noKey(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString());
    const QKeyEvent* opening = key->text() == QLatin1String("'") ? &noKey : key;
    parts_.footer_.editBox = core::kLineChanged;
    if (col == rcPrdName || col == rcUnit || col == rcTaxName)
        showCellCombo(opening);
    else
        showCellText(opening, col != rcRetlCode);
}

// With the rate password set, a guarded cell opens only for the password.
bool LineGridEditor::rateCellOpens() {
    if (host_.lineSettings().rateChgPwd != 1 || !IsRatePasswordColumn(shortCol(parts_.Fg->Col())))
        return true;
    host_.ratePasswordAsked();
    return login::ChkEdtDelPass(core::ctx().intUserId);
}

// A number column opens on a digit, "." or "/" (another key opens it empty)
// and takes only those; the remark opens the same way and then takes any key.
void LineGridEditor::showCellText(const QKeyEvent* key, bool numeric) {
    blnEnterDone_ = false;
    platform::GridCellEditor* editor = parts_.txtGrid;
    // The key filter is set twice on purpose: the first one judges the key that opens the editor,
    // the second the keys typed after it. Setting only the second would let the opening key of a
    // remark or a salesman's code into the text.
    editor->setKeys(numeric ? platform::CellKeys::Amount : platform::CellKeys::Any);
    editor->OpenFor(key);
    const bool numberColumn = RfsColumnKind(shortCol(parts_.Fg->Col())) == ColKind::Number;
    editor->setKeys(numberColumn ? platform::CellKeys::Amount : platform::CellKeys::Any);
}

void LineGridEditor::showCellCombo(const QKeyEvent* key) {
    blnEnterDone_ = false;
    const platform::FlexGrid* grid = parts_.Fg;
    const int col = shortCol(grid->Col());
    if (col == rcTaxName) {
        // The tax list is opened as if Space had been typed, whatever the real key was, and starts
        // on the entry whose data is 1.
        const QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        if (parts_.cmbPrdTax->OpenFor(&space))
            parts_.cmbPrdTax->setCurrentIndex(parts_.cmbPrdTax->findData(1));
        return;
    }
    platform::GridComboEditor* list = col == rcPrdName ? parts_.cmbPrd : parts_.cmbUnit;
    if (list->OpenFor(key) && col == rcPrdName) {
        const int row = grid->Row();
        const int item =
            rowHasProduct(row)
                ? parts_.cmbPrd->findData(grid->TextMatrix(row, gridCol(rcPrdId)).toLongLong())
                : -1;
        // A row that already has a product shows that product in the list. An id the list doesn't
        // hold leaves the selection as opening made it.
        if (item >= 0) parts_.cmbPrd->setCurrentIndex(item);
    }
}

void LineGridEditor::searchProduct(QWidget* parent) {
    const qint32 prdId = products::search::SearchProduct(parent);
    // An id below 1 means nothing was picked, and the line stays untouched.
    if (prdId < 1) return;
    platform::FlexGrid* grid = parts_.Fg;
    const int row = grid->Row();
    const PickedProduct product = ReadPickedProduct(prdId);
    BillLine line = host_.lineAt(row);
    line.set(colPrdName, product.name);
    line.set(colPrdId, QString::number(prdId));
    line.set(colRetlCode, product.code);
    line.set(colUnitId, QString::number(product.unitId));
    line.set(colUnit, product.unitName);
    line.set(colQty, QStringLiteral("1"));
    const LineRequest request = host_.lineRequest();
    const double rate = core::GetDefaultRate(request.date, prdId, request.actId, kSaleRate, 0, 0);
    line.set(colRate, core::FmtAmt(rate, 2));
    // The discount value already on the line still counts: a rate of 250 with quantity 1 and a
    // discount of 10 gives 240.00. The rate is read back from the line, so the amount agrees with
    // the two decimals shown.
    line.set(colAmount,
             core::FmtAmt(line.number(colRate) * line.number(colQty) - line.number(colDiscVal), 2));
    host_.putLine(row, line);
    host_.lineTotals();
    moveRight();
    appendEntryRowAfterProduct();
}

// ---- Enter in the editors ----------------------------------------------------------

// Enter in the text editor: the column's commit takes the value or refuses
// it (the editor stays open on the typed text).
void LineGridEditor::textEntered() {
    platform::FlexGrid* grid = parts_.Fg;
    platform::GridCellEditor* editor = parts_.txtGrid;
    const int row = grid->Row();
    const int col = shortCol(grid->Col());
    blnEnterDone_ = true;
    // An emptied cell is committed and the editor closes whatever the commit answers, without
    // moving the cursor. On the code column this is how a line is removed, see EnterRetlCode.
    if (editor->text().isEmpty()) {
        commitCell(grid->Col());
        editor->Close();
        return;
    }
    parts_.footer_.editBox = core::kLineChanged;
    // The number test comes first, so text that is no figure never reaches commitCell, where it
    // would be worked into the line. After a refusal the text is left unselected, so the next key
    // adds to it and does not replace it.
    if ((!keepsTypedText(col) && !core::TakeTypedNumber(editor->text())) ||
        !commitCell(grid->Col())) {
        editor->setFocus();
        editor->deselect();
        return;
    }
    // The commit can empty the editor itself: addOneToEarlierLine does so when the code went to a
    // line above. The row typed on may then be gone, and writing the code below would put it on
    // whichever line moved up into its place.
    if (editor->text().isEmpty()) {
        editor->Close();
        return;
    }
    // The cell is written again after the commit, now in its display form. A quantity keeps only
    // the digits it needs, so 2.50 shows as 2.5, while other figures go through FmtAmt with two
    // decimals.
    const QString typed = editor->text();
    if (keepsTypedText(col))
        setCell(row, col, typed);
    else if (col == rcQty)
        setCell(row, col, QString::number(typedFigure(typed), 'g', 15));
    else
        setCell(row, col, core::FmtAmt(typedFigure(typed), 2));
    editor->clear();
    editor->Close();
    // commitLineValue has already totalled, but setCell has changed the line since, so these
    // columns total once more.
    if (col == rcQty || col == rcMRP || col == rcAmount) host_.lineTotals();
    if (endsEntryRun(col))
        moveHomeDown();
    else
        moveRight();
}

// The tax type picked goes into the line; a text that names no tax type is
// refused and the list stays open.
void LineGridEditor::taxEntered() {
    blnEnterDone_ = true;
    platform::GridComboEditor* list = parts_.cmbPrdTax;
    const int row = parts_.Fg->Row();
    const QString text = list->currentText().trimmed();
    if (text.isEmpty()) {
        setCell(row, rcTaxName, QString());
    } else {
        // MatchFixedString compares the whole text without regard to letter case, so a tax name
        // may be typed in small letters but not shortened. The list's own spelling is what goes
        // into the line.
        const int item = list->findText(text, Qt::MatchFixedString);
        if (item < 0) return;
        BillLine line = host_.lineAt(row);
        line.set(colTaxName, list->itemText(item));
        line.set(colTaxType, list->itemData(item).toString());
        host_.putLine(row, line);
        moveRight();
        appendEntryRowAfterProduct();
    }
    list->Close();
    parts_.Fg->setFocus();
}

// ---- Commits -----------------------------------------------------------------------

bool LineGridEditor::commitCell(int gridColumn) {
    const int row = parts_.Fg->Row();
    // Row 0 holds the headings, and a row outside the grid has no line to commit. Both count as
    // taken, so the caller isn't held back.
    if (row < 1 || row >= parts_.Fg->Rows()) return true;
    const int col = shortCol(gridColumn);
    if (col == rcRetlCode) return EnterRetlCode(row);
    if (col == rcSManCode) return commitSalesman(row);
    if (!HasCommitStep(col)) return true;
    return commitLineValue(row, col);
}

bool LineGridEditor::commitLineValue(int row, int col) {
    // Until putLine below, all work is on this copy. That lets any refusal on the way simply
    // return false with the grid's line unchanged.
    BillLine line = host_.lineAt(row);
    const QString text = parts_.txtGrid->text();
    const double typed = typedFigure(text);
    const Refusal refusal = CheckTypedCell(col, line, typed, text.trimmed().isEmpty());
    if (refusal.refused) {
        // A refusal may come without a prompt; the value is then turned down silently and the
        // editor stays open.
        if (!refusal.prompt.isEmpty())
            MsgBox(refusal.prompt, platform::vbInformation, refusal.title);
        return false;
    }
    // The rate question is put before the figure is worked into the line, because it compares the
    // typed rate with the line as it stood.
    if (col == rcRate && !rateAboveLandingTaken(line, typed)) return false;
    const bool mrpShown = parts_.Fg->ColWidth(gridCol(rcMRP)) >= 1;
    const Taken taken = TakeTypedCell(col, line, typed, host_.lineSettings().taxSys, mrpShown);
    if (!lineFits(row, line)) return false;
    host_.putLine(row, line);
    if (taken.byZero)
        MsgBox(QStringLiteral("Validating11 ") + QLatin1String(kZeroDivisorText),
               platform::vbInformation, QStringLiteral("Information Message"));
    if (!taken.warning.isEmpty())
        MsgBox(taken.warning, platform::vbInformation, QStringLiteral("Informative message"));
    showLineLabels(row);
    host_.lineTotals();
    return true;
}

// A line worked out from a typed figure is kept only while its figures, and
// the total of the bill's lines with it, are figures a bill may keep;
// otherwise the box says so and the line stays as it was.
bool LineGridEditor::lineFits(int row, const BillLine& line) const {
    QList<BillLine> lines;
    // The bill is totalled as it would be after the change: the worked line stands in for its row
    // and the other rows come from the host.
    for (int r = 1; r < parts_.Fg->Rows(); ++r) lines << (r == row ? line : host_.lineAt(r));
    if (LineFiguresFit(line) && LinesTotalFits(lines)) return true;
    core::TellFigureTooLarge();
    return false;
}

// A rate below the purchase rate goes on after a Yes, or is refused where
// the screen allows no choice.
bool LineGridEditor::rateAboveLandingTaken(const BillLine& line, double typed) {
    const QString question = RateBelowLandingQuestion(line, typed);
    if (question.isEmpty()) return true;
    const QString title = QStringLiteral("Control message");
    if (host_.lineSettings().refusesBelowLanding) {
        // Only the statement is shown, cut just after the first exclamation mark, since no choice
        // is offered: "Too low! Go on?" becomes "Too low!". A question without that mark would
        // leave the box empty.
        MsgBox(question.left(question.indexOf(QLatin1Char('!')) + 1), platform::vbExclamation,
               title);
        return false;
    }
    // No is the default button, so a stray Enter refuses the rate.
    return MsgBox(question, platform::vbQuestion + platform::vbYesNo + platform::vbDefaultButton2,
                  title) == platform::vbYes;
}

bool LineGridEditor::commitSalesman(int row) {
    const QString code = parts_.txtGrid->text();
    db::Result read;
    const qint32 actId = FindSalesmanByCode(code, core::ctx().intNewId, &read);
    if (!read) InfoBox(QStringLiteral("Validating"), read.error());
    if (actId > 0) {
        BillLine line = host_.lineAt(row);
        line.set(colSManId, QString::number(actId));
        host_.putLine(row, line);
        return true;
    }
    // A code of spaces alone is refused without a box.
    if (!code.trimmed().isEmpty())
        MsgBox(QStringLiteral("There is no Salse man with this code."), platform::vbInformation,
               QStringLiteral("Information message"));
    return false;
}

bool LineGridEditor::EnterRetlCode(int row) {
    const platform::FlexGrid* grid = parts_.Fg;
    const QString typed = parts_.txtGrid->text();
    const bool entryRow = row == grid->Rows() - 1;
    // Clearing the code drops the line. The last row is only blanked, because the bill has to keep
    // its entry row.
    if (typed.isEmpty()) {
        BillLine line = host_.lineAt(row);
        line.set(colRetlCode, QString());
        line.set(colPrdName, QString());
        host_.putLine(row, line);
        blnEnterDone_ = false;
        if (!entryRow) host_.removeLineRow(row);
        return true;
    }
    const LineEntrySettings settings = host_.lineSettings();
    const Refusal length = CodeLengthRefusal(typed, settings.codeStyle);
    if (length.refused) {
        MsgBox(length.prompt, platform::vbInformation, length.title);
        return false;
    }
    QList<BillLine> above;
    // Only the rows above are compared, so retyping a line's own code doesn't count as a repeat.
    // List index 0 is grid row 1, which is why a match at index 2 is passed on as row 3.
    for (int r = 1; r < row; ++r) above << host_.lineAt(r);
    const int earlier = EarlierLineWithCode(above, row - 1, typed);
    if (earlier >= 0) return addOneToEarlierLine(row, earlier + 1);

    db::Result read;
    const CodeLookUp found = LookUpReturnCode(typed, host_.lineRequest(), &read, settings.anyFirm);
    // The read is tested before the refusal, so a database failure is reported as such and not as
    // an unknown code.
    if (!read) {
        InfoBox(QStringLiteral("Validating"), read.error());
        return false;
    }
    if (found.refusal.refused) {
        MsgBox(found.refusal.prompt,
               found.refusal.title == QLatin1String("Product not found") ? platform::vbExclamation
                                                                         : platform::vbInformation,
               found.refusal.title);
        return false;
    }
    return fillFromCode(row, found.fill, typed, true);
}

// The code typed over another line (or the entry row) adds to the line
// above that has it; the row typed on goes, unless it is the entry row.
bool LineGridEditor::addOneToEarlierLine(int row, int earlier) {
    BillLine line = host_.lineAt(earlier);
    const LineEntrySettings settings = host_.lineSettings();
    // The stock is read afresh and checked for the quantity after the addition: a line of 3 asks
    // for 4. The new balance is stored on the line before the check, so it shows even when the
    // extra one is refused.
    if (settings.checksStock) {
        db::Result read;
        const LineRequest request = host_.lineRequest();
        const double stock = core::GetPrdStk(
            request.date, request.date, static_cast<qint32>(line.number(colPrdId)),
            QLatin1String(db::cnYear), QStringLiteral("Cl"), request.newId, request.oldId, &read);
        if (!read) InfoBox(QStringLiteral("Validating"), read.error());
        line.set(colBalStk, core::FmtAmt(stock, 2));
        host_.putLine(earlier, line);
        if (!stockAllows(line.number(colQty) + 1, stock)) return false;
    }
    if (settings.rateType > 0)
        AddOneScannedAtPos(line, settings.rateType, settings.taxSys);
    else
        AddOneReturned(line, settings.taxSys);
    host_.putLine(earlier, line);
    parts_.txtBarCode->setText(line.text(colRetlCode));
    parts_.lblPrdName->setText(line.text(colPrdName));
    showLineLabels(earlier);
    warnRateAboveMrp(earlier);
    host_.lineTotals();
    // The empty editor tells textEntered that nothing is left to write. The row goes last, after
    // the earlier line is updated and shown; as that line is above, its row number isn't affected.
    parts_.txtGrid->clear();
    if (row != parts_.Fg->Rows() - 1) host_.removeLineRow(row);
    return true;
}

// A line filled by a code or a name confirmed with Enter is checked
// against the stock first.
bool LineGridEditor::fillFromCode(int row, const BatchFill& fill, const QString& code,
                                  bool stockChecked) {
    // The check is for a single piece and runs before anything is written, so a refusal leaves the
    // row as it was.
    if (stockChecked && host_.lineSettings().checksStock && !stockAllows(1, fill.stock))
        return false;
    BillLine line = host_.lineAt(row);
    const LineEntrySettings settings = host_.lineSettings();
    WriteReturnFill(line, fill, code, settings.taxSys, settings.taxOnDiscounted);
    host_.putLine(row, line);
    parts_.txtBarCode->setText(code);
    parts_.lblPrdName->setText(fill.batch.prdName);
    showLineLabels(row);
    warnRateAboveMrp(row);
    host_.lineTotals();
    appendEntryRowAfterProduct();
    // Enter has been dealt with at this point. Clearing the flag means a product name left in the
    // list later is filled again and not taken as already confirmed.
    blnEnterDone_ = false;
    return true;
}

bool LineGridEditor::stockAllows(double qty, double stock) {
    return StockAllowsIssue(qty, stock, host_.lineSettings().negStk, kStockShortTitle);
}

void LineGridEditor::warnRateAboveMrp(int row) {
    // Without a visible MRP column there is no warning. The box only informs: the line is already
    // kept, and a rate equal to the MRP passes quietly.
    if (parts_.Fg->ColWidth(gridCol(rcMRP)) < 1) return;
    const BillLine line = host_.lineAt(row);
    if (line.number(colRate) <= line.number(colMRP)) return;
    MsgBox(QStringLiteral("Selling rate is more than MRP...!"), platform::vbInformation,
           QStringLiteral("Selling rate is more than MRP"));
}

// ---- Products by name --------------------------------------------------------------

void LineGridEditor::productEntered() {
    const int row = parts_.Fg->Row();
    blnEnterDone_ = true;
    const QString name = parts_.cmbPrd->currentText();
    if (name.isEmpty()) {
        BillLine line = host_.lineAt(row);
        // The code goes along with the product, so no code stays behind on a line that names
        // nothing.
        for (int col : {colPrdId, colPrdName, colRetlCode}) line.set(col, QString());
        host_.putLine(row, line);
        closeProductEditor();
        return;
    }
    db::Result read;
    qint32 prdId = FindProductNamed(name, core::ctx().intNewId, &read);
    if (!read) {
        WarnBox(QStringLiteral("(Prod 1) "), read.error());
        return;
    }
    // Id 0 stands for a name the masters don't have. If the cashier declines to add it, the id
    // stays 0 and the list remains open on the typed name.
    if (prdId == 0) prdId = addNamedProduct(name, true);
    if (prdId < 1) return;
    FillLineFromPrd(prdId);
    closeProductEditor();
}

// A refused name gets the focus back through a queued call, because during FocusOut the focus is
// still on its way to another widget and an immediate setFocus could be undone. Closing the list
// also raises FocusOut, which closingPrd_ filters out; without it the name would be processed a
// second time.
bool LineGridEditor::productFocusLeft(QObject* watched, QEvent* event) {
    platform::GridComboEditor* list = parts_.cmbPrd;
    if (event->type() != QEvent::FocusOut || watched != list || list->isHidden() || closingPrd_)
        return false;
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // The list's own drop-down taking the focus is not leaving the name.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
        !QApplication::activePopupWidget() && !productLeft())
        QMetaObject::invokeMethod(
            list, [list] { list->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
    return true;
}

// A known name is filled here only if Enter hasn't already done it, otherwise the line would be
// filled twice. A false answer comes only from a new name that wasn't added, and it keeps the list
// shown.
bool LineGridEditor::productLeft() {
    platform::FlexGrid* grid = parts_.Fg;
    const int row = grid->Row();
    const QString name = parts_.cmbPrd->currentText();
    if (name.isEmpty()) {
        BillLine line = host_.lineAt(row);
        line.set(colPrdId, QString());
        line.set(colPrdName, QString());
        host_.putLine(row, line);
        // The entry row is never removed, only emptied.
        if (row < grid->Rows() - 1) host_.removeLineRow(row);
        parts_.cmbPrd->hide();
        return true;
    }
    db::Result read;
    const qint32 prdId = FindProductNamed(name, core::ctx().intNewId, &read);
    if (!read) WarnBox(QStringLiteral("(Prod Val-1) "), read.error());
    if (prdId == 0) {
        const qint32 added = addNamedProduct(name, false);
        if (added < 1) return false;
        FillLineFromPrd(added);
    } else if (!blnEnterDone_) {
        FillLineFromPrd(prdId);
    }
    parts_.cmbPrd->hide();
    return true;
}

// Asks first; on Enter the cashier picks the product's group, on leaving
// the list it goes into the company's first group.
qint32 LineGridEditor::addNamedProduct(const QString& name, bool askGroup) {
    // A No returns 0, which both callers read as "not added" and so keep the cashier in the list.
    if (MsgBox(QStringLiteral("The following product not found in master.\n") + name +
                   QStringLiteral("\n\nDo you want to add in master?"),
               platform::vbYesNo + platform::vbQuestion,
               QStringLiteral("Confirmation question")) != platform::vbYes)
        return 0;
    const core::WorkingContext& c = core::ctx();
    const QString cn = QLatin1String(db::cnMst);
    const qint32 prdId = askGroup ? core::AddNewPrd(name, c.intNewId, c.intOldId, cn)
                                  : core::AddPrdQuick(name, c.intNewId, c.intOldId, cn);
    if (prdId > 0) core::AddPrdToCbo(prdId, name);
    return prdId;
}

void LineGridEditor::FillLineFromPrd(qint32 prdId) {
    const int row = parts_.Fg->Row();
    db::Result read;
    const std::optional<CodeBatch> batch = LatestBatchOfProduct(prdId, core::ctx().intNewId, &read);
    if (!read) WarnBox(QStringLiteral("(Display product info) "), read.error());
    // The Enter flag is passed as stockChecked, so a name confirmed with Enter is checked against
    // the stock while one taken on leaving the list is not. With no batch found, the masters fill
    // the line.
    if (batch) {
        fillFromCode(row, LookUpBatchFill(*batch, host_.lineRequest(), &read), batch->retlCode,
                     blnEnterDone_);
        return;
    }
    fillFromMasters(row, prdId);
}

// A product without a retail code; a rate that came out 0 keeps the cursor
// on its row to be typed.
void LineGridEditor::fillFromMasters(int row, qint32 prdId) {
    db::Result read;
    const MasterFill fill = LookUpMasterFill(prdId, host_.lineRequest(), &read);
    if (!read) WarnBox(QStringLiteral("(Display product info) "), read.error());
    BillLine line = host_.lineAt(row);
    // The name is read from the product list itself, so callers close or hide the list only after
    // the fill.
    const QString name = parts_.cmbPrd->currentText();
    line.set(colPrdName, name);
    line.set(colPrdId, QString::number(prdId));
    const LineEntrySettings settings = host_.lineSettings();
    WriteReturnMasterFill(line, fill, settings.taxSys, settings.taxOnDiscounted);
    host_.putLine(row, line);
    parts_.txtBarCode->clear();
    parts_.lblPrdName->setText(name);
    showLineLabels(row);
    host_.lineTotals();
    appendEntryRowAfterProduct();
    platform::FlexGrid* grid = parts_.Fg;
    // The entry row was appended just above, so a product on the last row normally has a row to
    // move down to.
    if (line.number(colRate) != 0 && row + 1 < grid->Rows()) {
        grid->setRow(row + 1);
        grid->setCol(gridCol(rcRetlCode));
    }
}

void LineGridEditor::closeProductEditor() {
    // The flag covers just the Close call, whose loss of focus would otherwise run productLeft on
    // a line already handled.
    closingPrd_ = true;
    platform::FlexGrid* grid = parts_.Fg;
    const int row = grid->Row();
    parts_.cmbPrd->Close();
    closingPrd_ = false;
    grid->setFocus();
    // The fill may have moved the cursor down already, as fillFromMasters does for a rate other
    // than 0. Only a cursor still on the same description cell steps right.
    if (grid->Row() == row && shortCol(grid->Col()) == rcPrdName) moveRight();
}

}  // namespace sales
