#pragma once
// The purchase register dialogs on the report dialog frame: a period, the
// screen or the printer as destination, "&Ok" and "C&lose". They print
// nothing yet: Ok has no action and Close unloads the dialog.

#include "reports/common/ReportDialogFrame.h"

class QDateEdit;
class QPushButton;

namespace purchase::variants {

class PurRegisterDialog : public reports::common::ReportDialogFrame {
    Q_OBJECT
  public:
    QDateEdit* dtpFrDt = nullptr;
    QDateEdit* dtpToDt = nullptr;
    QPushButton* cmdClose = nullptr;

  protected:
    // The dialog's name, caption and place on load (twips).
    PurRegisterDialog(const QString& name, const QString& caption, int left, int top, int width,
                      int height, QWidget* parent);
};

}  // namespace purchase::variants
