/*
 * Runs the database update from a small form with one progress bar. cmdUpdate_Click does the work
 * in one pass: it stops if others are using the folder, otherwise calls RunDatabaseUpdate with pg
 * as its progress, shows the outcome and closes the form.
 */
#include "utilities/ui/frmUpDatRetl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/form_helpers.h"
#include "core/ui/progress_bar.h"
#include "platform/msgbox.h"
#include "platform/ui/twips.h"
#include "utilities/database_update.h"
#include "utilities/ui/folder_lock_refusal.h"

namespace utilities::ui {

frmUpDatRetl::frmUpDatRetl(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmUpDatRetl"));
    setWindowTitle(QStringLiteral("Update Database"));
    // Must come before the connects, which use cmdUpdate and cmdClose; both are null until then.
    buildControls();
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { closeScreen(); });
    platform::SetTwipsGeometry(this, 300, 200, 6135, 3765);
}

void frmUpDatRetl::buildControls() {
    Label1 = new QLabel(QStringLiteral("This will update new changes in software."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    pg = new QProgressBar(this);
    pg->setObjectName(QStringLiteral("pg"));
    cmdUpdate = new QPushButton(QStringLiteral("&Update database"), this);
    cmdUpdate->setObjectName(QStringLiteral("cmdUpdate"));
    cmdClose = new QPushButton(QStringLiteral("C&lose"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdUpdate);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addStretch();
    layout->addWidget(pg);
    layout->addLayout(buttons);
}

void frmUpDatRetl::cmdUpdate_Click() {
    if (RefusedWhileOthersWork()) return;
    // Failures come back as a list of files and not as one error, so UpdateOutcomeText() words the
    // result whether the list is empty or not.
    const QList<FileFailure> failures = RunDatabaseUpdate(core::ui::BarProgress(pg));
    platform::MsgBox(UpdateOutcomeText(failures), platform::vbInformation,
                     QStringLiteral("Informative message"));
    // The form closes whatever the outcome was; only a refusal above leaves it open.
    closeScreen();
}

void frmUpDatRetl::closeScreen() {
    core::CloseScreen(this);
}

}  // namespace utilities::ui
