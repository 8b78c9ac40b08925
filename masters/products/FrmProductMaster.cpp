/*
 * Shows the product catalogue as a tree with tick boxes and runs the actions on its main groups,
 * sub groups and products. PopTView reads the catalogue and fills both the tree and the flat list
 * nodes_, whose order gives every node a place number. A click passes through NodeClick, which
 * notes the node's kind and switches the buttons; a button's handler then checks the selection,
 * opens a dialog or changes the database, and rebuilds the tree after a success. Dialogs take
 * their mode and record from blnAdd and intId, so a handler sets these first. A rebuild destroys
 * all tree items, so only place numbers, ids and keys may be carried across it.
 */
#include "masters/products/FrmProductMaster.h"

#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/formatting.h"
#include "core/stock_engine.h"
#include "core/ui/form_helpers.h"
#include "core/ui/screen_registry.h"
#include "login/rights.h"
#include "masters/products/FrmMGroupAddMaster.h"
#include "masters/products/FrmProductAddMaster.h"
#include "masters/products/catalogue.h"
#include "masters/products/catalogue_moves.h"
#include "masters/products/frmAddPrdGrp.h"
#include "masters/products/frmPrdRate.h"
#include "masters/products/group_records.h"
#include "masters/products/product_removal.h"
#include "masters/products/search/frmSrchPrd.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "platform/vb_format.h"

