/*
 * Prints on-screen lists and checks the result, both as a text file and as drawn pages. A test
 * builds a QTreeWidget and passes it to PrintListView with mode 0 for text or 1 for the window
 * printer. It then reads the lines of LvwPrint.txt, or the items a recorder collected while a PDF
 * was written. SetUp supplies the company data for the head and hooks for printer and page height;
 * these hooks outlive a test unless TearDown removes them. A true third argument keeps the file
 * from going to the printer.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QHeaderView>
#include <QList>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <cmath>
#include <iterator>
#include <memory>
#include <optional>

#include "core/connections.h"
#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/text_print.h"
#include "platform/ui/tags.h"
#include "platform/ui/window_print.h"
#include "printing/text_layout.h"
#include "printing/ui/list_view_print.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

using testing_support::BoxRecorder;
using testing_support::CompanyFixture;

namespace {

// Control characters for the printer: 14 starts double-width print, 15 the narrow pitch for lines
// that do not fit 80 columns, and 18 goes back to normal pitch. They take a place in the string
// but none on paper, so the expected lines add them outside the counted widths.
const QString C14 = QString(QChar(14));
const QString C15 = QString(QChar(15));
const QString C18 = QString(QChar(18));
const QString kRule = C18 + QString(80, '-');

// The head before the heading lines, and the lines after them up to the
// first row, for the company of the fixture.
constexpr int kHeadBeforeHeadings = 6;
// The page number line, a rule, the header row and a second rule.
constexpr int kHeadAfterHeadings = 4;

struct Col {
    QString header;
    // Width on the screen, where 0 hides the column. The print takes a pixel as 15 twips.
    int pixels;
    Qt::Alignment alignment = Qt::AlignLeft;
};

class ListViewPrint : public ::testing::Test {
  protected:
    void SetUp() override {
        const qint16 newId = companies.addCompany("Alpha Traders", QString(50, '0'));
        const qint16 oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
        core::WorkingContext& c = core::ctx();
        c.strCompName = "Alpha Traders";
        c.strCompAdd1 = "12 Market Road";
        c.strCompAdd2 = "Camp";
        c.strCompCity = "Pune";
        c.strCompZip = "411001";
        c.strCompState = "Maharashtra";
        c.strCompBlank1 = "GST 27AB";
        c.strCompPhone = "020-2345";
        c.strCompBlank2 = "";
        // No height is known by default, so pages have the fallback length unless a test sets a
        // source of its own.
        platform::setPrintableHeightSource([] { return std::optional<double>(); });
        // Records the hand-over instead of printing. The flag is read at each call, so a test can
        // still set it after SetUp.
        platform::setPrinterHandOver([this](const platform::PrinterHandOver& handOver) {
            handOvers << handOver;
            return failHandOver ? platform::HandOverResult{platform::kPrinterUnreachable,
                                                           "Device unavailable"}
                                : platform::HandOverResult{};
        });
    }
    // The hooks are shared by the whole program and some capture this fixture, so they must be
    // gone before it is destroyed. The two window hooks are set by the derived fixture but cleared
    // here for both.
    void TearDown() override {
        platform::setPrintableHeightSource({});
        platform::setPrinterHandOver({});
        platform::setWindowPrinterSetup({});
        platform::setWindowPrintRecorder({});
        core::lists().closeAll();
    }

    std::unique_ptr<QTreeWidget> list(const QList<Col>& cols, const QString& tag = QString()) {
        auto view = std::make_unique<QTreeWidget>();
        view->setColumnCount(int(cols.size()));
        // Qt would otherwise widen very narrow columns and stretch the last one to the edge of the
        // view, and the printed widths, which come from these sections, would no longer follow
        // from the given pixels.
        view->header()->setMinimumSectionSize(0);
        view->header()->setStretchLastSection(false);
        for (int i = 0; i < cols.size(); ++i) {
            view->headerItem()->setText(i, cols[i].header);
            view->headerItem()->setTextAlignment(i, cols[i].alignment);
            if (cols[i].pixels == 0)
                view->setColumnHidden(i, true);
            else
                view->header()->resizeSection(i, cols[i].pixels);
        }
        platform::SetTag(view.get(), tag);
        return view;
    }
    static void addRow(QTreeWidget& view, const QStringList& cells, bool bold = false) {
        // The view given as parent takes the row in at its end and owns it.
        auto* item = new QTreeWidgetItem(&view, cells);
        QFont font = item->font(0);
        font.setBold(bold);
        // Only the first cell gets the font; that is enough for the print to treat the whole row
        // as bold.
        item->setFont(0, font);
    }

    QString printFile() const { return folder.file("LvwPrint.txt"); }
    // The lines of the text print, without their CR LF ends.
    QStringList printedLines() const {
        // Latin-1 turns each byte into one character, so control characters and column counts
        // survive the reading. A file that cannot be opened gives an empty list.
        QFile file(printFile());
        if (!file.open(QIODevice::ReadOnly)) return {};
        QString text = QString::fromLatin1(file.readAll());
        EXPECT_TRUE(text.endsWith("\r\n"));
        // The last line end is cut before the split, otherwise an empty line would follow it and
        // the page would seem one line too long.
        text.chop(2);
        return text.split("\r\n");
    }

    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    QList<platform::PrinterHandOver> handOvers;
    bool failHandOver = false;
};

TEST_F(ListViewPrint, TextModeWritesHeadHeadingsHeadersAndRowsAndFillsThePage) {
    auto view = list({{"Product", 300}, {"Amount", 200, Qt::AlignRight}},
                     "Sales Report~From 01-04-2024 To 31-03-2025~");
    addRow(*view, {"Soap", "1234.5"});
    addRow(*view, {"Rice", "abc"});

    printing::PrintListView(view.get(), 0, false);

    // A column gets its width in tenths of an inch, rounded, less one: 200 px are 3000 twips or
    // 20.83 tenths, so 21 - 1 = 20 characters. One blank follows each cell. In a right-aligned
    // column a number is printed with two decimals, while other text such as "abc" stays as it is.
    const QStringList lines = printedLines();
    // 300 px = 4500 twips = 31.25 tenths: 30 characters; 200 px: 20 characters.
    const QStringList head = {
        "",
        "",
        QString(21, ' ') + C14 + "Alpha Traders",  // (110 - 2 * 13) / 4 blanks
        C18 + QString(30, ' ') + "12 Market Road Camp" + QString(30, ' '),
        C18 + QString(13, ' ') + "Pune-411001, Maharashtra, GST 27AB. Phone: 020-2345, " +
            QString(13, ' '),
        "",
        C18 + "Sales Report" + QString(68, ' '),
        C18 + "From 01-04-2024 To 31-03-2025" + QString(51, ' '),
        C18 + QString(65, ' ') + "Page No - 1",
        kRule,
        C18 + "Product" + QString(23, ' ') + " " + QString(14, ' ') + "Amount" + " ",
        kRule,
        C18 + "Soap" + QString(26, ' ') + " " + QString(13, ' ') + "1234.50" + " ",
        C18 + "Rice" + QString(26, ' ') + " " + QString(17, ' ') + "abc" + " ",
        kRule,
    };
    // The address lines are centred in 79 characters: "12 Market Road Camp" has 19, which leaves
    // 30 blanks on each side. Heading lines are padded to 80.
    ASSERT_GE(lines.size(), head.size());
    for (int i = 0; i < head.size(); ++i) EXPECT_EQ(lines[i], head[i]) << "line " << i;
    // The last page is filled to the page length, whatever the heading lines.
    EXPECT_EQ(lines.size(), printing::kFallbackPageLines);
    for (int i = head.size(); i < lines.size(); ++i) EXPECT_EQ(lines[i], "") << "line " << i;

    ASSERT_EQ(handOvers.size(), 1);
    EXPECT_EQ(handOvers[0].printerName, "LPT1");
    EXPECT_EQ(handOvers[0].filePath, printFile());
}

TEST_F(ListViewPrint, EmptyListPrintsHeadAndFootFilledToThePageLength) {
    platform::setPrintableHeightSource([] { return std::optional<double>(4.0); });
    auto view = list({{"Product", 300}});
    printing::PrintListView(view.get(), 0, true);
    const QStringList lines = printedLines();
    // 4 inches at six lines each give 24: six head lines, the page number, the header row between
    // two rules, the foot rule and 13 blank lines.
    ASSERT_EQ(lines.size(), 24);
    EXPECT_EQ(lines[6], C18 + QString(65, ' ') + "Page No - 1");  // no heading lines
    EXPECT_EQ(lines[9], kRule);
    EXPECT_EQ(lines[10], kRule);  // the foot follows the header rule directly
    EXPECT_EQ(lines.mid(11), QStringList(13, ""));
    EXPECT_TRUE(handOvers.isEmpty());  // kept: nothing sent to the printer
}

TEST_F(ListViewPrint, PageLengthComesFromThePrintableHeightAtSixLinesToTheInch) {
    // The height is multiplied by six and a half goes to the even neighbour, so 64.5 becomes 64
    // but 61.5 becomes 62. A height of 0 counts as unknown, the same as no value.
    const struct {
        std::optional<double> inches;
        int lines;
    } cases[] = {
        {std::nullopt, printing::kFallbackPageLines},
        {10.0, 60},
        {10.75, 64},  // 64.5: to even
        {10.25, 62},  // 61.5: to even
        {0.0, printing::kFallbackPageLines},
    };
    for (const auto& c : cases) {
        platform::setPrintableHeightSource([&] { return c.inches; });
        EXPECT_EQ(printing::ListPrintPageLines(), c.lines) << c.inches.value_or(-1);
    }
}

TEST_F(ListViewPrint, TagGivesTheHeadingLines) {
    // The tag holds the heading lines, divided by "~"; a tag without one is a single heading,
    // though a lone "X" gives none. These lengths stand around the limits: 79 characters still
    // print in normal pitch padded to 80, while 80 switch to the narrow pitch padded to 130, and
    // 140 are cut to 130.
    const QString l79(79, 'h'), l80(80, 'w'), l140(140, 'x');
    const struct {
        QString tag;
        QStringList headings;
    } cases[] = {
        {"First~Second~", {C18 + "First" + QString(75, ' '), C18 + "Second" + QString(74, ' ')}},
        {"Only heading", {C18 + "Only heading" + QString(68, ' ')}},
        {"~", {}},
        {"X", {}},
        {"", {}},
        {l79 + "~", {C18 + l79 + " "}},
        {l80 + "~", {C15 + l80 + QString(50, ' ')}},
        {l140 + "~", {C15 + l140.left(130)}},
    };
    for (const auto& c : cases) {
        auto view = list({{"Product", 300}}, c.tag);
        printing::PrintListView(view.get(), 0, true);
        const QStringList lines = printedLines();
        // Checked first because mid() gives a shorter list without complaint, and the index below
        // must exist.
        ASSERT_GT(lines.size(), kHeadBeforeHeadings + c.headings.size());
        EXPECT_EQ(lines.mid(kHeadBeforeHeadings, c.headings.size()), c.headings)
            << c.tag.toStdString();
        // The page number comes right after the expected headings, which shows that no further
        // heading line was printed.
        EXPECT_TRUE(lines[kHeadBeforeHeadings + c.headings.size()].contains("Page No - 1"))
            << c.tag.toStdString();
    }
}

TEST_F(ListViewPrint, PitchFollowsTheColumnsTotalWidthInTenthsOfAnInch) {
    // The total of the columns decides the pitch for header and rows alike: up to 80 tenths, after
    // rounding, it is normal, and from 81 narrow. The first cell's width still comes from its own
    // column, so 384 px are 40 tenths and 39 characters in either pitch.
    const struct {
        QList<int> pixels;  // 15 twips each; 144 twips to a tenth
        QString pitch;
        int firstWidth;
    } cases[] = {
        {{768}, C18, 79},       // 80 tenths
        {{772}, C18, 79},       // 80.4 rounds to 80
        {{778}, C15, 80},       // 81.0
        {{384, 394}, C15, 39},  // 40 + 41.0: the running sum reaches 81
        {{10}, C18, 0},         // narrower than a character: no room at all
    };
    for (const auto& c : cases) {
        QList<Col> cols;
        for (int px : c.pixels) cols.append({"H", px});
        auto view = list(cols);
        addRow(*view, QStringList(c.pixels.size(), "z"));
        printing::PrintListView(view.get(), 0, true);
        const QStringList lines = printedLines();
        ASSERT_GT(lines.size(), 11);
        EXPECT_TRUE(lines[8].startsWith(c.pitch)) << c.pixels.first();   // header line
        EXPECT_TRUE(lines[10].startsWith(c.pitch)) << c.pixels.first();  // the row
        // Leaves out the pitch character and compares the first cell with the blank after it; at
        // width 0 only that blank remains.
        EXPECT_EQ(lines[10].mid(1, c.firstWidth + 1),
                  printing::PadText(c.firstWidth, QString("z"), 0) + " ")
            << c.pixels.first();
    }
}

TEST_F(ListViewPrint, RowsPrintCellByCellAndBoldRowsWithoutFurtherTextAreGroupLines) {
    // 200 px: 20 characters; the hidden column has no width at all.
    auto view = list({{"Name", 200},
                      {"Hidden", 0},
                      {"Qty", 200, Qt::AlignRight},
                      {"Place", 200, Qt::AlignHCenter}});
    const QString pad20(20, ' ');
    // A bold row is a group line when its other cells are blank or have no width, as "kept out" in
    // the hidden column. It is printed in double width and narrow pitch together, without padding.
    // One visible text, such as the "12" of Dal, makes it an ordinary row again. In ordinary rows
    // the hidden column still leaves its separating blank, hence the two blanks after the name.
    const struct {
        QStringList cells;
        bool bold;
        QString printed;
    } cases[] = {
        {{"Grains", "", "", ""}, true, C14 + C15 + "Grains"},
        {{"Oils", "kept out", "  ", ""}, true, C14 + C15 + "Oils"},  // zero width, blanks
        {{"Pulses"}, true, C14 + C15 + "Pulses"},                    // no sub-items at all
        {{"Dal", "", "12", ""},
         true,
         C18 + "Dal" + QString(17, ' ') + "  " + QString(15, ' ') + "12.00 " + pad20 + " "},
        {{"Sugar", "x", "2.5", "Pune"},
         false,
         C18 + "Sugar" + QString(15, ' ') + "  " + QString(16, ' ') + "2.50 " + QString(8, ' ') +
             "Pune" + QString(8, ' ') + " "},
        {{"Tea"},
         false,  // a row without sub-items prints empty cells
         C18 + "Tea" + QString(17, ' ') + "  " + pad20 + " " + pad20 + " "},
        {{"Salt", "", "n/a", ""},
         false,
         C18 + "Salt" + QString(16, ' ') + "  " + QString(17, ' ') + "n/a " + pad20 + " "},
    };
    for (const auto& c : cases) addRow(*view, c.cells, c.bold);
    printing::PrintListView(view.get(), 0, true);
    const QStringList lines = printedLines();
    // The list has no tag and so no heading lines; the first row stands at 6 + 4 = 10.
    const int first = kHeadBeforeHeadings + kHeadAfterHeadings;
    ASSERT_GT(lines.size(), first + int(std::size(cases)));
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(lines[first + i], cases[i].printed) << cases[i].cells.first().toStdString();
}

TEST_F(ListViewPrint, ColumnWithoutHeaderAlignmentTakesItsCellsAlignment) {
    QTreeWidget view;
    view.setColumnCount(2);
    view.setHeaderLabels({"Name", "Qty"});
    view.header()->setStretchLastSection(false);
    view.header()->resizeSection(0, 200);
    view.header()->resizeSection(1, 200);
    // The header items are given labels but no alignment, so the alignment of the cell decides.
    // The right-aligned "5" is then treated as a number and printed as 5.00 at the right edge of
    // its 20 characters.
    auto* item = new QTreeWidgetItem(&view, QStringList{"Soap", "5"});
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    printing::PrintListView(&view, 0, true);
    EXPECT_EQ(printedLines().value(10),
              C18 + "Soap" + QString(16, ' ') + " " + QString(16, ' ') + "5.00 ");
}

TEST_F(ListViewPrint, CompanyNameIsCentredOnDoubleWidthPrint) {
    // The blanks are (110 - 2 x length) / 4, halves going to the even number: 20 letters give 17.5
    // and so 18, 54 give 0.5 and so 0. For 70 letters the result would be negative, and no blanks
    // are printed.
    const struct {
        int length;
        int blanks;
    } cases[] = {{20, 18}, {53, 1}, {54, 0}, {70, 0}};
    for (const auto& c : cases) {
        core::ctx().strCompName = QString(c.length, 'N');
        auto view = list({{"Product", 300}});
        printing::PrintListView(view.get(), 0, true);
        EXPECT_EQ(printedLines().value(2), QString(c.blanks, ' ') + C14 + core::ctx().strCompName)
            << c.length;
    }
}

TEST_F(ListViewPrint, LongListsBreakIntoPagesByCountingLines) {
    platform::setPrintableHeightSource([] { return std::optional<double>(3.0); });  // 18 lines
    auto view = list({{"Product", 300}}, "Stock~");
    // Four rows to a page: the last page holds three and is filled.
    for (int i = 1; i <= 11; ++i) addRow(*view, {"Item " + QString::number(i)});
    printing::PrintListView(view.get(), 0, true);
    const QStringList lines = printedLines();

    // The page number lines mark the pages; as each page has the same head, the distance between
    // two of them is the page size.
    QList<int> pageLines;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].contains("Page No - ")) pageLines << i;
    ASSERT_EQ(pageLines.size(), 3);
    EXPECT_TRUE(lines[pageLines[1]].endsWith("Page No - 2"));
    EXPECT_TRUE(lines[pageLines[2]].endsWith("Page No - 3"));
    // Each page holds the same number of lines, heading line included: the
    // head of the next page follows the foot rule of the one before.
    const int pageSize = pageLines[1] - pageLines[0];
    EXPECT_EQ(pageLines[2] - pageLines[1], pageSize);
    EXPECT_EQ(pageSize, 16);  // the page length less the two lines kept free
    // Six head lines, one heading, four lines to the header rule, four rows and the foot rule make
    // 16, so the foot rule has index 15 and the next page starts at 16.
    EXPECT_EQ(lines[pageSize - 1], kRule);
    EXPECT_EQ(lines[pageSize], "");
    EXPECT_EQ(lines[pageSize + 2], QString(21, ' ') + C14 + "Alpha Traders");
    // Every row printed once, in order.
    QStringList rows;
    for (const QString& line : lines)
        if (line.startsWith(C18 + "Item ")) rows << line.mid(1).trimmed();
    ASSERT_EQ(rows.size(), 11);
    EXPECT_EQ(rows.first(), "Item 1");
    EXPECT_EQ(rows.last(), "Item 11");
    // Only the last page is filled, to the full 18 lines: 2 x 16 + 18 = 50.
    EXPECT_EQ(lines.size(), 2 * pageSize + 18);  // the last page filled to its length
}

TEST_F(ListViewPrint, FileGoesToTheCompanyPrinterAndStaysWhenTheCopyFails) {
    // The recorder still notes the hand-over but answers that the printer cannot be reached.
    failHandOver = true;
    auto view = list({{"Product", 300}});
    addRow(*view, {"Soap"});
    BoxRecorder boxes;
    // Queued beforehand, because the box is shown while PrintListView runs.
    boxes.answer(platform::vbOK);
    printing::PrintListView(view.get(), 0, false);
    ASSERT_EQ(handOvers.size(), 1);
    EXPECT_EQ(handOvers[0].printerName, "LPT1");
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, "Network Error.");
    // Every line was in the file when it was handed over, and it stays.
    EXPECT_EQ(printedLines().size(), printing::kFallbackPageLines);
}

TEST_F(ListViewPrint, OtherModesPrintNothing) {
    auto view = list({{"Product", 300}});
    addRow(*view, {"Soap"});
    // Only 0 and 1 print; other modes and a missing list end without a file, a hand-over or a
    // message.
    for (int mode : {2, -1}) {
        printing::PrintListView(view.get(), mode, false);
        EXPECT_FALSE(QFile::exists(printFile())) << mode;
    }
    printing::PrintListView(nullptr, 0, false);
    EXPECT_FALSE(QFile::exists(printFile()));
    EXPECT_TRUE(handOvers.isEmpty());
}

// Window mode: the pages go to a PDF file and every drawn text is recorded.
class ListViewWindowPrint : public ListViewPrint {
  protected:
    void SetUp() override {
        ListViewPrint::SetUp();
        pdf = folder.file("window.pdf");
        // The path is read when a printer is set up and not here, so a test can change pdf after
        // SetUp.
        platform::setWindowPrinterSetup([this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
        });
        platform::setWindowPrintRecorder(
            [this](const platform::WindowPrintItem& item) { drawn << item; });
    }
    // Gives the first drawn text equal to t, or null. The pointer leads into the list of drawn
    // items and holds only until another item is added.
    const platform::WindowPrintItem* text(const QString& t) const {
        for (const auto& item : drawn)
            if (item.kind == platform::WindowPrintItem::Text && item.text == t) return &item;
        return nullptr;
    }
    // Counts the page objects in the written PDF, and gives -1 when there is no file, so that a
    // failed print is not taken for an empty one.
    int pdfPages() const {
        QFile file(pdf);
        if (!file.open(QIODevice::ReadOnly)) return -1;
        // Page objects, not the page tree ("/Type /Pages").
        const QString bytes = QString::fromLatin1(file.readAll());
        // The lookahead refuses a letter after "Page", so "/Pages" is not counted.
        return int(bytes.count(QRegularExpression("/Type\\s*/Page(?![a-zA-Z])")));
    }

    QString pdf;
    QList<platform::WindowPrintItem> drawn;
};

