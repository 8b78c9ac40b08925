/*
 * Fills the screen registry with the dialogs of the registers, each under a name and with a
 * function that builds a new dialog when the screen is requested. No dialog is created during
 * registration. Where one dialog class serves several registers, each name carries its own
 * settings object, and that object alone makes the difference between them.
 */
#include "accounts/registers/register_screens.h"

#include "accounts/registers/RptRmndLtr.h"
#include "accounts/registers/frmCshDepRegRpt.h"
#include "accounts/registers/frmDayBookRpt.h"
#include "accounts/registers/frmIncoRpt.h"
#include "accounts/registers/frmIncoSummRpt.h"
#include "accounts/registers/frmJVRegRpt.h"
#include "accounts/registers/frmRcptRegRpt.h"
#include "accounts/registers/rptBWAgin.h"
#include "accounts/registers/rptBWOST.h"
#include "accounts/registers/rptBWOSTGrp.h"
#include "accounts/registers/rptDayBook.h"
#include "core/ui/screen_registry.h"

namespace accounts::registers {

namespace {

void RegisterVoucherRegister(const VoucherRegisterSettings& settings) {
    // The settings are captured by value because the function runs after this call has returned,
    // when a captured reference would no longer be valid.
    core::RegisterScreen(QLatin1String(settings.name), [settings](const core::ScreenRequest&) {
        return new frmJVRegRpt(settings);
    });
}

// A dialog of one design in the setting that names it.
template <typename Dialog, typename Settings>
void RegisterSetting(const char* name, const Settings& settings) {
    // The caller names the dialog class and the compiler deduces the settings type, so a class
    // fits here if its constructor takes that type.
    core::RegisterScreen(QLatin1String(name),
                         [settings](const core::ScreenRequest&) { return new Dialog(settings); });
}

}  // namespace

void RegisterScreens() {
    // These three take their screen name from the settings; the calls below pass it beside them.
    RegisterVoucherRegister(JournalRegisterSettings());
    RegisterVoucherRegister(DebitNoteRegisterSettings());
    RegisterVoucherRegister(CreditNoteRegisterSettings());
    // Receipts and payments share one class, so a change in frmRcptRegRpt reaches both screens.
    // The same holds for the deposit, income and summary pairs below.
    RegisterSetting<frmRcptRegRpt>("frmRcptRegRpt", ReceiptRegisterSettings());
    RegisterSetting<frmRcptRegRpt>("frmPayRegRpt", PaymentRegisterSettings());
    RegisterSetting<frmCshDepRegRpt>("frmCshDepRegRpt", CashDepositSettings());
    RegisterSetting<frmCshDepRegRpt>("frmCshWthRegRpt", CashWithdrawalSettings());
    RegisterSetting<frmIncoRpt>("frmIncoRpt", IncomeRegisterSettings());
    RegisterSetting<frmIncoRpt>("frmExpeRpt", ExpenseRegisterSettings());
    RegisterSetting<frmIncoSummRpt>("frmIncoSummRpt", IncomeSummarySettings());
    RegisterSetting<frmIncoSummRpt>("frmExpeSummRpt", ExpenseSummarySettings());
    // The remaining dialogs have a single form each and need no settings, so their functions
    // capture nothing.
    core::RegisterScreen(QStringLiteral("frmDayBookRpt"),
                         [](const core::ScreenRequest&) { return new frmDayBookRpt; });
    core::RegisterScreen(QStringLiteral("rptDayBook"),
                         [](const core::ScreenRequest&) { return new rptDayBook; });
    core::RegisterScreen(QStringLiteral("rptBWOST"),
                         [](const core::ScreenRequest&) { return new rptBWOST; });
    core::RegisterScreen(QStringLiteral("rptBWOSTGrp"),
                         [](const core::ScreenRequest&) { return new rptBWOSTGrp; });
    core::RegisterScreen(QStringLiteral("rptBWAgin"),
                         [](const core::ScreenRequest&) { return new rptBWAgin; });
    core::RegisterScreen(QStringLiteral("RptRmndLtr"),
                         [](const core::ScreenRequest&) { return new RptRmndLtr; });
}

}  // namespace accounts::registers
