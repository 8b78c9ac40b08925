/*
 * Lays out a small options window entirely in its constructor: a frame with three radio buttons
 * above a right-aligned row of two buttons. The controls are public members created with this
 * window or its frame as parent, so Qt deletes them with it. The close button carries the one
 * handler connected here, and it suits both an MDI child and a window standing alone.
 */
#include "masters/accounts/frmActMstRp.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"

namespace account_masters {

frmActMstRp::frmActMstRp(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmActMstRp"));
    setWindowTitle(QStringLiteral("Account Master Report"));
    Frame1 = new QGroupBox(QStringLiteral("Out Put"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    optScreen = new QRadioButton(QStringLiteral("&Screen"), Frame1);
    optScreen->setObjectName(QStringLiteral("optScreen"));
    optPrinter = new QRadioButton(QStringLiteral("&Printer"), Frame1);
    optPrinter->setObjectName(QStringLiteral("optPrinter"));
    optFile = new QRadioButton(QStringLiteral("&File"), Frame1);
    optFile->setObjectName(QStringLiteral("optFile"));
    auto* options = new QVBoxLayout(Frame1);
    for (QRadioButton* option : {optScreen, optPrinter, optFile}) options->addWidget(option);
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
    // Inside an MDI area the parent is the QMdiSubWindow wrapper, and closing that takes frame and
    // content away together. Otherwise the cast gives null, also for no parent, and the widget
    // closes itself.
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            close();
    });
    platform::SetTwipsGeometry(this, 2000, 0, 5400, 3195);
    platform::InstallEnterAsTab(this);
}

}  // namespace account_masters