TEST_F(ListViewWindowPrint, DrawsTheSameHeadHeadersAndRowsOnThePage) {
    auto view = list({{"Product", 300}, {"Amount", 200, Qt::AlignRight}},
                     "Sales Report~From 01-04-2024 To 31-03-2025~");
    addRow(*view, {"Soap", "1234.5"});
    addRow(*view, {"Grains", ""}, true);
    addRow(*view, {"Dal", "7"}, true);

    printing::PrintListView(view.get(), 1, false);

    EXPECT_EQ(pdfPages(), 1);
    EXPECT_TRUE(handOvers.isEmpty());
    EXPECT_FALSE(QFile::exists(printFile()));

    // The expected texts in the order they stand on the page. Grains has no amount and is a group
    // line, while Dal has one and is drawn as an ordinary bold row, its number with two decimals.
    const struct {
        QString text;
        double pointSize;
        bool bold;
    } expected[] = {
        {"Alpha Traders", 12, true},
        {"12 Market Road Camp", 9, false},
        {"Pune-411001, Maharashtra, GST 27AB. Phone: 020-2345, ", 9, false},
        {"Sales Report", 9, true},
        {"From 01-04-2024 To 31-03-2025", 9, true},
        {" Page No:-1", 9, false},
        {"Product", 9, true},
        {"Amount", 9, true},
        {"Soap", 9, false},
        {"1234.50", 9, false},
        {"Grains", 9, true},
        {"Dal", 9, true},
        {"7.00", 9, true},
    };
    // Starts below any real position, so the first text passes; two texts of one row may share a
    // height.
    double lastY = -1;
    for (const auto& e : expected) {
        const auto* item = text(e.text);
        ASSERT_NE(item, nullptr) << e.text.toStdString();
        EXPECT_EQ(item->pointSize, e.pointSize) << e.text.toStdString();
        EXPECT_EQ(item->bold, e.bold) << e.text.toStdString();
        EXPECT_GE(item->y, lastY) << e.text.toStdString();  // top to bottom, in order
        lastY = item->y;
    }
    // Positions are in twips, 1440 to the inch, so the print starts a quarter of an inch from the
    // top and left edges.
    EXPECT_EQ(text("Alpha Traders")->y, 360);
    EXPECT_GT(text("Alpha Traders")->x, 360);  // centred in the band
    EXPECT_EQ(text("Soap")->x, 360);
    EXPECT_EQ(text("Product")->y, text("Amount")->y);
    EXPECT_GT(text("Soap")->y, text("Product")->y);
    EXPECT_EQ(text("Grains")->x, 360);  // a group line starts the row
    // 1234.50 stands flush with the right edge of its column (360 + 4500 + 3000).
    platform::WindowPrinter measure;
    // Widths depend on size and weight, so the font must be set as the text was drawn before each
    // measurement: 9 for the cell, then 12 and bold for the company name.
    measure.setFontSize(9);
    ASSERT_GT(measure.textWidth("1234.50"), 300);  // a real font measures the text
    EXPECT_NEAR(text("1234.50")->x + measure.textWidth("1234.50"), 7860, 1);
    measure.setFontSize(12);
    measure.setBold(true);
    // The free space is taken from 11520 and halved, then moved right by the margin of 360. One
    // twip of difference is allowed for rounding.
    EXPECT_NEAR(text("Alpha Traders")->x, 360 + (11520 - measure.textWidth("Alpha Traders")) / 2,
                1);

    // Rules over and under the header row and the foot rule at the page's end.
    QList<double> rules;
    for (const auto& item : drawn)
        if (item.kind == platform::WindowPrintItem::Rule) {
            EXPECT_EQ(item.x, 360);
            EXPECT_EQ(item.x2, 11520);
            rules << item.y;
        }
    // Exactly three on a one-page list: at the top of the header row, between header and first
    // row, and at the foot.
    ASSERT_EQ(rules.size(), 3);
    EXPECT_EQ(rules[0], text("Product")->y);
    EXPECT_LT(rules[1], text("Soap")->y + 1);
    // The foot rule stands 360 twips above the end of the printable height, wherever the rows
    // stop.
    EXPECT_EQ(rules[2], std::nearbyint(measure.printableHeight() - 360));
}

