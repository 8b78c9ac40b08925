#pragma once
// "Search Product" of the report screens: any number of products ticked in
// the list; "&Ok" leaves their ids in strSelPrdIds ("12,40,7"), "&Cancel"
// the empty text.

#include <functional>

#include "masters/products/search/ProductSelectionDialog.h"

namespace products::search {

class frmSrchMultiPrd : public ProductSelectionDialog {
    Q_OBJECT

  public:
    explicit frmSrchMultiPrd(QWidget* parent = nullptr);

    // The ids of the ticked rows, in list order, joined by ",".
    QString TickedIds() const;

    // Whoever answers the dialog instead of the user (tests).
    using Responder = std::function<void(frmSrchMultiPrd&)>;
    static void setResponder(Responder responder);

  protected:
    void completeRow(QTreeWidgetItem* row, const SearchHit& hit) override;
    void selectAllClicked() override;
    void rowChosen() override;

  private:
    void Ok_Click();
    void Cancel_Click();
    friend QString SelectProducts(QWidget* parent);
};

// The report screens' "Advance ...": empties strSelPrdIds, shows the dialog
// and returns strSelPrdIds as it left it.
QString SelectProducts(QWidget* parent = nullptr);

}  // namespace products::search
