#include "accounts/ledgers/multi_ledger_print.h"

#include "core/context.h"
#include "core/formatting.h"
#include "platform/text_print.h"
#include "printing/text_layout.h"

namespace accounts::ledgers {

using platform::C14;
using platform::C18;
using printing::AlignCenter;

namespace {

void WriteEmptyLines(platform::TextPrintFile& f, int count) {
    for (int i = 0; i < count; ++i) f.writeLine();
}

// The first page: the company's name and full address, dates as
// "dd-MM-yyyy"; later pages take the ledger's short heading.
void WriteFirstHeading(platform::TextPrintFile& f, const LedgerHeading& h, int pageCount) {
    const core::WorkingContext& c = core::ctx();
    const QString format = QStringLiteral("dd-MM-yyyy");
    f.writeLine(C18);
    f.writeLine(core::SpcStr(55 - c.strCompName.size()) + C14 + c.strCompName);
    f.writeLine(
        printing::PadText(80, c.strCompAdd1 + QLatin1Char(' ') + c.strCompAdd2, AlignCenter));
    f.writeLine(printing::PadText(80,
                                  c.strCompCity + QLatin1Char('-') + c.strCompZip +
                                      QStringLiteral(", ") + c.strCompState + QStringLiteral(", ") +
                                      c.strCompBlank1 + QStringLiteral(". Phone: ") +
                                      c.strCompPhone + QStringLiteral(", ") + c.strCompBlank2,
                                  AlignCenter));
    f.writeLine();
    f.writeLine(QStringLiteral("  ") + h.title + h.accountName);
    f.writeLine(QStringLiteral("  From:") + h.fromDate.toString(format) + QStringLiteral("  To:") +
                h.toDate.toString(format) + QStringLiteral("   Page 1 Of ") +
                QString::number(pageCount));
}

void WritePage(platform::TextPrintFile& f, const MultiLedgerText& print,
               const QVector<LedgerRow>& rows, int page, int pageCount, LedgerPrintTotals& totals) {
    const PageLayout& layout = print.layout;
    WriteEmptyLines(f, layout.topLines());
    if (page == 1)
        WriteFirstHeading(f, print.heading, pageCount);
    else
        WriteLedgerTextHeading(f, print.heading, page, pageCount);
    WriteLedgerColumnHeader(f);
    for (const LedgerRow& row : rows) {
        WriteLedgerTextRow(f, row, QStringLiteral("dd-MM-yy"));
        totals.page.add(row);
    }
    const bool last = page == pageCount;
    WriteLedgerTextFoot(f, totals, last, 45, 36, 15);
    if (last) WriteEmptyLines(f, layout.pageLength - layout.bottomLines() - print.endLines);
    WriteEmptyLines(f, layout.bottomLines());
}

}  // namespace

int HighestPage(const QVector<LedgerRow>& rows) {
    int highest = 0;
    for (const LedgerRow& row : rows) highest = qMax(highest, static_cast<int>(row.pageNo));
    return highest;
}

void WriteMultiLedgerText(platform::TextPrintFile& file, const MultiLedgerText& print,
                          const QVector<LedgerRow>& rows, int fromPage) {
    const int pageCount = HighestPage(rows);
    LedgerPrintTotals totals;
    for (int page = qMax(fromPage, 1); page <= pageCount; ++page) {
        totals.page = {};
        QVector<LedgerRow> pageRows;
        for (const LedgerRow& row : rows)
            if (row.pageNo == page) pageRows.append(row);
        if (!pageRows.isEmpty()) WritePage(file, print, pageRows, page, pageCount, totals);
    }
}

}  // namespace accounts::ledgers
