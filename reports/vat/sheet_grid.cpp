/*
 * Stores worksheet cells under their sheet names, so writers can address them by number and
 * readers by name.
 */
#include "reports/vat/sheet_grid.h"

namespace reports::vat {

QString ColumnLetters(int column) {
    QString letters;
    while (column > 0) {
        // Letters have no zero, hence the minus 1: column 28 gives B, then 27 / 26 = 1 gives A, so
        // "AB".
        const int digit = (column - 1) % 26;
        letters.prepend(QChar(u'A' + digit));
        column = (column - 1) / 26;
    }
    return letters;
}

void SheetGrid::set(const SheetCell& cell) {
    // Writing a cell again replaces its text and its amount flag.
    cells_.insert(ColumnLetters(cell.column) + QString::number(cell.row), cell);
}

void SheetGrid::setText(int column, int row, const QString& text) {
    set({row, column, text, false});
}

void SheetGrid::setAmount(int column, int row, const QString& formatted) {
    set({row, column, formatted, true});
}

QString SheetGrid::text(const QString& name) const {
    const auto it = cells_.constFind(name);
    return it == cells_.constEnd() ? QString() : it->text;
}

bool SheetGrid::isAmount(const QString& name) const {
    const auto it = cells_.constFind(name);
    return it != cells_.constEnd() && it->amount;
}

}  // namespace reports::vat
