/*
 * Reads two option digits for the VAT dialog, one from the working company's NewMst row on the
 * cnSys connection and one from the options of the named form, and returns them as plain numbers
 * in one struct.
 */
#include "reports/vat/dialog_settings.h"

#include "core/company_options.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "settings/form_def.h"

namespace reports::vat {

int OptionDigit(const QString& options, int position) {
    return settings::Ext1Value(options, position);
}

VatDialogSettings ReadVatDialogSettings(const QString& formName) {
    VatDialogSettings s;
    const QString newRes1 =
        core::GetScalar(QString::fromLatin1(platform::db::cnSys),
                        QStringLiteral("SELECT NewRes1 FROM NewMst WHERE NewId = ?"),
                        {core::ctx().intNewId})
            .toString();
    s.intTaxPick = OptionDigit(newRes1, core::opt::TaxPickup);
    s.intTaxPos = settings::FormOption(formName, 4);
    return s;
}

}  // namespace reports::vat
