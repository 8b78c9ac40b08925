/*
 * Maintains the names in one of up to five parts lists, chosen by caption. Show fixes the chosen
 * list in shownList_ and fills the tree; FillList then picks the first row, and PickRow copies a
 * row's name into txtName and its id into the box's tag. That tag steers Save: an id renames that
 * part, an empty tag adds one, which is how New works. Save and a confirmed Delete reload the
 * list. An empty list locks everything that needs a row but leaves New open.
 */
#include "masters/products/frmPrdMst.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/context.h"
#include "core/name_checks.h"
#include "core/query_helpers.h"
#include "core/ui/progress_bar.h"
#include "masters/products/part_lists.h"
#include "masters/products/text_boxes.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"

namespace products {

using platform::MsgBox;

namespace {

const QString kValidation = QStringLiteral("Validation Message");

QPushButton* newButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

frmPrdMst::frmPrdMst(QWidget* parent) : QWidget(parent) {
    buildControls();
    Form_Load();
}

void frmPrdMst::buildControls() {
    setObjectName(QStringLiteral("frmPrdMst"));
    setWindowTitle(QStringLiteral("Product Category"));
    cmbPrdCat = new QComboBox(this);
    cmbPrdCat->setObjectName(QStringLiteral("cmbPrdCat"));
    // The Alt keys of the buttons must stay distinct: H for Show, N, S and D for New, Save and
    // Delete, and L for Close.
    cmdShow = newButton(this, "cmdShow", "S&how");
    lvwPrd = new QTreeWidget(this);
    lvwPrd->setObjectName(QStringLiteral("lvwPrd"));
    lvwPrd->setRootIsDecorated(false);
    lvwPrd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwPrd->setColumnCount(1);
    lvwPrd->setHeaderLabels({QString()});
    lvwPrd->setColumnWidth(0, platform::TwipsToPixels(6000));
    lvwPrd->installEventFilter(this);
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setMaxLength(40);
    SelectAllOnEntry(txtName);
    cmdNew = newButton(this, "cmdNew", "&New");
    // New empties the name typed: Enter after the name goes on to Save.
    platform::PassOverByEnter(cmdNew);
    cmdSave = newButton(this, "cmdSave", "&Save");
    cmdDelete = newButton(this, "cmdDelete", "&Delete");
    cmdClose = newButton(this, "cmdClose", "C&lose");
    pg = new QProgressBar(this);
    pg->setObjectName(QStringLiteral("pg"));
    pg->setValue(0);
    auto* category = new QHBoxLayout;
    category->addWidget(new QLabel(QStringLiteral("Category :"), this));
    category->addWidget(cmbPrdCat, 1);
    category->addWidget(cmdShow);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdNew, cmdSave, cmdDelete, cmdClose}) buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(category);
    layout->addWidget(lvwPrd, 1);
    layout->addWidget(txtName);
    layout->addLayout(buttons);
    layout->addWidget(pg);
    connect(cmdShow, &QPushButton::clicked, this, &frmPrdMst::cmdShow_Click);
    connect(lvwPrd, &QTreeWidget::itemClicked, this, &frmPrdMst::PickRow);
    connect(cmdNew, &QPushButton::clicked, this, &frmPrdMst::cmdNew_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmPrdMst::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmPrdMst::cmdDelete_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 2500, 50, 6600, 7125);
}

// Turning editing off also empties the name and its tag, so the id of a row no longer listed
// cannot reach Save. Turning it on leaves both alone; PickRow fills them.
void frmPrdMst::EnableEditing(bool on) {
    lvwPrd->setEnabled(on);
    cmdDelete->setEnabled(on);
    cmdSave->setEnabled(on);
    txtName->setEnabled(on);
    if (on) return;
    txtName->clear();
    platform::SetTag(txtName, QString());
}

