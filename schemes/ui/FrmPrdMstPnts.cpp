/*
 * Lets the user give points to main groups, sub groups and products in a tree, and writes them as
 * a points scheme. The stored entries are read into memory when the dialog opens. A click on a
 * node shows its figures, Accept checks the boxes and changes the entry in memory, and only the
 * save goes to the database. The explorer that opened the dialog supplies the scheme's id and, for
 * a scheme not saved yet, its header; after a save it gets the id back.
 */
#include "schemes/ui/FrmPrdMstPnts.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/typed_numbers.h"
#include "core/ui/typed_character.h"
#include "masters/products/search/frmSrchPrd.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "schemes/product_lists.h"
#include "schemes/ui/FrmSchExplNew.h"

namespace schemes::ui {

using platform::MsgBox;

namespace {

// One responder is shared by all dialogs of this class. It is made at first use and stays until
// setResponder replaces it.
FrmPrdMstPnts::Responder& heldResponder() {
    static FrmPrdMstPnts::Responder responder;
    return responder;
}

constexpr int kKeyRole = Qt::UserRole;

// Picture 1 is the closed folder; other numbers give the open one.
QIcon Picture(int picture) {
    return QApplication::style()->standardIcon(picture == 1 ? QStyle::SP_DirClosedIcon
                                                            : QStyle::SP_DirOpenIcon);
}

// Fifteen digits keep typed figures whole: 1234567.5 stays so, while Qt's default of six digits
// would show 1.23457e+06.
QString Number(double value) {
    return QString::number(value, 'g', 15);
}

double BoxNumber(const QLineEdit* box) {
    return core::ReadTypedNumber(box->text()).value;
}

}  // namespace

// The explorer is only borrowed. It must not be null, since LoadPntsRows reads its scheme id
// already here, and it must outlive the dialog.
FrmPrdMstPnts::FrmPrdMstPnts(FrmSchExplNew* explorer, QWidget* parent)
    : QDialog(parent), explorer_(explorer) {
    setObjectName(QStringLiteral("FrmPrdMstPnts"));
    setWindowTitle(QStringLiteral("Define Points"));
    setModal(true);
    buildControls();
    platform::SetTwipsGeometry(this, 400, 1000, 11205, 6510);
    PopTView();
    LoadPntsRows();
}

void FrmPrdMstPnts::setResponder(Responder responder) {
    heldResponder() = std::move(responder);
}

// With a responder set, no modal loop starts: the responder gets the dialog and acts in the user's
// place. An empty responder brings exec() back.
void FrmPrdMstPnts::ShowModal() {
    if (heldResponder())
        heldResponder()(*this);
    else
        exec();
}

void FrmPrdMstPnts::buildControls() {
    TView1 = new QTreeWidget(this);
    TView1->setObjectName(QStringLiteral("TView1"));
    TView1->setHeaderHidden(true);
    platform::SetTag(TView1, QStringLiteral("NOENTER"));
    TxtQty = new QLineEdit(this);
    txtValue = new QLineEdit(this);
    TxtPnts = new QLineEdit(this);
    cmdOk = new QPushButton(QStringLiteral("&Accept"), this);
    cmdSearch = new QPushButton(QStringLiteral("Sea&rch Product"), this);
    // The doubled ampersand shows as one; the single one makes C the shortcut key.
    CmdSave = new QPushButton(QStringLiteral("Save && &Close"), this);
    CmdClose = new QPushButton(QStringLiteral("C&lose"), this);
    const std::pair<QWidget*, const char*> names[] = {
        {TxtQty, "TxtQty"},       {txtValue, "txtValue"}, {TxtPnts, "TxtPnts"},  {cmdOk, "cmdOk"},
        {cmdSearch, "cmdSearch"}, {CmdSave, "CmdSave"},   {CmdClose, "CmdClose"}};
    for (const auto& [control, name] : names) control->setObjectName(QLatin1String(name));
    for (QLineEdit* box : {TxtQty, txtValue, TxtPnts}) box->installEventFilter(this);
    for (QPushButton* button : {cmdOk, cmdSearch, CmdSave, CmdClose}) button->setAutoDefault(false);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Quantity :"), this), 0, 0);
    fields->addWidget(TxtQty, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Value :"), this), 1, 0);
    fields->addWidget(txtValue, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Points :"), this), 2, 0);
    fields->addWidget(TxtPnts, 2, 1);
    fields->addWidget(cmdOk, 3, 1);
    fields->addWidget(cmdSearch, 4, 1);
    fields->setRowStretch(5, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdSave);
    buttons->addWidget(CmdClose);
    auto* top = new QHBoxLayout;
    top->addWidget(TView1, 2);
    top->addLayout(fields, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    connect(TView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node) { TView1_NodeClick(node); });
    // Closing a branch counts as a click on its node, so the boxes show the figures of that node;
    // opening one changes only the picture.
    connect(TView1, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* node) {
        node->setIcon(0, Picture(1));
        TView1_NodeClick(node);
    });
    connect(TView1, &QTreeWidget::itemExpanded, this,
            [](QTreeWidgetItem* node) { node->setIcon(0, Picture(2)); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
    connect(CmdSave, &QPushButton::clicked, this, [this] { CmdSave_Click(); });
    connect(CmdClose, &QPushButton::clicked, this, &QDialog::reject);
    platform::InstallEnterAsTab(this);
}

QTreeWidgetItem* FrmPrdMstPnts::addNode(QTreeWidgetItem* parent, QChar level, qint32 id,
                                        const QString& text, int picture) {
    auto* node = new QTreeWidgetItem(parent, {text});
    // Sub group 42 gets the key 'S42', quotes included. The letter is needed because a group, a
    // sub group and a product may carry the same number. nodeLevel takes this form apart, so
    // change both together.
    node->setData(0, kKeyRole, QStringLiteral("'%1%2'").arg(level).arg(id));
    node->setIcon(0, Picture(picture));
    return node;
}

// Builds the whole tree at once: one read for the main groups, one for each main group's sub
// groups and one for each sub group's products. Without main groups there is not even a root, and
// the tree is disabled.
void FrmPrdMstPnts::PopTView() {
    TView1->clear();
    QList<NamedId> mains;
    ListMainGroups(&mains);
    if (mains.isEmpty()) {
        TView1->setEnabled(false);
        return;
    }
    auto* root = new QTreeWidgetItem(TView1, {QStringLiteral("Group")});
    // The root's key has no id and no quotes; nodeLevel refuses it, so the root can hold no
    // points.
    root->setData(0, kKeyRole, QStringLiteral("G"));
    root->setIcon(0, Picture(1));
    for (const NamedId& main : mains) {
        QTreeWidgetItem* mainNode = addNode(root, QLatin1Char('G'), main.id, main.name, 1);
        QList<NamedId> subs;
        ListSubGroups(main.id, &subs);
        for (const NamedId& sub : subs) {
            QTreeWidgetItem* subNode = addNode(mainNode, QLatin1Char('S'), sub.id, sub.name, 1);
            QList<NamedId> products;
            ListGroupProducts(sub.id, &products);
            for (const NamedId& p : products) addNode(subNode, QLatin1Char('P'), p.id, p.name, 2);
        }
    }
    // The handler connected in buildControls answers this by giving the root the open picture.
    root->setExpanded(true);
    TView1->setEnabled(true);
}

void FrmPrdMstPnts::LoadPntsRows() {
    // Remembered now because SavePnts fills in the explorer's id, after which a new scheme could
    // no longer be told from an old one.
    newScheme_ = explorer_->lngSchmId == 0;
    LoadPointsEntries(explorer_->lngSchmId, &entries_);
}

// The level and id of a node from its key: a quote, the level letter, the
// id and a closing quote. False for the root and for no node.
bool FrmPrdMstPnts::nodeLevel(const QTreeWidgetItem* node, PointsLevel* level, qint32* id) {
    if (!node || !node->parent()) return false;
    const QString key = node->data(0, kKeyRole).toString();
    if (key.size() < 3) return false;
    const QChar letter = key[1];
    *level = letter == QLatin1Char('G')   ? PointsLevel::MainGroup
             : letter == QLatin1Char('S') ? PointsLevel::SubGroup
                                          : PointsLevel::Product;
    *id = key.mid(2, key.size() - 3).toInt();
    return true;
}

void FrmPrdMstPnts::TView1_NodeClick(QTreeWidgetItem* node) {
    PointsLevel level;
    qint32 id = 0;
    if (!nodeLevel(node, &level, &id)) return;
    // Zeros go in first, so a node without an entry shows 0 and not the figures of the node before
    // it.
    for (QLineEdit* box : {TxtQty, txtValue, TxtPnts}) box->setText(QStringLiteral("0"));
    // The pointer may lead into the entry list, so it is used at once and not kept.
    if (const PointsEntry* e = FindPoints(entries_, level, id)) {
        TxtQty->setText(Number(e->qty));
        txtValue->setText(Number(e->value));
        TxtPnts->setText(Number(e->points));
    }
}

bool FrmPrdMstPnts::ValidPnts() {
    // Each box is read whole, none below zero, before the rules look at it.
    for (QLineEdit* box : {TxtQty, txtValue, TxtPnts})
        if (!core::TakeTypedFigure(box->text(), core::FigureRule::NotNegative)) {
            box->setFocus(Qt::OtherFocusReason);
            return false;
        }
    PointsBox focus = PointsBox::None;
    // An empty message means the figures passed. Otherwise focus names the box at fault: the
    // points box for Points, the quantity box for anything else.
    const QString message =
        CheckPoints(BoxNumber(TxtQty), BoxNumber(txtValue), BoxNumber(TxtPnts), &focus);
    if (message.isEmpty()) return true;
    MsgBox(message, platform::vbInformation, QStringLiteral("Message"));
    (focus == PointsBox::Points ? TxtPnts : TxtQty)->setFocus(Qt::OtherFocusReason);
    return false;
}

// The figures are checked before the node, so a wrong figure is told even with no node chosen.
// With good figures, the root or no node ends without a message. The database is not touched here.
void FrmPrdMstPnts::cmdOk_Click() {
    if (!ValidPnts()) return;
    PointsLevel level;
    qint32 id = 0;
    if (!nodeLevel(TView1->currentItem(), &level, &id)) return;
    AcceptPoints(entries_, level, id, BoxNumber(TxtQty), BoxNumber(txtValue), BoxNumber(TxtPnts));
}

QTreeWidgetItem* FrmPrdMstPnts::childWithId(QTreeWidgetItem* parent, qint32 id) const {
    // A null parent is allowed so that cmdSearch_Click can nest three look-ups; a level that is
    // not found makes the whole chain null.
    if (!parent) return nullptr;
    for (int i = 0; i < parent->childCount(); ++i) {
        PointsLevel level;
        qint32 childId = 0;
        // The id alone is enough, because the children of one node are all of the same level.
        if (nodeLevel(parent->child(i), &level, &childId) && childId == id) return parent->child(i);
    }
    return nullptr;
}

void FrmPrdMstPnts::cmdSearch_Click() {
    const qint32 prdId = products::search::SearchProduct(this);
    if (prdId <= 0) return;
    // The search gives only the product, so its groups are looked up from the bottom and the tree
    // is then walked from the top: main group, sub group, product.
    const qint32 subId = SubGroupOfProduct(prdId);
    const qint32 mainId = MainGroupOfSubGroup(subId);
    QTreeWidgetItem* node =
        childWithId(childWithId(childWithId(TView1->topLevelItem(0), mainId), subId), prdId);
    if (!node) return;  // a product added after the tree was read
    TView1->setCurrentItem(node);
    TView1->setFocus(Qt::OtherFocusReason);
}

bool FrmPrdMstPnts::SavePnts() {
    // A scheme not saved yet takes the header typed in the explorer. For a saved one only the id
    // is filled in; the other fields hold their defaults, not the scheme's values.
    SchemeHeader header = explorer_->lngSchmId == 0 ? explorer_->EnteredHeader() : SchemeHeader{};
    header.schmId = explorer_->lngSchmId;
    if (const platform::db::Result r = SavePointsEntries(header, entries_); !r) {
        platform::ErrorBox(QStringLiteral("(Saving) ") + r.error().description + QLatin1Char(' ') +
                               QString::number(r.error().number),
                           platform::vbInformation, QStringLiteral("Informative message"));
        return false;
    }
    // Handing the id back makes later saves go to this same scheme. It comes before the list is
    // read again, so the explorer already knows the new scheme by then.
    explorer_->lngSchmId = header.schmId;
    MsgBox(QStringLiteral("Scheme Saved."), platform::vbInformation, QStringLiteral("Message"));
    // The explorer's list is read again only when the dialog was opened for a new scheme.
    if (newScheme_) explorer_->PopSchmList();
    return true;
}

void FrmPrdMstPnts::CmdSave_Click() {
    // A failed save keeps the screen and its accepted entries for another try.
    if (SavePnts()) accept();
}

bool FrmPrdMstPnts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = core::TypedCharacter(key);
        // Keys without a character, such as the arrows, go on to the box, as do Backspace and
        // Enter, which may carry a control character that the test below would swallow.
        if (text.isEmpty() || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Return ||
            key->key() == Qt::Key_Enter)
            return false;
        // Codes 46 to 57 are the point, the slash and the digits; true swallows the rest, such as
        // the comma (44) and the minus (45). Text pasted with the mouse does not come through
        // here, so ValidPnts still reads each box whole.
        return !(text.size() == 1 && text[0].unicode() >= 46 && text[0].unicode() <= 57);
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace schemes::ui
