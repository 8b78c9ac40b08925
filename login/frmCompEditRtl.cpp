/*
 * Edits the register texts of the company selected in the working context. Form_Load fills the
 * boxes that CompanyBoxes provides, and saving writes them back, reads the company's record again
 * and renews the name in the main window. The screen closes after a save whether or not it
 * succeeded.
 */
#include "login/frmCompEditRtl.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/context.h"
#include "login/MDIOrvane24.h"
#include "login/SubMainOrvane24.h"
#include "login/company_editing.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"

namespace login {

using core::ctx;
using platform::MsgBox;

frmCompEditRtl::frmCompEditRtl(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmCompEditRtl"));
    setWindowTitle(QStringLiteral("Company Information"));
    buildControls();
    platform::InstallEnterAsTab(this);
    connect(CmdSave, &QPushButton::clicked, this, [this] { CmdSave_Click(); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { closeScreen(); });
    platform::SetTwipsGeometry(this, 1000, 0, 9375, 6870);
}

void frmCompEditRtl::buildControls() {
    auto* grid = new QGridLayout;
    buildCompanyBoxes(this, grid);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buildSaveAndClose(this));
}

// The constructor does not call this, so the code that makes the screen has to. After false the
// screen is about to close itself.
bool frmCompEditRtl::Form_Load() {
    // Right after a company was created, or before any selection, there is
    // no company to edit.
    const auto texts = ctx().intNewId > 0 ? ReadCompanyTexts(ctx().intNewId) : std::nullopt;
    if (!texts) {
        MsgBox(QStringLiteral("Please select the company then proceed."),
               platform::vbInformation + platform::vbOKOnly,
               QStringLiteral("Informative message."));
        // The close waits for the event loop, so the screen does not go while the caller is still
        // working with it; with this as context, the call is dropped if the screen is destroyed
        // first.
        QTimer::singleShot(0, this, [this] { closeScreen(); });
        return false;
    }
    showCompanyTexts(*texts);
    CmdSave->setEnabled(!TxtName->text().isEmpty());
    return true;
}

void frmCompEditRtl::CmdSave_Click() {
    // The id is taken once, so that the write and the later read concern the same company.
    const qint16 newId = ctx().intNewId;
    if (const platform::db::Result saved = SaveCompanyTexts(newId, companyTexts()); !saved) {
        const platform::db::DbError& error = saved.error();
        platform::ErrorBox(
            QStringLiteral("Following error occured while creating new company, Try again or "
                           "else install once more.\r\n\r\n") +
                QString::number(error.number) + QLatin1Char(' ') + error.description,
            platform::vbCritical + platform::vbOKOnly, QStringLiteral("Critical error"));
        closeScreen();
        return;
    }
    // This comes before the panel is set, because the panel takes its text from the context and
    // not from the boxes.
    ReadCompRec(newId, QLatin1String(platform::db::cnSys), nullptr);
    if (MDIOrvane24* main = MDIOrvane24::instance())
        main->StatusPanel1()->setText(ctx().strCompName);
    closeScreen();
}

void frmCompEditRtl::closeScreen() {
    // As an MDI child the screen closes through its frame; with no such parent it closes itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace login
