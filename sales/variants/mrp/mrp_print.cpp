/*
 * Prints the current MRP bill in text mode unless the chosen format has no layout file.
 */
#include "sales/variants/mrp/mrp_print.h"

#include "printing/print_lookups.h"
#include "sales/variants/mrp/mrp_bill.h"

namespace sales::mrp {

printing::PrintResult PrintByFormat() {
    const QChar mrpScreen = QLatin1Char('L');
    const QString format = printing::GetPrnFrmt(kMrpDocId, 2)[0];
    // An empty format passes this test and goes on to the printing call.
    if (!format.isEmpty() && printing::ChooseLayout(mrpScreen, format).fileName.isEmpty())
        return {};
    return printing::PrintDocumentInTextMode(mrpScreen);
}

}  // namespace sales::mrp
