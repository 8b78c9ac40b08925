#pragma once
// The sales history ("Sales History"): a product's quantities received and
// issued in each week of a month, with their totals. The caller puts the
// product id in the tag of lblPrdName and a day of the month in DTPDate,
// calls PopListView and shows it.

#include <QDialog>
#include <functional>

class QDateEdit;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace purchase::documents {

class FrmSalHstry : public QDialog {
    Q_OBJECT
  public:
    explicit FrmSalHstry(QWidget* parent = nullptr);

    void PopListView();
    int exec() override;

    using Responder = std::function<void(FrmSalHstry&)>;
    static void setResponder(Responder responder);

    QLabel* lblPrdName = nullptr;
    QDateEdit* DTPDate = nullptr;
    QTreeWidget* LVWPrdInfo = nullptr;
    QPushButton* cmdShow = nullptr;
    QPushButton* cmdClose = nullptr;
};

}  // namespace purchase::documents
