/*
 * Registers the screens folder by folder, installs the product group dialog, and then hands
 * functions to the failure log and the printing code. Those functions are passed uncalled, so the
 * user, the active screen and the printers can be looked up when they are needed. main calls
 * WireProgram once the application object and the message dialogs exist and before login::Main, so
 * the screens are in place when the start-up procedure begins.
 */
#include "app/wiring.h"

#include "accounts/final/register_screens.h"
#include "accounts/ledgers/register_screens.h"
#include "accounts/register_screens.h"
#include "accounts/registers/register_screens.h"
#include "core/context.h"
#include "core/ui/frmQASelPrdGrp.h"
#include "core/ui/main_window.h"
#include "login/register_screens.h"
#include "masters/accounts/register_screens.h"
#include "masters/products/register_screens.h"
#include "masters/products/stock_info/register_screens.h"
#include "platform/failure_log.h"
#include "platform/ui/printers.h"
#include "printing/print_lookups.h"
#include "printing/ui/register_screens.h"
#include "purchase/documents/register_screens.h"
#include "purchase/entry/register_screens.h"
#include "purchase/labels/register_screens.h"
#include "purchase/transfer/register_screens.h"
#include "purchase/variants/mrp/register_screens.h"
#include "purchase/variants/pelor/register_screens.h"
#include "purchase/variants/retail/register_screens.h"
#include "reports/register_screens.h"
#include "reports/sales/register_screens.h"
#include "reports/vat/register_screens.h"
#include "sales/counter/register_screens.h"
#include "sales/returns/register_screens.h"
#include "sales/trade/register_screens.h"
#include "sales/variants/common_window/register_screens.h"
#include "sales/variants/mrp/FrmSalMRPPay.h"
#include "sales/variants/pos/register_screens.h"
#include "sales/variants/retail/register_screens.h"
#include "schemes/ui/register_screens.h"
#include "settings/register_screens.h"
#include "stock/adjustments/register_screens.h"
#include "stock/conversion/register_screens.h"
#include "stock/lending/register_screens.h"
#include "stock/opening/register_screens.h"
#include "utilities/ui/register_screens.h"

namespace app {

namespace {

// Who worked when something failed, as the failure log names them.
QString userOfTheLog() {
    // Read from the working context on every call, so the answer follows the user of that moment.
    const qint16 userId = core::ctx().intUserId;
    if (userId == -1) return QStringLiteral("su");
    // User 0 gives an empty name instead of "user 0"; user 7 gives "user 7". The condition covers
    // the whole joined text, not the prefix alone.
    return userId == 0 ? QString() : QStringLiteral("user ") + QString::number(userId);
}

}  // namespace

// A new group of screens needs both its include above and its call here. Some namespaces have more
// than one call: purchase registers its own screens, the labels and the transfers separately.
void WireProgram() {
    login::RegisterScreens();
    settings::RegisterScreens();
    products::RegisterScreens();
    account_masters::RegisterScreens();
    reports::RegisterScreens();
    reports::vat::RegisterScreens();
    printing::ui::RegisterScreens();
    schemes::ui::RegisterScreens();
    stock_info::RegisterScreens();
    sales::counter::RegisterScreens();
    purchase::RegisterScreens();
    purchase::RegisterLabelScreens();
    purchase::RegisterTransferScreens();
    purchase::documents::RegisterScreens();
    purchase::variants::RegisterBasicPurchaseScreens();
    purchase::variants::RegisterPurMRPScreen();
    purchase::pelor::RegisterScreens();
    sales::trade::RegisterScreens();
    sales::returns::RegisterScreens();
    sales::variants::RegisterPosScreens();
    sales::mrp::RegisterMrpScreens();
    sales::variants::RegisterCommonWindowScreens();
    sales::retail::RegisterRetailScreens();
    accounts::RegisterScreens();
    stock::adjustments::RegisterScreens();
    stock::opening::RegisterScreens();
    accounts::ledgers::RegisterScreens();
    accounts::final_accounts::RegisterScreens();
    // These are the reports on sales, in a namespace apart from the sales:: of the counter and
    // trade screens above.
    reports::sales::RegisterScreens();
    accounts::registers::RegisterScreens();
    stock::lending::RegisterScreens();
    stock::conversion::RegisterScreens();
    utilities::ui::RegisterScreens();
    core::InstallProductGroupDialog();
    // The function goes in, not its result: log-in runs after the wiring, so a name taken here
    // would be the one from before it.
    platform::failure_log::setUserProvider(userOfTheLog);
    platform::failure_log::setScreenProvider(core::ActiveScreenName);
    // Text prints go to printers the system knows; the list comes from the
    // printing support of the widget half.
    printing::SetPrinterListSource(platform::SystemPrinterNames);
}

}  // namespace app
