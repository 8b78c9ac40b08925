/*
 * Prints cash bills by prefix and number range, and insists on a number above 0 in a range box the
 * user has entered. numberBox_ holds the range box that took the focus and still awaits its check;
 * null means none does. The event filter sets it, leftForOtherBox clears it after a good move to
 * another field, and leaveNumberBox checks it before Print or Close acts.
 */
#include "reports/RptConBillPrn.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/ui/progress_bar.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/leave_check.h"
#include "platform/ui/named.h"
#include "platform/ui/report_output.h"
#include "platform/ui/twips.h"
#include "platform/vb_format.h"
#include "reports/continuous_print.h"

namespace reports {

using platform::Named;

RptConBillPrn::RptConBillPrn(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RptConBillPrn"));
    setWindowTitle(QStringLiteral("Report View"));
    // Comes before the connections and the loop below, which use the widgets it creates.
    buildControls();
    platform::SetTwipsGeometry(this, 2500, 2500, 4800, 2700);
    connect(cmdOk, &QPushButton::clicked, this, &RptConBillPrn::cmdOk_Click);
    connect(cmdClose, &QPushButton::clicked, this, &RptConBillPrn::cmdClose_Click);
    for (QLineEdit* box : {TxtDocNoFr, txtDocNoTo}) {
        box->installEventFilter(this);
        platform::ValidateOnLeave(box, [this, box] { return leftForOtherBox(box); });
    }
    platform::InstallEnterAsTab(this);
}

void RptConBillPrn::buildControls() {
    Frame1 = Named(QStringLiteral("Frame1"), new QGroupBox(QStringLiteral("Doc"), this));
    TxtDocPrefix = Named(QStringLiteral("TxtDocPrefix"), new QLineEdit(Frame1));
    TxtDocNoFr = Named(QStringLiteral("TxtDocNoFr"), new QLineEdit(Frame1));
    txtDocNoTo = Named(QStringLiteral("txtDocNoTo"), new QLineEdit(Frame1));
    auto* boxes = new QGridLayout(Frame1);
    boxes->addWidget(new QLabel(QStringLiteral("Prefix"), Frame1), 0, 0);
    // The heading spans columns 1 and 2, above both range boxes; the From and To captions stand
    // beneath them.
    boxes->addWidget(new QLabel(QStringLiteral("No"), Frame1), 0, 1, 1, 2);
    boxes->addWidget(TxtDocPrefix, 1, 0);
    boxes->addWidget(new QLabel(QStringLiteral("From"), Frame1), 2, 1);
    boxes->addWidget(new QLabel(QStringLiteral("To"), Frame1), 2, 2);
    boxes->addWidget(TxtDocNoFr, 1, 1);
    boxes->addWidget(txtDocNoTo, 1, 2);

    Pg = Named(QStringLiteral("Pg"), new QProgressBar(this));
    Pg->setVisible(false);
    cmdOk = Named(QStringLiteral("cmdOk"), new QPushButton(QStringLiteral("&Print"), this));
    cmdClose = Named(QStringLiteral("cmdClose"), new QPushButton(QStringLiteral("&Close"), this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Pg);
    layout->addLayout(buttons);
    setTabOrder(TxtDocPrefix, TxtDocNoFr);
    setTabOrder(TxtDocNoFr, txtDocNoTo);
    setTabOrder(txtDocNoTo, cmdOk);
    setTabOrder(cmdOk, cmdClose);
}

void RptConBillPrn::cmdOk_Click() {
    if (!leaveNumberBox()) return;
    // Puts the bar back to the start, as a second print from the same window reuses it.
    Pg->setValue(0);
    PrintCashBills(TxtDocPrefix->text(), platform::vb::Val(TxtDocNoFr->text()),
                   platform::vb::Val(txtDocNoTo->text()),
                   {platform::ui::RunReport, core::ui::BarProgress(Pg)});
}

void RptConBillPrn::cmdClose_Click() {
    // Close is held back too while the entered box has no proper number.
    if (!leaveNumberBox()) return;
    // Inside an MDI area the visible window is the wrapper around this widget, so the wrapper is
    // closed; standing alone, the widget closes itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

bool RptConBillPrn::NumberBox_Validate(QLineEdit* box) {
    // As in Visual Basic, Val reads leading digits: "12A" counts as 12 and passes, while empty
    // text counts as 0 and is refused.
    if (platform::vb::Val(box->text()) > 0) return true;
    platform::MsgBox(QStringLiteral("Please enter Proper Number"), platform::vbInformation,
                     QStringLiteral("Information Message"));
    // The focus goes back from the event loop, once the current focus change is over; set at once,
    // it could be overridden by that change. Naming the box as context drops the call if the box
    // is destroyed first.
    QTimer::singleShot(0, box, [box] { box->setFocus(); });
    return false;
}

bool RptConBillPrn::leaveNumberBox() {
    if (!numberBox_) return true;
    QLineEdit* box = numberBox_;
    if (!NumberBox_Validate(box)) return false;
    // Cleared after a pass only, so a refused box is checked again at the next button press.
    numberBox_ = nullptr;
    return true;
}

// The user leaving a number box (the frame's rule: not a move of the
// program, not another window taking the keyboard) for a control other than
// a button, which checks the box itself before it acts.
bool RptConBillPrn::leftForOtherBox(QLineEdit* box) {
    const QWidget* next = QApplication::focusWidget();
    // Answers true without a check and leaves numberBox_ set, because the button's handler calls
    // leaveNumberBox. Checking here as well could show the message twice for one click.
    if (next == cmdOk || next == cmdClose) return true;
    if (!NumberBox_Validate(box)) return false;
    numberBox_ = nullptr;
    return true;
}

bool RptConBillPrn::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Only notes the box; the event still goes on to the base class, so the box takes the focus as
    // usual.
    if (box && event->type() == QEvent::FocusIn) numberBox_ = box;
    return QWidget::eventFilter(watched, event);
}

}  // namespace reports
