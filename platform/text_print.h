#pragma once
// Text printing: fixed-width print files written byte for byte, and their
// hand-over to a printer. A file is handed to the system's print spooler
// unchanged (raw): "LPT1" or an empty name means the default printer, any
// other name the printer the system knows by that name.
//
// The hand-over is replaceable, so that tests record what would have gone to
// a printer, and can make it fail, without one.

#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// The printer control characters that text layouts put at the start of a
// line: double width to the end of the line, condensed print, normal pitch.
inline const QString C14 = QString(QChar(14));
inline const QString C15 = QString(QChar(15));
inline const QString C18 = QString(QChar(18));

// A print file being written. Lines end in CR LF, as a dot-matrix printer
// needs them; every character is written as its one byte (Latin-1, a
// character outside it as "?"), so the control characters reach the printer
// as the single bytes 14, 15 and 18.
class TextPrintFile {
  public:
    TextPrintFile() = default;
    ~TextPrintFile();
    TextPrintFile(const TextPrintFile&) = delete;
    TextPrintFile& operator=(const TextPrintFile&) = delete;

    // Removes a file of that name and creates it anew; false, with the
    // reason in error(), when it cannot.
    bool open(const QString& path);
    bool isOpen() const { return file_.isOpen(); }
    // The text without a line end (the next write goes on the same line).
    void write(const QString& text);
    // The text and a line end.
    void writeLine(const QString& text = QString());
    // Makes every line written so far reach the file, so that a copy to the
    // printer taken now carries the whole text.
    bool flush();
    void close();
    QString path() const { return file_.fileName(); }
    // What failed, in this program's words; the system's own reason goes to
    // the failure log when the open or flush fails.
    QString error() const;

  private:
    QFile file_;
};

// The file given to a printer, and the spooler's arguments for it.
struct PrinterHandOver {
    QString filePath;
    QString printerName;    // as the caller gave it ("LPT1", "", a device name)
    QStringList arguments;  // of "lp"
};

// How a hand-over ended: number 0 when the printer took the file, else an
// error number as the copy reported it (kPrinterUnreachable for a printer that
// cannot be reached, kPrinterUnknown for a name no printer has) and its
// description.
struct HandOverResult {
    int number = 0;
    QString description;
    bool ok() const { return number == 0; }
};
inline constexpr int kPrinterUnreachable = 76;
inline constexpr int kPrinterUnknown = 52;

// Whether the name means the default printer ("LPT1" in any case, or empty).
bool IsDefaultPrinterName(const QString& printerName);

// The arguments of "lp" for a file and a printer: "-o raw FILE" for the
// default printer, "-d NAME -o raw FILE" for a named one.
QStringList SpoolerArguments(const QString& filePath, const QString& printerName);

// Whoever takes the files. The program's own runs "lp" with the arguments as
// a list (never through a shell); a test installs a recorder. Installing an
// empty one restores the program's own.
using PrinterHandOverFn = std::function<HandOverResult(const PrinterHandOver&)>;
void setPrinterHandOver(PrinterHandOverFn handOver);

// Hands the file to the printer. A failure is reported in a stop box:
// "Network Error." for a printer that cannot be reached, "Invalid Printer
// Name." for an unknown one (both titled "Message"), else the error number, a
// line feed and its description (titled "Error"). The file is left where it
// is in every case, so that it can be copied again. False after a failure.
bool CopyToPrinter(const QString& filePath, const QString& printerName);
// The same without any box: the caller reads the result, or ignores it where
// a failing copy is to pass silently.
HandOverResult HandToPrinter(const QString& filePath, const QString& printerName);

}  // namespace platform
