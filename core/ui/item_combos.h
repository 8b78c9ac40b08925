#pragma once
// Combo boxes filled from a list in one step (each item's data its id), so
// that a list of twenty thousand products loads at once, and an item chosen
// by its text in one selection change.

#include <QComboBox>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace core {

// Replaces the items; nothing is selected afterwards.
void FillComboItems(QComboBox* combo, const QStringList& texts, const QList<qint64>& ids);

// Any list of items with a text and an id.
template <typename Items>
void FillComboFrom(QComboBox* combo, const Items& items) {
    QStringList texts;
    QList<qint64> ids;
    for (const auto& item : items) {
        texts << item.text;
        ids << item.id;
    }
    FillComboItems(combo, texts, ids);
}

// Selects the first item whose text equals the text, blanks around and
// letter case aside; without one an editable box shows the text with no item
// selected.
void SelectComboText(QComboBox* combo, const QString& text);

// Selects the first item carrying the id; nothing selected when none does.
void SelectComboId(QComboBox* combo, qint64 id);

// Selects the first item carrying the id; when none does, an editable box
// shows the text with no item selected.
void ShowComboId(QComboBox* combo, qint64 id, const QString& text);

// The id of the item whose text the combo shows, chosen with the mouse or
// the keys; 0 for a text that is no item's, typed or written by the screen
// (an editable box keeps its current item while its text changes).
qint64 ShownItemId(const QComboBox* combo);

// What a list stands on: the item chosen in it, taken by its id while the
// list shows its text (two names may read alike, so a chosen item is never
// looked up again by its name), else what byName finds for the text typed.
template <typename ById, typename ByName>
auto ChosenOrNamed(const QComboBox* list, ById byId, ByName byName) {
    const qint64 chosen = ShownItemId(list);
    return chosen > 0 ? byId(static_cast<qint32>(chosen)) : byName(list->currentText());
}

// The id of that item, else of the name typed (0 when none is found).
template <typename ByName>
qint32 ChosenItemId(const QComboBox* list, ByName byName) {
    return ChosenOrNamed(
        list, [](qint32 id) { return id; },
        [&byName](const QString& name) { return static_cast<qint32>(byName(name)); });
}

}  // namespace core
