/*
 * Reads a document kind's margins and writes a text print page by page, counting lines so that
 * layouts know when to break. A layout calls open, then setBudget, then beginPage; it reports its
 * body lines through countBodyLines, calls breakPage when bodyFull says so, and ends with finish.
 * writeLine alone does not count, so a body line that goes unreported makes the page too long.
 */
#include "printing/print_frame.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>
#include <cmath>

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "printing/print_lookups.h"

namespace printing {

namespace db = platform::db;

namespace {

// Margins are kept as numbers but count whole lines.
int WholeLines(const QVariant& value) {
    // lround takes halves away from zero, so a stored 2.5 counts as 3 lines.
    return static_cast<int>(std::lround(core::NumVal(value)));
}

}  // namespace

// Nothing comes back both for a failed read and for a missing row. sayMissing silences only the
// message about the missing row; a failed read is shown either way.
std::optional<PrintMargins> ReadPrintMargins(qint16 docId, bool sayMissing) {
    QSqlQuery rows;
    const db::Result read = db::select(
        db::cnFrmt,
        QStringLiteral("Select TopMargin, BotMargin, LeftMargin from Frmt1 where DocId = ?"),
        {docId}, &rows);
    if (!read) {
        core::ShowInfoError(QStringLiteral("(Printing) "), read.error());
        return std::nullopt;
    }
    if (!rows.next()) {
        if (!sayMissing) return std::nullopt;
        platform::MsgBox(QStringLiteral("Printing format margin is not defined."),
                         platform::vbInformation, QStringLiteral("Validation Message"));
        return std::nullopt;
    }
    return PrintMargins{WholeLines(rows.value(0)), WholeLines(rows.value(1)),
                        WholeLines(rows.value(2))};
}

void RefuseDocumentKind(const QString& formatNumber) {
    platform::MsgBox(QStringLiteral("Printing format ") + formatNumber +
                         QStringLiteral(" does not print this kind of document. Nothing was "
                                        "printed."),
                     platform::vbInformation, QStringLiteral("Validation message"));
}

bool TextPrintFrame::open(const QString& fileName, Place place) {
    // This has to come before PrintFilePath, which builds the path from the folder set here.
    SetPrintFolder(core::ctx().intNewId);
    path_ = place == Place::ProgramFolder ? platform::files::inProgramFolder(fileName)
                                          : PrintFilePath(fileName);
    // The folder may hold the file under another case of letters, written on
    // a system that ignores case: that one is the file to replace.
    const QString existing = platform::files::resolveCase(path_);
    if (existing != path_ && QFileInfo(existing).isFile()) QFile::remove(existing);
    page_ = 0;
    bodyCount_ = 0;
    if (file_.open(path_)) return true;
    platform::MsgBox(QStringLiteral("(Printing) ") + file_.error(), platform::vbInformation);
    return false;
}

void TextPrintFrame::setBudget(const PrintMargins& margins, int headAndFootLines, int pageLines) {
    pageLines_ = pageLines;
    topMargin_ = margins.top;
    bottomMargin_ = margins.bottom;
    // With margins of 2 and 3 and 10 head and foot lines, 15 lines are fixed and 21 of 36 are left
    // for the body.
    fixedLines_ = margins.top + margins.bottom + headAndFootLines;
}

void TextPrintFrame::beginPage(const std::function<void()>& head) {
    ++page_;
    bodyCount_ = 0;
    for (int i = 0; i < topMargin_; ++i) writeLine();
    // The check is needed because calling an empty std::function throws.
    if (head) head();
}

// The page number rises only in beginPage, so the first three pieces still see the number of the
// page being ended. None of them is added to the body count.
void TextPrintFrame::breakPage(const PageBreak& pieces) {
    if (pieces.carriedForward) pieces.carriedForward();
    if (pieces.pageNumber) pieces.pageNumber();
    if (pieces.toFoot) pieces.toFoot();
    for (int i = 0; i < bottomMargin_; ++i) writeLine();
    beginPage(pieces.head);
    if (pieces.broughtForward) pieces.broughtForward();
    // This must follow beginPage, which sets the count to 0. With 21 body lines, 20 are left after
    // the B/F line.
    bodyCount_ = 1;
}

void TextPrintFrame::fillBody() {
    while (bodyCount_ < bodyLinesPerPage()) {
        writeLine();
        ++bodyCount_;
    }
}

bool TextPrintFrame::finish() {
    // Every written line must be in the file before the printer is given it.
    file_.flush();
    if (QFileInfo(path_).size() == 0) {
        // Closed before removal, because Windows does not delete a file that is still open in the
        // usual way.
        file_.close();
        QFile::remove(path_);
        platform::MsgBox(QStringLiteral("The print file is empty. Nothing was printed."),
                         platform::vbInformation, QStringLiteral("Validation message"));
        return false;
    }
    const bool printed = CopyToCompanyPrinter(path_);
    file_.close();
    return printed;
}

}  // namespace printing
