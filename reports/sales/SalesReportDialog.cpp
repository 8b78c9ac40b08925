/*
 * Gives a family of report dialogs their shared frame, date checks and last step before printing.
 * A derived dialog calls the setup helpers in its constructor. At Ok it calls CheckPeriod, builds
 * its run and passes it to Run, which adds the destination, file name and title and starts the
 * engine.
 */
#include "reports/sales/SalesReportDialog.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/context.h"
#include "core/fin_dates.h"
#include "core/ui/form_helpers.h"
#include "platform/ui/twips.h"
#include "reports/sales/NameSelection.h"

namespace reports::sales {

SalesReportDialog::SalesReportDialog(const QString& name, const QString& caption,
                                     const DialogPlace& place, QWidget* parent)
    : ReportDialogFrame(name, caption, {"DTPFrDt", "DTPToDt", "cmdClose", true}, parent) {
    // Second names for the frame's own widgets, not new ones; whatever is done through them acts
    // on the frame's pickers and button.
    DTPFrDt = fromPicker;
    DTPToDt = toPicker;
    cmdClose = closeButton;
    platform::SetTwipsGeometry(this, place.left, place.top, place.width, place.height);
    SetUpDates(name);
}

void SalesReportDialog::FitDatesWhenLeft() {
    for (QDateEdit* picker : {DTPFrDt, DTPToDt})
        connect(picker, &QDateEdit::editingFinished, this, [this, picker] {
            // ChecksOnLeaving may decline, and then the date stays as typed and is left to the
            // check at Ok.
            if (ChecksOnLeaving(picker)) core::FitDateBox(picker);
        });
}

void SalesReportDialog::HideFileDestination() {
    optFile->hide();
    txtFileName->hide();
    // The label has no member of its own and is found by its caption, so changing that text in the
    // frame would leave the label visible.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->text() == QLatin1String("File Name")) label->hide();
}

QGroupBox* SalesReportDialog::AddModeFrame(std::array<QRadioButton*, 2>& optMode,
                                           const QString& textCaption,
                                           const QString& windowCaption) {
    auto* frMode = new QGroupBox(QStringLiteral("Printng Mode"), this);
    optMode[0] = NamedOption("optMode(0)", textCaption, frMode);
    optMode[1] = NamedOption("optMode(1)", windowCaption, frMode);
    // The second button starts checked, so a caller that reads optMode[0] gets false until the
    // user picks the text mode.
    optMode[1]->setChecked(true);
    auto* row = new QHBoxLayout(frMode);
    row->addWidget(optMode[0]);
    row->addWidget(optMode[1]);
    body()->addWidget(frMode);
    return frMode;
}

// The year comes before the order, so the user gets one message at a time.
bool SalesReportDialog::CheckPeriod(YearCheck year, common::OrderCheck order) {
    const QDate from = DTPFrDt->date(), to = DTPToDt->date();
    switch (year) {
        case YearCheck::None:
            break;
        case YearCheck::OutOfYear:
        case YearCheck::OutOfYearOwnPicker:
            // The result names the failing date: 0 for none, 1 for the from-date, 2 for the
            // to-date.
            if (const int failing = common::CheckInYear(from, to); failing != 0) {
                // With a year starting 1 April and a to-date of 20 March just before it, failing
                // is 2 and toBeforeStart is true. OutOfYear then focuses the from picker,
                // OutOfYearOwnPicker the to picker. A to-date after the year's end focuses the to
                // picker in both.
                const bool toBeforeStart = failing == 2 && to < core::ctx().dtYrStart;
                const bool focusFrom =
                    failing == 1 || (year == YearCheck::OutOfYear && toBeforeStart);
                (focusFrom ? DTPFrDt : DTPToDt)->setFocus();
                return false;
            }
            break;
        case YearCheck::InFinYear:
            // The from-date is tested first and the loop stops at the first failure.
            for (QDateEdit* picker : {DTPFrDt, DTPToDt})
                if (!core::IsInFinYear(picker->date())) {
                    picker->setFocus();
                    return false;
                }
            break;
    }
    if (common::CheckDateOrder(order, from, to)) return true;
    if (year == YearCheck::InFinYear) DTPFrDt->setFocus();
    return false;
}

// The run is taken by value, so filling in its last fields does not touch the caller's object.
bool SalesReportDialog::Run(platform::reports::ReportRun run, const QString& errorTitle) {
    const auto destination = Destination();
    // No destination means nothing is sent to the engine.
    if (!destination) return false;
    run.destination = *destination;
    run.printFileName = txtFileName->text();
    run.windowTitle = windowTitle();
    return RunReport(run, QStringLiteral("Printing"), errorTitle);
}

}  // namespace reports::sales
