#include "reports/vat/open_vat_window.h"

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

}  // namespace

QWidget* OpenVatWindow(QWidget* dialog, const VatRunRequest& request) {
    if (request.spreadsheet) return nullptr;
    if (!request.custom) {
        auto* window = NewWindow<RptLvTax>(dialog, request);
        window->Load();
        window->show();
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
    window->show();
    return window;
}

}  // namespace reports::vat
