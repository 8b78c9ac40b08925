/*
 * Runs one sheet output from start to end. A grid in memory is filled by ExlPrint or
 * ExlPrintCustom, and only then is a path asked for and the grid written. A failed computation
 * shows its box but does not stop the run, so whatever the grid holds by then is still saved. The
 * custom flag picks the counted selection, the computation and the failure box together.
 */
#include "reports/vat/sheet_output.h"

#include <QFile>
#include <QProgressBar>

#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/ui/file_dialog.h"
#include "reports/vat/custom_computation.h"
#include "reports/vat/selection_progress.h"
#include "reports/vat/step_failure.h"
#include "reports/vat/xlsx_file.h"

namespace reports::vat {
namespace {

// The custom sheet goes through the shared step box; the standard one builds its own text, with a
// dash between number and description, as in "(ExlPrint) 7 - text".
void ShowSheetFailure(bool custom, const platform::db::DbError& error) {
    if (custom) {
        StepFailureBox(QStringLiteral("(Populating) "), error);
        return;
    }
    platform::ErrorBox(QStringLiteral("(ExlPrint) ") + QString::number(error.number) +
                           QStringLiteral(" - ") + error.description,
                       platform::vbInformation, QStringLiteral("Information"));
}

QString AskSheetFile() {
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogRequest::Save;
    request.title = QStringLiteral("Save File");
    request.filter = QStringLiteral("Excel File (*.xlsx)");
    return platform::ChooseFile(request);
}

}  // namespace

QString FallbackSheetPath() {
    return platform::files::inProgramFolder(QStringLiteral("TaxInformation.xlsx"));
}

void WriteTaxSheet(const SheetRequest& request, bool custom, QProgressBar* progress) {
    QFile::remove(FallbackSheetPath());
    // A failed count shows the bar at 0 of 1; the run reports the failure.
    const std::function<void()> step = SelectionLineSteps(
        custom ? CustomSelection(request.selection) : request.selection, progress);
    SheetGrid grid;
    const platform::db::Result run =
        custom ? ExlPrintCustom(request, &grid, step) : ExlPrint(request, &grid, step);
    if (!run) ShowSheetFailure(custom, run.error());
    QString path = AskSheetFile();
    if (path.isEmpty()) path = FallbackSheetPath();
    QString error;
    if (!WriteXlsxFile(grid, path, &error))
        platform::ErrorBox(error, platform::vbInformation, QStringLiteral("Information"));
}

}  // namespace reports::vat
