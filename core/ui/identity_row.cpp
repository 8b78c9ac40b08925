#include "core/ui/identity_row.h"

#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>

#include "core/context.h"
#include "core/fin_dates.h"

namespace core {

bool FocusIsOnOneOf(std::initializer_list<const QWidget*> buttons) {
    const QWidget* focus = QApplication::focusWidget();
    for (const QWidget* button : buttons)
        if (focus && focus == button) return true;
    return false;
}

bool PrefixBoxKey(const QKeyEvent* key, const std::function<void()>& up,
                  const std::function<void()>& down, bool dropsQuote) {
    if (key->key() == Qt::Key_PageUp) {
        up();
        return true;
    }
    if (key->key() == Qt::Key_PageDown) {
        down();
        return true;
    }
    return dropsQuote && key->text() == QLatin1String("'");
}

void FitPickerIntoYear(QDateEdit* picker) {
    const WorkingContext& c = ctx();
    const QDate fitted = FitFinDate(c.dtYrStart, c.dtYrEnd, picker->date());
    if (fitted.isValid() && fitted != picker->date()) picker->setDate(fitted);
}

}  // namespace core
