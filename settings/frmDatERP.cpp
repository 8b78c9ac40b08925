/*
 * Marks products, accounts and units of measurement for updating on the web server again,
 * according to the boxes ticked. The button handler takes the groups in that fixed order and hands
 * them to markGroup, which asks, calls MarkForResend and unticks the box on success. A failure
 * ends the run, while a No only skips its group, so the boxes still ticked show what has not been
 * marked.
 */
#include "settings/frmDatERP.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"
#include "settings/resend_marking.h"
#include "settings/screen_support.h"

namespace settings {

using platform::MsgBox;

frmDatERP::frmDatERP(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmDatERP"));
    setWindowTitle(QStringLiteral("Data Manage ERP"));
    buildControls();
    platform::InstallEnterAsTab(this);
    connect(cmdMark, &QPushButton::clicked, this, [this] { cmdMark_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { CloseScreen(this); });
    platform::SetTwipsGeometry(this, 2500, 0, 7350, 4350);
}

void frmDatERP::buildControls() {
    Frame1 = Named(new QGroupBox(QStringLiteral("Marking for data update"), this), "Frame1");
    Label1 = Named(
        new QLabel(
            QStringLiteral("THIS WILL PUT MARKING FOR RE-UPDATING OF MASTER DATA ON WEB SERVER"),
            Frame1),
        "Label1");
    Label1->setWordWrap(true);
    chkPrd = Named(new QCheckBox(QStringLiteral("Products"), Frame1), "chkPrd");
    chkAct = Named(new QCheckBox(QStringLiteral("Accounts"), Frame1), "chkAct");
    chkUnit = Named(new QCheckBox(QStringLiteral("Units of measurement"), Frame1), "chkUnit");
    auto* frame = new QVBoxLayout(Frame1);
    frame->addWidget(Label1);
    for (QCheckBox* box : {chkPrd, chkAct, chkUnit}) frame->addWidget(box);
    cmdMark = Named(new QPushButton(QStringLiteral("Mark for Re-Update"), this), "cmdMark");
    cmdClose = Named(new QPushButton(QStringLiteral("C&lose"), this), "cmdClose");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdMark);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addStretch();
    layout->addLayout(buttons);
}

void frmDatERP::cmdMark_Click() {
    // With no box ticked, markGroup would pass over all three groups without a word, so the user
    // is told here.
    if (!chkPrd->isChecked() && !chkAct->isChecked() && !chkUnit->isChecked()) {
        MsgBox(QStringLiteral("You had not selected any of the above options!"),
               platform::vbInformation + platform::vbOKOnly, QStringLiteral("Information message"));
        return;
    }
    // A false stops the groups after it. If Products succeeds and Accounts fails, Products is
    // marked and unticked while Accounts and Units stay as they were, so another press goes on
    // from there.
    if (!markGroup(chkPrd, ResendGroup::Products,
                   QStringLiteral("Do you want to mark products for re-updating on web server?"),
                   QStringLiteral("Products has been marked to re-update on web server.")))
        return;
    if (!markGroup(chkAct, ResendGroup::Accounts,
                   QStringLiteral("Do you want to mark Accounts for re-updating on web server?"),
                   QStringLiteral("Accounts has been marked to re-update on web server.")))
        return;
    // The result is not needed, as no group follows.
    markGroup(chkUnit, ResendGroup::Units,
              QStringLiteral("Do you want to mark units for re-updating on web server?"),
              QStringLiteral("Units has been marked to re-update on web server."));
}

// True means carry on, which covers an unticked box and a No as well as a success.
bool frmDatERP::markGroup(QCheckBox* box, ResendGroup group, const QString& question,
                          const QString& done) {
    if (!box->isChecked()) return true;
    // No is the default button, so pressing Enter at the question marks nothing.
    if (MsgBox(question, platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
               QStringLiteral("Confirmation question")) != platform::vbYes)
        return true;
    if (const auto marked = MarkForResend(group); !marked) return ReportSaveFailure(marked);
    // Unticked only after the marking succeeded, so a second press does not mark the group again.
    box->setChecked(false);
    MsgBox(done, platform::vbInformation + platform::vbOKOnly,
           QStringLiteral("Information message"));
    return true;
}

}  // namespace settings