namespace products {

namespace db = platform::db;
using platform::ErrorBox;
using platform::MsgBox;

namespace {

// addNode stores the node's key under this role and keyOf reads it back, both in column 0; the two
// have to agree.
constexpr int kKeyRole = Qt::UserRole;

// Kept inside a function so that it exists from the first use on. There is one responder for all
// instances of the form, not one for each.
FrmProductMaster::MenuResponder& menuResponder() {
    static FrmProductMaster::MenuResponder answer;
    return answer;
}

// A null node gives an empty string, which lets callers pass a missing parent or current item
// unchecked.
QString keyOf(const QTreeWidgetItem* node) {
    return node ? node->data(0, kKeyRole).toString() : QString();
}

// Null counts as NodeKind::None, so "nothing selected" can be tested like any other kind.
NodeKind kindOf(const QTreeWidgetItem* node) {
    return node ? NodeKindOf(keyOf(node)) : NodeKind::None;
}

// Gives the number alone. The kind is dropped, so the caller has to know which sort of record the
// id belongs to.
qint32 idOf(const QTreeWidgetItem* node) {
    return NodeIdOf(keyOf(node));
}

void tellInvalid(const QString& text, const QString& title) {
    MsgBox(text, platform::vbInformation, title);
}

// The error box of a button's action: its step tag, the description, the
// number and the source.
void tellFailure(const QString& tag, const db::DbError& error) {
    // The tag brings its own trailing space: tag "(Delete) ", description "Locked", number 5 and
    // source "db" give "(Delete) Locked 5 db".
    ErrorBox(tag + error.description + QLatin1Char(' ') + QString::number(error.number) +
                 QLatin1Char(' ') + error.source,
             platform::vbExclamation, QStringLiteral("Informative message"));
}

// The error box of the right click and the move.
void tellMouseFailure(const db::DbError& error) {
    // Here the number comes before the description and the source is left out: number 5 and
    // "Locked" give "(Mouse Event) 5 Locked".
    ErrorBox(QStringLiteral("(Mouse Event) ") + QString::number(error.number) + QLatin1Char(' ') +
                 error.description,
             platform::vbInformation, QStringLiteral("Information Message"));
}

// Both a caption and a marker: prepareMove puts it on the menu entry when no move fits, and
// mnu2_Click compares the caption with it to refuse. Both must use this same constant.
const QString kWhatsThis = QStringLiteral("What's This?");

}  // namespace

// The order matters: connectActions needs the controls that buildControls creates, and PopTView
// fills the tree and labels and may switch off buttons.
FrmProductMaster::FrmProductMaster(QWidget* parent) : QWidget(parent) {
    buildControls();
    connectActions();
    blnAdd = false;
    PopTView();
}

// Once set, the responder receives the context menu instead of it being shown on screen; setting
// an empty function brings the real menu back.
void FrmProductMaster::setMenuResponder(MenuResponder responder) {
    menuResponder() = std::move(responder);
}

// The button is not placed here; the layouts in buildControls do that. With autoDefault off, it
// does not become the button that Enter presses when the form sits inside a dialog.
QPushButton* FrmProductMaster::addButton(const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption), this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// Creates every control and the layout but connects no signals. All pointers used by
// connectActions and PopTView are set here, so it has to run first and only once.
void FrmProductMaster::buildControls() {
    setObjectName(QStringLiteral("FrmProductMaster"));
    setWindowTitle(QStringLiteral("Product Master"));

    TView1 = new QTreeWidget(this);
    TView1->setObjectName(QStringLiteral("TView1"));
    TView1->setHeaderHidden(true);
    TView1->setColumnCount(1);
    TView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Enter on a product shows its stock instead of moving on.
    platform::SetTag(TView1, QStringLiteral("NOENTER"));
    // Key presses arrive at the tree widget itself but mouse events at its viewport, so
    // eventFilter has to be installed on both.
    TView1->installEventFilter(this);
    TView1->viewport()->installEventFilter(this);

    FrameMain = new QGroupBox(QStringLiteral("Main Group"), this);
    FrameMain->setObjectName(QStringLiteral("FrameMain"));
    frameGrp = new QGroupBox(QStringLiteral("Sub Group"), this);
    frameGrp->setObjectName(QStringLiteral("frameGrp"));
    framePrd = new QGroupBox(QStringLiteral("Product"), this);
    framePrd->setObjectName(QStringLiteral("framePrd"));

    CmdMAdd = addButton("CmdMAdd", "Add &Main");
    CmdMEdit = addButton("CmdMEdit", "Edi&t Main");
    CmdMDelete = addButton("CmdMDelete", "&Delete Main");
    CmdAdd = addButton("CmdAdd", "Add &Sub");
    CmdEdit = addButton("CmdEdit", "Ed&it Sub");
    CmdDelete = addButton("CmdDelete", "Delete S&ub");
    CmdPAdd = addButton("CmdPAdd", "&New Product (F8)");
    CmdpEdit = addButton("CmdpEdit", "&Edit Product (F2)");
    CmdpDelete = addButton("CmdpDelete", "&Delete Product");
    cmdSearch = addButton("cmdSearch", "Sea&rch Product");
    CmdRate = addButton("CmdRate", "Pr&oduct Rate");
    cmdChngRage = addButton("cmdChngRage", "Chage Rates");
    cmdClean = addButton("cmdClean", "&Clean Up");
    CmdPrint = addButton("CmdPrint", "&Print");
    CmdClose = addButton("CmdClose", "&Close");

    // Adding a button to the frame's layout also makes the frame its parent in place of the form.
    const auto frameOf = [](QGroupBox* frame, std::initializer_list<QPushButton*> buttons) {
        auto* layout = new QVBoxLayout(frame);
        for (QPushButton* button : buttons) layout->addWidget(button);
    };
    frameOf(FrameMain, {CmdMAdd, CmdMEdit, CmdMDelete});
    frameOf(frameGrp, {CmdAdd, CmdEdit, CmdDelete});
    frameOf(framePrd, {CmdPAdd, CmdpEdit, CmdpDelete});

    lblMnGr = new QLabel(this);
    lblMnGr->setObjectName(QStringLiteral("lblMnGr"));
    lblSubGr = new QLabel(this);
    lblSubGr->setObjectName(QStringLiteral("lblSubGr"));
    lblPrd = new QLabel(this);
    lblPrd->setObjectName(QStringLiteral("lblPrd"));
    LblPrdStk = new QLabel(this);
    LblPrdStk->setObjectName(QStringLiteral("LblPrdStk"));

    // The menu lives as long as the form and is reused; prepareMove rewrites the caption of its
    // first entry before the menu is shown for a ticked node.
    mnu1 = new QMenu(QStringLiteral("Menu"), this);
    mnu1->setObjectName(QStringLiteral("mnu1"));
    mnu2 = mnu1->addAction(QStringLiteral("Move"));
    mnu2->setObjectName(QStringLiteral("mnu2"));
    sep = mnu1->addSeparator();
    sep->setObjectName(QStringLiteral("sep"));
    deselect = mnu1->addAction(QStringLiteral("Deselect All"));
    deselect->setObjectName(QStringLiteral("deselect"));

    // These inner layouts are created without a parent; the grid below takes ownership of them
    // through addLayout.
    auto* others = new QVBoxLayout;
    for (QPushButton* button : {cmdSearch, CmdRate, cmdChngRage, cmdClean, CmdPrint, CmdClose})
        others->addWidget(button);
    others->addStretch();
    auto* frames = new QHBoxLayout;
    frames->addWidget(FrameMain);
    frames->addWidget(frameGrp);
    frames->addWidget(framePrd);
    auto* counts = new QHBoxLayout;
    counts->addWidget(lblMnGr);
    counts->addWidget(lblSubGr);
    counts->addWidget(lblPrd);
    auto* layout = new QGridLayout(this);
    layout->addWidget(TView1, 0, 0);
    // The button column spans rows 0 and 1, so it stands beside both the tree and the group
    // frames, while the counts and the stock line use the full width below.
    layout->addLayout(others, 0, 1, 2, 1);
    layout->addLayout(frames, 1, 0);
    layout->addLayout(counts, 2, 0, 1, 2);
    layout->addWidget(LblPrdStk, 3, 0, 1, 2);
    // Only the tree's row and column stretch, so extra room on resizing goes to the tree.
    layout->setRowStretch(0, 1);
    layout->setColumnStretch(0, 1);

    platform::InstallEnterAsTab(this);
    // The figures are twips, 1/1440 inch: 11205 is about 7.8 inches and 7500 about 5.2.
    platform::SetTwipsGeometry(this, 400, 10, 11205, 7500);
}

// Must run exactly once after buildControls; a second run would connect the handlers again and
// make one click act twice.
void FrmProductMaster::connectActions() {
    connect(CmdMAdd, &QPushButton::clicked, this, &FrmProductMaster::MAdd_Click);
    connect(CmdMEdit, &QPushButton::clicked, this, &FrmProductMaster::MEdit_Click);
    connect(CmdMDelete, &QPushButton::clicked, this, &FrmProductMaster::MDelete_Click);
    connect(CmdAdd, &QPushButton::clicked, this, &FrmProductMaster::Add_Click);
    connect(CmdEdit, &QPushButton::clicked, this, &FrmProductMaster::Edit_Click);
    connect(CmdDelete, &QPushButton::clicked, this, &FrmProductMaster::Delete_Click);
    connect(CmdPAdd, &QPushButton::clicked, this, &FrmProductMaster::pAdd_Click);
    connect(CmdpEdit, &QPushButton::clicked, this, &FrmProductMaster::pEdit_Click);
    connect(CmdpDelete, &QPushButton::clicked, this, &FrmProductMaster::pDelete_Click);
    connect(cmdSearch, &QPushButton::clicked, this, &FrmProductMaster::Search_Click);
    connect(cmdChngRage, &QPushButton::clicked, this,
            [] { core::OpenScreenByName(QStringLiteral("frmChngRate")); });
    connect(CmdRate, &QPushButton::clicked, this, [this] { ShowProductRates(*this); });
    connect(CmdPrint, &QPushButton::clicked, this, &FrmProductMaster::Print_Click);
    connect(CmdClose, &QPushButton::clicked, this, &FrmProductMaster::Close_Click);
    connect(mnu2, &QAction::triggered, this, &FrmProductMaster::mnu2_Click);
    connect(deselect, &QAction::triggered, this, &FrmProductMaster::deselect_Click);
    connect(TView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node) { NodeClick(node); });
    // Keeps the folder icon in step with the node's state. addNode starts groups with the closed
    // icon because new nodes are collapsed.
    connect(TView1, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) {
        node->setIcon(0, style()->standardIcon(QStyle::SP_DirOpenIcon));
    });
    connect(TView1, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* node) {
        node->setIcon(0, style()->standardIcon(QStyle::SP_DirClosedIcon));
        // The buttons follow the selected node, not the one collapsed.
        if (QTreeWidgetItem* selected = selectedNode()) NodeClick(selected);
    });
    // F8 and F2 act only while their buttons are enabled.
    auto* f8 = new QShortcut(QKeySequence(Qt::Key_F8), this);
    connect(f8, &QShortcut::activated, this, [this] {
        if (CmdPAdd->isEnabled()) CmdPAdd->click();
    });
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(f2, &QShortcut::activated, this, [this] {
        if (CmdpEdit->isEnabled()) CmdpEdit->click();
    });
    // Escape presses the Close button, so it leads to the same question as a click and does not
    // shut the form at once.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, CmdClose, &QPushButton::click);
    // Rates belong to a product: the button waits for a product node.
    disableButtons({CmdRate});
    connect(cmdClean, &QPushButton::clicked, this, [] { core::OpenScreenByName("frmPrdClean"); });
}

