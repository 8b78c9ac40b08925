/*
 * Edits a quotation's terms in a grid, with a drop-down for the term and a text box for its value.
 * Row 0 is the heading, then come the terms, and the last row is an empty entry row that Terms
 * leaves out. Keys reach fgTerm_KeyPress through eventFilter, which opens an editor for editRow_;
 * accepting the text writes it to that row. While restoring_ is set, row changes made by the code
 * are not checked, and blnKeyEnter keeps a term accepted by Enter from being accepted again on
 * focus loss.
 */
#include "sales/trade/QuotationTermGrid.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/query_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "sales/trade/term_records.h"

namespace sales::trade {

using platform::MsgBox;

namespace {

// The id column has no width but decides what a row is: an empty id text means the row has no
// term.
enum Col : int { kSr = 0, kTerm = 1, kValue = 2, kTermId = 3 };

const char* const kFormat =
    "Sr.|Terms                                                                      "
    "|Value                                                                             |   ";

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Backspace is named because its text is not printable. Arrow keys have no text, and Enter's is
// not printable either, so neither counts as typing.
bool isTyped(const QKeyEvent* key) {
    return !key->text().isEmpty() && (key->text()[0].isPrint() || key->key() == Qt::Key_Backspace);
}

// A box or a dropped list takes the window's focus, not the control's.
bool focusGoesAway(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}

}  // namespace

QuotationTermGrid::QuotationTermGrid(QWidget* parent) : QWidget(parent) {
    buildControls();
    ClearTerms();
}

void QuotationTermGrid::buildControls() {
    setObjectName(QStringLiteral("QuotationTermGrid"));
    fgTerm = new platform::FlexGrid(this);
    fgTerm->setObjectName(QStringLiteral("fgTerm"));
    cmbTerm = new platform::GridComboEditor(fgTerm, this);
    cmbTerm->setObjectName(QStringLiteral("cmbTerm"));
    txtValue = new platform::GridCellEditor(fgTerm, this);
    txtValue->setObjectName(QStringLiteral("txtValue"));
    const QFont verdana(QStringLiteral("Verdana"));
    for (QWidget* control : {static_cast<QWidget*>(fgTerm), static_cast<QWidget*>(cmbTerm),
                             static_cast<QWidget*>(txtValue)})
        control->setFont(verdana);
    platform::SetTag(fgTerm, QStringLiteral("NOENTER"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fgTerm);

    fgTerm->setFormatString(QLatin1String(kFormat));
    fgTerm->setCols(4);
    fgTerm->setColWidth(kTermId, 0);
    // The grid measures heights in twips, so the drop-down's pixel height is converted to let it
    // fit in a row.
    fgTerm->setRowHeightMin(platform::PixelsToTwips(cmbTerm->sizeHint().height()));
    platform::MarkCurrentCell(fgTerm);
    fgTerm->installEventFilter(this);
    cmbTerm->installEventFilter(this);
    connect(fgTerm, &platform::FlexGrid::currentCellChanged, this,
            [this](int row, int, int previousRow, int) {
                // The signal counts rows without the heading, the handlers with it: signal row 0
                // is grid row 1. A previous row of -1 becomes 0, which fgTerm_RowEntered ignores.
                const int heading = fgTerm->FixedRows() > 0 ? 1 : 0;
                fgTerm_RowEntered(row + heading, previousRow + heading);
            });
    connect(cmbTerm, &platform::GridComboEditor::enterPressed, this, [this] { cmbTerm_Enter(); });
    connect(txtValue, &platform::GridCellEditor::enterPressed, this, [this] { txtValue_Enter(); });
}

void QuotationTermGrid::LoadTermList() {
    cmbTerm->clear();
    QList<TermRow> terms;
    if (const auto read = ListTermsByName(&terms); !read)
        core::ShowInfoError(QStringLiteral("(Loading) "), read.error());
    // The id travels with the name as item data, where OpenTermEditor searches for it.
    for (const TermRow& term : terms) cmbTerm->addItem(term.termName, term.termId);
}

void QuotationTermGrid::ClearTerms() {
    ShowTerms({});
}

void QuotationTermGrid::ShowTerms(const QList<QuotationTerm>& terms) {
    // Set until the cells and the current cell are in place, so that no half-filled row is
    // checked.
    restoring_ = true;
    cmbTerm->hide();
    txtValue->hide();
    // One row more for the heading and one for the entry row: 3 terms give 5 rows, with row 4 left
    // empty.
    fgTerm->setRows(terms.size() + 2);
    for (int row = 1; row < fgTerm->Rows(); ++row) {
        fgTerm->setTextMatrix(row, kSr, QString::number(row));
        const bool isTerm = row <= terms.size();
        const QuotationTerm term = isTerm ? terms[row - 1] : QuotationTerm{};
        fgTerm->setTextMatrix(row, kTerm, term.termName);
        fgTerm->setTextMatrix(row, kValue, term.value);
        // The entry row gets an empty text rather than "0", since other methods test this cell
        // with isEmpty.
        fgTerm->setTextMatrix(row, kTermId, isTerm ? QString::number(term.termId) : QString());
    }
    fgTerm->setRow(1);
    fgTerm->setCol(kTerm);
    restoring_ = false;
}

QList<QuotationTerm> QuotationTermGrid::Terms() const {
    QList<QuotationTerm> terms;
    for (int row = 1; row < fgTerm->Rows() - 1; ++row)
        terms.append({fgTerm->TextMatrix(row, kTermId).toInt(), fgTerm->TextMatrix(row, kTerm),
                      fgTerm->TextMatrix(row, kValue)});
    return terms;
}

bool QuotationTermGrid::CheckRow(int row) {
    const QString problem =
        TermRowProblem(fgTerm->TextMatrix(row, kTermId), fgTerm->TextMatrix(row, kValue));
    if (problem.isEmpty()) return true;
    MsgBox(problem, platform::vbInformation, QStringLiteral("Validation message"));
    return false;
}

bool QuotationTermGrid::CheckCurrentRow() {
    return CheckRow(fgTerm->Row());
}

// Entering another row checks the row left, and goes back to it when it
// has a term without a value.
void QuotationTermGrid::fgTerm_RowEntered(int row, int previousRow) {
    // The previous row may lie past the end once rows have been removed.
    if (restoring_ || row == previousRow || previousRow < 1 || previousRow >= fgTerm->Rows())
        return;
    cmbTerm->hide();
    txtValue->hide();
    if (CheckRow(previousRow)) return;
    // Going back is itself a row change; without the flag it would check the row just refused
    // entry.
    restoring_ = true;
    fgTerm->setRow(previousRow);
    restoring_ = false;
}

void QuotationTermGrid::fgTerm_Leave() {
    QWidget* next = QApplication::focusWidget();
    // Moving into an editor is not leaving the grid. The drop-down's inner edit field takes the
    // focus itself, hence the ancestor test.
    if (next == cmbTerm || next == txtValue || cmbTerm->isAncestorOf(next)) return;
    if (!CheckCurrentRow()) fgTerm->setFocus(Qt::OtherFocusReason);
}

// A key that fgTerm_KeyPress handles stops here, while focus events are acted on and still passed
// along.
bool QuotationTermGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == fgTerm && event->type() == QEvent::KeyPress)
        return fgTerm_KeyPress(static_cast<QKeyEvent*>(event));
    if (watched == fgTerm && event->type() == QEvent::FocusOut &&
        focusGoesAway(static_cast<QFocusEvent*>(event)))
        fgTerm_Leave();
    if (watched == cmbTerm && event->type() == QEvent::FocusOut && cmbTerm->isVisible() &&
        focusGoesAway(static_cast<QFocusEvent*>(event)) && !blnKeyEnter)
        cmbTerm_Validate();
    return QWidget::eventFilter(watched, event);
}

