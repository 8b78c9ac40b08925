/*
 * Runs the two grids of a product form: values of the extra fields, and suppliers with date,
 * account and supplier code. The cells are the data: loading fills them, ExtraRows and
 * SupplierRows read them back, and WriteRows passes those lists on without checking, so
 * ValidatePrdGrids has to come first. A key typed in a grid arrives through the event filter and
 * opens an editor for the current cell, whose Enter handler checks the text and writes the cell.
 * The supplier grid ends in an undated entry row, and two flags keep the code's own row moves and
 * repeated picker signals from being handled as the user's.
 */
#include "masters/products/ProductGrids.h"
#include "core/clock.h"

#include <QApplication>
#include <QDate>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QWidget>

#include "core/context.h"
#include "masters/products/extra_fields.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/focus_frame.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"

namespace products {

using platform::CellKeys;
using platform::MsgBox;
namespace db = platform::db;

namespace {

// Columns of the extra-field grid.
constexpr int kFldName = 1;
constexpr int kFldValue = 2;
// The id and the rule travel with each row as cell text in columns of zero width, so the row can
// be checked and saved without a second list beside the grid.
constexpr int kFldId = 3;
constexpr int kFldRule = 4;
// Columns of the supplier grid.
constexpr int kSrcDate = 1;
constexpr int kSrcCode = 2;
constexpr int kSrcName = 3;
constexpr int kSrcSupplCode = 4;
constexpr int kSrcActId = 5;

// Used both to show a date and to parse it back, with the C locale on both sides, so month names
// stay English whatever the user's locale. Changing one side alone would lose dates on saving.
const QString kShownDate = QStringLiteral("dd/MMM/yyyy");

QString padded(const char* heading, int width) {
    // Blanks fill the heading up to the width and a longer heading is not cut: "Date" at 23 gets
    // 19 blanks, "Sr." at 3 gets none.
    return QString::fromLatin1(heading).leftJustified(width);
}

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// A key that types into a cell: a printable character or Backspace.
bool isTyped(const QKeyEvent* key) {
    // Arrow keys carry no text and Ctrl combinations carry a control character, so neither counts
    // as typing and both stay with the grid.
    return key->key() == Qt::Key_Backspace || (!key->text().isEmpty() && key->text()[0].isPrint());
}

bool isApostrophe(const QKeyEvent* key) {
    return key->text() == QLatin1String("'");
}

QString shownDate(const QString& iso) {
    // An empty or unreadable date gives an empty string here, and likewise in isoDate, so a blank
    // cell and a blank date stand for each other.
    return QLocale::c().toString(QDate::fromString(iso, Qt::ISODate), kShownDate);
}

QString isoDate(const QString& shown) {
    return QLocale::c().toDate(shown, kShownDate).toString(Qt::ISODate);
}

void tell(const QString& text, const QString& title) {
    MsgBox(text, platform::vbInformation, title);
}

void tellFailure(const QString& step, const db::Result& result) {
    const db::DbError& error = result.error();
    platform::ErrorBox(QStringLiteral("(%1) ").arg(step) + error.description + QLatin1Char(' ') +
                           QString::number(error.number) + QLatin1Char(' ') + error.source,
                       platform::vbExclamation, QStringLiteral("Informative message"));
}

}  // namespace

ProductGrids::ProductGrids(QWidget* form) : QObject(form), form_(form) {
    // The order matters: layOut takes its row heights from controls made here, and fillAccounts
    // fills a combo box made here.
    buildControls(form);
    layOut();
    fillAccounts();
}

void ProductGrids::buildControls(QWidget* form) {
    Fg = new platform::FlexGrid(form);
    fgSource = new platform::FlexGrid(form);
    cmbVal = new platform::GridComboEditor(Fg, form);
    dtpDate = new platform::GridDateEditor(fgSource, form);
    txtSGrid = new platform::GridCellEditor(fgSource, form);
    cmbAct = new platform::GridComboEditor(fgSource, form);
    txtGrid = new QLineEdit(form);
    const QList<std::pair<QWidget*, const char*>> names{
        {Fg, "Fg"},           {fgSource, "fgSource"}, {cmbVal, "cmbVal"},
        {dtpDate, "dtpDate"}, {txtSGrid, "txtSGrid"}, {cmbAct, "cmbAct"},
        {txtGrid, "txtGrid"}};
    for (const auto& [control, name] : names) control->setObjectName(QLatin1String(name));
    platform::SetTag(txtGrid, QStringLiteral("NOENTER"));
    txtGrid->hide();
    for (platform::FlexGrid* grid : {Fg, fgSource}) {
        platform::SetTag(grid, QStringLiteral("NOENTER"));
        platform::MarkCurrentCell(grid);
        grid->installEventFilter(this);
    }
    connect(cmbVal, &platform::GridComboEditor::enterPressed, this, [this] { cmbVal_Enter(); });
    connect(dtpDate, &platform::GridDateEditor::enterPressed, this, [this] { dtpDate_Done(); });
    // Enter and leaving the picker end in the same handler, so one entry can call it twice;
    // dateWritten_ and the hidden test there make the second call harmless.
    connect(dtpDate, &platform::GridDateEditor::left, this, [this] { dtpDate_Done(); });
    connect(txtSGrid, &platform::GridCellEditor::enterPressed, this, [this] { txtSGrid_Enter(); });
    connect(cmbAct, &platform::GridComboEditor::enterPressed, this, [this] { cmbAct_Enter(); });
    connect(fgSource, &platform::FlexGrid::currentCellChanged, this,
            [this](int row, int, int previousRow) {
                // The signal counts data rows from 0 while the grid's own rows count the heading
                // as 0, hence the + 1: previous row 0 is grid row 1. A negative previous row means
                // there was none, and a move within the row needs no check.
                if (previousRow >= 0 && row != previousRow) fgSource_RowChanged(previousRow + 1);
            });
}

void ProductGrids::layOut() {
    Fg->setFixedRows(0);
    Fg->setRows(1);
    Fg->setFormatString(padded("Sr.", 3) + "|" + padded("Extra Field", 49) + "|" +
                        padded("value", 51) + "|PrdFldId|FldValid");
    Fg->setFixedRows(1);
    Fg->setFixedCols(1);
    Fg->setColWidth(kFldId, 0);
    Fg->setColWidth(kFldRule, 0);
    // The hidden line edit serves here as the measure for the row height.
    Fg->setRowHeightMin(platform::PixelsToTwips(txtGrid->sizeHint().height()));
    fgSource->setFixedRows(0);
    fgSource->setRows(1);
    fgSource->setFormatString(padded("Sr.", 3) + "|" + padded("Date", 23) + "|" +
                              padded("ActCode", 13) + "|" + padded("Account Name", 52) + "|" +
                              padded("Supplier Code", 20) + "|ActId");
    fgSource->setColWidth(kSrcActId, 0);
    // The heading and one blank row, which is the entry row a first supplier is typed into.
    fgSource->setRows(2);
    fgSource->setFixedRows(1);
    fgSource->setFixedCols(1);
    numberSupplierRow(1);
    fgSource->setRowHeightMin(platform::PixelsToTwips(dtpDate->sizeHint().height()));
}

void ProductGrids::fillAccounts() {
    QStringList names;
    if (db::Result read = ListSupplierAccountNames(core::ctx().intNewId, &names); !read)
        tellFailure(QStringLiteral("Accounts"), read);
    cmbAct->clear();
    cmbAct->addItems(names);
}

void ProductGrids::LoadExtraFields() {
    // Product 0 lists the fields and returns before the supplier grid is touched.
    LoadProduct(0);
}

void ProductGrids::LoadProduct(qint32 prdId) {
    QList<ExtraFieldRow> fields;
    if (db::Result read = LoadExtraFieldRows(core::ctx().intNewId, prdId, &fields); !read)
        tellFailure(QStringLiteral("Extra Fields"), read);
    // One row more than there are fields, for the heading: three fields make rows 0 to 3, with
    // field i in row i + 1. After a failed read the grid is still rebuilt from whatever the list
    // holds.
    Fg->setRows(1 + fields.size());
    for (int i = 0; i < fields.size(); ++i) {
        const int row = i + 1;
        Fg->setTextMatrix(row, 0, QString::number(row));
        Fg->setTextMatrix(row, kFldName, fields[i].name);
        Fg->setTextMatrix(row, kFldValue, fields[i].value);
        Fg->setTextMatrix(row, kFldId, QString::number(fields[i].prdFldId));
        Fg->setTextMatrix(row, kFldRule, fields[i].rule);
    }
    if (prdId == 0) return;
    QList<SupplierRow> suppliers;
    if (db::Result read = products::LoadSupplierRows(prdId, &suppliers); !read)
        tellFailure(QStringLiteral("Suppliers"), read);
    setSupplierRows(suppliers);
}

void ProductGrids::PrepareNewProduct() {
    // Names, ids and rules stay in place; only the values are emptied, so the field list needs no
    // new read.
    for (int row = 1; row < Fg->Rows(); ++row) Fg->setTextMatrix(row, kFldValue, QString());
    setSupplierRows({});
    dtpDate->setDate(core::Today());
}

void ProductGrids::setSupplierRows(const QList<SupplierRow>& rows) {
    // Shrinking to the heading first drops the old rows with their text; otherwise the new entry
    // row could still show an earlier supplier.
    fgSource->setRows(1);
    // Heading, suppliers and entry row: two suppliers make four rows, 0 the heading, 1 and 2 the
    // suppliers, 3 the blank one.
    fgSource->setRows(rows.size() + 2);
    for (int i = 0; i < rows.size(); ++i) {
        const int row = i + 1;
        numberSupplierRow(row);
        fgSource->setTextMatrix(row, kSrcDate, shownDate(rows[i].date));
        fgSource->setTextMatrix(row, kSrcCode, rows[i].actCode);
        fgSource->setTextMatrix(row, kSrcName, rows[i].actName);
        fgSource->setTextMatrix(row, kSrcSupplCode, rows[i].supplCode);
        fgSource->setTextMatrix(row, kSrcActId, QString::number(rows[i].actId));
    }
    numberSupplierRow(rows.size() + 1);
}

void ProductGrids::numberSupplierRow(int row) {
    fgSource->setTextMatrix(row, 0, QString::number(row));
}

QList<ExtraFieldRow> ProductGrids::ExtraRows() const {
    QList<ExtraFieldRow> rows;
    for (int row = 1; row < Fg->Rows(); ++row)
        rows.append({static_cast<qint32>(Fg->TextMatrix(row, kFldId).toLongLong()),
                     Fg->TextMatrix(row, kFldName), Fg->TextMatrix(row, kFldRule),
                     Fg->TextMatrix(row, kFldValue)});
    return rows;
}

QList<SupplierRow> ProductGrids::SupplierRows() const {
    QList<SupplierRow> rows;
    // The last row is the entry row and is left out: with four rows, only 1 and 2 are read. An
    // empty account id reads as 0, which marks a supplier without an account.
    for (int row = 1; row < fgSource->Rows() - 1; ++row)
        rows.append({isoDate(fgSource->TextMatrix(row, kSrcDate)),
                     static_cast<qint32>(fgSource->TextMatrix(row, kSrcActId).toLongLong()),
                     fgSource->TextMatrix(row, kSrcCode), fgSource->TextMatrix(row, kSrcName),
                     fgSource->TextMatrix(row, kSrcSupplCode)});
    return rows;
}

bool ProductGrids::ValidatePrdGrids() {
    const QList<ExtraFieldRow> fields = ExtraRows();
    // Stops at the first refused value and puts the current cell on it, list index i being grid
    // row i + 1. Suppliers are looked at only once all the field values pass.
    for (int i = 0; i < fields.size(); ++i) {
        const QString refusal = SavedValueRefusal(fields[i].rule, fields[i].value);
        if (refusal.isEmpty()) continue;
        tell(refusal, QStringLiteral("Validation Message"));
        Fg->setRow(i + 1);
        Fg->setCol(kFldValue);
        Fg->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const int missing = FirstSupplierWithoutAccount(SupplierRows());
    if (missing < 0) return true;
    tell(QStringLiteral("Enter Account Name."), QStringLiteral("validation Message"));
    // Moving the current row raises the row-change check for the row being left, which could show
    // a second message and pull the selection back; the flag silences it for this move.
    returningToRow_ = true;
    fgSource->setRow(missing + 1);
    returningToRow_ = false;
    fgSource->setFocus(Qt::OtherFocusReason);
    return false;
}

db::Result ProductGrids::WriteRows(qint32 prdId) const {
    return WriteProductGridRows(prdId, ExtraRows(), SupplierRows());
}

bool ProductGrids::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        if (watched == Fg) return Fg_KeyPress(static_cast<QKeyEvent*>(event));
        if (watched == fgSource) return fgSource_KeyPress(static_cast<QKeyEvent*>(event));
    }
    if (watched == fgSource && event->type() == QEvent::FocusOut) {
        const auto* focus = static_cast<QFocusEvent*>(event);
        // A message box, another window or a drop-down list takes the focus only for a while, so
        // these reasons do not count as leaving the row.
        if (focus->reason() != Qt::ActiveWindowFocusReason &&
            focus->reason() != Qt::PopupFocusReason)
            refuseLeavingIncompleteRow();
    }
    return QObject::eventFilter(watched, event);
}

