#pragma once
// The company's customisation applied to an entry screen while it loads.
// Controls are found among the screen's children by objectName, letter case
// aside, so a screen only has to name its controls; a control the screen
// lacks is skipped. The line grid is the platform::FlexGrid named "Fg".

#include <functional>

class QWidget;

namespace core {

// The screen's grid column that shows a customisation row's grid column; -1
// when the screen's grid has no such column.
using GridColumnOf = std::function<int(int)>;

// Applies the field customisation of the document type (see ReadFormDef);
// on a failure the screen stays as designed. A screen whose grid numbers its
// columns otherwise than the rows do passes gridColumnOf.
void ApplyFormDef(QWidget* screen, int docId, const GridColumnOf& gridColumnOf = {});

// Applies the header-field choices of a company and a document type (see
// ReadEntFrmDef); failures are silent and leave the screen as designed.
void ApplyEntFrmDef(QWidget* screen, int newId, int docId);

}  // namespace core
