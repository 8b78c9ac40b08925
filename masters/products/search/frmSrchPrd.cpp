/*
 * Finds one product by a pattern on its name or code and leaves its id in the context's
 * lngSrchPrdId, or 0 for no choice. The box that setMode enables takes the pattern; eventFilter
 * sees its keys first, drops those filterKey refuses and calls searchBox on Enter or when the user
 * leaves the box. searchBox refills lvwPrd and can move the focus there, so that a second Enter
 * runs Ok_Click on the first hit. SearchProduct wraps this for callers and returns the id.
 */
#include "masters/products/search/frmSrchPrd.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/context.h"
#include "masters/products/search/product_search.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"

namespace products::search {

using platform::MsgBox;

namespace {

frmSrchPrd::Responder& heldResponder() {
    static frmSrchPrd::Responder answer;
    return answer;
}

enum Column { kCode, kName, kId };

const char* const kHint =
    "Type * in start & type some text, then press ENTER key, this will search products "
    "containing the text you typed. Type numbers of ? in start, & type some text, then press "
    "ENTER key, this will search the products by matching the text you typed from the position, "
    "after numbers of ? you typed.";

// Qt reports the main key as Key_Return and the one on the keypad as Key_Enter.
bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

frmSrchPrd::frmSrchPrd(QWidget* parent) : QDialog(parent) {
    buildControls();
    setMode(true);
}

void frmSrchPrd::setResponder(Responder answer) {
    heldResponder() = std::move(answer);
}

frmSrchPrd::Responder frmSrchPrd::responder() {
    return heldResponder();
}

void frmSrchPrd::buildControls() {
    setObjectName(QStringLiteral("frmSrchPrd"));
    setWindowTitle(QStringLiteral("Search Product"));
    setModal(true);
    const char* options[] = {"Product &Name", "Product &Code"};
    for (int i = 0; i < 2; ++i) {
        optPrdSel[i] = new QRadioButton(QString::fromLatin1(options[i]), this);
        optPrdSel[i]->setObjectName(QStringLiteral("optPrdSel(%1)").arg(i));
        // clicked comes from the user's action and not from setChecked, so setMode can check the
        // option itself without being called again.
        connect(optPrdSel[i], &QRadioButton::clicked, this, [this, i] { setMode(i == 0); });
    }
    optPrdSel[0]->setChecked(true);
    txtPrdName = new QLineEdit(this);
    txtPrdName->setObjectName(QStringLiteral("txtPrdName"));
    txtPrdCode = new QLineEdit(this);
    txtPrdCode->setObjectName(QStringLiteral("txtPrdCode"));
    lvwPrd = new QTreeWidget(this);
    lvwPrd->setObjectName(QStringLiteral("lvwPrd"));
    lvwPrd->setRootIsDecorated(false);
    lvwPrd->setAllColumnsShowFocus(true);
    lvwPrd->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwPrd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwPrd->setHeaderLabels({QStringLiteral("Product Code"), QStringLiteral("Product Name"),
                             QStringLiteral("Product Id ")});
    lvwPrd->setColumnWidth(kCode, platform::TwipsToPixels(1500));
    lvwPrd->setColumnWidth(kName, platform::TwipsToPixels(5400));
    lvwPrd->setColumnHidden(kId, true);
    lvwPrd->header()->setSectionsClickable(true);
    // The cells hold text and are sorted as text, so code 10 comes before code 9.
    connect(lvwPrd->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { lvwPrd->sortItems(column, Qt::AscendingOrder); });
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Without auto-default neither button becomes the dialog's default, which QDialog would press
    // on an Enter that reaches it.
    cmdOk->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    Label1 = new QLabel(QString::fromLatin1(kHint), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);

    // The boxes and the list handle Enter themselves: a box searches, the
    // list chooses.
    for (QWidget* control : {static_cast<QWidget*>(txtPrdName), static_cast<QWidget*>(txtPrdCode),
                             static_cast<QWidget*>(lvwPrd)}) {
        platform::SetTag(control, QStringLiteral("NOENTER"));
        control->installEventFilter(this);
    }

    auto* boxes = new QGridLayout;
    boxes->addWidget(optPrdSel[0], 0, 0);
    boxes->addWidget(txtPrdName, 0, 1);
    boxes->addWidget(optPrdSel[1], 1, 0);
    boxes->addWidget(txtPrdCode, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(lvwPrd, 1);
    layout->addLayout(buttons);
    layout->addWidget(Label1);
    setTabOrder(optPrdSel[0], txtPrdName);
    setTabOrder(txtPrdName, optPrdSel[1]);
    setTabOrder(optPrdSel[1], txtPrdCode);
    setTabOrder(txtPrdCode, lvwPrd);
    setTabOrder(lvwPrd, cmdOk);
    setTabOrder(cmdOk, cmdCancel);

    connect(cmdOk, &QPushButton::clicked, this, &frmSrchPrd::Ok_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSrchPrd::Cancel_Click);
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 2500, 1000, 7905, 6810);
}

void frmSrchPrd::setMode(bool byName) {
    optPrdSel[byName ? 0 : 1]->setChecked(true);
    // Just one box is enabled at a time, and it is the one Search() picks by the checked option.
    txtPrdName->setEnabled(byName);
    txtPrdCode->setEnabled(!byName);
}

void frmSrchPrd::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The constructor starts in name mode, so this box is enabled and can take the focus.
    txtPrdName->setFocus();
}

bool frmSrchPrd::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == lvwPrd && isEnter(key->key())) {
            if (lvwPrd->currentItem()) Ok_Click();
            // Enter is consumed even when no row is current, so it goes no further than the list.
            return true;
        }
        if (box) {
            if (isEnter(key->key())) {
                searchBox(box);
                return true;
            }
            return filterKey(box, key);
        }
    }
    // Leaving a box by Tab or by a click searches, as Enter does.
    if (box && event->type() == QEvent::FocusOut && box->isEnabled()) {
        // The reason tells the user's move from the program's: setFocus() in searchBox gives
        // OtherFocusReason, so going on to the list after Enter does not search a second time. The
        // isEnabled() test above keeps a box from searching when setMode has just disabled it.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::MouseFocusReason)
            searchBox(box, reason != Qt::BacktabFocusReason);
    }
    return QDialog::eventFilter(watched, event);
}

