/*
 * Turns a grid of cells into a one-sheet workbook with libxlsxwriter. The book is created first,
 * the cells are written into its sheet one after another, and closing the book is what puts the
 * file on disk. The first error met, from a cell or from the closing, decides the outcome: its
 * text goes to the failure log, while the caller gets a general message with the file's name.
 */
#include "reports/vat/xlsx_file.h"

#include <xlsxwriter.h>

#include <QFile>
#include <QFileInfo>

#include "platform/failure_log.h"

namespace reports::vat {

namespace {

lxw_error WriteCell(lxw_worksheet* sheet, const SheetCell& cell, lxw_format* amountFormat) {
    // Grid cells count from 1 and the library from 0: cell (1, 1) lands in A1.
    const lxw_row_t row = lxw_row_t(cell.row - 1);
    const lxw_col_t column = lxw_col_t(cell.column - 1);
    if (cell.amount) {
        bool number = false;
        const double value = cell.text.toDouble(&number);
        if (number) return worksheet_write_number(sheet, row, column, value, amountFormat);
    }
    // An amount cell whose text does not parse as a number is written as text too.
    return worksheet_write_string(sheet, row, column, cell.text.toUtf8().constData(), nullptr);
}

QString notWritten(const QString& path) {
    return QStringLiteral("The spreadsheet %1 could not be written.")
        .arg(QFileInfo(path).fileName());
}

}  // namespace

bool WriteXlsxFile(const SheetGrid& grid, const QString& path, QString* error) {
    lxw_workbook* book = workbook_new(QFile::encodeName(path).constData());
    if (!book) {
        *error = notWritten(path);
        return false;
    }
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* amountFormat = workbook_add_format(book);
    format_set_num_format(amountFormat, "0.00");
    lxw_error failed = LXW_NO_ERROR;
    // A failed cell does not end the loop: the later ones are still written and the first error is
    // kept.
    for (const SheetCell& cell : grid.cells())
        if (const lxw_error written = WriteCell(sheet, cell, amountFormat); !failed)
            failed = written;
    // Closing also frees the book, its sheet and its format, so it runs even after a failed cell.
    const lxw_error closed = workbook_close(book);
    if (!failed) failed = closed;
    if (failed) {
        platform::failure_log::logNote(QStringLiteral("Spreadsheet ") + path +
                                       QStringLiteral(": ") +
                                       QString::fromUtf8(lxw_strerror(failed)));
        *error = notWritten(path);
    }
    return !failed;
}

}  // namespace reports::vat
