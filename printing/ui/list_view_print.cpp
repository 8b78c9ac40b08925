#include "printing/ui/list_view_print.h"

#include <QFont>
#include <QHeaderView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/context.h"
#include "core/formatting.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/text_print.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_print.h"
#include "printing/print_lookups.h"
#include "printing/text_layout.h"

namespace printing {

namespace {

using platform::C14;
using platform::C15;
using platform::C18;

// Window-mode geometry, in twips from the printable area's top-left corner.
constexpr int kLeft = 360;
constexpr int kBandWidth = 11520;
constexpr int kRuleEnd = 11520;
constexpr int kTop = 360;

// Text mode: tenths of an inch at 10 characters to the inch.
constexpr double kTwipsPerTenth = 144.0;
constexpr int kNormalPitchTenths = 80;
constexpr int kLinesPerInch = 6;

// Nearest whole number, halves to the even one.
int RoundEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

void StepBox(const QString& tag, int number, const QString& description) {
    platform::ErrorBox(tag + QString::number(number) + QLatin1Char(' ') + description,
                       platform::vbInformation, QStringLiteral("Information Message"));
}

struct Column {
    QString header;
    int twips = 0;
    int alignment = AlignLeft;
};

struct Row {
    QString text;
    bool bold = false;
    QStringList subItems;  // the texts of the further columns the row has

    QString cell(int column) const {
        if (column == 0) return text;
        // A sub-item the row lacks is an empty cell.
        return column - 1 < subItems.size() ? subItems[column - 1] : QString();
    }
};

std::optional<int> AlignmentCode(const QVariant& alignment) {
    if (!alignment.isValid()) return std::nullopt;
    const int flags = alignment.toInt();
    if (flags & Qt::AlignRight) return int(AlignRight);
    if (flags & Qt::AlignHCenter) return int(AlignCenter);
    return int(AlignLeft);
}

// The header item's alignment; a header that sets none takes the alignment
// its column's cells are given, else left.
int ColumnAlignment(const QTreeWidget& view, int column) {
    if (const auto own = AlignmentCode(view.headerItem()->data(column, Qt::TextAlignmentRole)))
        return *own;
    for (int i = 0; i < view.topLevelItemCount(); ++i)
        if (const auto cells =
                AlignmentCode(view.topLevelItem(i)->data(column, Qt::TextAlignmentRole)))
            return *cells;
    return AlignLeft;
}

QList<Column> ReadColumns(const QTreeWidget& view) {
    QList<Column> columns;
    const QHeaderView* header = view.header();
    for (int i = 0; i < view.columnCount(); ++i) {
        const int pixels = header->isSectionHidden(i) ? 0 : header->sectionSize(i);
        columns.append({view.headerItem()->text(i), platform::PixelsToTwips(pixels),
                        ColumnAlignment(view, i)});
    }
    return columns;
}

QList<Row> ReadRows(const QTreeWidget& view) {
    QList<Row> rows;
    for (int i = 0; i < view.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = view.topLevelItem(i);
        Row row{item->text(0), item->font(0).bold(), {}};
        for (int column = 1; column < item->columnCount(); ++column)
            row.subItems << item->text(column);
        rows.append(row);
    }
    return rows;
}

// The heading lines of the tag: each ended by "~"; a last one without it
// counts, a rest of a single character does not.
QStringList HeadingLines(const QString& tag) {
    QStringList lines;
    QString rest = tag;
    while (rest.size() >= 2) {
        const qsizetype tilde = rest.indexOf(QLatin1Char('~'));
        if (tilde < 0) {
            lines << rest;
            break;
        }
        lines << rest.left(tilde);
        rest = rest.mid(tilde + 1);
    }
    return lines;
}

// A bold row whose further cells (those of columns with a width) are all
// blank heads a group: it prints its first cell alone.
bool IsGroupLine(const Row& row, const QList<int>& widths) {
    if (!row.bold) return false;
    for (int column = 1; column < widths.size(); ++column)
        if (widths[column] != 0 && !row.cell(column).trimmed().isEmpty()) return false;
    return true;
}

// Right-aligned columns print numbers as amounts with two decimals; other
// texts print as they stand.
QString CellText(const Row& row, int column, int alignment) {
    const QString text = row.cell(column);
    return alignment == AlignRight ? core::FmtAmt(QVariant(text), 0) : text;
}

QString CityLine() {
    const core::WorkingContext& c = core::ctx();
    return c.strCompCity + QLatin1Char('-') + c.strCompZip + QStringLiteral(", ") + c.strCompState +
           QStringLiteral(", ") + c.strCompBlank1 + QStringLiteral(". Phone: ") + c.strCompPhone +
           QStringLiteral(", ") + c.strCompBlank2;
}

QString AddressLine() {
    return core::ctx().strCompAdd1 + QLatin1Char(' ') + core::ctx().strCompAdd2;
}

// One print of one list view.
class ListViewPrint {
  public:
    ListViewPrint(QList<Column> columns, QList<Row> rows, QStringList headings)
        : columns_(std::move(columns)), rows_(std::move(rows)), headings_(std::move(headings)) {}