// The one place that switches these buttons on again. Buttons not listed here, such as search,
// print and close, do not depend on the selected node.
void FrmProductMaster::applyButtons(const NodeButtons& b) {
    CmdMAdd->setEnabled(b.addMain);
    CmdMEdit->setEnabled(b.editMain);
    CmdMDelete->setEnabled(b.deleteMain);
    CmdAdd->setEnabled(b.addSub);
    CmdEdit->setEnabled(b.editSub);
    CmdDelete->setEnabled(b.deleteSub);
    CmdPAdd->setEnabled(b.newProduct);
    CmdpEdit->setEnabled(b.editProduct);
    CmdpDelete->setEnabled(b.deleteProduct);
    CmdRate->setEnabled(b.productRate);
}

// Only ever switches off; the buttons come back through applyButtons when a node is clicked or
// made current.
void FrmProductMaster::disableButtons(std::initializer_list<QPushButton*> buttons) {
    for (QPushButton* button : buttons) button->setEnabled(false);
}

// ---- The tree ---------------------------------------------------------------

QTreeWidgetItem* FrmProductMaster::addNode(QTreeWidgetItem* parent, NodeKind kind, qint32 id,
                                           const QString& text) {
    // The constructor hangs the item into the tree at once, and the tree owns it; nodes_ holds a
    // plain pointer that is good until the next clear().
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(TView1);
    node->setText(0, text);
    node->setData(0, kKeyRole, NodeKey(kind, id));
    node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
    // Setting a state is what makes Qt draw the tick box. Ticks do not spread between parent and
    // child, so a ticked sub group and ticked products remain separate choices for prepareMove.
    node->setCheckState(0, Qt::Unchecked);
    node->setIcon(0, style()->standardIcon(kind == NodeKind::Product ? QStyle::SP_DirOpenIcon
                                                                     : QStyle::SP_DirClosedIcon));
    // Parents are added before their children, so places run depth first: the root is 1, the first
    // main group 2, its first sub group 3 and that one's first product 4.
    nodes_.append(node);
    return node;
}

