/*
 * Gives the settings screens their failure boxes and key filters. Both report functions put the
 * statement's error number and description behind a heading and return false. The two filter
 * functions hang a KeyFilter on a text box, with that box as the filter's parent, so the filter
 * lives as long as the box.
 */
#include "settings/screen_support.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

#include "core/name_checks.h"
#include "platform/msgbox.h"

namespace settings {

namespace {

// Swallows the typed characters that the filter refuses.
class KeyFilter : public QObject {
  public:
    KeyFilter(QObject* parent, bool digitsOnly) : QObject(parent), digitsOnly_(digitsOnly) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Keys without a single printable character, such as Backspace, Enter and the arrows, pass
        // through.
        if (text.size() != 1 || !text[0].isPrint()) return false;
        return digitsOnly_ ? !(text[0] >= u'0' && text[0] <= u'9') : text[0] == u'\'';
    }

  private:
    bool digitsOnly_;
};

bool reportFailure(const QString& heading, const platform::db::Result& failed) {
    const platform::db::DbError& error = failed.error();
    platform::ErrorBox(
        heading + QString::number(error.number) + QLatin1Char(' ') + error.description,
        platform::vbInformation + platform::vbOKOnly, QStringLiteral("Notable message"));
    return false;
}

}  // namespace

bool ReportSaveFailure(const platform::db::Result& failed) {
    // A refusal already told by this call must not raise a second box.
    if (core::TellControlCharacterRefusal(failed.error())) return false;
    return reportFailure(QStringLiteral("Not saved: "), failed);
}

bool ReportReadFailure(const platform::db::Result& failed) {
    return reportFailure(QStringLiteral("The stored setting could not be read: "), failed);
}

void DropApostrophes(QWidget* control) {
    QWidget* target = control;
    // Keys typed into an editable list arrive at its inner line edit, so the filter goes there.
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        target = combo->lineEdit();
    target->installEventFilter(new KeyFilter(target, false));
}

void DigitsOnly(QLineEdit* box) {
    box->installEventFilter(new KeyFilter(box, true));
}

}  // namespace settings
