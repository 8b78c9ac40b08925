/*
 * Builds the output form that concrete print dialogs derive from, and turns the user's choice into
 * a ReportRun's destination. The constructor creates the controls first and connects them
 * afterwards, so the initial choice of screen triggers no handler. "&Ok" goes to the subclass's
 * cmdOk_Click, which can ask printerWith for the print mode and chooseDestination for the output.
 * A null frPrMode marks a dialog without print modes, and the methods that use the frame test for
 * it.
 */
#include "reports/doc_print_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/screen_activation.h"
#include "platform/ui/twips.h"

namespace reports {

namespace {

// The object name is more than a label: printMode finds its button by it.
QRadioButton* option(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(name);
    return button;
}

QPushButton* button(const QString& name, const QString& text, QWidget* parent) {
    auto* push = new QPushButton(text, parent);
    push->setObjectName(name);
    return push;
}

}  // namespace

DocPrintDialog::DocPrintDialog(const QString& name, const QString& caption,
                               const QString& frameCaption,
                               const QList<QPair<QString, QString>>& printModes, QWidget* parent)
    : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(caption);
    buildControls(frameCaption, printModes);
    platform::OnActivation(this, [this] { Form_Activate(); });
    // A change of choice emits toggled twice, once for the button going off and once for the one
    // going on. Acting on the second alone updates the form once per change.
    for (QRadioButton* each : {optScreen, optPrinter, optFile})
        connect(each, &QRadioButton::toggled, this, [this](bool on) {
            if (on) enableForOutput();
        });
    // The lambda makes the virtual call at click time, when the subclass is complete, so
    // connecting in the base constructor is sound.
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    // The file name box is enabled at first, whatever the output.
    if (frPrMode) frPrMode->setEnabled(false);
    platform::InstallEnterAsTab(this);
    // Read after buildControls, since the hint comes from the finished layout. The position of
    // 2500 twips is about 1.74 inches, at 1440 twips to the inch.
    const QSize size = sizeHint();
    setGeometry(platform::TwipsToPixels(2500), platform::TwipsToPixels(2500), size.width(),
                size.height());
}

void DocPrintDialog::buildControls(const QString& frameCaption,
                                   const QList<QPair<QString, QString>>& printModes) {
    Frame1 = new QGroupBox(frameCaption, this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    optScreen = option(QStringLiteral("optScreen"), QStringLiteral("&Screen"), Frame1);
    optPrinter = option(QStringLiteral("optPrinter"), QStringLiteral("&Printer"), Frame1);
    optFile = option(QStringLiteral("optFile"), QStringLiteral("&File"), Frame1);
    optScreen->setChecked(true);
    auto* outputs = new QButtonGroup(this);
    auto* outputLayout = new QHBoxLayout(Frame1);
    for (QRadioButton* each : {optScreen, optPrinter, optFile}) {
        outputs->addButton(each);
        outputLayout->addWidget(each);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    // The frame is created just for a non-empty list, which is also what makes first() below
    // valid.
    if (!printModes.isEmpty()) {
        frPrMode = new QGroupBox(QStringLiteral("Print Mode"), this);
        frPrMode->setObjectName(QStringLiteral("frPrMode"));
        auto* modes = new QButtonGroup(this);
        auto* modeLayout = new QVBoxLayout(frPrMode);
        for (const auto& [modeName, modeCaption] : printModes) {
            QRadioButton* mode = option(modeName, modeCaption, frPrMode);
            modes->addButton(mode);
            modeLayout->addWidget(mode);
        }
        modes->buttons().first()->setChecked(true);
        layout->addWidget(frPrMode);
    }
    auto* fileRow = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("File Name"), this);
    label->setObjectName(QStringLiteral("lblFileName"));
    txtFileName = new QLineEdit(this);
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    fileRow->addWidget(label);
    fileRow->addWidget(txtFileName);
    layout->addLayout(fileRow);
    cmdOk = button(QStringLiteral("cmdOk"), QStringLiteral("&Ok"), this);
    cmdClose = button(QStringLiteral("cmdClose"), QStringLiteral("&Close"), this);
    // Push buttons in a QDialog are auto-default and would answer Enter, which here is to move the
    // focus on like Tab.
    cmdOk->setAutoDefault(false);
    cmdClose->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
}

// Without print modes the file name box stays enabled whatever is chosen.
void DocPrintDialog::enableForOutput() {
    if (!frPrMode) return;
    // The checked print mode is kept while its frame is disabled, so it is still there when the
    // printer is chosen again.
    frPrMode->setEnabled(optPrinter->isChecked());
    txtFileName->setEnabled(optFile->isChecked());
}

QRadioButton* DocPrintDialog::printMode(const QString& name) const {
    // Null both for a dialog without print modes and for an unknown name, so callers have to test
    // the result.
    return frPrMode ? frPrMode->findChild<QRadioButton*>(name) : nullptr;
}

bool DocPrintDialog::printerWith(const QString& modeName) const {
    const QRadioButton* mode = printMode(modeName);
    // The printer is tested as well, because a mode stays checked while screen or file is the
    // output.
    return optPrinter->isChecked() && mode && mode->isChecked();
}

bool DocPrintDialog::chooseDestination(platform::reports::ReportRun* run) {
    // The title is set even when the method then returns false. On false the destination is left
    // as it was, so the caller has to stop and not run the report.
    run->windowTitle = windowTitle();
    if (optPrinter->isChecked()) {
        run->destination = platform::reports::Destination::Printer;
        return true;
    }
    if (optFile->isChecked()) {
        if (txtFileName->text().isEmpty()) {
            platform::MsgBox(QStringLiteral("Please enter correct file name."),
                             platform::vbInformation, QStringLiteral("Validation message"));
            txtFileName->setFocus();
            return false;
        }
        run->destination = platform::reports::Destination::File;
        run->printFileName = txtFileName->text();
        return true;
    }
    // Neither printer nor file is checked, which leaves the screen.
    run->destination = platform::reports::Destination::Window;
    return true;
}

void DocPrintDialog::showEvent(QShowEvent* event) {
    // The base class handles the event first. Form_Activate can run again on activation, so an
    // override has to bear repeated calls.
    QDialog::showEvent(event);
    Form_Activate();
}

}  // namespace reports
