#pragma once
// "Product Master": the product explorer. The company's catalogue as one
// tree (main groups, sub groups, products under the root "Group"), from which
// groups are added, changed and deleted, products deleted, found and moved,
// a product's stock read, and the product master list printed.

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

#include "masters/products/catalogue_keys.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace products {

class FrmProductMaster : public QWidget {
    Q_OBJECT

  public:
    explicit FrmProductMaster(QWidget* parent = nullptr);

    QTreeWidget* TView1 = nullptr;
    QGroupBox* FrameMain = nullptr;  // "Main Group"
    QGroupBox* frameGrp = nullptr;   // "Sub Group"
    QGroupBox* framePrd = nullptr;   // "Product"
    QPushButton* CmdMAdd = nullptr;
    QPushButton* CmdMEdit = nullptr;
    QPushButton* CmdMDelete = nullptr;
    QPushButton* CmdAdd = nullptr;
    QPushButton* CmdEdit = nullptr;
    QPushButton* CmdDelete = nullptr;
    QPushButton* CmdPAdd = nullptr;
    QPushButton* CmdpEdit = nullptr;
    QPushButton* CmdpDelete = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* CmdRate = nullptr;
    QPushButton* cmdChngRage = nullptr;
    QPushButton* cmdClean = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdClose = nullptr;
    QLabel* lblMnGr = nullptr;
    QLabel* lblSubGr = nullptr;
    QLabel* lblPrd = nullptr;
    QLabel* LblPrdStk = nullptr;
    QMenu* mnu1 = nullptr;    // "Menu"
    QAction* mnu2 = nullptr;  // "Move", or "What's This?"
    QAction* sep = nullptr;
    QAction* deselect = nullptr;  // "Deselect All"

    // What the dialogs opened from here read and write.
    bool blnAdd = false;
    bool blnAddOk = false;
    QString strNodeVal;  // "G", "S", "P" or empty
    qint32 intId = 0;

    // Rebuilds the tree from the database.
    void PopTView();

    // The node at an index of the fill order (1: the root), or null.
    QTreeWidgetItem* NodeAt(int index) const;
    // The node of a key ("'P12'"), or null.
    QTreeWidgetItem* NodeOf(const QString& key) const;

    // A click on a node: it becomes the current node and the buttons follow.
    void NodeClick(QTreeWidgetItem* node);
    // The release of a mouse button over the tree; the right one prepares a
    // move from the ticked nodes to the selected one and shows the menu.
    void TView1_MouseUp(Qt::MouseButton button);

    // Whoever answers the pop-up menu instead of the user (tests): it gets
    // the menu, may trigger an item; the menu is then not shown.
    using MenuResponder = std::function<void(QMenu&)>;
    static void setMenuResponder(MenuResponder responder);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class MoveKind { None, SubGroup, AllProducts, SelectedProducts };

    void buildControls();
    QPushButton* addButton(const char* name, const char* caption);
    void connectActions();
    void applyButtons(const NodeButtons& buttons);
    void disableButtons(std::initializer_list<QPushButton*> buttons);
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, NodeKind kind, qint32 id,
                             const QString& text);
    QTreeWidgetItem* selectedNode() const;
    NodeKind selectedKind() const;
    int indexOf(const QTreeWidgetItem* node) const;
    void rebuild();
    void selectIndex(int index, bool expandParents);
    void makeCurrent(QTreeWidgetItem* node);
    void focusTree();
    void treeKey(int key);
    void showStockLine(QTreeWidgetItem* product);
    bool confirmDelete();
    bool refuseSelection(NodeKind wanted, const QString& noneText, const QString& rootText);

    void MAdd_Click();
    void MEdit_Click();
    void MDelete_Click();
    void Add_Click();
    void Edit_Click();
    void Delete_Click();
    void pAdd_Click();
    void pEdit_Click();
    void pDelete_Click();
    void Search_Click();
    void Print_Click();
    void Close_Click();
    void mnu2_Click();
    void deselect_Click();
    void prepareMove(QTreeWidgetItem* ticked, QTreeWidgetItem* selected);
    void showMenu();

    // Opens a group dialog as the explorer's add or edit (blnAdd, intId);
    // returns blnAddOk.
    bool openMainGroupDialog();
    bool openSubGroupDialog(qint32 mainGroupId);
    bool openProductDialog(qint32 subGroupId);

    QList<QTreeWidgetItem*> nodes_;  // in fill order
    MoveKind moveKind_ = MoveKind::None;
    qint32 moveSource_ = 0;
    qint32 moveTarget_ = 0;
};

}  // namespace products
