#pragma once
// The product rate list ("Product Rate List"): the rates at which one
// supplier sold one product in the year's purchases; "&Select" hands the
// chosen rate to the caller's TxtRate, "C&lose" leaves it.

#include <QDialog>
#include <QPointer>
#include <functional>

class QPushButton;
class QTreeWidget;

namespace purchase::documents {

class frmRateList : public QDialog {
    Q_OBJECT
  public:
    explicit frmRateList(QWidget* parent = nullptr);

    void PopListView(qint32 lngActId, qint32 lngPrdId, QWidget* FrmName);
    void cmdSelect_Click();
    int exec() override;

    using Responder = std::function<void(frmRateList&)>;
    static void setResponder(Responder responder);

    QTreeWidget* lvwPrdRate = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdClose = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> caller_;
};

}  // namespace purchase::documents
