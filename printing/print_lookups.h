#pragma once
// Where a print goes: the company's printer for text prints, the folder the
// print files are written to, and the print format and report template chosen
// for a document kind. Read from the company's settings database (PrintSet,
// PrnFrmt on cnSet).

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace printing {

// The device names of the printers installed, in the order the system lists
// them. The list comes from the printing support of the widget half, which
// the program installs at start; with none installed no printer is known.
using PrinterListSource = std::function<QStringList()>;
void SetPrinterListSource(PrinterListSource source);

// The printer text prints are copied to: the stored name when it is "LPT1"
// (in any case) or names an installed printer (compared trimmed, without
// regard to case), exactly as stored; else the empty text, and the caller
// prints to "LPT1".
QString GetPrinterName(qint16 newId);

// Sets strPrnFldr of the working context: the company's folder as stored, or
// the program folder when none is set. A missing folder is created (its
// parent must exist); a folder that cannot be made is reported and kept, so
// that the print that writes there reports its own failure.
void SetPrintFolder(qint16 newId);

// The path of a print file in the print folder of the moment (strPrnFldr).
QString PrintFilePath(const QString& fileName);

// The format chosen for a document kind of the working company in a mode
// (1 window, 2 text): element 0 the format name (mode 1: the report
// template's file name, empty when the program folder does not hold it; mode
// 2: the text format number), element 1 the report heading ("" when none).
std::array<QString, 2> GetPrnFrmt(qint16 docId, qint16 mode);

// The window report template chosen for a document kind of the working
// company, when the program folder holds it; else "".
QString GetWinRptFile(qint16 docId);

// Copies a finished print file to the working company's printer ("LPT1", the
// default printer, when none is set). Failures are reported in their box and
// the file stays for a later copy; false then.
bool CopyToCompanyPrinter(const QString& filePath);

}  // namespace printing