TEST_F(ListViewWindowPrint, LongListsGoOnNewPagesWithTheHeadAgain) {
    auto view = list({{"Product", 300}}, "Stock~");
    for (int i = 1; i <= 150; ++i) addRow(*view, {"Item " + QString::number(i)});
    printing::PrintListView(view.get(), 1, false);

    const int pages = pdfPages();
    EXPECT_GE(pages, 2);
    // A new page is recorded only between pages, so the first page has no such item and one is
    // added to the count.
    int newPages = 0;
    for (const auto& item : drawn) newPages += item.kind == platform::WindowPrintItem::NewPage;
    EXPECT_EQ(newPages + 1, pages);
    for (int page = 1; page <= pages; ++page) {
        // Each page number is found by its text and must have been drawn on that very page, which
        // shows that the head is repeated.
        const auto* pageNo = text(" Page No:-" + QString::number(page));
        ASSERT_NE(pageNo, nullptr) << page;
        EXPECT_EQ(pageNo->page, page);
    }
    // No row is drawn below the foot rule of its page, and none is lost.
    platform::WindowPrinter measure;
    int rows = 0;
    for (const auto& item : drawn)
        if (item.kind == platform::WindowPrintItem::Text && item.text.startsWith("Item ")) {
            ++rows;
            EXPECT_LT(item.y, measure.printableHeight() - 360) << item.text.toStdString();
        }
    EXPECT_EQ(rows, 150);
    // The last row stands on the last page, so no empty page follows it.
    EXPECT_EQ(text("Item 150")->page, pages);
}

