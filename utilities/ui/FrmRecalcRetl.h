#pragma once
// "Recalculate Utility": recomputes the values of the year's sales
// documents and their postings (utilities/recalculation.h), optionally after
// raising or lowering every line rate by a percentage.

#include <QWidget>

#include "core/row_progress.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace utilities::ui {

class FrmRecalcRetl : public QWidget {
    Q_OBJECT

  public:
    explicit FrmRecalcRetl(QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QCheckBox* ChkSales = nullptr;
    QCheckBox* ChkDc = nullptr;
    QCheckBox* ChkSalRet = nullptr;
    QCheckBox* ChkGRN = nullptr;
    QCheckBox* ChkPur = nullptr;
    QCheckBox* ChkPurRet = nullptr;
    QCheckBox* chkSalEx = nullptr;
    QCheckBox* ChkPurExc = nullptr;
    QCheckBox* chkDtRange = nullptr;
    QLabel* lblFrom = nullptr;
    QLabel* lblToDate = nullptr;
    QDateEdit* DTFrDate = nullptr;
    QDateEdit* DTToDt = nullptr;
    QLineEdit* txtVal = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    QPushButton* CmdReCalc = nullptr;
    QPushButton* cmdClose = nullptr;

    void ResetRecalcScreen();
    bool ValidateRecalcKinds() const;

  private:
    void buildControls();
    QCheckBox* addKindBox(const char* name, const QString& caption);
    void CmdReCalc_Click();
    // The bar follows a count and hides once the count is done.
    static core::RowProgress ShownUntilDone(QProgressBar* bar);

    bool blnRecords_ = false;
};

}  // namespace utilities::ui
