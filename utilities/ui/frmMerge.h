#pragma once
// "Merge": brings the masters, and the ticked kinds of transactions, of a
// company and year of another program folder into the open company and
// year (utilities/merge_run.h), logging what was merged in "KMerge.log".

#include <QString>
#include <QWidget>
#include <functional>

#include "utilities/merge_run.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeView;

namespace utilities::ui {

class frmMerge : public QWidget {
    Q_OBJECT

  public:
    explicit frmMerge(QWidget* parent = nullptr);

    // The company picker of the source folder; true when a year was chosen
    // (intNewId2, intOldId2). Tests put a stand-in here.
    std::function<bool(const QString& folder)> pickCompany;
    // Highlights a folder of the folder list.
    void SelectFolder(const QString& folder);
    // Fills CboCompName with the source folder's other companies.
    void FillSrcCompanies();

    QLabel* Label1 = nullptr;
    QTreeView* Dir1 = nullptr;
    QPushButton* CmdSelComp = nullptr;
    QLabel* lblComp = nullptr;
    QLabel* lblCompName = nullptr;
    QComboBox* CboCompName = nullptr;
    QGroupBox* Frame1 = nullptr;
    QCheckBox *ChMaster = nullptr, *ChTrans = nullptr, *ChSale = nullptr, *ChPur = nullptr,
              *ChOpStk = nullptr, *ChDC = nullptr, *ChGRN = nullptr, *ChSalRet = nullptr,
              *ChPurRet = nullptr, *ChOpBal = nullptr, *ChQuot = nullptr, *ChCashDep = nullptr,
              *ChCashWi = nullptr, *ChReceipt = nullptr, *ChPayment = nullptr, *ChJV = nullptr,
              *ChCr = nullptr, *ChDr = nullptr;
    QCheckBox* chkOld = nullptr;
    QRadioButton *OptAdd = nullptr, *OptRpl = nullptr, *OptSkip = nullptr;
    QLabel *lblFromDt = nullptr, *lblTodate = nullptr;
    QDateEdit *DTPFrDt = nullptr, *DTPToDt = nullptr;
    QProgressBar *PrgBar1 = nullptr, *PrgBar2 = nullptr;
    QLabel* Picture1 = nullptr;
    QPushButton *cmdOk = nullptr, *CmdCancel = nullptr;

    // The chosen source (0 ids until chosen).
    const MergeSource& Source() const { return source_; }

  protected:
    // The company list drops down as it gets the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    QGroupBox* buildKinds();
    QWidget* buildChoices();
    void HideMergeKinds();
    void CmdSelComp_Click();
    void ChTrans_Click();
    void cmdOk_Click();
    QList<QCheckBox*> kindBoxes() const;
    MergeChoices choices() const;
    MergeProgress progress();
    void showStatus(const QString& text);

    QFileSystemModel* folders_ = nullptr;
    MergeSource source_;
};

}  // namespace utilities::ui