// Enter moves one cell right, and from the value back to the field's name.
bool ProductGrids::Fg_KeyPress(QKeyEvent* key) {
    if (isEnter(key)) {
        Fg->setCol(Fg->Col() == kFldValue ? kFldName : qMin(Fg->Col() + 1, Fg->Cols() - 1));
        return true;
    }
    if (!isTyped(key)) return false;  // the keys that move the current cell
    // Typing opens the list only in the value column of a data row. Elsewhere, and for an
    // apostrophe, the key is swallowed without effect.
    if (Fg->Col() == kFldValue && Fg->Row() >= 1 && !isApostrophe(key)) openValueList(key);
    return true;
}

void ProductGrids::openValueList(QKeyEvent* key) {
    const qint32 fieldId = static_cast<qint32>(Fg->TextMatrix(Fg->Row(), kFldId).toLongLong());
    QStringList values;
    if (db::Result read = ListFieldValues(fieldId, &values); !read)
        tellFailure(QStringLiteral("Value List"), read);
    cmbVal->clear();
    cmbVal->addItems(values);
    const QString rule = Fg->TextMatrix(Fg->Row(), kFldRule);
    // A rule that is not editable ends here: the editor stays closed, and the key has no effect
    // because Fg_KeyPress consumes it anyway.
    if (!IsEditableRule(rule)) return;
    const bool numeric = IsNumericRule(rule);
    cmbVal->setKeys(rule == QLatin1String("4") ? CellKeys::Signed
                    : numeric                  ? CellKeys::Amount
                                               : CellKeys::Any);
    cmbVal->OpenFor(key, numeric ? CellKeys::Signed : CellKeys::Any);
}

