#include "reports/vat/open_vat_window.h"

#include "reports/vat/RptLvTax.h"

namespace reports::vat {

QWidget* OpenVatWindow(QWidget* dialog, const VatRunRequest& request) {
    if (request.spreadsheet || request.custom) return nullptr;
    auto* window = new RptLvTax;
    window->FrDate = request.FrDate;
    window->ToDate = request.ToDate;
    window->intOptType = request.intOptType;
    window->ParantForm = dialog;
    window->Load();
    window->show();
    return window;
}

}  // namespace reports::vat
