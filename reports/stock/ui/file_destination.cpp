/*
 * Builds the destination options with their file name box, reads the chosen option back and checks
 * the name. AddFileDestination returns the controls in a FileDestination, which the caller keeps
 * and passes, whole or just its options, to the other two functions.
 */
#include "reports/stock/ui/file_destination.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/msgbox.h"
#include "platform/ui/named.h"

namespace reports::stock {

FileDestination AddFileDestination(QWidget* owner, const char* frameName, const QString& caption,
                                   const QStringList& optionCaptions, const char* boxName,
                                   bool hideBox) {
    FileDestination d;
    d.options.frame = OptionFrame(owner, caption, frameName);
    // value() gives an empty caption when the list is too short, where indexing would go out of
    // range.
    d.options.screen =
        AddOption(d.options.frame, optionCaptions.value(0), QStringLiteral("optScreen"));
    d.options.printer =
        AddOption(d.options.frame, optionCaptions.value(1), QStringLiteral("optPrinter"));
    d.options.file = AddOption(d.options.frame, optionCaptions.value(2), QStringLiteral("optFile"));
    d.fileName = platform::Named(new QLineEdit(owner), boxName);
    d.options.frame->layout()->addWidget(d.fileName);
    d.options.screen->setChecked(true);
    QLineEdit* box = d.fileName;
    // toggled is emitted only when "File" changes, so the box's first state is set by hand to
    // match an unchecked option.
    if (hideBox) {
        box->setVisible(false);
        QObject::connect(d.options.file, &QRadioButton::toggled, box, &QWidget::setVisible);
    } else {
        box->setEnabled(false);
        QObject::connect(d.options.file, &QRadioButton::toggled, box, &QWidget::setEnabled);
    }
    return d;
}

platform::reports::Destination ChosenDestination(const DestinationFrame& options) {
    if (options.file->isChecked()) return platform::reports::Destination::File;
    if (options.printer->isChecked()) return platform::reports::Destination::Printer;
    // Also the answer when no option is checked.
    return platform::reports::Destination::Window;
}

bool HasFileName(const FileDestination& d) {
    // A name of blanks only counts as empty; with another destination chosen the box is not looked
    // at.
    if (!d.options.file->isChecked() || !d.fileName->text().trimmed().isEmpty()) return true;
    platform::MsgBox(QStringLiteral("Please enter correct file name."), platform::vbInformation,
                     QStringLiteral("Validation message"));
    d.fileName->setFocus();
    return false;
}

}  // namespace reports::stock