void ProductGrids::cmbVal_Enter() {
    const int row = Fg->Row();
    const QString text = cmbVal->currentText();
    const QString refusal = EnteredValueRefusal(Fg->TextMatrix(row, kFldRule), text);
    // A refused value leaves the editor open with its text and the cell unchanged, so the user can
    // correct it.
    if (!refusal.isEmpty()) {
        tell(refusal, QStringLiteral("Validaiton Message"));
        return;
    }
    if (!text.isEmpty()) {
        const qint32 fieldId = static_cast<qint32>(Fg->TextMatrix(row, kFldId).toLongLong());
        bool listed = true;
        if (db::Result read = IsFieldValueListed(fieldId, text, &listed); !read)
            tellFailure(QStringLiteral("Value List"), read);
        else if (!listed &&
                 MsgBox(QStringLiteral("Value for field not found.\nDo you want add new one?"),
                        platform::vbYesNo | platform::vbQuestion) == platform::vbYes)
            if (db::Result added = AddFieldValue(fieldId, text); !added)
                tellFailure(QStringLiteral("Value List"), added);
    }
    // The cell takes the text whether or not it joined the value list: answering No, or a failed
    // read or insert, does not hold it back. Empty text clears the cell.
    Fg->setTextMatrix(row, kFldValue, text);
    cmbVal->Close();
}