// Offers the captions and takes the first as the list on show, but reads no names: the tree stays
// empty until Show is pressed. Without captions there is no list to add to, so New is locked as
// well.
void frmPrdMst::Form_Load() {
    PartCaptions captions;
    if (const auto read = ReadPartCaptions(core::ctx().intNewId, &captions); !read)
        core::ShowInfoError(QStringLiteral("(Reading) "), read.error());
    if (!captions.found) {
        MsgBox(QStringLiteral("Please defince product category."), platform::vbInformation,
               kValidation);
        EnableEditing(false);
        cmdNew->setEnabled(false);
        return;
    }
    // The item data is the list number, 1 to 5, and not the position in the combo. With only the
    // first and third captions filled, the second item carries 3.
    for (int i = 0; i < 5; ++i)
        if (!captions.caption[i].isEmpty()) cmbPrdCat->addItem(captions.caption[i], i + 1);
    // When all captions are empty the index is -1 and the data converts to 0, a list number that
    // Save and Delete turn away.
    cmbPrdCat->setCurrentIndex(cmbPrdCat->count() > 0 ? 0 : -1);
    shownList_ = cmbPrdCat->currentData().toInt();
    shownCaption_ = cmbPrdCat->currentText();
}

QString frmPrdMst::ShownCaption() const {
    return shownCaption_;
}

// An empty tag converts to 0, which stands for a name not stored yet.
qint32 frmPrdMst::EditedId() const {
    return platform::Tag(txtName).toInt();
}

// Only here does a new choice in the combo become the list on show; list number, caption and
// heading change together so that messages and rows agree.
void frmPrdMst::cmdShow_Click() {
    if (cmbPrdCat->currentIndex() < 0) return;
    shownList_ = cmbPrdCat->currentData().toInt();
    shownCaption_ = cmbPrdCat->currentText();
    lvwPrd->setHeaderLabels({shownCaption_});
    lvwPrd->setColumnWidth(0, platform::TwipsToPixels(6000));
    FillList();
}

void frmPrdMst::FillList() {
    // Enabled before the read, so that an empty list can still get its first name.
    cmdNew->setEnabled(true);
    lvwPrd->clear();
    QList<PartName> names;
    if (const auto read = ListPartNames(shownList_, core::ctx().intNewId, &names); !read)
        core::ShowInfoError(QStringLiteral("(Reading) "), read.error());
    if (names.isEmpty()) {
        EnableEditing(false);
        return;
    }
    core::ProgressSteps steps(core::ui::BarProgress(pg), static_cast<int>(names.size()));
    for (const PartName& part : names) {
        auto* item = new QTreeWidgetItem(lvwPrd, {part.name});
        // The id is stored behind a K, as in K12; PickRow and cmdDelete_Click drop the first
        // character to get 12 back, so the prefix must stay one character long.
        item->setData(0, Qt::UserRole, QStringLiteral("K") + QString::number(part.id));
        steps.Step();
    }
    EnableEditing(true);
    lvwPrd->setCurrentItem(lvwPrd->topLevelItem(0));
    // Making a row current from code sends no itemClicked, so the row has to be picked explicitly.
    PickRow();
}

// Starts the edit of the current row. It runs after a click, an arrow key and a reload, and
// replaces whatever was typed in the box without asking.
void frmPrdMst::PickRow() {
    const QTreeWidgetItem* item = lvwPrd->currentItem();
    if (!item) return;
    txtName->setText(item->text(0));
    platform::SetTag(txtName, item->data(0, Qt::UserRole).toString().mid(1));
    nameBeforeEdit_ = item->text(0);
    cmdSave->setEnabled(true);
    cmdNew->setEnabled(true);
}

void frmPrdMst::cmdNew_Click() {
    txtName->clear();
    // Without an id in the tag, EditedId gives 0 and the next Save adds a name instead of renaming
    // the row picked before.
    platform::SetTag(txtName, QString());
    // An empty list has left the box disabled, and a disabled box cannot take the focus on the
    // next line.
    txtName->setEnabled(true);
    txtName->setFocus();
    // New stays off until a row is picked or the list is filled again.
    cmdNew->setEnabled(false);
    cmdSave->setEnabled(true);
}

