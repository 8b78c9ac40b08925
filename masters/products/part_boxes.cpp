/*
 * Settles what was typed in one product part box when it is left: the text is looked up, offered
 * for adding or cleared, and the return value says whether the focus may move on.
 */
#include "masters/products/part_boxes.h"

#include <QComboBox>

#include "core/context.h"
#include "core/name_checks.h"
#include "masters/products/product_entry.h"
#include "platform/msgbox.h"

namespace products {

using platform::MsgBox;

bool CheckPartBox(int n, QComboBox* box, const QString& caption, qint32* partId, bool tellEmpty) {
    const qint16 newId = core::ctx().intNewId;
    *partId = 0;
    if (box->currentText().isEmpty()) {
        // Only the first part is required; another box may stay empty, which leaves *partId at 0.
        if (n != 1) return true;
        if (!tellEmpty) return false;
        MsgBox(QStringLiteral("Enter ") + caption + QStringLiteral(" of the product."),
               platform::vbInformation, QStringLiteral("Validation Message"));
        return false;
    }
    // Refused before the part is looked up or added, so that no list row is
    // left behind by a product whose name is then refused.
    if (core::RefuseControlCharacter(caption, box->currentText())) return false;
    qint32 id = 0;
    QString stored;
    FindPart(n, newId, box->currentText(), &id, &stored);
    if (id > 0) {
        box->setEditText(stored);
        *partId = id;
        return true;
    }
    if (MsgBox(caption + QStringLiteral(" not found in the master.\nDo you want to add new one?"),
               platform::vbYesNo | platform::vbQuestion) == platform::vbYes) {
        // The same cut text is added, listed and shown, so the box never displays more than the 40
        // characters handed to AddPart().
        const QString cut = box->currentText().left(40);
        if (AddPart(n, newId, core::ctx().intLocId, cut, &id)) {
            *partId = id;
            box->addItem(cut);
            box->setEditText(cut);
        }
        return true;
    }
    // The user declined to add the part, so the text goes; an emptied first box keeps the focus.
    box->setEditText(QString());
    return n != 1;
}

}  // namespace products