// clear() destroys the items, so the pointers in nodes_ are dropped right after it. All ticks,
// open branches and the current node are lost as well; callers restore what they need.
void FrmProductMaster::PopTView() {
    TView1->clear();
    nodes_.clear();
    int mains = 0, subs = 0, items = 0;
    // Captures the counters by reference, so it can run twice: first with zeros, which stay if
    // there is nothing to show, and at the end with the totals.
    const auto showCounts = [&] {
        lblMnGr->setText(QStringLiteral("Total Main Groups = ") + QString::number(mains));
        lblSubGr->setText(QStringLiteral("Total Sub Groups = ") + QString::number(subs));
        lblPrd->setText(QStringLiteral("Total Products = ") + QString::number(items));
    };
    showCounts();
    QList<CatalogueMainGroup> catalogue;
    // A failed read is reported but does not end the method; it goes on with whatever the list
    // holds, and an empty list takes the branch below.
    if (const db::Result read = ReadCatalogue(core::ctx().intNewId, &catalogue); !read)
        tellFailure(QStringLiteral("(Loading) "), read.error());
    if (catalogue.isEmpty()) {
        // With no groups at all, adding a main group is the only group or product action left on.
        // Clearing strNodeVal makes the selection checks refuse, and the disabled tree is skipped
        // by focusTree.
        disableButtons({CmdMEdit, CmdMDelete, CmdPAdd, CmdpEdit, CmdpDelete, CmdRate, CmdAdd,
                        CmdEdit, CmdDelete});
        strNodeVal.clear();
        TView1->setEnabled(false);
        return;
    }
    QTreeWidgetItem* root = addNode(nullptr, NodeKind::Root, 0, QStringLiteral("Group"));
    for (const CatalogueMainGroup& main : catalogue) {
        ++mains;
        QTreeWidgetItem* mainNode = addNode(root, NodeKind::MainGroup, main.id, main.name);
        // One main group without sub groups is enough to switch these off for the moment; the next
        // NodeClick sets them by the kind of its node.
        if (main.subGroups.isEmpty())
            disableButtons({CmdEdit, CmdDelete, CmdPAdd, CmdpEdit, CmdpDelete});
        for (const CatalogueSubGroup& sub : main.subGroups) {
            ++subs;
            QTreeWidgetItem* subNode = addNode(mainNode, NodeKind::SubGroup, sub.id, sub.name);
            if (sub.products.isEmpty()) disableButtons({CmdpEdit, CmdpDelete, CmdRate});
            for (const CatalogueProduct& product : sub.products) {
                ++items;
                addNode(subNode, NodeKind::Product, product.id, product.name);
            }
        }
    }
    // Only the root is opened, so main groups show while their contents stay folded until a caller
    // or the user expands them.
    root->setExpanded(true);
    showCounts();
    TView1->setEnabled(true);
}

// Places count from 1. Place 0, which indexOf gives for "no node", and places beyond the end give
// null, so callers must test the result.
QTreeWidgetItem* FrmProductMaster::NodeAt(int index) const {
    return index >= 1 && index <= nodes_.size() ? nodes_[index - 1] : nullptr;
}

// Searches the list from the start and returns null if the key is gone, for instance after its
// record was deleted. Keys stay valid over a rebuild, unlike item pointers.
QTreeWidgetItem* FrmProductMaster::NodeOf(const QString& key) const {
    for (QTreeWidgetItem* node : nodes_)
        if (keyOf(node) == key) return node;
    return nullptr;
}

// The list's own search gives -1 for a missing item, and adding 1 turns that into 0, the "no node"
// that NodeAt answers with null. The cast only serves the search; the item is not changed.
int FrmProductMaster::indexOf(const QTreeWidgetItem* node) const {
    return node ? static_cast<int>(nodes_.indexOf(const_cast<QTreeWidgetItem*>(node))) + 1 : 0;
}

// This is the highlighted node, which is independent of the ticked ones. It is null when nothing
// is current.
QTreeWidgetItem* FrmProductMaster::selectedNode() const {
    return TView1->currentItem();
}

NodeKind FrmProductMaster::selectedKind() const {
    return kindOf(selectedNode());
}

// The tree is hidden while it is filled, which avoids repainting for each node. Hiding also takes
// the keyboard focus away, so callers that want it back call focusTree afterwards.
void FrmProductMaster::rebuild() {
    TView1->hide();
    PopTView();
    TView1->show();
}

// After a rebuild the same index may hold another node; whatever is there is
// selected.
void FrmProductMaster::selectIndex(int index, bool expandParents) {
    // Sets the current node only. Unlike makeCurrent it does not go through NodeClick, so the
    // buttons and strNodeVal stay as they were.
    QTreeWidgetItem* node = NodeAt(index);
    if (!node) return;
    // Starts at the parent, so the way to the node is opened but the node itself stays folded.
    if (expandParents)
        for (QTreeWidgetItem* up = node->parent(); up; up = up->parent()) up->setExpanded(true);
    TView1->setCurrentItem(node);
}

// For cases where the new node is of another kind than the last one, as when a deleted product
// gives way to its sub group: NodeClick then sets the buttons to match.
void FrmProductMaster::makeCurrent(QTreeWidgetItem* node) {
    if (!node) return;
    TView1->setCurrentItem(node);
    NodeClick(node);
}

// Does nothing for an empty or disabled tree, which is the state PopTView leaves when there are no
// groups.
void FrmProductMaster::focusTree() {
    if (TView1->isEnabled() && TView1->topLevelItemCount() > 0) TView1->setFocus();
}

// Also called from code, not just by a mouse click, so it makes the node current itself before
// setting the buttons.
void FrmProductMaster::NodeClick(QTreeWidgetItem* node) {
    if (!node) return;
    if (TView1->currentItem() != node) TView1->setCurrentItem(node);
    const NodeKind kind = kindOf(node);
    // A click on the root leaves the letter of the node clicked before it, so strNodeVal alone
    // does not tell what is selected; the handlers test selectedKind as well.
    if (kind != NodeKind::Root) strNodeVal = KindLetter(kind);
    applyButtons(ButtonsFor(kind));
}

// Only watches: the event goes on to the tree in both cases, so keys still move the selection and
// clicks still tick boxes.
bool FrmProductMaster::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TView1 && event->type() == QEvent::KeyPress)
        treeKey(static_cast<QKeyEvent*>(event)->key());
    if (watched == TView1->viewport() && event->type() == QEvent::MouseButtonRelease)
        TView1_MouseUp(static_cast<QMouseEvent*>(event)->button());
    return QWidget::eventFilter(watched, event);
}