// Enter moves one cell right, and from the supplier code back to the date.
bool ProductGrids::fgSource_KeyPress(QKeyEvent* key) {
    const int col = fgSource->Col();
    if (isEnter(key)) {
        fgSource->setCol(col == kSrcSupplCode ? kSrcDate : qMin(col + 1, fgSource->Cols() - 1));
        return true;
    }
    if (!isTyped(key)) return false;
    // Typing into the hidden id column or the heading is swallowed, so the account id changes only
    // together with its account.
    if (col == kSrcActId || fgSource->Row() < 1) return true;
    // The date comes first because it is what turns the entry row into a supplier row and adds a
    // new blank one. Text in an undated last row would be skipped by SupplierRows.
    if (col != kSrcDate && fgSource->TextMatrix(fgSource->Row(), kSrcDate).isEmpty()) {
        tell(QStringLiteral("Please enter the date."), QStringLiteral("Validation message"));
        return true;
    }
    if (isApostrophe(key)) return true;
    if (col == kSrcDate) {
        // Allows the next dtpDate_Done to write once; without this reset, a second date entry
        // would be dropped as already done.
        dateWritten_ = false;
        dtpDate->OpenFor(key, kShownDate);
    } else if (col == kSrcName) {
        dateWritten_ = false;
        cmbAct->OpenFor(key);
    } else {
        txtSGrid->OpenFor(key);
    }
    return true;
}

