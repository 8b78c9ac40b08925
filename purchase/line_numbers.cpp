#include "purchase/line_numbers.h"

namespace purchase {

void RenumberRows(PurDocument& doc, int firstRow, int firstNumber) {
    int number = firstNumber;
    for (int row = qMax(1, firstRow); row <= doc.LineCount(); ++row)
        doc.line(row).set(kSr, QString::number(number++));
}

}  // namespace purchase
