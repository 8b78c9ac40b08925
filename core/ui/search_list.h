#pragma once
// The frame of the document search dialogs: the list lvwDoc (report view,
// whole rows selected, no editing, clickable headers) with its first two
// columns 2500 and 1500 twips wide, and under it the buttons cmdDoc(0)
// "&Ok" and cmdDoc(1) "&Cancel".

#include <QStringList>

class QDialog;
class QPushButton;
class QTreeWidget;

namespace core {

// Lays the list and the buttons out on the dialog; the columns from
// firstHidden on are hidden. Cancel rejects the dialog; Ok is the caller's.
QTreeWidget* BuildSearchList(QDialog* dialog, const QStringList& headers, int firstHidden,
                             QPushButton* (&cmdDoc)[2]);

}  // namespace core
