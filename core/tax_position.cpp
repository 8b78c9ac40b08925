/*
 * Takes one digit out of a screen's FormDef settings text, with or without a message to the user
 * when it is not set.
 */
#include "core/tax_position.h"

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/msgbox.h"

namespace core {

int ReadTaxPosition(const QString& formName) {
    const WorkingContext& c = ctx();
    const QString ext1 =
        GetScalar(QLatin1String(platform::db::cnSet),
                  QStringLiteral("Select Ext1 from FormDef where Ucase(trim(FormName)) = ? and "
                                 "NewId = ? and OldId = ? order by FormDefId"),
                  {formName.trimmed().toUpper(), c.intNewId, c.intOldId})
            .toString();
    // Positions count from 0, so mid(3, 1) is the fourth character: "0012" gives 2. A shorter text
    // gives an empty string instead of failing.
    return static_cast<int>(NumVal(ext1.mid(3, 1)));
}

int GetTaxPosition(const QString& formName) {
    const int position = ReadTaxPosition(formName);
    if (position <= 0)
        platform::MsgBox(
            QStringLiteral("You had not defined where you want tax, in footer or in products."
                           "Please go the menu 'Utilities\\Entry Form Settings' and select "
                           "'Discount options'"),
            platform::vbInformation, QStringLiteral("Informative message"));
    // The box does not change the result, so the caller still has to handle 0.
    return position;
}

}  // namespace core
