#pragma once
// The tree of companies and their financial years that the company and year
// pickers show: a node per company (key "N" and its id), under it a node per
// year (key "O" and its id, "From   dd/MMM/yyyy  To  dd/MMM/yyyy").

#include <QList>
#include <QString>
#include <functional>

#include "login/company_selection.h"

class QPushButton;
class QTreeWidget;
class QWidget;
class QTreeWidgetItem;

namespace login {

// Fills the tree anew (nothing kept from before); with withIds each company
// shows its id after its name, "Alpha Traders (1)".
void FillCompanyTree(QTreeWidget* tree, const QList<CompanyEntry>& companies, bool withIds);

// The controls of a company and year picker, laid out on the screen: the
// tree, and OK and Cancel under it. The key of the node last clicked, made
// current or collapsed goes to remember.
struct CompanyPickerControls {
    QTreeWidget* tree = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};
CompanyPickerControls BuildCompanyPicker(QWidget* screen,
                                         const std::function<void(const QString&)>& remember);

// The year node OK takes: the current node when the key last remembered is
// a year's; otherwise "Please select year." and null.
QTreeWidgetItem* ChosenYearNode(const QString& rememberedKey, QTreeWidget* tree);

// A node's key ("N1", "O12"), empty for none.
QString NodeKey(const QTreeWidgetItem* node);

// The number after the first character of a node key ("O12" -> 12).
qint16 IdOfNodeKey(const QString& key);

}  // namespace login
