/*
 * Shows the product groups as a tree of tick boxes and turns the ticks and the supplier text into
 * ids for a run. Setting a node's state raises the same signal as a click by the user, so
 * programChange_ is held true while the program changes nodes, and nodeChecked returns at once.
 * Code that sets states must raise that flag first and lower it afterwards. The supplier id is
 * kept in the combo's tag by ValidateSource, so SourceActId does not follow the typing until that
 * check has run.
 */
#include "reports/stock/ui/ProductTreePanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>

#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/named.h"
#include "platform/ui/tags.h"
#include "reports/stock/product_selection.h"
#include "reports/stock/ui/step_box.h"

namespace reports::stock {

namespace {

constexpr int kKeyRole = Qt::UserRole;

// A null parent makes a top-level node of the tree. Letter and id are joined into the key, so 'S'
// and 12 give "S12". Setting the state raises itemChanged once the item is in the tree, so callers
// hold programChange_.
QTreeWidgetItem* Node(QTreeWidgetItem* parent, QTreeWidget* tree, QChar letter, qint32 id,
                      const QString& text) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, text);
    item->setData(0, kKeyRole, QString(letter) + QString::number(id));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    return item;
}

QString KeyOf(const QTreeWidgetItem* item) {
    return item->data(0, kKeyRole).toString();
}

// The letter keeps the levels apart, since a main group and a sub group may have the same number.
// Dropping it gives the id: "S12" becomes 12. The iterator goes down the tree from top to bottom,
// which gives the ids their order. It takes only a non-const tree, hence the cast; nothing is
// changed here.
std::vector<qint32> TickedOf(const QTreeWidget* tree, QChar letter) {
    std::vector<qint32> ids;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it) {
        const QString key = KeyOf(*it);
        if (key.startsWith(letter) && (*it)->checkState(0) == Qt::Checked)
            ids.push_back(key.mid(1).toInt());
    }
    return ids;
}

}  // namespace