// Runs before the tree handles the key, so for an arrow key the node is the one being left, not
// the one reached.
void FrmProductMaster::treeKey(int key) {
    QTreeWidgetItem* node = selectedNode();
    if (!node) return;
    strNodeVal = KindLetter(kindOf(node));
    if (kindOf(node) != NodeKind::Product) return;
    // Enter shows the stock of the product; any other key pressed on a product clears the line, so
    // it does not go on showing a figure for a product that was left.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        showStockLine(node);
    else
        LblPrdStk->clear();
}

// Works on today's date, passed as both dates of the stock call. The name comes from the tree,
// while the stock and the unit are looked up by the product's id.
void FrmProductMaster::showStockLine(QTreeWidgetItem* product) {
    const core::WorkingContext& c = core::ctx();
    const QDate on = core::FinToDate(core::Today());
    const qint32 prdId = idOf(product);
    const double stock = core::GetPrdStk(on, on, prdId, QString::fromLatin1(db::cnYear),
                                         QStringLiteral("CL"), c.intNewId, c.intOldId);
    LblPrdStk->setText(QStringLiteral(" AS On Date: ") +
                       platform::vb::FormatDate(on, QStringLiteral("dd-MMM-yyyy")) +
                       QStringLiteral("   Stock of '") + product->text(0) + QStringLiteral("' : ") +
                       core::FmtAmt(stock, 0) + QLatin1Char(' ') + UnitShortNameOfProduct(prdId));
}

// ---- Selection checks --------------------------------------------------------

// Refuses an action whose node is not selected: none current, the root, or
// a node of another kind than the action works on.
bool FrmProductMaster::refuseSelection(NodeKind wanted, const QString& noneText,
                                       const QString& rootText) {
    // Returns true when the action must stop, with the message already shown. The kind is read
    // from the current node and not from the buttons, as arrow keys can move the current node
    // without NodeClick running.
    const NodeKind kind = selectedKind();
    // An empty strNodeVal counts as no selection even if a node is current, which is the state
    // after a main group was deleted.
    if (strNodeVal.isEmpty() || kind == NodeKind::None) {
        tellInvalid(noneText, QStringLiteral("validation message"));
        focusTree();
        return true;
    }
    // rootText is used for any other kind too: "Edit Main" on a product shows it just as on the
    // root.
    if (kind != wanted) {
        tellInvalid(rootText, QStringLiteral("Validation message"));
        focusTree();
        return true;
    }
    return false;
}

// The second button, No, is the default, so a careless Enter does not delete. Callers ask only
// after their own checks have passed.
bool FrmProductMaster::confirmDelete() {
    return MsgBox(QStringLiteral("Are you sure you want to delete?"),
                  platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
                  QStringLiteral("Confirmation message")) == platform::vbYes;
}

// ---- Main groups ---------------------------------------------------------------

void FrmProductMaster::MAdd_Click() {
    blnAdd = true;
    if (openMainGroupDialog()) {
        rebuild();
        // The place of the new group is not known here, so no node is made current rather than a
        // wrong one.
        TView1->setCurrentItem(nullptr);
    } else {
        focusTree();
    }
}

void FrmProductMaster::MEdit_Click() {
    // Taken before the dialog because the item pointer does not outlive rebuild(). With nothing
    // selected it is 0, and the check below returns.
    const int remembered = indexOf(selectedNode());
    if (refuseSelection(NodeKind::MainGroup, QStringLiteral("Select Main Group For Edit"),
                        QStringLiteral("Select Main GroupItem First")))
        return;
    blnAdd = false;
    intId = idOf(selectedNode());
    if (openMainGroupDialog()) {
        rebuild();
        selectIndex(remembered, false);
    }
    focusTree();
}

void FrmProductMaster::MDelete_Click() {
    if (refuseSelection(NodeKind::MainGroup, QStringLiteral("Select MainGroup For Delete"),
                        QStringLiteral("Select MainGroupItem First")))
        return;
    const qint32 id = idOf(selectedNode());
    // The tree shows the catalogue as of the last rebuild, so the record is looked up again before
    // anything is asked or deleted.
    if (!ReadMainGroup(id)) {
        tellInvalid(QStringLiteral("Select Group For Delete"),
                    QStringLiteral("validation message"));
        return;
    }
    // Asks the database and not the child nodes, so sub groups added since the last rebuild count
    // too.
    if (MainGroupHasSubGroups(id)) {
        MsgBox(QStringLiteral(" There are some Sub Group under these Group, therefore it can't be "
                              "delete"),
               platform::vbCritical, QStringLiteral("Message"));
        focusTree();
        return;
    }
    if (!confirmDelete()) return;
    if (const db::Result deleted = DeleteMainGroup(id); !deleted) {
        tellFailure(QStringLiteral("(Edit) "), deleted.error());
        return;
    }
    rebuild();
    // Forces a new choice: until a click or a key press on a node sets it again, the other
    // handlers treat the form as having no selection.
    strNodeVal.clear();
    focusTree();
}

// ---- Sub groups ----------------------------------------------------------------

