#pragma once
// The six modes of the purchase window (intDecide): the document type each
// enters and the groups of header and footer fields each shows.

#include <QString>
#include <QStringList>
#include <array>

namespace purchase {

// The document type of a mode: 134 purchase, 200 conversion, 203 bar-code
// printing, 197 stock transfer in, 196 stock transfer out, 258 material
// received for job work; 0 for any other mode.
qint16 DocIdOfMode(int intDecide);

// A caption with its boxes, shown or hidden as a whole.
struct FieldGroup {
    QStringList controls;
    std::array<bool, 6> shownInMode;  // modes 1 to 6
    bool shownOutsideModes = true;    // as laid out, for any other mode
};
const QList<FieldGroup>& FieldGroups();
bool GroupShown(const FieldGroup& group, int intDecide);

// The caption of the location list: "Received from" in mode 4, "Transfer
// to" in mode 5; the empty text keeps the caption as laid out.
QString LocationCaption(int intDecide);

}  // namespace purchase
