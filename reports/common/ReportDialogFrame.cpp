/*
 * Builds the common part of the report dialogs and gives them the steps of an Ok: check the dates,
 * settle the destination, write the rows to a work table and run the report. The dialogs call
 * these steps themselves. The shared state is the work table and the id of the last run written to
 * it; writing replaces that run, and closing or destroying the dialog deletes it.
 */
#include "reports/common/ReportDialogFrame.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/clock.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/report_output.h"

namespace reports::common {

namespace {

QDateEdit* makePicker(const char* name, QWidget* parent) {
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(QLatin1String(name));
    picker->setCalendarPopup(true);
    return picker;
}

QRadioButton* makeOption(const char* name, const QString& caption, QWidget* parent) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(QLatin1String(name));
    return option;
}

QPushButton* makeButton(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// The dialog deletes itself once closed, so a pointer to it must not be used after that. The names
// are read only during construction. With ampersandCaptions the first option reads "&Screen" and
// answers to Alt+S; without it, it reads "Screen".
ReportDialogFrame::ReportDialogFrame(const QString& name, const QString& caption,
                                     const FrameNames& names, QWidget* parent)
    : QWidget(parent) {
    setObjectName(name);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);

    fromPicker = makePicker(names.from, this);
    toPicker = makePicker(names.to, this);
    const QString amp = names.ampersandCaptions ? QStringLiteral("&") : QString();
    frDest = new QGroupBox(QStringLiteral("Destination"), this);
    frDest->setObjectName(QStringLiteral("frDest"));
    optScreen = makeOption("optScreen", amp + QStringLiteral("Screen"), frDest);
    optPrinter = makeOption("optPrinter", amp + QStringLiteral("Printer"), frDest);
    optFile = makeOption("optFile", amp + QStringLiteral("File"), frDest);
    optScreen->setChecked(true);
    txtFileName = new QLineEdit(this);
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    cmdOk = makeButton("cmdOk", QStringLiteral("&Ok"), this);
    closeButton = makeButton(names.close, QStringLiteral("&Close"), this);

    auto* dates = new QHBoxLayout;
    fromLabel_ = new QLabel(QLatin1String(names.fromLabel), this);
    toLabel_ = new QLabel(QLatin1String(names.toLabel), this);
    dates->addWidget(fromLabel_);
    dates->addWidget(fromPicker);
    dates->addWidget(toLabel_);
    dates->addWidget(toPicker);
    // Keeps the from picker and hides the to picker, the reverse of UseOneDate. Using both on one
    // dialog would leave no picker visible.
    if (names.singleDateLabel) {
        fromLabel_->setText(QLatin1String(names.singleDateLabel));
        toLabel_->hide();
        toPicker->hide();
    }
    auto* destination = new QHBoxLayout(frDest);
    destination->addWidget(optScreen);
    destination->addWidget(optPrinter);
    destination->addWidget(optFile);
    auto* file = new QHBoxLayout;
    auto* fileLabel = new QLabel(QStringLiteral("File Name"), this);
    file->addWidget(fileLabel);
    file->addWidget(txtFileName);
    // The controls are hidden but still created, so Destination can read them in every dialog.
    if (!names.fileDestination)
        for (QWidget* w : std::initializer_list<QWidget*>{optFile, fileLabel, txtFileName})
            w->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(closeButton);
    // Starts empty; derived dialogs fill it through body() after this constructor has placed it
    // between the dates and the destination.
    body_ = new QVBoxLayout;
    auto* all = new QVBoxLayout(this);
    all->addLayout(dates);
    all->addLayout(body_);
    all->addWidget(frDest);
    all->addLayout(file);
    all->addLayout(buttons);

    platform::InstallEnterAsTab(this);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Limits Esc to the time when the focus is in this dialog, so that other dialogs in the same
    // window keep their own.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, closeButton, &QPushButton::click);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

// Covers a dialog that is destroyed without a close event, for instance along with its parent.
ReportDialogFrame::~ReportDialogFrame() {
    DeleteLastRun();
}

// An empty format in the dialog's row leaves the pickers with Qt's own. Both dates are set even
// when one picker is hidden.
void ReportDialogFrame::SetUpDates(const QString& dialog) {
    const DialogDates row = DialogDatesOf(dialog);
    if (!row.format.isEmpty()) {
        fromPicker->setDisplayFormat(row.format);
        toPicker->setDisplayFormat(row.format);
    }
    const auto [from, to] = DefaultPeriod(row.defaults, core::Today());
    fromPicker->setDate(from);
    toPicker->setDate(to);
}

// The hidden from picker keeps its date, and CheckDates still reads it.
void ReportDialogFrame::UseOneDate(const QString& label) {
    fromLabel_->hide();
    fromPicker->hide();
    toLabel_->setText(label);
}

// Qt lets a default button react to Enter only inside a QDialog, and this frame is a plain
// QWidget, so the shortcut does the work. With the focus on Close, Enter presses Close; with it in
// a date picker, Enter presses Ok. A disabled Ok ignores the click.
void ReportDialogFrame::MakeOkDefault() {
    cmdOk->setAutoDefault(true);
    cmdOk->setDefault(true);
    // The default button takes Enter from every control but another button.
    auto* enter = new QShortcut(QKeySequence(Qt::Key_Return), this);
    enter->setContext(Qt::WidgetWithChildrenShortcut);
    connect(enter, &QShortcut::activated, this, [this] {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button != cmdOk)
            button->click();
        else
            cmdOk->click();
    });
}

// Returns 0 without touching *result when the dialog has named no table. The id is replaced only
// on success: with run 7 kept, a new id 8 becomes the kept run, while a failure leaves 7 in place,
// to be replaced by the next write or deleted at close.
qint32 ReportDialogFrame::WriteRun(const core::RunRowsWriter& writeRows,
                                   platform::db::Result* result) {
    if (!table_) return 0;
    const qint32 id = core::ReplaceRun(platform::db::cnWork, *table_, runId_, writeRows, result);
    if (id > 0) runId_ = id;
    return id;
}

// The box only tells the user; the caller still has to stop when the id is 0.
qint32 ReportDialogFrame::WriteRunOrSay(const core::RunRowsWriter& writeRows) {
    platform::db::Result written;
    const qint32 id = WriteRun(writeRows, &written);
    if (!written)
        platform::ErrorBox(QStringLiteral("(Populating) ") + written.error().description,
                           platform::vbInformation, QStringLiteral("Informative message"));
    return id;
}

// Options are numbered 0 for screen, 1 for printer and 2 for file, and file is what remains when
// neither of the others is checked. Ok is enabled again here for a dialog that disabled it before
// this step.
std::optional<platform::reports::Destination> ReportDialogFrame::Destination() {
    const int option = optScreen->isChecked() ? 0 : optPrinter->isChecked() ? 1 : 2;
    auto destination = CheckDestination(option, txtFileName->text());
    if (!destination) {
        txtFileName->setFocus();
        cmdOk->setEnabled(true);
    }
    return destination;
}

// The year check comes first, and when it fails the order is not checked. CheckInYear returns 0
// when both dates pass, 1 for the from date and another number for the to date.
bool ReportDialogFrame::CheckDates(OrderCheck order, bool withinYear) {
    const QDate from = fromPicker->date(), to = toPicker->date();
    if (withinYear) {
        if (const int failing = CheckInYear(from, to); failing != 0) {
            (failing == 1 ? fromPicker : toPicker)->setFocus();
            return false;
        }
    }
    return CheckDateOrder(order, from, to);
}

// The call needs its full qualification, since a bare RunReport would find this member instead.
// ShowReportError is called after a successful run too.
bool ReportDialogFrame::RunReport(const platform::reports::ReportRun& run, const QString& tag,
                                  const QString& title) {
    const platform::reports::ReportError error = platform::ui::RunReport(run);
    ShowReportError(error, tag, run.templatePath, title);
    return error.ok();
}

void ReportDialogFrame::closeEvent(QCloseEvent* event) {
    DeleteLastRun();
    QWidget::closeEvent(event);
}

// Setting the id back to 0 makes a second call do nothing, which matters because closing runs this
// once from closeEvent and again from the destructor.
void ReportDialogFrame::DeleteLastRun() {
    if (!table_ || runId_ <= 0) return;
    core::DeleteRun(platform::db::cnWork, *table_, runId_);
    runId_ = 0;
}

}  // namespace reports::common
