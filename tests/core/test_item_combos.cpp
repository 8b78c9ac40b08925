// A combo box filled in one step behaves as any combo box afterwards: items
// found by text and id, added, changed and removed.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCompleter>

#include "core/ui/item_combos.h"

namespace {

TEST(ItemCombos, AFilledListKeepsTextsAndIdsAndTakesLaterChanges) {
    QComboBox combo;
    combo.setEditable(true);
    core::FillComboItems(&combo, {"Soap", "Rice", "Oil"}, {7, 9, 11});
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.itemData(1).toInt(), 9);
    EXPECT_EQ(combo.findData(11), 2);
    EXPECT_EQ(combo.findText("Oil"), 2);
    core::SelectComboText(&combo, " rice ");
    EXPECT_EQ(combo.currentIndex(), 1);

    combo.addItem("Salt", 13);
    EXPECT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.itemText(3), "Salt");
    EXPECT_EQ(combo.itemData(3).toInt(), 13);
    combo.setItemData(0, QStringLiteral("tag"));
    combo.setItemData(0, QStringLiteral("tip"), Qt::ToolTipRole);
    EXPECT_EQ(combo.itemData(0).toString(), "tag");
    EXPECT_EQ(combo.itemData(0, Qt::ToolTipRole).toString(), "tip");
    EXPECT_EQ(combo.itemData(1).toInt(), 9);  // the others keep their ids
    combo.setItemText(2, "Mustard Oil");
    EXPECT_EQ(combo.itemText(2), "Mustard Oil");
    combo.removeItem(1);
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.findData(13), 2);

    core::FillComboItems(&combo, {}, {});
    EXPECT_EQ(combo.count(), 0);
    combo.addItem("First", 1);
    EXPECT_EQ(combo.findData(1), 0);
}

// A list filled again, with an item chosen: the new items alone, nothing
// chosen, no text, and its completer offers the new texts.
TEST(ItemCombos, AListFilledAgainHoldsTheNewItemsAlone) {
    QComboBox combo;
    combo.setEditable(true);
    core::FillComboItems(&combo, {"Soap", "Rice", "Oil"}, {7, 9, 11});
    core::SelectComboText(&combo, "Rice");
    core::FillComboItems(&combo, {"Tea", "Salt"}, {3, 5});
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.currentText(), "");
    EXPECT_EQ(combo.findData(5), 1);
    EXPECT_EQ(combo.findText("Rice"), -1);
    combo.completer()->setCompletionPrefix("Sa");
    EXPECT_EQ(combo.completer()->completionCount(), 1);
    EXPECT_EQ(combo.completer()->currentCompletion(), "Salt");
}

}  // namespace
