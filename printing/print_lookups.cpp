#include "printing/print_lookups.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/text_print.h"

namespace printing {

namespace db = platform::db;

namespace {

PrinterListSource& ListSource() {
    static PrinterListSource source;
    return source;
}

QString Normalised(const QString& name) {
    return name.trimmed().toUpper();
}

// Whether the program folder holds a template of that name. Names come from
// the settings tables: only a plain file name is looked up, never a path
// that leads out of the program folder.
bool InProgramFolder(const QString& fileName) {
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) ||
        fileName.contains(QLatin1Char('\\')) || fileName == QLatin1String("..") ||
        fileName == QLatin1String("."))
        return false;
    const QFileInfo file(platform::files::resolveCase(platform::files::inProgramFolder(fileName)));
    return file.isFile();
}

QString ChosenFormat(const QString& column, qint16 docId, qint16 mode) {
    return core::TextVal(core::GetScalar(
        db::cnSet,
        QStringLiteral("Select ") + column +
            QStringLiteral(" from PrnFrmt where NewId = ? And OldId = ? And DocId = ?"),
        {core::ctx().intNewId, mode, docId}));
}

}  // namespace

void SetPrinterListSource(PrinterListSource source) {
    ListSource() = std::move(source);
}

QString GetPrinterName(qint16 newId) {
    const QString stored = core::TextVal(core::GetScalar(
        db::cnSet, QStringLiteral("Select PrintName from PrintSet where NewId = ?"), {newId}));
    const QString wanted = Normalised(stored);
    if (wanted == QLatin1String("LPT1")) return stored;
    if (wanted.isEmpty() || !ListSource()) return {};
    for (const QString& installed : ListSource()())
        if (Normalised(installed) == wanted) return stored;
    return {};
}

void SetPrintFolder(qint16 newId) {
    QString& folder = core::ctx().strPrnFldr;
    folder = core::TextVal(core::GetScalar(
        db::cnSet, QStringLiteral("Select LocFldr from PrintSet where NewId = ?"), {newId}));
    if (folder.trimmed().isEmpty()) {
        folder = platform::files::programFolder();
        return;
    }
    if (QFileInfo(folder).isDir()) return;
    // Only the last level is made: a folder on a drive or share that is not
    // there is a setting to correct, not a tree to invent.
    if (!QDir().mkdir(folder))
        platform::ErrorBox(QStringLiteral("(Local folder) Path not found 76 ") + folder,
                           platform::vbExclamation, QStringLiteral("Informative message"));
}

QString PrintFilePath(const QString& fileName) {
    return core::ctx().strPrnFldr + QLatin1Char('/') + fileName;
}

std::array<QString, 2> GetPrnFrmt(qint16 docId, qint16 mode) {
    std::array<QString, 2> chosen{ChosenFormat(QStringLiteral("FrmtName"), docId, mode),
                                  ChosenFormat(QStringLiteral("RptHdng"), docId, mode)};
    if (mode == 1 && !InProgramFolder(chosen[0])) chosen[0].clear();
    return chosen;
}

QString GetWinRptFile(qint16 docId) {
    const QString name = ChosenFormat(QStringLiteral("FrmtName"), docId, 1);
    return InProgramFolder(name) ? name : QString();
}

bool CopyToCompanyPrinter(const QString& filePath) {
    const QString printer = GetPrinterName(core::ctx().intNewId);
    return platform::CopyToPrinter(filePath, printer.isEmpty() ? QStringLiteral("LPT1") : printer);
}

}  // namespace printing