// The checks run from the cheap to the costly: a list on show, a name, its characters, a
// duplicate, then use by products. Each one that fails returns before anything is written.
void frmPrdMst::cmdSave_Click() {
    if (shownList_ < 1) return;
    if (txtName->text().isEmpty()) {
        MsgBox(QStringLiteral("Enter name of Product."), platform::vbInformation, kValidation);
        txtName->setFocus();
        return;
    }
    // Before the question about the products, which would rename them too.
    if (core::RefuseControlCharacter(ShownCaption(), txtName->text())) {
        txtName->setFocus();
        return;
    }
    const qint16 newId = core::ctx().intNewId;
    bool taken = false;
    // The edited id goes along with the name; it is 0 for a new part.
    if (const auto read = IsPartNameTaken(shownList_, txtName->text(), newId, EditedId(), &taken);
        !read) {
        core::ShowInfoError(QStringLiteral("(Validating) "), read.error());
        return;
    }
    if (taken) {
        MsgBox(ShownCaption() + QStringLiteral(" Name already entered."), platform::vbInformation,
               kValidation);
        txtName->setText(nameBeforeEdit_);
        txtName->setFocus();
        return;
    }
    // A part with no id yet cannot be used by products, so the check for use is made for a rename
    // only.
    if (EditedId() > 0) {
        bool used = false;
        if (const auto read = IsPartUsed(shownList_, EditedId(), &used); !read) {
            core::ShowInfoError(QStringLiteral("(Validating) "), read.error());
            return;
        }
        if (used)
            rebuildProducts_ = MsgBox(QStringLiteral("Products found for this category. Do you "
                                                     "want to change name of the products?"),
                                      platform::vbYesNo + platform::vbQuestion) == platform::vbYes;
    }
    PartName part{EditedId(), txtName->text()};
    if (const auto saved = SavePartName(shownList_, newId, part, rebuildProducts_); !saved) {
        // One transaction: neither the name nor any product's name changed.
        core::ShowInfoError(QStringLiteral("(Saving) "), saved.error());
        return;
    }
    platform::SetTag(txtName, QString::number(part.id));
    MsgBox(ShownCaption() + QStringLiteral(" saved."), platform::vbInformation, kValidation);
    // The reload picks the first row, so txtName and its tag then hold that row and not the name
    // just saved.
    FillList();
    if (lvwPrd->topLevelItemCount() > 1) lvwPrd->setFocus();
}

// Works on the tree's current row and not on txtName, so a name typed or emptied by New does not
// change what is deleted.
void frmPrdMst::cmdDelete_Click() {
    const QTreeWidgetItem* item = lvwPrd->currentItem();
    if (!item || shownList_ < 1) return;
    const qint32 id = item->data(0, Qt::UserRole).toString().mid(1).toInt();
    bool used = false;
    if (const auto read = IsPartUsed(shownList_, id, &used); !read) {
        core::ShowInfoError(QStringLiteral("(Deleting) "), read.error());
        return;
    }
    // A used part is refused outright, while Save lets a used part be renamed after a question.
    if (used) {
        MsgBox(QStringLiteral("Can't Delete. Products found for this category."),
               platform::vbCritical, kValidation);
        lvwPrd->setFocus();
        return;
    }
    if (MsgBox(QStringLiteral("Are you sure to delete \n") + item->text(0),
               platform::vbYesNo + platform::vbDefaultButton2 + platform::vbQuestion) ==
        platform::vbYes) {
        if (const auto deleted = DeletePartName(shownList_, id); !deleted)
            core::ShowInfoError(QStringLiteral("(Deleting) "), deleted.error());
        // Clearing the tree destroys its items, so item must not be used from here on.
        FillList();
    }
    if (lvwPrd->topLevelItemCount() >= 2) lvwPrd->setFocus();
}

bool frmPrdMst::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvwPrd && event->type() == QEvent::KeyRelease) {
        // Acting on the release matters: the tree moves its current row on the press, so by now
        // PickRow reads the new row. The event is still passed on.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down)
            PickRow();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace products