void FrmProductMaster::Add_Click() {
    const NodeKind kind = selectedKind();
    // Unlike the edit and delete actions this accepts three kinds of node, since a main group can
    // be found from a sub group or a product as well.
    if (kind == NodeKind::Root || kind == NodeKind::None || strNodeVal.isEmpty()) {
        tellInvalid(QStringLiteral("Select Main Group to add Sub Group."),
                    QStringLiteral("validation message"));
        focusTree();
        return;
    }
    QTreeWidgetItem* node = selectedNode();
    const int remembered = indexOf(node);
    // The main group of the new sub group: the node itself, or the one above.
    QTreeWidgetItem* main = node;
    while (main && kindOf(main) != NodeKind::MainGroup) main = main->parent();
    blnAdd = true;
    if (!openSubGroupDialog(idOf(main))) {
        focusTree();
        return;
    }
    rebuild();
    // The kind read at the start is used because node died in the rebuild. A main group precedes
    // its sub groups in nodes_: if it had place 5, a sub group added under it gets 6 or later, and
    // 5 still finds it.
    if (kind == NodeKind::MainGroup) {
        selectIndex(remembered, true);
        if (QTreeWidgetItem* at = NodeAt(remembered)) at->setExpanded(true);
    } else if (kind == NodeKind::SubGroup) {
        // From a sub group the selection moves up to the main group, opened so that its sub groups
        // can be seen.
        if (QTreeWidgetItem* at = NodeAt(remembered); at && at->parent()) {
            at->parent()->setExpanded(true);
            TView1->setCurrentItem(at->parent());
        }
    }
}

void FrmProductMaster::Edit_Click() {
    const int remembered = indexOf(selectedNode());
    if (refuseSelection(NodeKind::SubGroup, QStringLiteral("Select SubGroup For Edit"),
                        QStringLiteral("Select SubGroupItem First")))
        return;
    blnAdd = false;
    intId = idOf(selectedNode());
    // PopTView puts sub groups directly under their main group, so the parent's id is the main
    // group's id.
    QTreeWidgetItem* main = selectedNode()->parent();
    if (openSubGroupDialog(idOf(main))) {
        rebuild();
        selectIndex(remembered, true);
    }
    focusTree();
}

void FrmProductMaster::Delete_Click() {
    if (refuseSelection(NodeKind::SubGroup, QStringLiteral("Select SubGroup For Delete"),
                        QStringLiteral("Select SubGroupItem First")))
        return;
    // The parent is remembered by key and not by place, and before the rebuild, while the node
    // still exists.
    const QString mainKey = keyOf(selectedNode()->parent());
    const qint32 id = idOf(selectedNode());
    if (!ReadSubGroup(id)) {
        tellInvalid(QStringLiteral("Select Group For Delete"),
                    QStringLiteral("validation message"));
        return;
    }
    // A sub group with products is refused before the question is asked, so the user is never
    // asked to confirm something that cannot be done.
    if (SubGroupHasProducts(id)) {
        MsgBox(QStringLiteral(" There are some Product under these Group, therefore it can't be "
                              "delete"),
               platform::vbCritical, QStringLiteral("Message"));
        return;
    }
    if (!confirmDelete()) return;
    if (const db::Result deleted = DeleteSubGroup(id); !deleted) {
        tellFailure(QStringLiteral("(Delete) "), deleted.error());
        return;
    }
    rebuild();
    if (QTreeWidgetItem* main = NodeOf(mainKey)) {
        main->setExpanded(true);
        // The deleted node's buttons no longer fit, so the main group is selected through
        // makeCurrent, which sets them for its own kind.
        makeCurrent(main);
    }
    focusTree();
}

// ---- Products ------------------------------------------------------------------

// ---- Products ---------------------------------------------------------------------

void FrmProductMaster::pAdd_Click() {
    // A selected product stands for its sub group, so further products can be added without going
    // back up the tree.
    const NodeKind kind = selectedKind();
    if (strNodeVal.isEmpty() || (kind != NodeKind::SubGroup && kind != NodeKind::Product)) {
        tellInvalid(QStringLiteral("Select Sub Group to add Product."),
                    QStringLiteral("validation message"));
        focusTree();
        return;
    }
    QTreeWidgetItem* node = selectedNode();
    const int remembered = indexOf(node);
    QTreeWidgetItem* sub = kind == NodeKind::SubGroup ? node : node->parent();
    blnAdd = true;
    if (!openProductDialog(idOf(sub))) {
        focusTree();
        return;
    }
    rebuild();
    focusTree();
    // With the sub group at place 8 and the selected product at 10, a product added to this sub
    // group lands at 9 or later. Place 10 then still holds one of its products, and the parent is
    // the sub group.
    QTreeWidgetItem* at = NodeAt(remembered);
    if (at && kind == NodeKind::Product) at = at->parent();
    if (at) {
        // The root is already open after PopTView, so opening the main group and the sub group is
        // enough to show the products.
        if (at->parent()) at->parent()->setExpanded(true);
        at->setExpanded(true);
        TView1->setCurrentItem(at);
    }
}

void FrmProductMaster::pEdit_Click() {
    // Asked before the selection is looked at; a false answer ends the action with no further
    // message from here.
    if (!login::ChkEdtDelPass(core::ctx().intUserId)) return;
    const int remembered = indexOf(selectedNode());
    if (refuseSelection(NodeKind::Product, QStringLiteral("Select Product For Edit"),
                        QStringLiteral("Select Product First")))
        return;
    blnAdd = false;
    intId = idOf(selectedNode());
    if (openProductDialog(idOf(selectedNode()->parent()))) {
        rebuild();
        selectIndex(remembered, true);
    }
    focusTree();
}

