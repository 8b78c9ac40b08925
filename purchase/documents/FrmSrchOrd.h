#pragma once
// The purchase order search ("Search Purchase Order"): the year's orders no
// document has been made from; "&Ok" puts the chosen order's SPId in
// ctx().lngSrchDocId, "&Cancel" puts 0 there. Opened by name by the screens
// that make a document from an order.

#include <QDialog>
#include <functional>

class QPushButton;
class QTreeWidget;

namespace purchase::documents {

class FrmSrchOrd : public QDialog {
    Q_OBJECT
  public:
    explicit FrmSrchOrd(QWidget* parent = nullptr);

    // Lists the orders afresh, then runs modally (or hands the dialog to the
    // installed responder).
    int exec() override;
    // The list, emptied first, so an order is never listed twice.
    void PopOrderList();
    void cmdOk_Click();
    void cmdCancel_Click();

    // Whoever plays the user instead of the modal window (tests).
    using Responder = std::function<void(FrmSrchOrd&)>;
    static void setResponder(Responder responder);

    QTreeWidget* lvwDoc = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

  private:
    void rememberSelected();
    qint32 chosenId_ = 0;
};

}  // namespace purchase::documents