ProductTreePanel::ProductTreePanel(bool withProducts, QWidget* parent)
    : QWidget(parent), withProducts_(withProducts) {
    setObjectName(QStringLiteral("ProductTreePanel"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    TvwPrd = platform::Named(new QTreeWidget(this), "TvwPrd");
    TvwPrd->setHeaderHidden(true);
    chSel = platform::Named(new QCheckBox(QStringLiteral("Select All"), this), "chSel");
    lblSource = platform::Named(new QLabel(QStringLiteral("Product Source "), this), "lblSource");
    cmbSource = platform::Named(new QComboBox(this), "cmbSource");
    cmbSource->setEditable(true);
    cmbSource->setInsertPolicy(QComboBox::NoInsert);
    layout->addWidget(TvwPrd, 0, 0, 1, 2);
    layout->addWidget(chSel, 1, 0, 1, 2);
    layout->addWidget(lblSource, 2, 0);
    layout->addWidget(cmbSource, 2, 1);
    platform::DropDownOnFocus(cmbSource);
    cmbSource->installEventFilter(this);
    // The line edit exists because the combo was made editable above. Both are watched, so the
    // apostrophe is stopped at whichever of them the key press reaches.
    if (cmbSource->lineEdit()) cmbSource->lineEdit()->installEventFilter(this);
    connect(TvwPrd, &QTreeWidget::itemChanged, this, &ProductTreePanel::nodeChecked);
    // The clicked signal is not raised by setChecked, so a program change of the box leaves the
    // ticks in the tree alone.
    connect(chSel, &QCheckBox::clicked, this, &ProductTreePanel::selectAllClicked);
}

void ProductTreePanel::PopPrdTree() {
    // The flag covers the whole rebuild, as each new node sets its check state and would otherwise
    // run nodeChecked. Earlier ticks are lost with the old nodes.
    programChange_ = true;
    TvwPrd->clear();
    std::vector<TreeMainGroup> tree;
    if (platform::db::Result read = ReadProductTree(withProducts_, &tree); !read)
        ShowStepError(QStringLiteral("Populating "), read.error().number, read.error().description);
    for (const TreeMainGroup& main : tree) {
        QTreeWidgetItem* mainNode = Node(nullptr, TvwPrd, QLatin1Char('M'), main.id, main.name);
        for (const TreeSubGroup& sub : main.subGroups) {
            QTreeWidgetItem* subNode = Node(mainNode, TvwPrd, QLatin1Char('S'), sub.id, sub.name);
            for (const TreeProduct& product : sub.products)
                Node(subNode, TvwPrd, QLatin1Char('P'), product.id, product.name);
        }
    }
    programChange_ = false;
}

void ProductTreePanel::PopSourceList() {
    cmbSource->clear();
    std::vector<ProductSource> sources;
    if (platform::db::Result read = ReadProductSources(&sources); !read)
        ShowStepError(QStringLiteral("Populating "), read.error().number, read.error().description);
    for (const ProductSource& source : sources) cmbSource->addItem(source.name);
    // The first item added to an empty combo becomes the current one. Resetting index, text and
    // tag makes a refilled list start with no supplier chosen.
    cmbSource->setCurrentIndex(-1);
    cmbSource->setEditText(QString());
    platform::SetTag(cmbSource, QString());
}

std::vector<qint32> ProductTreePanel::TickedSubGroupIds() const {
    return TickedOf(TvwPrd, QLatin1Char('S'));
}

std::vector<qint32> ProductTreePanel::TickedProductIds() const {
    return TickedOf(TvwPrd, QLatin1Char('P'));
}

// An empty tag converts to 0, and a negative number is also given as 0, so callers need to test
// for one value only.
qint32 ProductTreePanel::SourceActId() const {
    const qint32 id = platform::Tag(cmbSource).toInt();
    return id > 0 ? id : 0;
}

QString ProductTreePanel::SourceName() const {
    return cmbSource->currentText();
}

bool ProductTreePanel::ValidateSource() {
    const QString typed = cmbSource->currentText();
    // Trimming serves only this test for emptiness; the lookup below gets the text as typed.
    if (typed.trimmed().isEmpty()) {
        platform::SetTag(cmbSource, QString());
        return true;
    }
    QString stored;
    const qint32 actId = FindProductSource(typed, &stored);
    if (actId == 0) {
        platform::MsgBox(QStringLiteral("Product Source not found."), platform::vbInformation,
                         QStringLiteral("Validation Message"));
        cmbSource->setFocus();
        return false;
    }
    platform::SetTag(cmbSource, QString::number(actId));
    cmbSource->setEditText(stored);
    return true;
}

bool ProductTreePanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text() == QLatin1String("'"))
        return true;  // an apostrophe cannot be typed
    if (watched == cmbSource && event->type() == QEvent::FocusOut) {
        // Opening the drop-down list or switching to another window also takes the focus away, but
        // the user has not finished with the combo. Checking then would bring up the not-found
        // message in the middle of a choice.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            ValidateSource();
    }
    return QWidget::eventFilter(watched, event);
}

void ProductTreePanel::nodeChecked(QTreeWidgetItem* item, int column) {
    if (programChange_ || column != 0) return;
    // Sent before the state is carried down, so a receiver that reads the tree at this moment
    // still finds the nodes below in their old state. Unticking sends nothing.
    if (item->checkState(0) == Qt::Checked) emit nodeTicked();
    // Without products only a main group has nodes below it to set, so a sub group stops here.
    // With products, ticking "S12" ticks its products too. Nothing is carried upwards: unticking a
    // sub group leaves its main group as it was.
    const bool carries = withProducts_ || KeyOf(item).startsWith(QLatin1Char('M'));
    if (!carries) return;
    programChange_ = true;
    const Qt::CheckState state = item->checkState(0);
    for (int i = 0; i < item->childCount(); ++i) {
        if (withProducts_)
            setTreeState(item->child(i), state);
        else
            item->child(i)->setCheckState(0, state);
    }
    programChange_ = false;
}

// Sets the node itself and then goes down through the levels below it. The caller must hold
// programChange_, or each step would start nodeChecked again.
void ProductTreePanel::setTreeState(QTreeWidgetItem* item, Qt::CheckState state) {
    item->setCheckState(0, state);
    for (int i = 0; i < item->childCount(); ++i) setTreeState(item->child(i), state);
}

// The iterator reaches nodes at any depth, so no recursion is needed. With the flag set,
// nodeTicked is not sent for these changes.
void ProductTreePanel::selectAllClicked(bool ticked) {
    programChange_ = true;
    for (QTreeWidgetItemIterator it(TvwPrd); *it; ++it)
        (*it)->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    programChange_ = false;
}

}  // namespace reports::stock
