/*
 * Lets the user choose where a report goes and runs it on Ok. The constructor stores the build
 * function, makes the controls and then wires them; cmdOk_Click asks beforeRun, calls build_, adds
 * the destination and hands the run to RunReport. The run is not kept between clicks, so each Ok
 * that passes beforeRun builds it afresh from the current choices.
 */
#include "platform/ui/report_window.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/report_output.h"

namespace platform::ui {

namespace {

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

ReportWindow::ReportWindow(const QString& name, const QString& caption,
                           std::function<reports::ReportRun()> build, QWidget* parent)
    : QWidget(parent), build_(std::move(build)) {
    setObjectName(name);
    setWindowTitle(caption);
    // Must come before the connections, which use the button pointers it fills.
    buildControls();
    connect(cmdOk, &QPushButton::clicked, this, &ReportWindow::cmdOk_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Esc goes through the button's own click, so it does whatever Close does, and nothing while
    // Close is disabled.
    connect(escape, &QShortcut::activated, cmdClose, &QPushButton::click);
    InstallEnterAsTab(this);
}

void ReportWindow::buildControls() {
    Frame1 = new QGroupBox(QStringLiteral("Out Put"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    optScreen = option(QStringLiteral("optScreen"), QStringLiteral("&Screen"), Frame1);
    optPrinter = option(QStringLiteral("optPrinter"), QStringLiteral("&Printer"), Frame1);
    optFile = option(QStringLiteral("optFile"), QStringLiteral("&File"), Frame1);
    optScreen->setChecked(true);
    // The group keeps one of the three options checked at a time; its parent is the window, which
    // deletes it.
    auto* group = new QButtonGroup(this);
    for (QRadioButton* each : {optScreen, optPrinter, optFile}) group->addButton(each);
    txtFileName = new QLineEdit(Frame1);
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    cmdOk = button(QStringLiteral("cmdOk"), QStringLiteral("&Ok"), this);
    cmdClose = button(QStringLiteral("cmdClose"), QStringLiteral("&Close"), this);

    auto* options = new QHBoxLayout;
    for (QRadioButton* each : {optScreen, optPrinter, optFile}) options->addWidget(each);
    auto* frame = new QVBoxLayout(Frame1);
    frame->addLayout(options);
    frame->addWidget(txtFileName);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
}

void ReportWindow::cmdOk_Click() {
    // The check is optional: an unset function is skipped, since calling an empty std::function
    // throws.
    if (beforeRun && !beforeRun()) return;
    // The run is built before the file name is looked at, so build_ may be called without any
    // report following.
    reports::ReportRun run = build_();
    run.windowTitle = windowTitle();
    // Screen has no branch here: the run then keeps the destination that build_ left in it.
    if (optPrinter->isChecked()) {
        run.destination = reports::Destination::Printer;
    } else if (optFile->isChecked()) {
        if (txtFileName->text().isEmpty()) {
            MsgBox(QStringLiteral("Please enter correct file name."), vbInformation,
                   QStringLiteral("Validation message"));
            // The cursor goes to the missing name and the window stays open for another Ok.
            txtFileName->setFocus();
            return;
        }
        run.destination = reports::Destination::File;
        run.printFileName = txtFileName->text();
    }
    const reports::ReportError error = RunReport(run);
    if (error.ok()) return;
    // The parts are joined as description, number and source, for example "(Printing) No printer
    // is available." followed by the number and the source.
    ErrorBox(QStringLiteral("(Printing) ") + error.description + QLatin1Char(' ') +
                 QString::number(error.number) + QLatin1Char(' ') + error.source,
             vbInformation, QStringLiteral("Informative message"));
}

}  // namespace platform::ui
