#include "purchase/transfer/show_transit.h"

#include <QMainWindow>

#include "core/ui/main_window.h"
#include "core/ui/screen_registry.h"
#include "purchase/transfer/frmDocTransit.h"
#include "purchase/transfer/transit_choice.h"
#include "purchase/transfer/transit_doc.h"

namespace purchase {

namespace {

constexpr int kTransferInMode = 4;

}  // namespace

void ShowTransit() {
    TransitChoice& c = transitChoice();
    c.lngTransitSPId = 0;
    c.intTransitDocId = 0;
    {
        frmDocTransit dialog(core::MainWindow());
        dialog.ShowModal();
    }
    OpenChosenTransit();
}

// The purchase window reads the chosen document from the transit choice
// when it loads; the choice is cleared once the window is shown.
void OpenChosenTransit() {
    TransitChoice& c = transitChoice();
    if (c.intTransitDocId == kTransitDocId)
        core::OpenScreenByName(QStringLiteral("FrmPurRetl"),
                               {kTransferInMode, QString(), QString()}, true);
    c.lngTransitSPId = 0;
    c.intTransitDocId = 0;
}

}  // namespace purchase
