#pragma once
// "Stock Ledger Report": for a period of the year and the products ticked
// in the product tree, or picked through "Advance ...", each product's
// opening stock and its stock lines with the running balance. "&Ok" writes
// one run into StkLdgr and shows it in the list window or through the
// template, and is then disabled; closing the window deletes its run.

#include <QString>
#include <QWidget>
#include <vector>

class QDateEdit;
class QGroupBox;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace reports::stock {

class ProductTreePanel;

class RptStkLdgTreeSel : public QWidget {
    Q_OBJECT

  public:
    explicit RptStkLdgTreeSel(QWidget* parent = nullptr);
    ~RptStkLdgTreeSel() override;

    qint32 lSLID = 0;
    QString strAdvPrdIds;
    bool blnTreeSel = false;

    QDateEdit* dtpStartDate = nullptr;
    QDateEdit* dtpEndDate = nullptr;
    ProductTreePanel* panel = nullptr;
    QPushButton* CmdAdv = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* optScreen = nullptr;
    QRadioButton* optPrinter = nullptr;
    QRadioButton* optFile = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QProgressBar* PrgBar1 = nullptr;

    void cmdOk_Click();
    void CmdAdv_Click();
    // The products the next run builds, in order.
    std::vector<qint32> ChosenProducts() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void loadDefaults();
    bool IsValidDates();
    void output();
};

}  // namespace reports::stock
