#include "stock/conversion/conv_labels.h"

#include "purchase/labels/direct_labels.h"

namespace stock::conversion {

// A conversion's lines are labelled as any purchase-type document's: the
// pack count rounded as the window shows it, not cut to its whole part.
platform::db::Result WriteConvLblRows(qint32 spId) {
    return purchase::WriteDirectLabels(spId);
}

bool FillConvLblRows(qint32 spId) {
    return purchase::PrintLabelsDirect(spId);
}

}  // namespace stock::conversion