// The keys a search box takes: never an apostrophe, a star only as the first
// character of an empty box, no "?" beside a "*", nothing after a star that
// is not first. True: the key is dropped.
bool frmSrchPrd::filterKey(QLineEdit* box, QKeyEvent* key) {
    // Only typed characters are judged here. Ctrl+V yields no printable character and passes, so
    // pasted text is first checked as a whole in searchBox.
    const QString typed = key->text();
    // Backspace, Enter and the keys that type nothing pass unchanged.
    if (typed.isEmpty() || !typed[0].isPrint()) return false;
    const QString text = box->text();
    // The flag is set while the box is empty and cleared by the first character let through. In an
    // empty box a star therefore passes, and a second star is then dropped.
    if (text.isEmpty()) emptyBoxTyped_ = true;
    const QChar ch = typed[0];
    if (ch == QLatin1Char('\'')) return true;
    if (ch == QLatin1Char('*') && text.contains(QLatin1Char('?'))) return true;
    if (ch == QLatin1Char('?') && text.contains(QLatin1Char('*'))) return true;
    if (ch == QLatin1Char('*') && !emptyBoxTyped_) return true;
    // A star at position 0 does not stop further typing, as in *ab; with ab* in the box, position
    // 2, each further printable character is dropped.
    if (text.indexOf(QLatin1Char('*')) > 0) return true;
    emptyBoxTyped_ = false;
    return false;
}

void frmSrchPrd::Search() {
    searchBox(optPrdSel[0]->isChecked() ? txtPrdName : txtPrdCode);
}

void frmSrchPrd::searchBox(QLineEdit* box, bool goOn) {
    const QString typed = box->text();
    if (!IsValidPattern(typed)) {
        MsgBox(QStringLiteral("Selection Criteria string is not correct."), platform::vbInformation,
               QStringLiteral("Validation Message"));
        // A refused pattern leaves the earlier hits listed and sends the user back to the box,
        // whichever way it was left.
        box->setFocus();
        return;
    }
    const SearchField field = box == txtPrdName ? SearchField::Name : SearchField::Code;
    QList<SearchHit> hits;
    const platform::db::Result read = FindProducts(typed, field, core::ctx().intNewId, &hits);
    // Cleared even when the read failed, so that a hit of the earlier search cannot be chosen
    // under the new pattern.
    lvwPrd->clear();
    if (!read) {
        const auto& error = read.error();
        platform::ErrorBox(QStringLiteral("(Search) ") + error.description + QLatin1Char(' ') +
                               QString::number(error.number) + QLatin1Char(' ') + error.source,
                           platform::vbExclamation, QStringLiteral("Informative message"));
    }
    for (const SearchHit& hit : hits)
        new QTreeWidgetItem(lvwPrd, {hit.code, hit.name, QString::number(hit.prdId)});
    const bool any = lvwPrd->topLevelItemCount() > 0;
    // Ok_Click takes the current row, so making the first hit current lets Enter choose it at
    // once.
    if (any) lvwPrd->setCurrentItem(lvwPrd->topLevelItem(0));
    cmdOk->setEnabled(any);
    // This must come before the focus moves below: a disabled list cannot take the focus.
    lvwPrd->setEnabled(any);
    // Shift+Tab goes back where the user asked; only a move forwards goes
    // on to what the search found.
    if (!goOn) return;
    if (any)
        lvwPrd->setFocus();
    else
        cmdCancel->setFocus();
}

void frmSrchPrd::Ok_Click() {
    const QTreeWidgetItem* row = lvwPrd->currentItem();
    // Before the first search cmdOk is enabled over an empty list; a click then does nothing and
    // the dialog stays open.
    if (!row) return;
    core::ctx().lngSrchPrdId = row->text(kId).toInt();
    accept();
}

void frmSrchPrd::Cancel_Click() {
    core::ctx().lngSrchPrdId = 0;
    // The base class is named on purpose: a plain reject() would reach the override below, which
    // calls this method again without end.
    QDialog::reject();
}

// Esc and the close box leave without a choice.
void frmSrchPrd::reject() {
    Cancel_Click();
}

// The id is not reset before the dialog opens, so the check of the result is what removes one left
// by an earlier call. A responder that returns without accepting also yields 0, since the result
// of a new dialog is Rejected.
qint32 SearchProduct(QWidget* parent) {
    frmSrchPrd dialog(parent);
    if (frmSrchPrd::responder())
        frmSrchPrd::responder()(dialog);
    else
        dialog.exec();
    // However it was closed, only Ok leaves a choice.
    if (dialog.result() != QDialog::Accepted) core::ctx().lngSrchPrdId = 0;
    return core::ctx().lngSrchPrdId;
}

}  // namespace products::search
