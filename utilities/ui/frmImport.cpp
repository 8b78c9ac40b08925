/*
 * Asks how an opening-stock import should treat codes and existing rows, then runs it from the
 * file in the program folder. cmdImport_Click is the whole path: it finds the file, opens it
 * read-only, gathers the radio buttons and strStatus into one StockImportChoices and hands that to
 * ImportOpeningStock with the bar as progress. strStatus has to be set before Import is clicked,
 * since it is read only then. The dialog stays open after an import as well as after an error.
 */
#include "utilities/ui/frmImport.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/query_helpers.h"
#include "core/ui/progress_bar.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/ui/twips.h"
#include "utilities/opening_stock_import.h"
#include "utilities/ui/named_control.h"

namespace utilities::ui {

frmImport::frmImport(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(QStringLiteral("Import"));
    setModal(true);
    // Has to run before the connects below: cmdImport and cmdClose are null until then.
    buildControls();
    connect(cmdImport, &QPushButton::clicked, this, [this] { cmdImport_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    platform::SetTwipsGeometry(this, 3500, 2000, 5000, 3600);
}

void frmImport::buildControls() {
    Label1 = Named(new QLabel(QStringLiteral("Import data from ..."), this), "Label1");
    // optGen and optSame exclude each other because both have the dialog as parent. The three
    // options for existing rows get Frame1 as parent instead; with a common parent, picking one of
    // them would untick the choice of codes.
    optGen = Named(new QRadioButton(QStringLiteral("&Generate new codes."), this), "optGen");
    optSame = Named(new QRadioButton(QStringLiteral("&Import same code from source file."), this),
                    "optSame");
    optSame->setChecked(true);
    Frame1 = Named(new QGroupBox(this), "Frame1");
    OptAdd = Named(new QRadioButton(QStringLiteral("&Add"), Frame1), "OptAdd");
    OptRpl = Named(new QRadioButton(QStringLiteral("&Replace"), Frame1), "OptRpl");
    OptSkip = Named(new QRadioButton(QStringLiteral("&Skip"), Frame1), "OptSkip");
    OptAdd->setChecked(true);
    auto* choices = new QHBoxLayout(Frame1);
    choices->addWidget(OptAdd);
    choices->addWidget(OptRpl);
    choices->addWidget(OptSkip);
    PrgBar1 = Named(new QProgressBar(this), "PrgBar1");
    cmdImport = Named(new QPushButton(QStringLiteral("&Import"), this), "cmdImport");
    cmdClose = Named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
    auto* codes = new QVBoxLayout;
    codes->addWidget(optGen);
    codes->addWidget(optSame);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdImport);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(codes);
    layout->addWidget(Frame1);
    layout->addWidget(PrgBar1);
    layout->addLayout(buttons);
}

void frmImport::cmdImport_Click() {
    const QString path = platform::files::resolveCase(
        platform::files::inProgramFolder(utilities::kOpeningStockFile));
    if (!QFileInfo::exists(path)) {
        platform::MsgBox(QStringLiteral("Database 'Import.mdb' not found in the program folder."),
                         platform::vbCritical, QStringLiteral("Validation Message"));
        return;
    }
    // The shop's own file is only read.
    platform::db::PrivateConnection file(path, platform::db::OpenMode::ReadOnly);
    if (!file.isOpen()) {
        core::ShowInfoError(QStringLiteral("(Import) "), file.opened().error());
        return;
    }
    StockImportChoices choices;
    choices.codeStyle = strStatus;
    // optSame is not read: one of the pair is ticked, so false here means the codes of the source
    // file are kept.
    choices.generateCodes = optGen->isChecked();
    // Add is what remains when neither of the other two is ticked.
    choices.existing = OptRpl->isChecked()    ? ExistingRow::Replace
                       : OptSkip->isChecked() ? ExistingRow::Skip
                                              : ExistingRow::Add;
    PrgBar1->setValue(0);
    StockImportResult result;
    const platform::db::Result done =
        ImportOpeningStock(file.name(), choices, &result, core::ui::BarProgress(PrgBar1));
    if (!done) {
        core::ShowInfoError(QStringLiteral("(Import) "), done.error());
        return;
    }
    // Reached only when the import itself succeeded. Products that were not found are no error;
    // they come back in result and are listed one to a line.
    if (!result.notFound.isEmpty())
        platform::MsgBox(QStringLiteral("These products were not found and are not imported:\n") +
                             result.notFound.join(QLatin1Char('\n')),
                         platform::vbInformation, QStringLiteral("Message"));
}

}  // namespace utilities::ui
