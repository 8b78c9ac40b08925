#pragma once
// The document each entry screen saved or showed last, by the screen's name
// ("frmDC", "FrmExcsStk" ...): the id a print dialog prints when its opener
// hands over no id of its own. The screens set it after a save or a show;
// tests set it directly.

#include <QString>

namespace core {

void SetLastDocument(const QString& opener, qint32 id);
// 0 when the screen has saved or shown nothing yet.
qint32 LastDocument(const QString& opener);
// Forgets every screen's document (logging out, tests).
void ClearLastDocuments();

}  // namespace core
