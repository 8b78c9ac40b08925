/*
 * Lets a user's menu rights be loaded into a tree of check boxes, edited and saved, together with
 * an optional new password. The form moves between two states: choosing, where Show is enabled,
 * and editing, where Save and Cancel are. Show builds the tree from the main menu and ticks the
 * granted items, ticking a node spreads through CascadeCheck, and Save gathers the ticked keys
 * into one RightsSave. The vectors nodes_ and items_ run in parallel by index and must be filled
 * and cleared together with the tree. The flag settingChecks_ tells changes made by code from
 * clicks of the user.
 */
#include "login/UserMngRetl.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/context.h"
#include "login/main_menu.h"
#include "login/rights.h"
#include "login/user_rights.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"

namespace login {

using platform::ErrorBox;
using platform::MsgBox;

namespace {

QPushButton* NewButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QLineEdit* PasswordBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEchoMode(QLineEdit::Password);
    box->setMaxLength(50);
    return box;
}

}  // namespace

// The controls must exist before Form_Load, which fills and disables them.
UserMngRetl::UserMngRetl(QWidget* parent) : QWidget(parent) {
    buildControls();
    Form_Load();
}

void UserMngRetl::buildControls() {
    setObjectName(QStringLiteral("UserMngRetl"));
    setWindowTitle(QStringLiteral("User Rights"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Text1 = PasswordBox(this, "Text1");
    Text2 = PasswordBox(this, "Text2");
    lblText1 = new QLabel(QStringLiteral("&New Password"), this);
    lblText1->setBuddy(Text1);
    lblText2 = new QLabel(QStringLiteral("Confi&rm New Password"), this);
    lblText2->setBuddy(Text2);
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    cmdLoadRights = NewButton(this, "cmdLoadRights", "&Show");
    CmdSave = NewButton(this, "CmdSave", "Sa&ve");
    CmdCancel = NewButton(this, "CmdCancel", "&Cancel");
    cmdExit = NewButton(this, "cmdExit", "E&xit");

    auto* grid = new QGridLayout;
    auto* userLabel = new QLabel(QStringLiteral("&User Name"), this);
    userLabel->setBuddy(Combo1);
    auto* familyLabel = new QLabel(QStringLiteral("&ModuleName"), this);
    familyLabel->setBuddy(Combo2);
    grid->addWidget(userLabel, 0, 0);
    grid->addWidget(Combo1, 0, 1);
    grid->addWidget(familyLabel, 1, 0);
    grid->addWidget(Combo2, 1, 1);
    grid->addWidget(lblText1, 2, 0);
    grid->addWidget(Text1, 2, 1);
    grid->addWidget(lblText2, 3, 0);
    grid->addWidget(Text2, 3, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdLoadRights, CmdSave, CmdCancel, cmdExit})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(TreeView1, 1);
    layout->addLayout(buttons);

    connect(cmdLoadRights, &QPushButton::clicked, this, &UserMngRetl::cmdLoadRights_Click);
    connect(CmdSave, &QPushButton::clicked, this, &UserMngRetl::CmdSave_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &UserMngRetl::CmdCancel_Click);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    // itemChanged is sent for changes made by code as well as for clicks, and for text and data as
    // well as check marks. The handler therefore relies on settingChecks_ to pick out the user's
    // own clicks.
    connect(TreeView1, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item, int) { TreeView1_NodeCheck(item); });
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 1000, 50, 8580, 6885);
}

void UserMngRetl::Form_Load() {
    CmdSave->setEnabled(false);
    CmdCancel->setEnabled(false);
    SetPasswordBoxesEnabled(false);
    const QString family = ReadFamilyCode();
    if (!family.isEmpty()) Combo2->addItem(family);
    // A combo box selects its first entry as soon as one is added. Setting -1 makes the user
    // choose, which cmdLoadRights_Click then checks.
    Combo2->setCurrentIndex(-1);
    QList<QPair<qint16, QString>> users;
    if (const auto read = ListUserChoices(&users); !read)
        ErrorBox(read.error().description, platform::vbCritical, windowTitle());
    // The user id travels as the entry's data; loading and saving read it back from there, so two
    // users with the same name stay apart.
    for (const auto& [id, name] : users) Combo1->addItem(name, id);
    Combo1->setCurrentIndex(-1);
    cmdLoadRights->setDefault(true);
    Combo1->setFocus();
}

void UserMngRetl::SetPasswordBoxesEnabled(bool enabled) {
    for (QWidget* control : std::initializer_list<QWidget*>{Text1, Text2, lblText1, lblText2})
        control->setEnabled(enabled);
}

// Gives the item at the same index as the matching node. Before the first Show and after Cancel
// both vectors are empty, so the answer is null.
QTreeWidgetItem* UserMngRetl::FindNode(const QString& key) const {
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i].key == key) return items_[i];
    return nullptr;
}

// Expects an empty tree, as it adds its items to whatever is there; cmdLoadRights_Click clears the
// tree first.
void UserMngRetl::FillTree() {
    nodes_ = BuildRightsTree(MainMenuItems());
    items_.assign(nodes_.size(), nullptr);
    // Setting text, data and check state below sends itemChanged each time. Without the flag the
    // handler would run while items_ still holds null pointers for the nodes not yet made.
    settingChecks_ = true;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const RightsNode& node = nodes_[i];
        // A negative parent marks a top-level node. Any other is an index into items_, so
        // BuildRightsTree has to list a parent before its children; otherwise the item would be
        // made under a null parent.
        auto* item = node.parent < 0 ? new QTreeWidgetItem(TreeView1)
                                     : new QTreeWidgetItem(items_[node.parent]);
        item->setText(0, node.text);
        // The index is the way back from a clicked item to its node; TreeView1_NodeCheck reads it
        // from this role.
        item->setData(0, Qt::UserRole, static_cast<int>(i));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
        items_[i] = item;
    }
    settingChecks_ = false;
    TreeView1->expandAll();
}

