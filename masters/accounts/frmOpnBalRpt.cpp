/*
 * Turns the shared report window into one for opening balances by passing it OpnBalReportRun and
 * relabelling the controls it inherits. A change of output option leads to destinationChosen,
 * which the constructor also calls once at its end, so that the file name box agrees with the
 * options from the start. An event filter selects the box's text on entry.
 */
#include "masters/accounts/frmOpnBalRpt.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "masters/accounts/opening_balance_register.h"
#include "platform/ui/twips.h"

namespace account_masters {

frmOpnBalRpt::frmOpnBalRpt(QWidget* parent)
    : ReportWindow(QStringLiteral("frmOpnBalRpt"), QStringLiteral("Opening Balance Report"),
                   OpnBalReportRun, parent) {
    platform::SetTwipsGeometry(this, 2500, 3000, 6420, 3630);
    Frame1->setTitle(QStringLiteral("Destination"));
    optScreen->setText(QStringLiteral("Screen"));
    optPrinter->setText(QStringLiteral("Printer"));
    optFile->setText(QStringLiteral("File"));
    lblFileName = new QLabel(QStringLiteral("File Name"), Frame1);
    lblFileName->setObjectName(QStringLiteral("lblFileName"));
    // Inserting at the box's own index puts the label directly before it.
    if (auto* frame = qobject_cast<QBoxLayout*>(Frame1->layout()))
        frame->insertWidget(frame->indexOf(txtFileName), lblFileName);
    // Switching options makes two buttons emit toggled, one off and one on; acting on the latter
    // alone runs destinationChosen once.
    for (QRadioButton* option : {optScreen, optPrinter, optFile})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on) destinationChosen();
        });
    txtFileName->installEventFilter(this);
    destinationChosen();
}

// Only a file takes a name; each change of destination starts it empty.
void frmOpnBalRpt::destinationChosen() {
    txtFileName->clear();
    txtFileName->setEnabled(optFile->isChecked());
    if (optFile->isChecked()) txtFileName->setFocus(Qt::OtherFocusReason);
}

bool frmOpnBalRpt::eventFilter(QObject* watched, QEvent* event) {
    // Queued, so the selection is made after the click that gave the focus, which would otherwise
    // clear it.
    if (watched == txtFileName && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(txtFileName, &QLineEdit::selectAll, Qt::QueuedConnection);
    return ReportWindow::eventFilter(watched, event);
}

}  // namespace account_masters
