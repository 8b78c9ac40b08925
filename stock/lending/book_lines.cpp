/*
 * Turns what is typed or picked on a line of a book issue into consistent cells of that row. The
 * book checks look the product up first and touch the row only when it is found, while an emptied
 * code or title goes to DropLine instead. The due-date setters write days and date together, so
 * the two always agree. The remaining checks only read the grid, and all share the BookIssue
 * passed in, whose list of ids to delete is used at the next save.
 */
#include "stock/lending/book_lines.h"

#include "core/product_lookups.h"
#include "core/typed_numbers.h"
#include "platform/msgbox.h"

namespace stock::lending {

using platform::MsgBox;

namespace {

const QDate kLastDueDate(9999, 12, 31);

// The one place that puts a book into a row, so id, code and title change together. The entry row
// is asked for last, once the row holds its book.
void fillBook(BookIssue& doc, int row, qint32 prdId, const QString& code, const QString& title) {
    doc.setCell(row, kColPrdId, QString::number(prdId));
    doc.setCell(row, kColCode, code);
    doc.setCell(row, kColTitle, title);
    doc.AddEntryRowIfNeeded();
}

}  // namespace

bool ChkBookCode(BookIssue& doc, int row, const QString& code, qint16 newId) {
    if (code.isEmpty()) {
        DropLine(doc, row);
        return true;
    }
    const qint32 prdId = core::FindProductByCode(newId, code);
    if (prdId <= 0) {
        MsgBox(QStringLiteral("There is no product with this code!"), platform::vbInformation,
               QStringLiteral("Validation message"));
        return false;
    }
    fillBook(doc, row, prdId, code, core::ProductName(prdId));
    return true;
}

bool ChkBookTitle(BookIssue& doc, int row, const QString& title, qint16 newId) {
    if (title.isEmpty()) {
        DropLine(doc, row);
        return true;
    }
    const qint32 prdId = core::FindProductByName(newId, title);
    if (prdId <= 0) {
        MsgBox(QStringLiteral("The following product not found in master.") + QLatin1Char('\n') +
                   title,
               platform::vbInformation, QStringLiteral("Informative message"));
        return false;
    }
    // The title stays as typed and only the code is looked up, the mirror of ChkBookCode.
    fillBook(doc, row, prdId, core::ProductCode(prdId), title);
    return true;
}

void SetBook(BookIssue& doc, int row, qint32 prdId) {
    if (prdId <= 0) return;
    fillBook(doc, row, prdId, core::ProductCode(prdId), core::ProductName(prdId));
}

void DropLine(BookIssue& doc, int row) {
    doc.setCell(row, kColCode, QString());
    doc.setCell(row, kColTitle, QString());
    doc.setCell(row, kColPrdId, QString());
    // Read before the row can be removed below, as its Book2Id goes with it. A line never saved
    // has an empty cell and adds 0.
    doc.lngDelLineIds << doc.cell(row, kColBook2Id).toInt();
    // The last row is only emptied, so the grid keeps a row to type in.
    if (row < doc.Rows() - 1) doc.RemoveIssRow(row);
}

bool SetDueFromDays(BookIssue& doc, int row, const QString& typed, const QDate& issueDate) {
    double read = 0;
    if (!core::TakeTypedFigure(typed, core::FigureRule::WholeCount, &read)) return false;
    const qint64 days = static_cast<qint64>(read);
    // A due date the grid can show as dd/MMM/yyyy and keep.
    if (issueDate.addDays(days) > kLastDueDate) {
        MsgBox(QStringLiteral("\"%1\" days would make the book due after %2.")
                   .arg(typed.trimmed(), DueDateText(kLastDueDate)),
               platform::vbInformation, QLatin1String(core::kRefusedNumberTitle));
        return false;
    }
    // Both cells are written only after every refusal has passed. Issued on 1 March with 15 days,
    // the book is due on 16 March.
    doc.setCell(row, kColDueDate, DueDateText(issueDate.addDays(days)));
    doc.setCell(row, kColDays, QString::number(days));
    return true;
}

void SetDueFromDate(BookIssue& doc, int row, const QDate& dueDate, const QDate& issueDate) {
    doc.setCell(row, kColDays, QString::number(issueDate.daysTo(dueDate)));
    doc.setCell(row, kColDueDate, DueDateText(dueDate));
}

bool ChkRowDueDate(const BookIssue& doc, int row) {
    if (!doc.hasBook(row) || !doc.cell(row, kColDueDate).isEmpty()) return true;
    MsgBox(QStringLiteral("Enter Due Date."), platform::vbInformation,
           QStringLiteral("Validation Message"));
    return false;
}

int FirstRowWithoutDueDate(const BookIssue& doc) {
    // Rows count from 1, which leaves 0 free to mean that none was found.
    for (int row = 1; row <= doc.LineCount(); ++row)
        if (doc.hasBook(row) && doc.cell(row, kColDueDate).isEmpty()) return row;
    return 0;
}

bool ChkAllRecvd(const BookIssue& doc) {
    for (int row = 1; row <= doc.LineCount(); ++row) {
        // An empty received cell reads as 0 and so counts as not received; an issue without lines
        // passes.
        if (doc.cell(row, kColRct).toInt() != 0) continue;
        MsgBox(QStringLiteral("Can't Delete. Some Books are not received."), platform::vbCritical,
               QStringLiteral("Validation Message"));
        return false;
    }
    return true;
}

}  // namespace stock::lending
