#pragma once
// "Stock Movement Report" by advanced selection: the movement of the products
// of the ticked sub groups, or of lists picked through "Advance ...", with
// every kind of receipt and issue counted, into StkMnt under the window's run
// id; shown in the stock movement list windows (as their source 2) or through
// the stock movement templates. Closing the window deletes its run.

#include <QString>

#include "reports/stock/chosen_movement.h"
#include "reports/stock/ui/ChosenMovementWindow.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace reports::stock {

class rptStkMntTreeSel : public ChosenMovementWindow {
    Q_OBJECT

  public:
    explicit rptStkMntTreeSel(QWidget* parent = nullptr);
    ~rptStkMntTreeSel() override;

    qint32 lngStkMntId = 0;

    QPushButton* CmdAdv = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* OptSimple = nullptr;
    QRadioButton* OptDetail = nullptr;

    void cmdOk_Click();
    void CmdAdv_Click();
    // The window's choices as a run takes them.
    AdvStkMntOptions Options() const;

  private:
    bool datesAreValid();
    void showOnScreen();
    void sendToTemplate();

    QString strAdvPrdIds;
    bool blnTreeSel = false;
};

}  // namespace reports::stock