bool QuotationTermGrid::fgTerm_KeyPress(QKeyEvent* key) {
    const bool typed = isTyped(key);
    if (!typed && !isEnter(key) && key->key() != Qt::Key_Delete) return false;  // moves
    // A locked grid swallows editing keys, but the cursor keys have already gone through above.
    if (locked_) return true;
    if (key->key() == Qt::Key_Delete) {
        DeleteCurrentRow();
        return true;
    }
    const int col = fgTerm->Col();
    // Enter steps from the term (1) to the value (2); the next step would be the hidden id (3), so
    // it returns to 1 in the same row.
    if (isEnter(key)) {
        // Right, and Home from the hidden id column: back to the term.
        fgTerm->setCol(col + 1 >= kTermId ? kTerm : col + 1);
        return true;
    }
    if (col == kTermId || col == kSr || key->text() == QLatin1String("'")) return true;
    if (col == kValue && fgTerm->TextMatrix(fgTerm->Row(), kTermId).isEmpty()) {
        MsgBox(QStringLiteral("Please select the term first."), platform::vbInformation,
               QStringLiteral("Validation message"));
        fgTerm->setFocus(Qt::OtherFocusReason);
        fgTerm->setCol(kTerm);
        return true;
    }
    // Both are set before an editor opens: the flag must not carry over from the last entry, and
    // the editors write to editRow_ whatever row is current by then.
    blnKeyEnter = false;
    editRow_ = fgTerm->Row();
    if (col == kTerm)
        OpenTermEditor(key);
    else
        txtValue->OpenFor(key);
    return true;
}

void QuotationTermGrid::OpenTermEditor(QKeyEvent* key) {
    if (!cmbTerm->OpenFor(key)) return;
    // The list shows the row's term chosen when it has one.
    const qint32 termId = fgTerm->TextMatrix(editRow_, kTermId).toInt();
    // An empty id cell converts to 0, which selects nothing.
    const int index = termId > 0 ? cmbTerm->findData(termId) : -1;
    // Choosing an index overwrites the edit text, so what the user has typed is saved first and
    // put back, with the cursor at its end.
    const QString text = cmbTerm->currentText();
    cmbTerm->setCurrentIndex(index);
    cmbTerm->setEditText(text);
    cmbTerm->lineEdit()->end(false);
}