TEST_F(ListViewWindowPrint, PrinterThatCannotBeOpenedIsReportedAndNothingIsDrawn) {
    // The folder does not exist, so the printer cannot open its output file.
    pdf = folder.file("no/such/folder/window.pdf");
    auto view = list({{"Product", 300}});
    addRow(*view, {"Soap"});
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    printing::PrintListView(view.get(), 1, false);
    // One box for the whole failed print, not one for each item that could not be drawn.
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Printing) ")) << boxes.last().prompt.toStdString();
    EXPECT_EQ(boxes.last().title, "Information Message");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbInformation);
    EXPECT_TRUE(drawn.isEmpty());
}

TEST_F(ListViewWindowPrint, GroupLinesAreCutToTheFirstColumnAndHiddenColumnsDoNotCount) {
    auto view = list({{"Product", 300}, {"Code", 0}, {"Amount", 200, Qt::AlignRight}});
    const QString group(200, 'G');
    // The amount is a blank and the code is hidden, so this bold row is a group line; the next one
    // has an amount and is not.
    addRow(*view, {group, "hidden text", " "}, true);
    addRow(*view, {"Soap", "S1", "5"}, true);
    printing::PrintListView(view.get(), 1, false);

    QStringList texts;
    for (const auto& item : drawn)
        if (item.kind == platform::WindowPrintItem::Text) texts << item.text;
    EXPECT_FALSE(texts.contains("hidden text"));  // a group line draws its first cell only
    // How many letters fit depends on the font, so the cut text is looked up as the first drawn
    // text made of G alone. If there is none, the check on the next line stops the test.
    const auto* cut = text(group.left(texts.filter(QRegularExpression("^G+$")).value(0).size()));
    ASSERT_NE(cut, nullptr);
    EXPECT_LT(cut->text.size(), group.size());
    platform::WindowPrinter measure;
    measure.setFontSize(9);
    measure.setBold(true);
    // 300 px are 4500 twips, the width of the first column. The cut text stays under it, and one
    // more letter would reach it, so it is the longest that fits.
    EXPECT_LT(measure.textWidth(cut->text), 4500);
    EXPECT_GE(measure.textWidth(cut->text + "G"), 4500 - 1);
    // An ordinary bold row draws every cell; the hidden column takes no room.
    EXPECT_TRUE(texts.contains("5.00"));
    EXPECT_EQ(text("5.00")->bold, true);
}

}  // namespace
