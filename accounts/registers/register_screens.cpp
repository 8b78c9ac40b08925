#include "accounts/registers/register_screens.h"

#include "accounts/registers/frmJVRegRpt.h"
#include "accounts/registers/rptDayBook.h"
#include "core/ui/screen_registry.h"

namespace accounts::registers {

namespace {

void RegisterVoucherRegister(const VoucherRegisterSettings& settings) {
    core::RegisterScreen(QLatin1String(settings.name), [settings](const core::ScreenRequest&) {
        return new frmJVRegRpt(settings);
    });
}

}  // namespace

void RegisterScreens() {
    RegisterVoucherRegister(JournalRegisterSettings());
    RegisterVoucherRegister(DebitNoteRegisterSettings());
    RegisterVoucherRegister(CreditNoteRegisterSettings());
    core::RegisterScreen(QStringLiteral("rptDayBook"),
                         [](const core::ScreenRequest&) { return new rptDayBook; });
}

}  // namespace accounts::registers