// True only with an id above 0. A failed read and an unknown term show different messages, and the
// grid is not touched in either case.
bool QuotationTermGrid::FindTerm(const QString& text, qint32* termId) {
    if (const auto read = FindTermId(text, termId); !read) {
        core::ShowInfoError(QStringLiteral("(Validating) "), read.error());
        return false;
    }
    if (*termId > 0) return true;
    MsgBox(QStringLiteral("The following term not found in master. ") + QLatin1Char('\n') + text,
           platform::vbInformation, QStringLiteral("Informative message"));
    return false;
}

void QuotationTermGrid::PutTerm(int row, const QString& text, qint32 termId, bool writeName) {
    if (writeName) fgTerm->setTextMatrix(row, kTerm, text);
    fgTerm->setTextMatrix(row, kTermId, QString::number(termId));
    // Runs after the id is stored, because the id in the last row is what calls for a new entry
    // row.
    AddRowIfLastHasTerm();
}

void QuotationTermGrid::AddRowIfLastHasTerm() {
    const int last = fgTerm->Rows() - 1;
    if (fgTerm->TextMatrix(last, kTermId).isEmpty()) return;
    restoring_ = true;
    // Rows count from 0, so last + 2 adds one row: with last = 2 the grid grows to 4 rows and row
    // 3 gets serial 3.
    fgTerm->setRows(last + 2);
    fgTerm->setTextMatrix(last + 1, kSr, QString::number(last + 1));
    restoring_ = false;
}

// An emptied term removes its row, unless it is the entry row.
void QuotationTermGrid::EmptyTerm(int row) {
    if (row < fgTerm->Rows() - 1) {
        RemoveRow(row);
        return;
    }
    // The entry row keeps its serial and its place; only term, value and id are cleared.
    for (int col = kTerm; col <= kTermId; ++col) fgTerm->setTextMatrix(row, col, QString());
}

void QuotationTermGrid::cmbTerm_Enter() {
    // Set before the drop-down closes, since closing it takes the focus away and eventFilter would
    // otherwise run cmbTerm_Validate as well.
    blnKeyEnter = true;
    const QString text = cmbTerm->currentText();
    if (text.isEmpty()) {
        cmbTerm->Close();
        EmptyTerm(editRow_);
        return;
    }
    qint32 termId = 0;
    if (!FindTerm(text, &termId)) return;  // the list stays open
    PutTerm(editRow_, text, termId, true);
    cmbTerm->Close();
    fgTerm->setCol(kValue);
}

// The list left without Enter takes what it holds, as Enter would; a
// term not in the master leaves the cell as it was.
void QuotationTermGrid::cmbTerm_Validate() {
    const QString text = cmbTerm->currentText();
    const int row = editRow_;
    // Once hidden, the list fails the isVisible test in eventFilter, so a further focus loss does
    // not take the text twice.
    cmbTerm->hide();
    if (text.isEmpty()) {
        EmptyTerm(row);
        return;
    }
    qint32 termId = 0;
    if (FindTerm(text, &termId)) PutTerm(row, text, termId, true);
}

// An empty text changes nothing: the stored value stays and so does the cursor. Otherwise the
// value is written and the cursor returns to the term column.
void QuotationTermGrid::txtValue_Enter() {
    blnKeyEnter = true;
    const QString text = txtValue->text();
    if (!text.isEmpty()) {
        fgTerm->setTextMatrix(editRow_, kValue, text);
        txtValue->clear();
    }
    txtValue->Close();
    if (!text.isEmpty()) fgTerm->setCol(kTerm);
}

// No is the default button. The entry row is never removed, even after a Yes.
void QuotationTermGrid::DeleteCurrentRow() {
    if (MsgBox(QStringLiteral("Are you sure to delete this entry?"),
               platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2) ==
            platform::vbYes &&
        fgTerm->Row() < fgTerm->Rows() - 1)
        RemoveRow(fgTerm->Row());
    fgTerm->setFocus(Qt::OtherFocusReason);
}

// The rows below move up one, all columns but the serial, and the last
// row goes: the serials keep reading 1, 2, 3 by row.
void QuotationTermGrid::RemoveRow(int row) {
    restoring_ = true;
    for (int r = row; r < fgTerm->Rows() - 1; ++r)
        for (int col = kTerm; col < fgTerm->Cols(); ++col)
            fgTerm->setTextMatrix(r, col, fgTerm->TextMatrix(r + 1, col));
    fgTerm->setRows(fgTerm->Rows() - 1);
    restoring_ = false;
    // Sent last, when the rows have settled and checking is on again.
    emit rowRemoved();
}

}  // namespace sales::trade
