#pragma once
// "Search Product" of the product master: one product, found by the same
// searches as the multiple selection, listed with its purchase and sale
// rate of today; its id goes to lngSrchPrdId (0 when left without a
// choice).

#include <functional>

#include "masters/products/search/ProductSelectionDialog.h"

namespace products::search {

class frmSrchPrdAll : public ProductSelectionDialog {
    Q_OBJECT

  public:
    explicit frmSrchPrdAll(QWidget* parent = nullptr);

    // The product "&Ok" returns: the first row after a search, then the row
    // last clicked or reached by a navigation key.
    qint32 CurrentProduct() const { return currentPrd_; }

    using Responder = std::function<void(frmSrchPrdAll&)>;
    static void setResponder(Responder responder);

  protected:
    void completeRow(QTreeWidgetItem* row, const SearchHit& hit) override;
    void listFilled() override;
    void rowChosen() override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void takeHighlighted();
    void Ok_Click();

    qint32 currentPrd_ = 0;
};

// Shows the dialog modally and returns lngSrchPrdId.
qint32 SearchProductWithRates(QWidget* parent = nullptr);

}  // namespace products::search