// Enter in the picker and leaving it: a date goes into the cell once; no
// date clears the cell and removes its row unless it is the entry row.
void ProductGrids::dtpDate_Done() {
    // With a date, the flag stops the second call. Without one the flag stays false, and the
    // hidden picker is what keeps a repeated call from removing another row.
    if (dateWritten_ || dtpDate->isHidden()) {
        dtpDate->Close();
        return;
    }
    const int row = fgSource->Row();
    const int last = fgSource->Rows() - 1;
    if (dtpDate->HoldsDate()) {
        dateWritten_ = true;
        fgSource->setTextMatrix(row, kSrcDate, QLocale::c().toString(dtpDate->date(), kShownDate));
        // A date in the last row uses up the entry row, so a new one follows: with last = 3 the
        // grid grows to five rows and row 4 gets its number.
        if (!fgSource->TextMatrix(last, kSrcDate).isEmpty()) {
            fgSource->setRows(last + 2);
            numberSupplierRow(last + 1);
        }
        fgSource->setCol(kSrcDate + 1);
    } else {
        fgSource->setTextMatrix(row, kSrcDate, QString());
        // The rows below move up by one and the surplus last row goes. With row 2 cleared and last
        // = 4, rows 3 and 4 are copied to 2 and 3, and row 3 becomes the blank entry row. Column 0
        // is not copied, so the numbering stays in sequence.
        if (row != last) {
            for (int r = row; r < last; ++r)
                for (int c = kSrcDate; c <= kSrcActId; ++c)
                    fgSource->setTextMatrix(r, c, fgSource->TextMatrix(r + 1, c));
            // Dropping the last row may move the current row, and that must not set off the check
            // for a missing account.
            returningToRow_ = true;
            fgSource->setRows(last);
            returningToRow_ = false;
        }
    }
    dtpDate->hide();
    fgSource->setFocus(Qt::OtherFocusReason);
}

