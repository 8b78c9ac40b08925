#pragma once
// The seven document register dialogs: one dialog whose register, caption,
// place, selection frame, destinations, date checks and extra options are a
// row of settings. Ok reads the document kind from intDocId, checks the
// dates and hands the engine the register's run.
#include <array>

#include "reports/sales/SalesReportDialog.h"
#include "reports/sales/register_rules.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace reports::sales {

class NameSelection;

enum class RegisterSelection { None, Parties, Products };

struct RegisterSettings {
    const char* name;
    Register reg;
    const char* caption;
    DialogPlace place;
    RegisterSelection selection = RegisterSelection::None;
    bool fileDestination = true;
    YearCheck year = YearCheck::None;
    common::OrderCheck order = common::OrderCheck::ToDateGreater;
    const char* errorTitle = "Information message";
};

class RegisterDialog : public SalesReportDialog {
    Q_OBJECT

  public:
    NameSelection* frSelect = nullptr;       // "Parties" or "Products"
    QCheckBox* Chk3 = nullptr;               // "Report Size 3 Inch"
    QGroupBox* frMode = nullptr;             // "Printng Mode"
    std::array<QRadioButton*, 2> optMode{};  // 0 "Text Mode", 1 "Window Mode"

    void cmdOk_Click();

  protected:
    RegisterDialog(const RegisterSettings& settings, QWidget* parent);

  private:
    void buildSelection();
    void buildModes();

    RegisterSettings settings_;
};

RegisterSettings SettingsOf(Register reg);

template <Register R>
class RegisterOf : public RegisterDialog {
  public:
    explicit RegisterOf(QWidget* parent = nullptr) : RegisterDialog(SettingsOf(R), parent) {}
};

using RptSalesReport = RegisterOf<Register::General>;
using RptPartyWise = RegisterOf<Register::PartyWise>;
using RptProductWise = RegisterOf<Register::ProductWise>;
using RptSalesDatewise = RegisterOf<Register::DateWise>;
using RptSummary = RegisterOf<Register::Summary>;
using RptGrpSal = RegisterOf<Register::GroupWise>;
using RptDateWiseSales = RegisterOf<Register::DateWiseSales>;

}  // namespace reports::sales
