/*
 * Declares a screen that is ready for use once constructed, with its controls public and its
 * proposed period readable through period(). The private handlers keep that period in step with
 * the chosen options until Generate is pressed.
 */
#pragma once
// "Generate Year": adds the financial year after or before the selected one
// to the selected company (login/year_generation.h).

#include <QWidget>

#include "login/year_generation.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace login {

class frmGenYear : public QWidget {
    Q_OBJECT

  public:
    explicit frmGenYear(QWidget* parent = nullptr);

    QLabel* lblCompName = nullptr;
    QLabel* lblCurDate = nullptr;
    QLabel* lblNextDate = nullptr;
    // Index 0 is the next financial year and index 1 the previous one; the handlers test index 0
    // to tell the two apart.
    QRadioButton* optYear[2] = {};
    QCheckBox* ChOvrWrt = nullptr;
    QCheckBox* ChClD = nullptr;
    QDateEdit* DTPClDate = nullptr;
    QCheckBox* chActBal = nullptr;
    QCheckBox* chPrdStk = nullptr;
    // Created by BuildCarryRateOptions, not by this class directly.
    QRadioButton* OptVal[5] = {};
    QPlainTextEdit* PicPrg = nullptr;
    QProgressBar* PrgBar = nullptr;
    QPushButton* cmdGenerate = nullptr;
    QPushButton* CmdHelp = nullptr;
    QPushButton* cmdClose = nullptr;

    // The proposed period of the new year.
    YearPeriod period() const { return period_; }

  private:
    void buildControls();
    QWidget* buildOptions();
    QWidget* buildCarry();
    void Form_Load();
    void optYear0_Click();
    void optYear1_Click();
    void closeDateChanged();
    void ChOvrWrt_Click(bool checked);
    void cmdGenerate_Click();
    // False means that the user has been told why the period was refused.
    bool periodAccepted(const YearPeriod& period);
    bool carryIntoNextYear();
    bool carryFailed(const QString& what, const platform::db::Result& failure);
    void reportFailure(const platform::db::Result& failure);
    void showPeriod();
    void clearProgress();
    void closeScreen();

    // Set by the two option handlers and closeDateChanged, each of which then calls showPeriod, so
    // the label and this value agree.
    YearPeriod period_;
};

}  // namespace login
