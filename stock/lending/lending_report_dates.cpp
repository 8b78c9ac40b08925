/*
 * Makes the lending reports' date picker and attaches a filter that fits its date into the
 * financial year; the filter is the picker's child and is deleted with it.
 */
#include "stock/lending/lending_report_dates.h"

#include <QDateEdit>
#include <QEvent>

#include "core/context.h"
#include "core/fin_dates.h"
#include "platform/ui/named.h"

namespace stock::lending {

namespace {

class FitIntoYear : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Checked on leaving the picker, so a date still being typed is not moved halfway.
        if (event->type() == QEvent::FocusOut) {
            auto* picker = static_cast<QDateEdit*>(watched);
            const core::WorkingContext& c = core::ctx();
            const QDate fitted = core::FitFinDate(c.dtYrStart, c.dtYrEnd, picker->date());
            if (fitted != picker->date()) picker->setDate(fitted);
        }
        // The event goes on to the picker, which has its own work to do on losing the focus.
        return false;
    }
};

}  // namespace

QDateEdit* YearDatePicker(QWidget* parent, const char* name) {
    auto* picker = platform::Named(new QDateEdit(parent), name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    picker->installEventFilter(new FitIntoYear(picker));
    return picker;
}

}  // namespace stock::lending
