#include "purchase/transfer/register_screens.h"

#include "core/ui/screen_registry.h"
#include "purchase/transfer/frmDocTransit.h"
#include "purchase/transfer/show_transit.h"
#include "purchase/transfer/transfer_file_dialog.h"

namespace purchase {

void RegisterTransferScreens() {
    // Opened by name the list is a window of its own; the document chosen
    // there opens in a purchase window when the list closes.
    core::RegisterScreen(QStringLiteral("frmDocTransit"), [](const core::ScreenRequest&) {
        auto* list = new frmDocTransit;
        QObject::connect(list, &QDialog::finished, list, [] { OpenChosenTransit(); });
        return list;
    });
    InstallTransferFileDialog();
}

}  // namespace purchase