// The checks run from selection through the user's right, the product's usage and its existence to
// the question; DeleteProduct is reached only if all of them pass.
void FrmProductMaster::pDelete_Click() {
    if (refuseSelection(NodeKind::Product, QStringLiteral("Select Product For Delete"),
                        QStringLiteral("Select Product First")))
        return;
    const QString subKey = keyOf(selectedNode()->parent());
    if (!login::ChkEdtDelPass(core::ctx().intUserId)) return;
    intId = idOf(selectedNode());
    const ProductUsage usage = CheckProductUsage(intId, core::ctx().intNewId);
    // Only Free goes on below the switch. Each other verdict shows its own message and returns, so
    // a product in use is not deleted.
    switch (usage.verdict) {
        case ProductUsage::Free:
            break;
        case ProductUsage::DocumentLines:
            MsgBox(QStringLiteral("There are ") + QString::number(usage.lines) +
                       QStringLiteral(" transactions of this product in finanacial year ") +
                       platform::vb::FormatDate(usage.yearFrom, QStringLiteral("dd-mm-yyyy")) +
                       QStringLiteral(" to ") +
                       platform::vb::FormatDate(usage.yearTo, QStringLiteral("dd-mm-yyyy")) +
                       QStringLiteral(", therefore it can not be deleted."),
                   platform::vbCritical, QStringLiteral("Message"));
            focusTree();
            return;
        case ProductUsage::StockRows:
            MsgBox(QStringLiteral("There are some transactions for this product, therefore it can "
                                  "not be deleted."),
                   platform::vbCritical, QStringLiteral("Message"));
            focusTree();
            return;
        // A file that is not found refuses the deletion just as found transactions do.
        case ProductUsage::YearFileMissing:
            MsgBox(QStringLiteral("File ") + usage.dbName + QStringLiteral(" not found"),
                   platform::vbCritical, QStringLiteral("validation Message"));
            focusTree();
            return;
    }
    if (!ProductExists(intId)) {
        tellInvalid(QStringLiteral("Select Product For Delete"),
                    QStringLiteral("validation message"));
        return;
    }
    if (!confirmDelete()) {
        focusTree();
        return;
    }
    // There are two outcomes: if the deletion itself fails, the method stops and the tree stays.
    // If only codes reports an error, the product is gone all the same, so the error is shown and
    // the tree is still rebuilt.
    db::Result codes;
    if (const db::Result deleted = DeleteProduct(intId, core::ctx().intNewId, &codes); !deleted) {
        tellFailure(QStringLiteral("(Delete) "), deleted.error());
        return;
    }
    if (!codes) tellFailure(QStringLiteral("(Delete) "), codes.error());
    rebuild();
    if (QTreeWidgetItem* sub = NodeOf(subKey)) {
        // Begins at the sub group itself, so its remaining products are shown too, not just the
        // way to it.
        for (QTreeWidgetItem* up = sub; up; up = up->parent()) up->setExpanded(true);
        makeCurrent(sub);
    }
    focusTree();
}

void FrmProductMaster::Search_Click() {
    const qint32 prdId = search::SearchProduct(this);
    // An id below 1 means that no product was chosen.
    if (prdId < 1) return;
    const ProductPlace place = PlaceOfProduct(prdId);
    // Ids are compared as numbers, through the keys they make.
    QTreeWidgetItem* node = NodeOf(NodeKey(NodeKind::Product, prdId));
    // The node's parents are compared with the place read for the product. If the product is not
    // in the tree, or stands under other groups there, the selection is left alone.
    if (!node || idOf(node->parent()) != place.subGroupId ||
        idOf(node->parent()->parent()) != place.mainGroupId)
        return;
    for (QTreeWidgetItem* up = node->parent(); up; up = up->parent()) up->setExpanded(true);
    TView1->setCurrentItem(node);
    // Must follow the expanding, as a node inside a folded branch has no position to scroll to.
    TView1->scrollToItem(node);
    focusTree();
}

void FrmProductMaster::Print_Click() {
    // The shared context is set before the screen opens, so that the value is already there when
    // the screen starts.
    core::ctx().intDocId = 2;
    core::OpenScreenByName(QStringLiteral("RptPrdMst"));
}

// Reached by the button and by Escape. No is the default answer, so Enter keeps the form open.
void FrmProductMaster::Close_Click() {
    if (MsgBox(QStringLiteral("Are you sure to Quit?"),
               platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2) ==
        platform::vbYes)
        core::CloseScreen(this);
}

// ---- Moves -------------------------------------------------------------------------

void FrmProductMaster::TView1_MouseUp(Qt::MouseButton button) {
    if (button != Qt::RightButton) return;
    QTreeWidgetItem* ticked = nullptr;
    // The first ticked node in tree order decides the kind of move. With a sub group ticked at
    // place 3 and a product at 9, the sub group counts and the product is ignored.
    for (QTreeWidgetItem* node : nodes_)
        if (node->checkState(0) == Qt::Checked) {
            ticked = node;
            break;
        }
    if (!ticked) {
        // Without a tick there is nothing to move, but the menu still opens for "Deselect All".
        mnu2->setEnabled(false);
        showMenu();
        return;
    }
    const NodeKind kind = kindOf(ticked);
    // A ticked root or main group that comes first stops here with a message, and no menu is
    // shown.
    if (kind == NodeKind::Root || kind == NodeKind::MainGroup) {
        MsgBox(QStringLiteral("Group Cannot be Moved. Please Select Proper Products"),
               platform::vbInformation, QStringLiteral("Information Message"));
        return;
    }
    prepareMove(ticked, selectedNode());
    mnu2->setEnabled(true);
    showMenu();
}

