/*
 * Shows or hides the controls and grid columns of a screen by the choices read for a document
 * type. Both entry points pass their control choices to applyChoices, which finds the controls
 * through an index by name; ApplyFormDef first hides grid columns by setting their width to 0.
 * When the read fails, they return before touching the screen.
 */
#include "core/ui/form_appliers.h"

#include <QMultiHash>
#include <QWidget>

#include "core/form_customisation.h"
#include "platform/ui/flexgrid.h"

namespace core {
namespace {

// The screen's controls by upper-cased name, gathered once per applier so
// that each named control is a look-up instead of a walk over the screen.
using ControlIndex = QMultiHash<QString, QWidget*>;

// Controls may share a name; the multi-hash keeps them all, so one choice reaches each of them.
ControlIndex indexControls(QWidget* screen) {
    ControlIndex index;
    for (QWidget* control : screen->findChildren<QWidget*>())
        if (!control->objectName().isEmpty())
            index.insert(control->objectName().toUpper(), control);
    return index;
}

void applyChoices(QWidget* screen, const QList<ControlChoice>& choices) {
    const ControlIndex controls = indexControls(screen);
    for (const ControlChoice& choice : choices)
        for (QWidget* control : controls.values(choice.name.toUpper()))
            control->setVisible(choice.visible);
}

void hideGridColumn(QWidget* screen, int col) {
    for (platform::FlexGrid* grid : screen->findChildren<platform::FlexGrid*>())
        if (grid->objectName().compare(QStringLiteral("Fg"), Qt::CaseInsensitive) == 0)
            grid->setColWidth(col, 0);
}

}  // namespace

void ApplyFormDef(QWidget* screen, int docId, const GridColumnOf& gridColumnOf) {
    if (!screen) return;
    const auto choices = ReadFormDef(docId);
    if (!choices) return;
    for (int col : choices->hiddenGridColumns) {
        // Without a mapping the column number is used as it is, so 4 hides grid column 4; a
        // mapping to -1 skips it.
        const int shown = gridColumnOf ? gridColumnOf(col) : col;
        if (shown >= 0) hideGridColumn(screen, shown);
    }
    applyChoices(screen, choices->controls);
}

void ApplyEntFrmDef(QWidget* screen, int newId, int docId) {
    if (!screen) return;
    if (const auto choices = ReadEntFrmDef(newId, docId)) applyChoices(screen, *choices);
}

}  // namespace core
