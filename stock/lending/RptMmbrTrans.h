#pragma once
// "Member Transaction Report": the books one member was issued or returned
// over a period of the financial year, to the screen, the printer or a
// file.

#include "platform/ui/report_window.h"
#include "stock/lending/member_boxes.h"

class QComboBox;
class QDateEdit;
class QLineEdit;

namespace stock::lending {

class RptMmbrTrans : public platform::ui::ReportWindow {
    Q_OBJECT
  public:
    explicit RptMmbrTrans(QWidget* parent = nullptr);

    bool TxtParty_Validate();
    bool CmbParty_Validate();

    QLineEdit* TxtParty = nullptr;
    QComboBox* CmbParty = nullptr;
    QDateEdit* DTPFrDt = nullptr;
    QDateEdit* DTPToDt = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildMemberAndPeriod();
    bool periodIsRight();

    MemberBoxes members_;
};

}  // namespace stock::lending
