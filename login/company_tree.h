#pragma once
// The tree of companies and their financial years that the company and year
// pickers show: a node per company (key "N" and its id), under it a node per
// year (key "O" and its id, "From   dd/MMM/yyyy  To  dd/MMM/yyyy").

#include <QList>
#include <QString>

#include "login/company_selection.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace login {

// Fills the tree anew (nothing kept from before); with withIds each company
// shows its id after its name, "Alpha Traders (1)".
void FillCompanyTree(QTreeWidget* tree, const QList<CompanyEntry>& companies, bool withIds);

// A node's key ("N1", "O12"), empty for none.
QString NodeKey(const QTreeWidgetItem* node);

// The number after the first character of a node key ("O12" -> 12).
qint16 IdOfNodeKey(const QString& key);

}  // namespace login
