#pragma once
// Window printing: pages drawn on a printer with fonts, a current point and
// rules, the way report screens print when they do not write a text file.
// Every position and size is in twips (1440 to the inch), measured from the
// top-left corner of the page's printable area, whatever the printer's own
// resolution.
//
// Where the pages go is replaceable, so that tests print to a PDF file, and
// what is drawn can be recorded (texts with their place and font, rules and
// page breaks) without reading the PDF back.

#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <functional>
#include <optional>

namespace platform {

inline constexpr double kTwipsPerInch = 1440.0;

// One thing drawn, as the recorder sees it. Texts: the top-left corner of the
// text at (x, y); rules: from (x, y) to (x2, y2); a new page: the number of
// the page that starts.
struct WindowPrintItem {
    enum Kind { Text, Rule, NewPage };
    Kind kind = Text;
    int page = 1;
    QString text;
    double x = 0, y = 0, x2 = 0, y2 = 0;
    double pointSize = 0;
    bool bold = false;
};
using WindowPrintRecorder = std::function<void(const WindowPrintItem&)>;
// Installing an empty recorder stops the recording.
void setWindowPrintRecorder(WindowPrintRecorder recorder);

// Prepares the printer of each window print before anything is drawn. The
// program's own leaves it on the system's default printer; a test points it
// at a PDF file. Installing an empty one restores the program's own.
using WindowPrinterSetup = std::function<void(QPrinter&)>;
void setWindowPrinterSetup(WindowPrinterSetup setup);

// The page orientation of the window prints that follow, set on the printer
// before its setup runs (a screen's paper choice); none leaves the printer's
// own. A screen that sets it puts it back to none after its print.
void setWindowPrintOrientation(std::optional<QPageLayout::Orientation> orientation);

// The printable height of the default printer's page, in inches; none when
// the system has no printer. Text prints count their page length from it.
// Replaceable so that tests can give a printer of their own.
using PrintableHeightSource = std::function<std::optional<double>()>;
void setPrintableHeightSource(PrintableHeightSource source);
std::optional<double> PrintableHeightInches();

// The printable width of the same page, in inches, replaceable the same way.
void setPrintableWidthSource(PrintableHeightSource source);
std::optional<double> PrintableWidthInches();

// One printed document. Drawing starts with begin() and the pages go to the
// printer at endDoc() (or when the object goes, if it was not ended).
class WindowPrinter {
  public:
    WindowPrinter();
    ~WindowPrinter();
    WindowPrinter(const WindowPrinter&) = delete;
    WindowPrinter& operator=(const WindowPrinter&) = delete;

    // False, with the reason in error(), when the printer cannot be drawn on.
    bool begin();
    bool isActive() const { return painter_.isActive(); }
    QString error() const { return error_; }

    void setFontSize(double points);
    double fontSize() const { return font_.pointSizeF(); }
    void setBold(bool bold);
    bool bold() const { return font_.bold(); }

    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }

    // How wide and how high the text draws in the current font.
    double textWidth(const QString& text) const;
    double textHeight(const QString& text = QStringLiteral("A")) const;
    // The printable area of the page.
    double printableWidth() const;
    double printableHeight() const;
    // The printer's device name; empty when the pages go to a file.
    QString deviceName() const;

    // Draws the text with its top-left corner at the current point and moves
    // to the start of the next line (x 0, y one text height down).
    void print(const QString& text);
    // Draws the text at the current point and stays on its line, x just
    // behind the text.
    void printOnLine(const QString& text);
    // A rule from (x1, y1) to (x2, y2); the current point moves to its end.
    void line(double x1, double y1, double x2, double y2);
    // Ends the page and starts the next; the current point goes to (0, 0).
    bool newPage();
    int page() const { return page_; }
    // Ends the document: the pages go to the printer.
    bool endDoc();

  private:
    double toDeviceX(double twips) const;
    double toDeviceY(double twips) const;
    void draw(const QString& text);
    void record(const WindowPrintItem& item) const;

    QPrinter printer_{QPrinter::HighResolution};
    QPainter painter_;
    QFont font_;
    QString error_;
    double currentX_ = 0;
    double currentY_ = 0;
    int page_ = 1;
};

}  // namespace platform
