#pragma once
// A code typed or scanned into the code column of the retail purchase
// screen and confirmed by Enter. Under code style "5" the code is the
// supplier's retail code, kept with its product and rates in the company's
// RtlCd rows, and a code already on a line above counts one more there;
// under any other style it is the product code. Codes are compared without
// the blanks around them and letter case aside, and always bound as values.

#include <QString>

#include "purchase/purchase_document.h"
#include "purchase/variants/basic_lines.h"

namespace purchase::variants {

// How the step ended for the cell editor.
struct CodeResult {
    bool closes = true;     // false: the editor stays open for a correction
    bool codeDown = false;  // a product placed or counted: the cursor goes down
};

// The product and rates of the company's latest RtlCd row of the code.
struct RetailCodeRates {
    qint32 prdId = 0;
    double purRate = 0, mrpRate = 0, salRate = 0;
};
RetailCodeRates RatesOfRetailCode(qint16 newId, const QString& code);

// The step for line `row` with the editor's text, for the supplier
// `partyId`; the boxes of a code that finds no product are shown here.
// The line, the code cell and a removed line's id (kept for the save) are
// the document's; the caller shows the lines and runs the totals.
CodeResult FindByCode(PurDocument& doc, const LineSettings& settings, int row, const QString& typed,
                      qint32 partyId);

}  // namespace purchase::variants
