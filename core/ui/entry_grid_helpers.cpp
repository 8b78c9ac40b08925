/*
 * Sorts key and focus events for entry grids, sends the cursor back to a row that fails its check,
 * and fills the grids of extra header fields. LoadSPFldGrid and LoadFile1FldGrid differ in their
 * widths and their reader; both go through LoadFieldGrid, which sets up the columns, reads the
 * fields and lists them. ClearGridCol1 empties the typed values and leaves names and ids in place.
 */
#include "core/ui/entry_grid_helpers.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QVector>

#include "core/header_field_lists.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/tags.h"

namespace core {

bool IsEnterKey(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

bool IsTypedKey(const QKeyEvent* key) {
    // Backspace has to be named, because its text is a control character, which isPrint rejects.
    return !key->text().isEmpty() && (key->text()[0].isPrint() || key->key() == Qt::Key_Backspace);
}

void CheckRowLeft(platform::FlexGrid* grid, int row, int previousRow, bool* restoring,
                  const std::function<bool(int)>& check) {
    // Row 0 is not checked, nor is a row that no longer exists, as when rows were removed while
    // the cursor stood on the last one.
    if (row == previousRow || previousRow < 1 || previousRow >= grid->Rows()) return;
    if (check(previousRow)) return;
    *restoring = true;
    // The flag is up for this move alone, so that the caller's handler can tell it from a move by
    // the user and not check the row again.
    grid->setRow(previousRow);
    *restoring = false;
    grid->setFocus(Qt::OtherFocusReason);
}

bool FocusGoesAway(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}

bool LosesFocusAway(const QEvent* event) {
    return event->type() == QEvent::FocusOut &&
           FocusGoesAway(static_cast<const QFocusEvent*>(event));
}

namespace db = platform::db;

namespace {

// Twips of the field grids.
constexpr int kFieldRowHeight = 285;
constexpr int kFieldGridCols = 5;

// Five columns, the first two shown at the given widths, the rest hidden,
// and Enter left to the grid.
void SetUpFieldGrid(platform::FlexGrid* grid, int nameWidth, int valueWidth) {
    grid->setCols(kFieldGridCols);
    grid->setColWidth(0, nameWidth);
    grid->setColWidth(1, valueWidth);
    grid->setRowHeightMin(kFieldRowHeight);
    // Columns 2 to 4 get width 0, which IsLastVisCol takes as hidden, so column 1 counts as the
    // last one shown.
    for (int col = 2; col < kFieldGridCols; ++col) grid->setColWidth(col, 0);
    platform::SetTag(grid, QStringLiteral("NOENTER"));
}

void ListFields(platform::FlexGrid* grid, const QVector<HeaderField>& fields) {
    grid->setRows(static_cast<int>(fields.size()));
    for (int row = 0; row < fields.size(); ++row) {
        grid->setTextMatrix(row, 0, fields[row].name);
        grid->setTextMatrix(row, 2, QString::number(fields[row].id));
    }
}

using FieldReader = db::Result (*)(const QString&, qint32, qint16, QVector<HeaderField>*);

db::Result LoadFieldGrid(platform::FlexGrid* grid, int nameWidth, int valueWidth, FieldReader read,
                         qint32 docId, qint16 newId, const QString& cn) {
    // Done before the read, so that the columns are set up even when the read fails.
    SetUpFieldGrid(grid, nameWidth, valueWidth);
    QVector<HeaderField> fields;
    const db::Result result = read(cn, docId, newId, &fields);
    // Whatever a failed read left in the list is dropped, so no partial list appears.
    ListFields(grid, result ? fields : QVector<HeaderField>());
    return result;
}

}  // namespace

bool IsLastVisCol(const platform::FlexGrid* grid, int col) {
    for (int next = col + 1; next < grid->Cols(); ++next) {
        if (grid->ColWidth(next) > 0) return false;
    }
    return true;
}

db::Result LoadSPFldGrid(platform::FlexGrid* grid, qint32 docId, qint16 newId, const QString& cn) {
    return LoadFieldGrid(grid, 1800, 2100, ReadSPFields, docId, newId, cn);
}

db::Result LoadFile1FldGrid(platform::FlexGrid* grid, qint32 docId, qint16 newId,
                            const QString& cn) {
    return LoadFieldGrid(grid, 2000, 3000, ReadFile1Fields, docId, newId, cn);
}

void ClearGridCol1(platform::FlexGrid* grid) {
    for (int row = 0; row < grid->Rows(); ++row) grid->setTextMatrix(row, 1, QString());
}

}  // namespace core
