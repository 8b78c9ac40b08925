#pragma once
// "Product Incentive": an incentive rate for each product of one sub group
// of one main group, with an effective date; saved, printed, or both.

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace platform {
class FlexGrid;
class GridCellEditor;
}  // namespace platform

namespace schemes::ui {

class RptPrdIncen;

class frmPrdIncen : public QWidget {
    Q_OBJECT

  public:
    explicit frmPrdIncen(QWidget* parent = nullptr);

    void CmdSave_Click();
    void CmdSavePrint_Click();
    void CmdPrint_Click();
    void CmdCancel_Click();
    // Leaving the rate box: its rate goes into every row.
    void txtIncen_LostFocus();

    // Whoever handles the report window instead of the user (tests): it gets
    // the window, may press its buttons; the window is then not shown.
    using ReportResponder = std::function<void(RptPrdIncen&)>;
    static void setReportResponder(ReportResponder responder);

    QComboBox* cmbMnPrd = nullptr;
    QComboBox* cmbSubPrd = nullptr;
    QDateEdit* DTPEffDt = nullptr;
    platform::FlexGrid* FG = nullptr;
    platform::GridCellEditor* txtGrid = nullptr;
    QCheckBox* chkIncen = nullptr;
    QLineEdit* txtIncen = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdSavePrint = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdClose = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void DesignTable();
    void SetFormDefault();
    void PopMnGrp();
    void PopSubGrp();
    void showSubGroup();
    void chkIncen_Click(bool ticked);
    void setEveryRate(const QString& rate);
    bool FG_KeyPress(QKeyEvent* key);
    void txtGrid_Enter();
    bool groupsChosen();
    bool SavePrdIncen();
    void PrintData();

    bool saved_ = false;
    bool filling_ = false;
};

}  // namespace schemes::ui
