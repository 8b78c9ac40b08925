#pragma once
// "Bank Stock Statement": for a period and the ticked sub groups, each
// product's opening stock, receipts, issues and closing stock, with every
// kind counted, and a rate on a chosen basis raised by the percentage typed,
// written into StkMnt and always shown through its template (the supplier
// narrows only the template's selection). One statement per opening: "&Ok"
// stays disabled after it. Closing the window deletes its run.

#include "reports/stock/chosen_movement.h"
#include "reports/stock/ui/ChosenMovementWindow.h"

class QLineEdit;

namespace reports::stock {

class rptBnkStkSt : public ChosenMovementWindow {
    Q_OBJECT

  public:
    explicit rptBnkStkSt(QWidget* parent = nullptr);
    ~rptBnkStkSt() override;

    QLineEdit* txtRate = nullptr;

    void cmdOk_Click();
    // The window's choices as a run takes them.
    BankStkStOptions Options() const;
    qint32 RunId() const { return runId_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool datesAreValid();
    void output();

    qint32 runId_ = 0;
};

}  // namespace reports::stock
