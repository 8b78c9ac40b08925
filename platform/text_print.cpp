/*
 * Writes a print file through a QFile and passes its path to one replaceable hand-over function,
 * which by default runs "lp" and turns its outcome into an error number. A file still being
 * written has to be flushed or closed before the hand-over, since buffered text is not yet in it.
 * HandToPrinter returns the result as it is, while CopyToPrinter shows a failure in a box.
 */
#include "platform/text_print.h"

#include <QFileInfo>
#include <QProcess>
#include <utility>

#include "platform/failure_log.h"
#include "platform/msgbox.h"

namespace platform {

namespace {

// How long the spooler may take to accept a file before the printer counts
// as unreachable.
constexpr int kSpoolerWaitMs = 30000;

HandOverResult RunSpooler(const PrinterHandOver& handOver) {
    QProcess lp;
    lp.start(QStringLiteral("lp"), handOver.arguments);
    // Both waits block the caller. A missing "lp" fails the first one and so also counts as a
    // printer out of reach.
    if (!lp.waitForStarted() || !lp.waitForFinished(kSpoolerWaitMs)) {
        lp.kill();
        // kill() does not wait for the process to end, so this gives it up to a second before the
        // QProcess is destroyed.
        lp.waitForFinished(1000);
        return {kPrinterUnreachable, QStringLiteral("The print spooler did not answer.")};
    }
    // The exit code means something only after a normal exit, so a crashed "lp" is treated as a
    // failure whatever its code.
    if (lp.exitStatus() == QProcess::NormalExit && lp.exitCode() == 0) return {};
    const QString said = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
    // The spooler names a destination it does not know; anything else (no
    // scheduler, no default printer, a printer that cannot be reached) is a
    // printer out of reach.
    if (said.contains(QLatin1String("does not exist"), Qt::CaseInsensitive) ||
        said.contains(QLatin1String("unknown destination"), Qt::CaseInsensitive))
        return {kPrinterUnknown, said};
    return {kPrinterUnreachable, said};
}

// Returns a reference, so setPrinterHandOver replaces the function that later hand-overs call.
PrinterHandOverFn& HandOver() {
    static PrinterHandOverFn handOver = RunSpooler;
    return handOver;
}

void logFileFailure(const QFile& file) {
    failure_log::logNote(QStringLiteral("Print file ") + file.fileName() + QStringLiteral(": ") +
                         file.errorString());
}

}  // namespace

TextPrintFile::~TextPrintFile() {
    close();
}

bool TextPrintFile::open(const QString& path) {
    // A file name must not be changed while the file is open. Closing first also lets one object
    // write several files in turn.
    close();
    file_.setFileName(path);
    // A file that cannot be removed is rewritten in place all the same.
    if (QFile::exists(path)) QFile::remove(path);
    // Opened without the Text flag, so bytes pass untranslated; with it, Windows would turn CR LF
    // into CR CR LF.
    if (file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) return true;
    logFileFailure(file_);
    return false;
}

// Text written while no file is open is dropped, so the result of open() has to be checked first.
void TextPrintFile::write(const QString& text) {
    if (file_.isOpen()) file_.write(text.toLatin1());
}

void TextPrintFile::writeLine(const QString& text) {
    write(text);
    if (file_.isOpen()) file_.write("\r\n", 2);
}

bool TextPrintFile::flush() {
    if (file_.isOpen() && file_.flush()) return true;
    logFileFailure(file_);
    return false;
}

QString TextPrintFile::error() const {
    return QStringLiteral("The print file %1 could not be written.")
        .arg(QFileInfo(file_.fileName()).fileName());
}

void TextPrintFile::close() {
    if (file_.isOpen()) file_.close();
}

bool IsDefaultPrinterName(const QString& printerName) {
    const QString name = printerName.trimmed();
    return name.isEmpty() || name.compare(QLatin1String("LPT1"), Qt::CaseInsensitive) == 0;
}

// Each part is its own list element, so a printer called "Front Desk" reaches "lp" as one argument
// without quoting.
QStringList SpoolerArguments(const QString& filePath, const QString& printerName) {
    QStringList arguments;
    if (!IsDefaultPrinterName(printerName))
        arguments << QStringLiteral("-d") << printerName.trimmed();
    arguments << QStringLiteral("-o") << QStringLiteral("raw") << filePath;
    return arguments;
}

void setPrinterHandOver(PrinterHandOverFn handOver) {
    // Calling an empty std::function throws, so RunSpooler takes its place.
    HandOver() = handOver ? std::move(handOver) : PrinterHandOverFn(RunSpooler);
}

HandOverResult HandToPrinter(const QString& filePath, const QString& printerName) {
    return HandOver()({filePath, printerName, SpoolerArguments(filePath, printerName)});
}

bool CopyToPrinter(const QString& filePath, const QString& printerName) {
    const HandOverResult result = HandToPrinter(filePath, printerName);
    if (result.ok()) return true;
    const QString message = QStringLiteral("Message");
    // RunSpooler itself yields only 0, 52 and 76; 13 and the numbers of the last branch can come
    // only from an installed hand-over. A 5 with the text "Busy" would show "5", a line feed and
    // "Busy".
    if (result.number == kPrinterUnreachable || result.number == 13)
        ErrorBox(QStringLiteral("Network Error."), vbCritical, message);
    else if (result.number == kPrinterUnknown)
        ErrorBox(QStringLiteral("Invalid Printer Name."), vbCritical, message);
    else
        ErrorBox(QString::number(result.number) + QLatin1Char('\n') + result.description,
                 vbCritical, QStringLiteral("Error"));
    return false;
}

}  // namespace platform
