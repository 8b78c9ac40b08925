#pragma once
// What a screen hands the report engine for one run, and what the run made.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace platform::reports {

// Where the report goes: the preview window, the printer or a file.
enum class Destination { Window = 0, Printer = 1, File = 2 };

// A subreport of the template, changed by name: its own selection formula
// and data files (by the indexes of its own [data] section), and named
// formulas of its own that its body shows beside the main report's (a name
// in both shows the subreport's value). A subreport the run does not change,
// or changes without data files, reads the main report's data files.
struct SubreportRun {
    QString name;
    QString selectionFormula;
    QMap<int, QString> dataFiles;
    QStringList formulas;
};

struct ReportRun {
    QString templatePath;          // the template file in the program folder
    QMap<int, QString> dataFiles;  // data file paths by their index
    // "Name= 'value'" or "Name= 12"; a formula's index is its slot, and an
    // empty entry is a slot left unset.
    QStringList formulas;
    QString selectionFormula;  // "{Table.Column} = 3 and ..."; empty for all rows
    // Sort fields by position, "+{Table.Column}" ascending or "-{Table.Column}"
    // descending; they stand where the template's SQL writes {sort}, before
    // its own order (a template without {sort} keeps its own order only).
    QStringList sortFields;
    Destination destination = Destination::Window;
    QString printFileName;  // the file of Destination::File
    QString printerName;    // Destination::Printer: empty for the default printer
    // The file's type: 17 an HTML document, 2 plain text, 0 by the file
    // name's ending (".pdf", ".htm" or ".html", else plain text).
    int printFileType = 0;
    QString windowTitle;
    QList<SubreportRun> subreports;
    int copies = 1;  // sent to the printer; below 1 counts as 1
};

// The failure of a run, with a number and a description as the screens show
// them; number 0 is success.
struct ReportError {
    int number = 0;
    QString description;
    QString source = QStringLiteral("Report");
    bool ok() const { return number == 0; }
};

// The file types a run names.
inline constexpr int kFileTypeText = 2;
inline constexpr int kFileTypeHtml = 17;

// Error numbers of the engine.
inline constexpr int kErrTemplateMissing = 20507;
inline constexpr int kErrTemplateFormat = 20510;
inline constexpr int kErrSelection = 20515;
inline constexpr int kErrDataFile = 20520;
inline constexpr int kErrQuery = 20525;
inline constexpr int kErrOutput = 20530;

}  // namespace platform::reports
