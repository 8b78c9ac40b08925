#pragma once
// The five advanced register dialogs: one dialog whose register, caption,
// place, selection frame, group lists and destinations are a row of
// settings. "&Advance ..." adds the products ticked in the product search to
// strPrdIdList for the window's life; Ok checks the dates, writes the
// chosen products' run (except in the summary, which lists them in its
// formula) and hands the engine the register's run. Closing the window
// deletes its run.
#include <QString>

#include "reports/sales/SalesReportDialog.h"
#include "reports/sales/advanced_registers.h"

class QComboBox;
class QGroupBox;
class QProgressBar;

namespace reports::sales {

class NameSelection;

enum class AdvancedSelection { None, Parties, Products };

struct AdvancedSettings {
    const char* name;
    AdvancedRegister reg;
    const char* caption;
    DialogPlace place;
    AdvancedSelection selection = AdvancedSelection::None;
    bool fileDestination = false;
    const char* errorTitle = "Information message";
};

class AdvancedRegisterDialog : public SalesReportDialog {
    Q_OBJECT

  public:
    NameSelection* frSelect = nullptr;  // "Parties" or "Products"
    QPushButton* CmdAdvance = nullptr;  // "&Advance ..."
    QGroupBox* frGroups = nullptr;      // "Groups"
    QComboBox* cmbPrdMn = nullptr;      // "Main Group :"
    QComboBox* cmbPrdSubGrp = nullptr;  // "Sub Group :"
    QProgressBar* PrgBar1 = nullptr;

    // The products chosen so far, comma-separated, repeats kept.
    QString strPrdIdList;

    void CmdAdvance_Click();
    void cmbPrdMn_Validate();
    void cmdOk_Click();

  protected:
    AdvancedRegisterDialog(const AdvancedSettings& settings, QWidget* parent);

  private:
    void buildSelection();
    void buildGroups();
    bool checkInput();
    // Writes the run of the chosen products; 0 after the error box.
    qint32 fillPrdAdv();
    AdvancedChoice choiceOfControls() const;

    AdvancedSettings settings_;
};

AdvancedSettings AdvancedSettingsOf(AdvancedRegister reg);

template <AdvancedRegister R>
class AdvancedOf : public AdvancedRegisterDialog {
  public:
    explicit AdvancedOf(QWidget* parent = nullptr)
        : AdvancedRegisterDialog(AdvancedSettingsOf(R), parent) {}
};

using RptPrdGrpCustPrd = AdvancedOf<AdvancedRegister::PrdGrpCustPrd>;
using RptPrtyWseAdv = AdvancedOf<AdvancedRegister::PartyWise>;
using RptPrdWseAdv = AdvancedOf<AdvancedRegister::ProductWise>;
using RptDatewiseAdv = AdvancedOf<AdvancedRegister::DateWise>;
using RptSummaryAdv = AdvancedOf<AdvancedRegister::Summary>;

}  // namespace reports::sales
