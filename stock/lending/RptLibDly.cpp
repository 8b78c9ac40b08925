/*
 * Adds a date box, set to today, above the controls of the base ReportWindow, which runs the daily
 * library report for the day chosen.
 */
#include "stock/lending/RptLibDly.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "core/clock.h"
#include "platform/ui/twips.h"
#include "stock/lending/lending_report_dates.h"
#include "stock/lending/library_reports.h"

namespace stock::lending {

// The run reads DTPFrDt only when called, so it can go to the base before the box exists.
RptLibDly::RptLibDly(QWidget* parent)
    : platform::ui::ReportWindow(
          QStringLiteral("RptLibDly"), QStringLiteral("Library Daily Transaction Report"),
          [this] { return LibDlyRun(DTPFrDt->date()); }, parent) {
    DTPFrDt = YearDatePicker(this, "DTPFrDt");
    DTPFrDt->setDate(core::Today());
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Date :"), DTPFrDt);
    static_cast<QVBoxLayout*>(layout())->insertLayout(0, form);
    Frame1->setTitle(QStringLiteral("Destination"));
    platform::SetTwipsGeometry(this, 2000, 2000, 5565, 3360);
}

}  // namespace stock::lending
