#include "purchase/transfer/register_screens.h"

#include "core/ui/screen_registry.h"
#include "purchase/transfer/show_transit.h"
#include "purchase/transfer/transfer_file_dialog.h"

namespace purchase {

void RegisterTransferScreens() {
    // The list is modal and the document chosen opens a purchase window of
    // its own: nothing is left for the opener to show.
    core::RegisterScreen(QStringLiteral("frmDocTransit"), [](const core::ScreenRequest&) {
        ShowTransit();
        return static_cast<QWidget*>(nullptr);
    });
    InstallTransferFileDialog();
}

}  // namespace purchase