    void printText(bool keep);
    void printWindow();

  private:
    // Text mode.
    void textHead();
    void textDetails();
    void textFoot(int kind);
    void textPageBreak();
    void textLine(const QString& line = QString()) { file_.writeLine(line); }
    QString pitchCode() const { return pitch_ == QLatin1Char('C') ? C15 : C18; }

    // Window mode.
    void windowHead();
    void windowDetails();
    void windowFoot();
    void windowPageBreak();
    // Places the printer for a text in a column and gives the part that fits.
    QString fit(int x, int width, const QString& text, int alignment, double y);

    void headings();

    QList<Column> columns_;
    QList<Row> rows_;
    QStringList headings_;
    int page_ = 1;
    QChar pitch_;        // 'N', 'C', or none in window mode
    QList<int> widths_;  // text mode: characters; window mode: twips

    platform::TextPrintFile file_;
    int lineCounter_ = 0;
    int pageLines_ = kFallbackPageLines;

    // Set while a window print runs.
    platform::WindowPrinter* printer_ = nullptr;
};

void ListViewPrint::printText(bool keep) {
    const QString path = platform::files::programFolder() + QStringLiteral("/LvwPrint.txt");
    if (!file_.open(path)) {
        // Nothing can be printed without the file; one box, not one per line.
        StepBox(QStringLiteral("(Printing) "), 75, file_.error());
        return;
    }
    textHead();
    textDetails();
    textFoot(2);
    if (!keep) {
        file_.flush();
        // A failed copy is reported in the copy's own box; the file stays.
        CopyToCompanyPrinter(path);
    }
    file_.close();
}

void ListViewPrint::textHead() {
    const QString& name = core::ctx().strCompName;
    textLine();
    textLine();
    textLine(core::SpcStr(RoundEven((110.0 - 2.0 * name.size()) / 4.0)) + C14 + name);
    textLine(C18 + PadText(80, AddressLine(), AlignCenter));
    textLine(C18 + PadText(80, CityLine(), AlignCenter));
    textLine();
    headings();
    textLine(C18 + core::SpcStr(65) + QStringLiteral("Page No - ") + QString::number(page_));
    textLine(C18 + core::RepStr(QStringLiteral("-"), 80));

    widths_.clear();
    int tenths = 0;
    QString header;
    for (const Column& column : columns_) {
        widths_ << std::max(0, RoundEven(column.twips / kTwipsPerTenth - 1.0));
        tenths = RoundEven(tenths + column.twips / kTwipsPerTenth);
        header += PadText(widths_.last(), column.header, column.alignment) + QLatin1Char(' ');
    }
    pitch_ = tenths > kNormalPitchTenths ? QLatin1Char('C') : QLatin1Char('N');
    textLine(pitchCode() + header);
    textLine(C18 + core::RepStr(QStringLiteral("-"), 80));

    pageLines_ = ListPrintPageLines();
    // The number of the next line of the page: the ten fixed lines of the
    // head and its heading lines are behind.
    lineCounter_ = 11 + int(headings_.size());
}

void ListViewPrint::headings() {
    for (const QString& line : headings_) {
        if (printer_) {
            printer_->setBold(true);
            printer_->print(fit(kLeft, kBandWidth, line, AlignLeft, printer_->currentY()));
        } else if (line.size() <= 79) {
            textLine(C18 + PadText(80, line, AlignLeft));
        } else {
            textLine(C15 + PadText(130, line, AlignLeft));
        }
    }
}

void ListViewPrint::textDetails() {
    for (const Row& row : rows_) {
        if (IsGroupLine(row, widths_)) {
            textLine(C14 + C15 + row.text);
        } else {
            QString line;
            for (int column = 0; column < columns_.size(); ++column) {
                const int alignment = columns_[column].alignment;
                line += PadText(widths_[column], CellText(row, column, alignment), alignment) +
                        QLatin1Char(' ');
            }
            textLine(pitchCode() + line);
        }
        textPageBreak();
    }
}

void ListViewPrint::textFoot(int kind) {
    textLine(C18 + core::RepStr(QStringLiteral("-"), 80));
    ++lineCounter_;
    if (kind != 2) return;
    // The end of the report fills its last page to the page length.
    while (lineCounter_ <= pageLines_) {
        textLine();
        ++lineCounter_;
    }
}

void ListViewPrint::textPageBreak() {
    ++lineCounter_;
    if (lineCounter_ + 2 < pageLines_) return;
    // No form feed: the pages of continuous stationery are made by the count.
    textFoot(1);
    ++page_;
    textHead();
}

QString ListViewPrint::fit(int x, int width, const QString& text, int alignment, double y) {
    PrinterPoint point{[this](const QString& t) { return printer_->textWidth(t); },
                       printer_->currentX(), printer_->currentY()};
    const QString fitted = FitPrinterText(point, x, width, text, alignment, RoundEven(y));
    printer_->setCurrentX(point.currentX);
    printer_->setCurrentY(point.currentY);
    return fitted;
}

void ListViewPrint::printWindow() {
    platform::WindowPrinter printer;
    printer_ = &printer;
    pitch_ = QChar();
    if (!printer.begin()) {
        StepBox(QStringLiteral("(Printing) "), 482, printer.error());
        printer_ = nullptr;
        return;
    }
    printer.setCurrentX(kLeft);
    printer.setCurrentY(kTop);
    windowHead();
    windowDetails();
    windowFoot();
    if (!printer.endDoc())
        StepBox(QStringLiteral("(Printing) "), 482,
                QStringLiteral("The printer did not take the pages."));
    printer_ = nullptr;
}

void ListViewPrint::windowHead() {
    platform::WindowPrinter& p = *printer_;
    p.setCurrentX(kLeft);
    p.setBold(true);
    p.setFontSize(12);
    p.print(fit(kLeft, kBandWidth, core::ctx().strCompName, AlignCenter, kTop));
    p.setFontSize(9);
    p.setBold(false);
    p.print(fit(kLeft, kBandWidth, AddressLine(), AlignCenter, p.currentY()));
    p.print(fit(kLeft, kBandWidth, CityLine(), AlignCenter, p.currentY()));
    headings();
    p.setCurrentX(kLeft);
    p.setBold(false);
    p.print(QStringLiteral(" Page No:-") + QString::number(page_));

    p.setBold(true);
    // Positions on the printer are whole twips.
    const int headerY = RoundEven(p.currentY());
    p.line(kLeft, headerY, kRuleEnd, headerY);
    widths_.clear();
    int x = kLeft;
    for (const Column& column : columns_) {
        widths_ << column.twips;
        p.printOnLine(fit(x, column.twips, column.header, column.alignment, headerY));
        x += column.twips;
    }
    const double below = headerY + p.textHeight();
    p.line(kLeft, below, kRuleEnd, below);
    p.setCurrentX(kLeft);
    p.setCurrentY(below);
}

void ListViewPrint::windowDetails() {
    platform::WindowPrinter& p = *printer_;
    p.setBold(false);
    for (const Row& row : rows_) {
        const int y = RoundEven(p.currentY());
        p.setCurrentX(kLeft);
        p.setBold(row.bold);
        if (IsGroupLine(row, widths_)) {
            const int firstWidth = widths_.isEmpty() ? 0 : widths_.first();
            p.printOnLine(fit(kLeft, firstWidth, row.text, AlignLeft, y));
        } else {
            // Cells run on past the right edge of the page: nothing wraps.
            int x = kLeft;
            for (int column = 0; column < columns_.size(); ++column) {
                const int alignment = columns_[column].alignment;
                p.printOnLine(
                    fit(x, widths_[column], CellText(row, column, alignment), alignment, y));
                x += widths_[column];
            }
        }
        p.setCurrentX(kLeft);
        p.setCurrentY(y + p.textHeight());
        windowPageBreak();
    }
}

void ListViewPrint::windowPageBreak() {
    platform::WindowPrinter& p = *printer_;
    if (RoundEven(3 * p.textHeight(QStringLiteral("A")) + p.currentY()) < p.printableHeight())
        return;
    windowFoot();
    p.newPage();
    p.setCurrentX(kLeft);
    p.setCurrentY(kTop);
    ++page_;
    windowHead();
}

void ListViewPrint::windowFoot() {
    platform::WindowPrinter& p = *printer_;
    p.setBold(true);
    const int y = RoundEven(p.printableHeight() - kTop);
    p.line(kLeft, y, kRuleEnd, y);
}

}  // namespace

int ListPrintPageLines() {
    const std::optional<double> inches = platform::PrintableHeightInches();
    if (!inches || *inches <= 0) return kFallbackPageLines;
    return RoundEven(*inches * kLinesPerInch);
}

void PrintListView(QTreeWidget* listView, qint32 mode, bool keep) {
    if (!listView || (mode != 0 && mode != 1)) return;
    ListViewPrint print(ReadColumns(*listView), ReadRows(*listView),
                        HeadingLines(platform::Tag(listView)));
    if (mode == 0)
        print.printText(keep);
    else
        print.printWindow();
}

}  // namespace printing