void ProductGrids::txtSGrid_Enter() {
    const int row = fgSource->Row();
    const QString text = txtSGrid->text();
    // Both code columns share this editor, so the current column decides. An account code is
    // looked up and fills name, code and id together; an empty one just moves on to the name; a
    // supplier code is stored as typed.
    if (fgSource->Col() == kSrcCode && !text.isEmpty()) {
        SupplierAccount account;
        bool found = false;
        bool supplies = false;
        if (db::Result read =
                FindAccountByCode(core::ctx().intNewId, text, &account, &found, &supplies);
            !read) {
            tellFailure(QStringLiteral("Account Code"), read);
            return;
        }
        // An account that exists but does not supply is refused too, with the message about the
        // name instead of the code. The editor stays open in both cases.
        if (!found || !supplies) {
            tell(found ? QStringLiteral("Account Name not found.")
                       : QStringLiteral("Account Code not found."),
                 QStringLiteral("Validation Message"));
            return;
        }
        putAccount(account);
        fgSource->setCol(kSrcName);
    } else if (fgSource->Col() == kSrcCode) {
        fgSource->setCol(kSrcName);
    } else {
        fgSource->setTextMatrix(row, kSrcSupplCode, text);
        fgSource->setCol(kSrcDate);
    }
    txtSGrid->Close();
}

void ProductGrids::cmbAct_Enter() {
    const int row = fgSource->Row();
    const QString text = cmbAct->currentText();
    if (text.isEmpty()) {
        // Name, code and id are cleared together, so no id is left behind a blank name. A dated
        // row then counts as incomplete until an account is chosen.
        for (int c : {kSrcName, kSrcCode, kSrcActId}) fgSource->setTextMatrix(row, c, QString());
    } else {
        SupplierAccount account;
        bool found = false;
        bool supplies = false;
        if (db::Result read =
                FindAccountByName(core::ctx().intNewId, text, &account, &found, &supplies);
            !read) {
            tellFailure(QStringLiteral("Account Name"), read);
            return;
        }
        if (!found || !supplies) {
            tell(QStringLiteral("Account Name not found."), QStringLiteral("Validation Message"));
            return;
        }
        putAccount(account);
        fgSource->setCol(kSrcSupplCode);
    }
    cmbAct->Close();
}

void ProductGrids::putAccount(const SupplierAccount& account) {
    const int row = fgSource->Row();
    fgSource->setTextMatrix(row, kSrcName, account.name);
    fgSource->setTextMatrix(row, kSrcCode, account.code);
    fgSource->setTextMatrix(row, kSrcActId, QString::number(account.actId));
}

bool ProductGrids::rowIncomplete(int row) const {
    // Incomplete means dated but without an account id, blank text reading as 0. The undated entry
    // row never counts, so the user can leave it freely, and a row number past the end, as after a
    // removal, is simply not incomplete.
    return row >= 1 && row < fgSource->Rows() && !fgSource->TextMatrix(row, kSrcDate).isEmpty() &&
           fgSource->TextMatrix(row, kSrcActId).toLongLong() == 0;
}

void ProductGrids::fgSource_RowChanged(int previousRow) {
    if (returningToRow_ || !rowIncomplete(previousRow)) return;
    tell(QStringLiteral("Enter Account Name."), QStringLiteral("Validation message"));
    // Going back is itself a row change, from the new row to the old one; the flag keeps it from
    // being checked in turn.
    returningToRow_ = true;
    fgSource->setRow(previousRow);
    returningToRow_ = false;
}

bool ProductGrids::refuseLeavingIncompleteRow() {
    QWidget* now = QApplication::focusWidget();
    const QList<QWidget*> editors{dtpDate, txtSGrid, cmbAct, fgSource};
    // Focus passing between the grid and its editors is still work on the same row. The parent is
    // tested as well because a combo box or date picker may give the focus to a child widget of
    // its own.
    if (editors.contains(now) || (now && editors.contains(now->parentWidget()))) return false;
    // Another window taking the keyboard is no leaving of the row: pulling
    // it back would fight that window's own refusal.
    if (!now || platform::WorkWindowOf(now) != platform::WorkWindowOf(fgSource)) return false;
    if (!rowIncomplete(fgSource->Row())) return false;
    tell(QStringLiteral("Enter Account Name."), QStringLiteral("Validation message"));
    fgSource->setFocus(Qt::OtherFocusReason);
    return true;
}

}  // namespace products
