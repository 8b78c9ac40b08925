/*
 * Reads what a pre-printed bill needs before its file is opened, and words the failures met while
 * it is being written. ReadLeftMarginBill goes through ReadPreprintedBill, which takes the margins
 * first and the bill second, then sets the line count that bodyLines() subtracts from the page.
 * Two outcomes are kept apart: the returned Result carries a failed read, while ready tells
 * whether there is something to print, so a caller has to test both.
 */
#include "printing/templates/preprinted_bill.h"

#include <algorithm>
#include <optional>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/msgbox.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;

db::Result ReadPreprintedBill(PrintMargins* margins, SavedBill* bill, bool* ready) {
    *ready = false;
    const std::optional<PrintMargins> read = ReadPrintMargins(core::ctx().intDocId);
    // A successful Result goes back here with ready still false, so the caller stops without
    // reporting an error.
    if (!read) return {};
    *margins = {std::max(0, read->top), std::max(0, read->bottom), std::max(0, read->left)};
    bool found = false;
    if (db::Result r = ReadSavedBill(core::ctx().lngCurTrnId, bill, &found); !r) return r;
    if (!found || bill->lines.isEmpty()) {
        platform::MsgBox(QStringLiteral("Bill is deleted by somebody."), platform::vbExclamation,
                         QStringLiteral("Message"));
        return {};
    }
    *ready = true;
    return {};
}

bool OpenPreprintedFile(TextPrintFrame& frame, const QString& fileName) {
    return frame.open(fileName, TextPrintFrame::Place::ProgramFolder);
}

db::Result ContactNames(const QVariant& cntId, QString* names) {
    db::Result read;
    *names = core::TextVal(core::GetScalar(
        QLatin1String(db::cnCnt),
        QStringLiteral("Select ifnull(FName, '') || ' ' || ifnull(MName, '') || ' ' || "
                       "ifnull(LName, '') from CNTMst where CNTId = ?"),
        {cntId}, &read));
    return read;
}

QString LeftMarginBill::margin() const {
    return core::SpcStr(margins.left);
}

int LeftMarginBill::bodyLines() const {
    return kPageLines - fixedLines;
}

db::Result ReadLeftMarginBill(LeftMarginBill* print, int headAndFootLines, bool* ready) {
    if (db::Result r = ReadPreprintedBill(&print->margins, &print->bill, ready); !r || !*ready)
        return r;
    // With margins of 2 and 1 and 8 head and foot lines this gives 11, which leaves 25 item lines
    // on a 36-line page.
    print->fixedLines = print->margins.top + print->margins.bottom + headAndFootLines;
    return {};
}

void SayPrintFailure(const db::Result& failure) {
    if (failure) return;
    platform::ErrorBox(
        QString::number(failure.error().number) + QLatin1Char('\n') + failure.error().description,
        platform::vbCritical, QStringLiteral("Error"));
}

void SayStepFailure(const QString& tag, const db::Result& failure, const QString& title) {
    if (failure) return;
    platform::ErrorBox(tag + QString::number(failure.error().number) + QLatin1Char(' ') +
                           failure.error().description,
                       platform::vbInformation, title);
}

void SayPageBreakFailure(const db::Result& failure) {
    SayStepFailure(QStringLiteral("(PageBeak) "), failure, QStringLiteral("Information"));
}

QString PlainNumber(double value) {
    // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 prints as 0.3; from 1e15
    // upwards the 'g' format changes to exponent form.
    return QString::number(value, 'g', 15);
}

QString AmountField(double value, int width, int alignment) {
    return PadText(width, core::FmtAmt(value), alignment);
}

}  // namespace printing