// One flag per node, in node order, so the result can be passed to CascadeCheck and compared with
// nodes_ by index.
std::vector<bool> UserMngRetl::Checks() const {
    std::vector<bool> checked(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i)
        checked[i] = items_[i]->checkState(0) == Qt::Checked;
    return checked;
}

// Needs one flag for each item. The guard keeps these changes from starting a cascade of their
// own, which would alter the pattern being set and call back in here.
void UserMngRetl::SetChecks(const std::vector<bool>& checked) {
    settingChecks_ = true;
    for (std::size_t i = 0; i < items_.size(); ++i)
        items_[i]->setCheckState(0, checked[i] ? Qt::Checked : Qt::Unchecked);
    settingChecks_ = false;
}

void UserMngRetl::cmdLoadRights_Click() {
    // Clearing the tree deletes its items, so the pointers in items_ must go at the same moment.
    // This happens before the checks below, so a refused Show also leaves an empty tree.
    TreeView1->clear();
    nodes_.clear();
    items_.clear();
    if (Combo1->currentIndex() < 0) {
        MsgBox(QStringLiteral("Select User "));
        Combo1->setFocus();
        return;
    }
    if (Combo2->currentIndex() < 0) {
        MsgBox(QStringLiteral("Select Section "));
        Combo2->setFocus();
        return;
    }
    cmdLoadRights->setEnabled(false);
    CmdSave->setEnabled(true);
    CmdCancel->setEnabled(true);
    SetPasswordBoxesEnabled(true);
    // The stored password is a hash: the boxes stay empty, and left empty
    // they keep it.
    Text1->clear();
    Text2->clear();
    FillTree();
    QStringList granted;
    if (const auto read = ReadGrantedItems(static_cast<qint16>(Combo1->currentData().toInt()),
                                           Combo2->currentText(), &granted);
        !read)
        ErrorBox(read.error().description, platform::vbCritical, windowTitle());
    std::vector<bool> checked(nodes_.size(), false);
    // A tick appears only for a key found in the granted list; granted names that the menu no
    // longer has are passed over.
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        checked[i] = granted.contains(nodes_[i].key.trimmed());
    // Set without a cascade, so the tree shows the stored rights exactly, even where a parent and
    // its children differ.
    SetChecks(checked);
    CmdSave->setDefault(true);
    TreeView1->setFocus();
}

void UserMngRetl::TreeView1_NodeCheck(QTreeWidgetItem* item) {
    if (settingChecks_ || !item) return;
    const int node = item->data(0, Qt::UserRole).toInt();
    if (node < 0 || node >= static_cast<int>(nodes_.size())) return;
    // The clicked item already has its new state here, so the snapshot includes it. CascadeCheck
    // works out the related nodes on the plain flags, and the result is written back in one go.
    std::vector<bool> checked = Checks();
    CascadeCheck(nodes_, checked, node);
    SetChecks(checked);
}

void UserMngRetl::CmdSave_Click() {
    // Compared before anything is collected, so a mistyped password saves neither the password nor
    // the rights.
    if (Text1->text() != Text2->text()) {
        MsgBox(QStringLiteral("Password not Confirmed"));
        Text2->setFocus();
        Text2->selectAll();
        CmdSave->setEnabled(false);
        lblText1->setEnabled(false);
        lblText2->setEnabled(false);
        return;
    }
    RightsSave save;
    save.newId = core::ctx().intNewId;
    save.userId = static_cast<qint16>(Combo1->currentData().toInt());
    save.familyCode = Combo2->currentText();
    // Two empty boxes also pass the comparison above; this flag then tells SaveUserRights to leave
    // the password alone.
    save.setPassword = !Text1->text().isEmpty();
    save.password = Text2->text().trimmed();
    const std::vector<bool> checked = Checks();
    // Only ticked nodes are listed, parents included; an item missing from the list is one that
    // the user is not granted.
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        if (checked[i]) save.items << nodes_[i].key;
    // On failure the ticks, the passwords and the buttons stay as they are, so the user can press
    // Save again without redoing the choice.
    if (const auto saved = SaveUserRights(save); !saved) {
        ErrorBox(saved.error().description, platform::vbCritical, windowTitle());
        return;
    }
    CmdSave->setEnabled(false);
    lblText1->setEnabled(false);
    lblText2->setEnabled(false);
    cmdLoadRights->setEnabled(true);
    MsgBox(QStringLiteral("Rights saved."), platform::vbInformation, QStringLiteral("Information"));
    CmdCancel->setDefault(true);
}

// Drops unsaved ticks without asking and brings the form back to the state Form_Load left, with no
// user or section chosen. The lists in the two combo boxes are kept and not read again.
void UserMngRetl::CmdCancel_Click() {
    CmdSave->setEnabled(false);
    CmdCancel->setEnabled(false);
    cmdLoadRights->setEnabled(true);
    Text1->clear();
    Text2->clear();
    SetPasswordBoxesEnabled(false);
    Combo1->setCurrentIndex(-1);
    Combo2->setCurrentIndex(-1);
    TreeView1->clear();
    nodes_.clear();
    items_.clear();
    cmdLoadRights->setDefault(true);
    Combo1->setFocus();
}

}  // namespace login
