/*
 * Creates the window for a VAT run, copies the request into its public fields, has it load and
 * only then shows it. A custom request gets RptNewTax with its tax type and percentage fields, any
 * other RptLvTax, and a spreadsheet request returns before a window is made. Load comes after the
 * last field is set, so a new field belongs above that call.
 */
#include "reports/vat/open_vat_window.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/ui/main_window.h"
#include "platform/ui/whole_window.h"
#include "reports/vat/RptLvTax.h"
#include "reports/vat/RptNewTax.h"

namespace reports::vat {

namespace {

template <class Window>
Window* NewWindow(QWidget* dialog, const VatRunRequest& request) {
    auto* window = new Window;
    window->FrDate = request.FrDate;
    window->ToDate = request.ToDate;
    window->intOptType = request.intOptType;
    window->ParantForm = dialog;
    return window;
}

// Shows a computed window as a child window of the main window, or on its
// own when the program has no main window (a dialog opened alone).
void ShowResultWindow(QWidget* window) {
    QMainWindow* main = core::MainWindow();
    QMdiArea* area = main ? main->findChild<QMdiArea*>() : nullptr;
    if (!area) {
        window->show();
        return;
    }
    QMdiSubWindow* sub = platform::OpenWhole(area, window);
    // Closing the child window deletes it, and the result window inside it, so a pointer kept from
    // OpenVatWindow is good only until then.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    area->setActiveSubWindow(sub);
}

}  // namespace

QWidget* OpenVatWindow(QWidget* dialog, const VatRunRequest& request) {
    if (request.spreadsheet) return nullptr;
    if (!request.custom) {
        auto* window = NewWindow<RptLvTax>(dialog, request);
        window->Load();
        ShowResultWindow(window);
        return window;
    }
    auto* window = NewWindow<RptNewTax>(dialog, request);
    window->intDecideSrc = request.intDecideSrc;
    window->intDecideCol = request.intDecideCol;
    window->strTaxType = request.strTaxType;
    window->dblTaxPer = request.dblTaxPer;
    window->strTaxTypeText = request.taxTypeText;
    window->strTaxPerText = request.taxPerText;
    window->Load();
    ShowResultWindow(window);
    return window;
}

}  // namespace reports::vat