// What "Move" will do with the first ticked node and the selected one, and
// its caption. Nodes are told apart by their keys.
void FrmProductMaster::prepareMove(QTreeWidgetItem* ticked, QTreeWidgetItem* selected) {
    // Reset first, because several cases below return early; an earlier choice would otherwise
    // still be there for mnu2_Click to carry out.
    moveKind_ = MoveKind::None;
    mnu2->setText(kWhatsThis);
    const NodeKind target = kindOf(selected);
    // Say sub group A1 of main group A is ticked. Selecting main group B moves A1 under B;
    // selecting sub group B1, or a product in it, moves all products of A1 to B1. Selecting A, A1
    // or a product of A1 changes nothing.
    if (kindOf(ticked) == NodeKind::SubGroup) {
        QTreeWidgetItem* into = nullptr;
        if (target == NodeKind::MainGroup) {
            if (selected == ticked->parent()) return;
            moveKind_ = MoveKind::SubGroup;
            // Source and target are kept as ids, so the pending move does not depend on tree
            // items.
            moveSource_ = idOf(ticked);
            moveTarget_ = idOf(selected);
            mnu2->setText(QStringLiteral("Move Sub Group ") + ticked->text(0) +
                          QStringLiteral(" Under ") + selected->text(0));
            return;
        }
        if (target == NodeKind::SubGroup) into = selected;
        if (target == NodeKind::Product) into = selected->parent();
        if (!into || into == ticked) return;
        moveKind_ = MoveKind::AllProducts;
        moveSource_ = idOf(ticked);
        moveTarget_ = idOf(into);
        mnu2->setText(QStringLiteral("Move All Products of ") + ticked->text(0) +
                      QStringLiteral(" Under ") + into->text(0));
        return;
    }
    // For a ticked product the source is its sub group, and the target has to be another sub group
    // or a product in one. A selected main group or the root leaves no move.
    QTreeWidgetItem* from = ticked->parent();
    QTreeWidgetItem* into = nullptr;
    if (target == NodeKind::SubGroup) into = selected;
    if (target == NodeKind::Product) into = selected->parent();
    if (!into || into == from) return;
    moveKind_ = MoveKind::SelectedProducts;
    moveSource_ = idOf(from);
    moveTarget_ = idOf(into);
    mnu2->setText(QStringLiteral("Move Selected Products of ") + from->text(0) +
                  QStringLiteral(" Under ") + into->text(0));
}

// exec() returns only when the menu has closed, and "Move" may have rebuilt the tree by then, so
// callers must not use node pointers after this call.
void FrmProductMaster::showMenu() {
    if (menuResponder())
        menuResponder()(*mnu1);
    else
        mnu1->exec(QCursor::pos());
}

void FrmProductMaster::mnu2_Click() {
    // The entry can be chosen although prepareMove found no fitting move, so this is where such a
    // choice is turned down.
    if (mnu2->text() == kWhatsThis || moveKind_ == MoveKind::None) {
        MsgBox(QStringLiteral("Please Select Proper Items"), platform::vbInformation,
               QStringLiteral("Information Message"));
        return;
    }
    db::Result moved;
    if (moveKind_ == MoveKind::SubGroup) {
        moved = MoveSubGroup(moveSource_, moveTarget_);
    } else if (moveKind_ == MoveKind::AllProducts) {
        moved = MoveAllProducts(moveSource_, moveTarget_);
    } else {
        // Only the ticked products of the source sub group move.
        QList<qint32> ticked;
        // Place 1 is the root, so the search starts at 2. With products 4 and 5 ticked in the
        // source sub group and 9 in another one, 4 and 5 move and 9 stays.
        for (int i = 2; i <= nodes_.size(); ++i) {
            QTreeWidgetItem* node = NodeAt(i);
            if (kindOf(node) == NodeKind::Product && node->checkState(0) == Qt::Checked &&
                idOf(node->parent()) == moveSource_)
                ticked << idOf(node);
        }
        moved = MoveProducts(ticked, moveTarget_);
    }
    if (!moved) tellMouseFailure(moved.error());
    // Runs after a failure too, so the tree shows what the database holds. It also clears the
    // ticks, as new nodes start unticked.
    rebuild();
}

// Clears the ticks only; the highlighted node stays current.
void FrmProductMaster::deselect_Click() {
    for (QTreeWidgetItem* node : nodes_) node->setCheckState(0, Qt::Unchecked);
}

// ---- Group dialogs ------------------------------------------------------------------

bool FrmProductMaster::openMainGroupDialog() {
    // Callers set blnAdd, and for a change also intId, before this. True means that something was
    // saved and the tree has to be rebuilt.
    FrmMGroupAddMaster dialog(blnAdd, intId, this);
    blnAddOk = dialog.ShowModal();
    return blnAddOk;
}

bool FrmProductMaster::openProductDialog(qint32 subGroupId) {
    // The dialog's blnAdd is copied back afterwards, so it can be true after a product was
    // changed. For this reason each handler sets blnAdd anew before it opens a dialog.
    FrmProductAddMaster dialog(blnAdd, intId, subGroupId, this);
    blnAddOk = dialog.ShowModal();
    // Every save leaves the dialog adding further products.
    blnAdd = dialog.blnAdd;
    return blnAddOk;
}

bool FrmProductMaster::openSubGroupDialog(qint32 mainGroupId) {
    // mainGroupId is the group the sub group belongs to. Both callers read it from the tree before
    // the dialog opens, while the nodes still exist.
    frmAddPrdGrp dialog(blnAdd, intId, mainGroupId, this);
    blnAddOk = dialog.ShowModal();
    return blnAddOk;
}

}  // namespace products
