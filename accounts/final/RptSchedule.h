#pragma once
// "Schedule": the closing balances of one account group's accounts at a
// date, or, opened with a fixed group, the outstanding list of the sundry
// debtors or creditors. The trial balance's build and text print restricted
// to the group; one run per opening: "&Ok" stays disabled after it.
#include "accounts/final/rptTotBal.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace accounts::final_accounts {

class RptSchedule : public rptTotBal {
    Q_OBJECT
    // Set by the menu before the screen is first shown: the group it fixes.
    Q_PROPERTY(int lngActGrpId MEMBER lngActGrpId)

  public:
    explicit RptSchedule(QWidget* parent = nullptr);

    QLabel* lblActGrp = nullptr;
    QLineEdit* txtActCode = nullptr;  // its tag holds the chosen group id
    QComboBox* cmbActName = nullptr;
    QCheckBox* ChkPhone = nullptr;

    int lngActGrpId = 0;
    qint32 ChosenGroup() const;

    // Leaving the code and the name boxes; false keeps the focus there.
    bool txtActCode_Validate();
    bool cmbActName_Validate();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    TrialBalanceRequest BuildRequest() const override;
    TrialBalanceHeading TextHeading() const override;
    bool CheckFields() override;
    void ShowOnScreen() override;
    QString TextFileName() const override { return QStringLiteral("Schedule.txt"); }
    QString TextFilePath() const override;
    void HandTextToPrinter(const QString& path) override;
    void RunSent() override;
    QString TemplateName() const override;
    void AdjustTemplateRun(platform::reports::ReportRun& run) const override;

  private:
    void buildFields();
    void applyFixedGroup();
    void chooseGroup(qint32 grpId);

    bool groupApplied_ = false;
};

}  // namespace accounts::final_accounts
