#pragma once
// "Profit & Loss Amount": the profit and loss account of a run listed on screen, opened by its
// report screen.
#include "accounts/final/TwoColumnListWindow.h"

namespace accounts::final_accounts {

class FrmPNL : public TwoColumnListWindow {
    Q_OBJECT

  public:
    explicit FrmPNL(const TwoColumnSource& source, QWidget* parent = nullptr);

    // Shows the run; an open window is only brought forward.
    static QWidget* ShowFor(const TwoColumnSource& source);
    // The window for the screen registry: the run ShowFor is opening.
    static QWidget* Create();
};

}  // namespace accounts::final_accounts
