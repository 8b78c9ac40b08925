/*
 * Looks up the rule for one entry control in the settings database and tests the typed value
 * against it. VXGetValid is a cascade in which the first rule that applies decides, so the order
 * of its checks is part of the behaviour. Each failing path ends in refuse, which shows the box
 * and hands back false. Nothing is cached: each call runs the query again.
 */
#include "settings/field_validation.h"

#include <QSqlQuery>

#include "core/context.h"
#include "core/query_helpers.h"
#include "core/typed_numbers.h"
#include "platform/db.h"
#include "platform/msgbox.h"

namespace settings {

namespace db = platform::db;
using core::TextVal;

namespace {

const QString kTitle = QStringLiteral("Information Message");
const QString kNotNegative = QStringLiteral(" Negative value is not allowed.");

// Gives false so that a check can be written as condition || refuse(...): short-circuiting shows
// the box only when the condition fails.
bool refuse(const QString& message) {
    platform::MsgBox(message, platform::vbInformation, kTitle);
    return false;
}

// A text that reads as a number: an optional sign, digits with an
// optional decimal point and exponent, blanks around it.
// Read whole by the one reader of typed figures; a field's check holds no
// money limit (a money box keeps its own).
bool readsAsNumber(const QString& text) {
    return core::ReadNumberText(text).kind == core::TypedNumber::Kind::Number;
}

}  // namespace

bool VXGetValid(const QString& ctrlName, qint16 docId, const QString& value,
                const QString& caption) {
    QSqlQuery query;
    // The lowest FormDef2Id decides when a control is defined twice with the same caption.
    if (const db::Result read = db::select(
            db::cnSet,
            QStringLiteral("select F2.CtrlValidation, F2.CtrlCompulsory from FormDef1 as "
                           "F1, FormDef2 as F2 where F1.FormDef1Id = F2.FormDef1Id and "
                           "F1.DocId = ? and F2.CtrlName = ? and F2.CtrlCaption = ? and "
                           "F1.NewId = ? order by F2.FormDef2Id"),
            {docId, ctrlName, caption, core::ctx().intNewId}, &query);
        !read) {
        const db::DbError& error = read.error();
        return refuse(QStringLiteral("(VXGetValid) ") + QString::number(error.number) +
                      QLatin1Char(' ') + error.description);
    }
    if (!query.next()) return true;
    const QString validation = TextVal(query.value(0));
    const QString compulsory = TextVal(query.value(1));
    const bool isEmpty = value.isEmpty();
    // Taken before the text is known to be a number; the branches below test readsAsNumber first,
    // so the figure of an unreadable text is not compared.
    const double number = core::ReadNumberText(value).value;

    if (validation == QStringLiteral("-1") && compulsory == QStringLiteral("-1")) return true;
    // Comes before the kind checks, so an empty compulsory numeric field gets this message and not
    // the numeric one.
    if (compulsory == QStringLiteral("1") && isEmpty)
        return refuse(QStringLiteral("Please enter value for ") + caption);
    if (validation == QStringLiteral("0") || validation == QStringLiteral("-1")) return true;
    // Refuses an empty value even when the field is not marked compulsory; a single blank passes.
    if (validation == QStringLiteral("1"))
        return !isEmpty || refuse(QStringLiteral("Please enter text for ") + caption);
    if (validation == QStringLiteral("2"))
        return (readsAsNumber(value) && number > 0) ||
               refuse(QStringLiteral("Please enter Numeric value greater than Zero for ") +
                      caption);
    if (validation == QStringLiteral("3"))
        return (readsAsNumber(value) && number >= 0) ||
               refuse(QStringLiteral("Please enter Numeric value for ") + caption + kNotNegative);
    if (validation == QStringLiteral("4"))
        return readsAsNumber(value) ||
               refuse(QStringLiteral("Please enter Numeric value for ") + caption + kNotNegative);
    return true;
}

}  // namespace settings
