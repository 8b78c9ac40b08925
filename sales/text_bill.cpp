#include "sales/text_bill.h"

#include <QSqlQuery>
#include <QVariant>

#include "core/context.h"
#include "core/formatting.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/text_print.h"
#include "printing/margin_setting.h"
#include "printing/text_layout.h"

namespace sales {

namespace db = platform::db;
using platform::C15;
using platform::C18;
using printing::AlignLeft;
using printing::AlignRight;
using printing::PadText;

namespace {

constexpr int kItemLinesPerPage = 16;
constexpr int kBlockLines = 17;
constexpr int kDescWidth = 37;

struct Margins {
    int top = 0;
    int bottom = 0;
};

void blankLines(platform::TextPrintFile& file, int count) {
    for (int i = 0; i < count; ++i) file.writeLine();
}

void sayFailure(const QString& tag, const db::DbError& error) {
    platform::ErrorBox(tag + error.description + QLatin1Char(' ') + QString::number(error.number) +
                           QLatin1Char(' ') + error.source,
                       platform::vbExclamation, QStringLiteral("Infrmative message"));
}

void writeHead(platform::TextPrintFile& file, const TextBill& bill, const Margins& margins) {
    blankLines(file, margins.top);
    file.writeLine(C18 + core::SpcStr(42) + QStringLiteral("Cash / ") + bill.prefix +
                   QLatin1Char(' ') + bill.number);
    file.writeLine();
    file.writeLine(C18 + core::SpcStr(2) + PadText(10, bill.custCode, AlignLeft) +
                   PadText(31, bill.custName.trimmed().toUpper(), AlignLeft) +
                   bill.date.toString(QStringLiteral("dd/MM/yyyy")));
    blankLines(file, 3);
}

// The item line and the continuation lines of the rest of its description;
// the number of lines written.
int writeItem(platform::TextPrintFile& file, const TextBillLine& line) {
    file.writeLine(C15 + PadText(8, line.serial, AlignLeft) +
                   PadText(kDescWidth, line.description.left(kDescWidth), AlignLeft) +
                   PadText(10, line.qty, AlignRight) + core::SpcStr(5) +
                   PadText(6, line.unit, AlignLeft) +
                   PadText(13, core::FmtAmt(line.rate), AlignRight) +
                   PadText(16, core::FmtAmt(line.amount), AlignRight));
    int written = 1;
    for (int from = kDescWidth; from < line.description.size(); from += kDescWidth) {
        file.writeLine(C15 + core::SpcStr(8) +
                       PadText(kDescWidth, line.description.mid(from, kDescWidth), AlignLeft));
        ++written;
    }
    return written;
}

void writeFoot(platform::TextPrintFile& file, qint16 docId, const Margins& margins) {
    blankLines(file, 2);
    QSqlQuery q;
    const db::Result read = db::select(
        db::cnMst, QStringLiteral("Select Msg from MsgMst where DocId = ? and NewId = ?"),
        {docId, core::ctx().intNewId}, &q);
    if (!read) sayFailure(QStringLiteral("Printing Foot "), read.error());
    if (read && q.next()) {
        const QString text = q.value(0).toString();
        for (int from = 0; from < 105; from += 35)
            file.writeLine(core::SpcStr(2) + text.mid(from, 35));
    } else {
        blankLines(file, 3);
    }
    blankLines(file, margins.bottom);
}

void writeTotals(platform::TextPrintFile& file, const TextBill& bill) {
    if (bill.addOthVal > 0)
        file.writeLine(C18 + core::SpcStr(5) +
                       PadText(41, bill.addOthRmk.left(38) + QStringLiteral(" : "), AlignRight) +
                       PadText(10, core::FmtAmt(bill.addOthVal), AlignRight));
    else
        file.writeLine();
    if (bill.discVal > 0)
        file.writeLine(
            C18 +
            PadText(40, QStringLiteral("Discount : ") + core::FmtAmt(QVariant(bill.discText)),
                    AlignRight) +
            PadText(16, core::FmtAmt(bill.roundNet), AlignRight));
    else
        file.writeLine(C18 + PadText(56, core::FmtAmt(bill.roundNet), AlignRight));
}

}  // namespace

QString TextBillFileName() {
    return QStringLiteral("SalesBill99.txt");
}

bool PrintBill99(const TextBill& bill) {
    printing::MarginSetting setting;
    if (const db::Result read = printing::ReadMarginSetting(bill.docId, &setting); !read) {
        sayFailure(QStringLiteral("Printing Bill99 "), read.error());
        return false;
    }
    if (!setting.exists) {
        platform::MsgBox(QStringLiteral("Please define settings of bill printing."),
                         platform::vbInformation, QStringLiteral("Validation message."));
        return false;
    }
    const Margins margins{qMax(0, setting.top.toInt()), qMax(0, setting.bottom.toInt())};
    platform::TextPrintFile file;
    const QString path = platform::files::inProgramFolder(TextBillFileName());
    if (!file.open(path)) {
        sayFailure(QStringLiteral("Printing Bill99 "), db::DbError{75, file.error()});
        return false;
    }
    int row = 0;
    int used = 0;
    for (;;) {
        writeHead(file, bill, margins);
        used = 0;
        while (row < bill.lines.size() && used < kItemLinesPerPage)
            used += writeItem(file, bill.lines[row++]);
        if (used < kItemLinesPerPage || row >= bill.lines.size()) break;
        blankLines(file, 3);
        writeFoot(file, bill.docId, margins);
    }
    blankLines(file, kBlockLines - used);
    writeTotals(file, bill);
    writeFoot(file, bill.docId, margins);
    file.close();
    platform::CopyToPrinter(path, QStringLiteral("LPT1"));
    return true;
}

}  // namespace sales
