/*
 * Builds the common report frame under the given control names, then adjusts its texts and sets
 * its place from the derived dialog's numbers.
 */
#include "purchase/variants/voucher/PurRegisterDialog.h"

#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/twips.h"

namespace purchase::variants {

PurRegisterDialog::PurRegisterDialog(const QString& name, const QString& caption, int left, int top,
                                     int width, int height, QWidget* parent)
    : ReportDialogFrame(
          name, caption,
          {"dtpFrDt", "dtpToDt", "cmdClose", false, nullptr, "From date", "To date", false},
          parent) {
    // The members point at the frame's own widgets, which exist once the base constructor has run;
    // no second set is created.
    dtpFrDt = fromPicker;
    dtpToDt = toPicker;
    cmdClose = closeButton;
    cmdClose->setText(QStringLiteral("C&lose"));
    optScreen->setText(QStringLiteral("Screen "));
    platform::SetTwipsGeometry(this, left, top, width, height);
}

}  // namespace purchase::variants
