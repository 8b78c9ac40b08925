/*
 * Turns a product name typed in a grid cell into a product id with its code, first unit and parts,
 * using one popup that is kept and reused. Load creates it and fills its lists; ShowModal places
 * it over the cell, resets the last answer and runs it or hands it to the responder. Leaving a
 * group box looks up its id and narrows the product list, and the two boxes consult each other's
 * ids to decide which list to show. Select writes the answer into hidden text boxes for the
 * caller, while Close resets them.
 */
#include "masters/products/FrmPrdSelect.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

#include "core/context.h"
#include "core/ui/form_helpers.h"
#include "core/ui/main_window.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"

namespace products {

using platform::MsgBox;
using platform::TwipsToPixels;

namespace {

// A QPointer turns null by itself when the popup is destroyed, for instance along with its parent
// window, so Load then makes a new one instead of using a dead pointer.
QPointer<FrmPrdSelect>& held() {
    static QPointer<FrmPrdSelect> popup;
    return popup;
}

// An empty responder means the popup really is shown; ShowModal tests for that.
FrmPrdSelect::Responder& heldResponder() {
    static FrmPrdSelect::Responder answer;
    return answer;
}

template <typename T>
T* named(T* control, const QString& name) {
    control->setObjectName(name);
    return control;
}

// Places a control at a position and size given in twips.
void place(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                         TwipsToPixels(height));
}

// The user can type into the box, but NoInsert keeps typed text from becoming a list entry.
QComboBox* comboBox(QWidget* parent, const QString& name) {
    auto* box = named(new QComboBox(parent), name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

// Replaces the whole list, with each id stored as item data. Qt makes the first item added to an
// empty box current, so callers that want nothing chosen set the index to -1 afterwards.
void fill(QComboBox* box, const QList<PickItem>& items) {
    box->clear();
    for (const PickItem& item : items) box->addItem(item.name, item.id);
}

const QString kZero = QStringLiteral("0");
// In twips. Both product lists use this place in the advanced layout, as only one of them is shown
// at a time.
constexpr int kProductTop = 1035;
constexpr int kProductLeft = 180;

}  // namespace

FrmPrdSelect* FrmPrdSelect::Load() {
    if (!held()) held() = new FrmPrdSelect(core::MainWindow());
    held()->FillLists();
    held()->hide();
    return held();
}

FrmPrdSelect* FrmPrdSelect::Instance() {
    return held();
}

void FrmPrdSelect::setResponder(Responder responder) {
    heldResponder() = std::move(responder);
}

FrmPrdSelect::FrmPrdSelect(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    buildControls();
}

void FrmPrdSelect::buildControls() {
    setObjectName(QStringLiteral("FrmPrdSelect"));
    setWindowTitle(QStringLiteral("Product Selection"));
    setModal(true);
    // Loops over the addresses of the member pointers, so each new box is stored directly in its
    // member.
    for (QLineEdit** box : {&txtPrd, &txtPrdId, &TxtUnit1, &TxtPrdCode, &TxtUnit2, &TxtUnit3,
                            &TxtNoCtl, &TxtLeft, &TxtTop})
        *box = new QLineEdit(this);
    // Names and boxes are paired by position; a box added to one list needs its name at the same
    // place in the other.
    const QStringList boxNames{"txtPrd",   "txtPrdId", "TxtUnit1", "TxtPrdCode", "TxtUnit2",
                               "TxtUnit3", "TxtNoCtl", "TxtLeft",  "TxtTop"};
    const QList<QLineEdit*> boxes{txtPrd,   txtPrdId, TxtUnit1, TxtPrdCode, TxtUnit2,
                                  TxtUnit3, TxtNoCtl, TxtLeft,  TxtTop};
    for (int i = 0; i < boxes.size(); ++i) {
        boxes[i]->setObjectName(boxNames[i]);
        boxes[i]->hide();
    }
    for (int n = 0; n < 5; ++n) {
        cmbPrd[n] = named(new QComboBox(this), QStringLiteral("cmbPrd%1").arg(n + 1));
        cmbPrd[n]->hide();
    }
    lblMnGr = named(new QLabel(QStringLiteral("Main Group"), this), QStringLiteral("lblMnGr"));
    CmbMGroup = comboBox(this, QStringLiteral("CmbMGroup"));
    lblSubGr = named(new QLabel(QStringLiteral("Sub Group"), this), QStringLiteral("lblSubGr"));
    CmbGroup = comboBox(this, QStringLiteral("CmbGroup"));
    LblPrd = named(new QLabel(QStringLiteral("Product"), this), QStringLiteral("LblPrd"));
    CmbPrd = comboBox(this, QStringLiteral("CmbPrd"));
    CmbPrdAdv = comboBox(this, QStringLiteral("CmbPrdAdv"));
    CmdF2 = named(new QPushButton(QStringLiteral("F2 : &Addvance"), this), QStringLiteral("CmdF2"));
    CmdSelect =
        named(new QPushButton(QStringLiteral("&Select"), this), QStringLiteral("CmdSelect"));
    CmdClose = named(new QPushButton(QStringLiteral("&Close"), this), QStringLiteral("CmdClose"));
    // QDialog would otherwise press one of these buttons on Enter, which here has to select or
    // move on.
    for (QPushButton* button : {CmdF2, CmdSelect, CmdClose}) button->setAutoDefault(false);

    place(lblMnGr, kProductLeft, 120, 1300, 300);
    place(CmbMGroup, 1500, 100, 3500, 315);
    place(lblSubGr, kProductLeft, 560, 1300, 300);
    place(CmbGroup, 1500, 540, 3500, 315);
    place(LblPrd, kProductLeft, 800, 1300, 230);
    place(CmbPrd, kProductLeft, kProductTop, 4820, 315);
    place(CmbPrdAdv, kProductLeft, kProductTop, 4820, 315);
    place(CmdF2, 5300, 100, 1650, 400);
    place(CmdSelect, 5300, 1035, 1650, 400);
    place(CmdClose, 5300, 1550, 1650, 400);
    setTabOrder(CmbMGroup, CmbGroup);
    setTabOrder(CmbGroup, CmbPrd);
    setTabOrder(CmbPrd, CmbPrdAdv);
    setTabOrder(CmbPrdAdv, CmdF2);
    setTabOrder(CmdF2, CmdSelect);
    setTabOrder(CmdSelect, CmdClose);

    // Enter in a product list selects; elsewhere it moves on.
    for (QComboBox* list : {CmbPrd, CmbPrdAdv}) {
        platform::SetTag(list, QStringLiteral("NOENTER"));
        // The box and its own line edit are both watched, and eventFilter treats Enter in either
        // of them alike.
        list->installEventFilter(this);
        list->lineEdit()->installEventFilter(this);
    }
    for (QComboBox* list : {CmbMGroup, CmbGroup, CmbPrd}) platform::DropDownOnFocus(list);
    // Watched for the loss of focus, which is what starts the narrowing by group.
    CmbMGroup->installEventFilter(this);
    CmbGroup->installEventFilter(this);
    platform::InstallEnterAsTab(this);
    connect(CmdF2, &QPushButton::clicked, this, [this] { CmdF2_Click(); });
    connect(CmdSelect, &QPushButton::clicked, this, [this] { CmdSelect_Click(); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { CmdClose_Click(); });
    // Runs last because it hides and moves controls created above. It also gives CmdF2 the caption
    // that CmdF2_Click compares.
    NormalLayout();
}

void FrmPrdSelect::FillLists() {
    SelectionLists lists;
    // The boxes are filled before the result is looked at, so after a failed read no entries of an
    // earlier load remain in them.
    const platform::db::Result read = ReadSelectionLists(core::ctx().intNewId, &lists);
    fill(CmbMGroup, lists.mainGroups);
    for (int n = 0; n < 5; ++n) fill(cmbPrd[n], lists.parts[n]);
    fill(CmbPrd, lists.products);
    // These two depend on a chosen group, so they begin empty.
    CmbGroup->clear();
    CmbPrdAdv->clear();
    if (!read) {
        const platform::db::DbError& error = read.error();
        MsgBox(QStringLiteral("(Populating products parts) ") + error.description +
                   QLatin1Char(' ') + QString::number(error.number) + QLatin1Char(' ') +
                   error.source,
               platform::vbInformation, QStringLiteral("Information message"));
    }
}

void FrmPrdSelect::ShowModal() {
    // Done before the choice of who answers, so a responder meets the same state as a user.
    Activate();
    if (heldResponder())
        heldResponder()(*this);
    else
        exec();
}

void FrmPrdSelect::Activate() {
    placeOverCell();
    // Must come before the text is set: choosing no entry in CmbPrd also empties its edit field,
    // which would lose what the caller typed.
    resetAnswer();
    CmbPrd->setEditText(txtPrd->text());
    NormalLayout();
    // The caret stands after what the caller typed, so typing goes on.
    CmbPrd->lineEdit()->deselect();
    CmbPrd->lineEdit()->end(false);
}

// Over the caller's current cell, wherever its window stands in the main
// window.
void FrmPrdSelect::placeOverCell() {
    // Without a grid the popup stays where it is.
    if (!fgMe) return;
    const QRect cell = fgMe->visualRect(fgMe->currentIndex());
    // The cell's rectangle is measured within the viewport, so the viewport does the mapping; the
    // table's own origin would be off by its headers.
    const QPoint at = fgMe->viewport()->mapToGlobal(cell.topLeft());
    // The boxes report the position in twips, while move takes pixels.
    TxtLeft->setText(QString::number(platform::PixelsToTwips(at.x())));
    TxtTop->setText(QString::number(platform::PixelsToTwips(at.y())));
    move(at);
}

// Leaves txtPrd alone, because Activate still has to read the caller's text from it. The id boxes
// end up holding "0", not empty text.
void FrmPrdSelect::resetAnswer() {
    mainGroupId_ = 0;
    subGroupId_ = 0;
    prdId_ = 0;
    for (QComboBox* list : {CmbGroup, CmbMGroup, CmbPrd}) list->setCurrentIndex(-1);
    for (QComboBox* part : cmbPrd) part->setCurrentIndex(-1);
    for (QLineEdit* box : {txtPrdId, TxtNoCtl, TxtUnit1, TxtUnit2, TxtUnit3}) box->setText(kZero);
}

void FrmPrdSelect::NormalLayout() {
    for (QWidget* control : {static_cast<QWidget*>(CmbPrdAdv), static_cast<QWidget*>(lblMnGr),
                             static_cast<QWidget*>(lblSubGr), static_cast<QWidget*>(LblPrd),
                             static_cast<QWidget*>(CmbMGroup), static_cast<QWidget*>(CmbGroup),
                             static_cast<QWidget*>(CmdF2), static_cast<QWidget*>(CmdSelect),
                             static_cast<QWidget*>(CmdClose)})
        control->hide();
    // CmbPrd goes to the corner at its own size and the window shrinks to fit, so the popup looks
    // like an editor inside the cell.
    CmbPrd->move(0, 0);
    setFixedSize(CmbPrd->size());
    CmbPrd->show();
    CmbPrd->setFocus();
    // The caption doubles as the mode: CmdF2_Click compares this exact text, so both must change
    // together.
    CmdF2->setText(QStringLiteral("F2 - &Addvance"));
}

void FrmPrdSelect::AdvancedLayout() {
    for (QWidget* control : {static_cast<QWidget*>(lblMnGr), static_cast<QWidget*>(lblSubGr),
                             static_cast<QWidget*>(LblPrd), static_cast<QWidget*>(CmbMGroup),
                             static_cast<QWidget*>(CmbGroup), static_cast<QWidget*>(CmdF2),
                             static_cast<QWidget*>(CmdSelect), static_cast<QWidget*>(CmdClose)})
        control->show();
    // The group's list is shown at once, though no group may be chosen yet. Leaving the main group
    // box with no group found brings CmbPrd back.
    showProductList(true);
    setFixedSize(TwipsToPixels(7110), TwipsToPixels(2175));
    CmbMGroup->setFocus();
    CmdF2->setText(QStringLiteral("F2 - Norm&al"));
}

// One of the two product lists stands at the product line of the advanced
// layout: the group's products or every product.
void FrmPrdSelect::showProductList(bool advanced) {
    QComboBox* shown = advanced ? CmbPrdAdv : CmbPrd;
    (advanced ? CmbPrd : CmbPrdAdv)->hide();
    // NormalLayout moves CmbPrd to the corner, so the position has to be set again each time it
    // returns here.
    place(shown, kProductLeft, kProductTop, 4820, 315);
    shown->show();
}

void FrmPrdSelect::fillAdvancedList(const QList<PickItem>& products) {
    showProductList(true);
    fill(CmbPrdAdv, products);
    // Nothing is preselected, so the user has to pick or type a product.
    CmbPrdAdv->setCurrentIndex(-1);
}

void FrmPrdSelect::CmdF2_Click() {
    if (CmdF2->text() == QLatin1String("F2 - &Addvance"))
        AdvancedLayout();
    else
        NormalLayout();
}

// A main group that is found refills the sub groups and, while no sub group is set, lists its own
// products. If none is found and no sub group is set, the list of all products returns. If none is
// found but a sub group is set, the product list stays as it is.
void FrmPrdSelect::CmbMGroup_LostFocus() {
    const qint16 newId = core::ctx().intNewId;
    const QString name = CmbMGroup->currentText();
    mainGroupId_ = MainGroupIdByName(name, newId);
    if (mainGroupId_ >= 1) {
        QList<PickItem> groups;
        ReadSubGroups(mainGroupId_, newId, &groups);
        fill(CmbGroup, groups);
        // Undoes the automatic choice of the first entry, so no sub group seems to have been
        // picked.
        CmbGroup->setCurrentIndex(-1);
        if (subGroupId_ <= 0) {
            QList<PickItem> products;
            ReadMainGroupProducts(name, newId, &products);
            fillAdvancedList(products);
        }
    } else if (subGroupId_ <= 0) {
        showProductList(false);
    }
}

// Both groups found lists the sub group's products, neither lists all products, and a main group
// alone lists its own. For example, mainGroupId_ 4 with subGroupId_ 0 passes the first two tests
// and takes the third. A sub group without a main group leaves the list unchanged.
void FrmPrdSelect::CmbGroup_LostFocus() {
    const qint16 newId = core::ctx().intNewId;
    subGroupId_ = SubGroupIdByName(CmbGroup->currentText(), newId);
    QList<PickItem> products;
    if (mainGroupId_ >= 1 && subGroupId_ >= 1) {
        ReadSubGroupProducts(subGroupId_, newId, &products);
        fillAdvancedList(products);
    } else if (mainGroupId_ <= 0 && subGroupId_ <= 0) {
        showProductList(false);
    } else if (mainGroupId_ >= 1) {
        ReadMainGroupProducts(CmbMGroup->currentText(), newId, &products);
        fillAdvancedList(products);
    }
}

void FrmPrdSelect::CmdSelect_Click() {
    // isHidden tells whether the list itself was hidden, even when the popup is not on screen.
    // isVisible would be false for both lists while a responder answers.
    QComboBox* list = CmbPrdAdv->isHidden() ? CmbPrd : CmbPrdAdv;
    txtPrd->setText(list->currentText());
    // The lookup goes by the text, so a name typed in full works as well as one picked from the
    // list.
    prdId_ = ProductIdByName(list->currentText(), core::ctx().intNewId);
    // Only a name that was entered and not found keeps the popup open. Empty text is let through
    // and closes it as accepted.
    if (prdId_ <= 0 && !list->currentText().isEmpty()) {
        MsgBox(QStringLiteral("Product Not Found ?"), platform::vbInformation,
               QStringLiteral("Product Selection"));
        list->setFocus();
        return;
    }
    PickedProduct product;
    // TxtUnit2, TxtUnit3 and TxtNoCtl are not filled here and keep the "0" from the reset.
    if (prdId_ != 0 && ReadPickedProduct(prdId_, &product)) {
        txtPrdId->setText(QString::number(prdId_));
        TxtUnit1->setText(QString::number(product.unit1Id));
        TxtPrdCode->setText(product.code);
        for (int n = 0; n < 5; ++n) core::SelCboItem(cmbPrd[n], product.partIds[n], QString());
    }
    hide();
    QDialog::done(Accepted);
}

// The typed name is cleared along with the answer, so the caller finds neither a product nor its
// text.
void FrmPrdSelect::CmdClose_Click() {
    resetAnswer();
    txtPrd->clear();
    hide();
    // done is called instead of reject, whose override below leads back to this method and would
    // never end.
    QDialog::done(Rejected);
}

// Esc presses Close.
void FrmPrdSelect::reject() {
    CmdClose_Click();
}

// Catches F2 when the focus is on a control that eventFilter does not watch, such as a button.
void FrmPrdSelect::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F2) {
        CmdF2_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool FrmPrdSelect::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool inProductList = watched == CmbPrd || watched == CmbPrdAdv ||
                                   watched == CmbPrd->lineEdit() ||
                                   watched == CmbPrdAdv->lineEdit();
        // Returning true swallows the key, so Enter is not handled again by the box after the
        // selection.
        if (inProductList && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            CmdSelect_Click();
            return true;
        }
        // Swallowed too; if F2 went on to keyPressEvent, the layout would switch back straight
        // away.
        if (key == Qt::Key_F2) {
            CmdF2_Click();
            return true;
        }
    }
    // Entering the group's product list starts it from what the caller typed.
    if (event->type() == QEvent::FocusIn && watched == CmbPrdAdv->lineEdit() &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
        CmbPrdAdv->setEditText(txtPrd->text());
    if (event->type() == QEvent::FocusOut) {
        // A switch to another window is left out as well, so it does not reload the lists.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Not when the focus only goes to the box's own list.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            if (watched == CmbMGroup) CmbMGroup_LostFocus();
            if (watched == CmbGroup) CmbGroup_LostFocus();
        }
    }
    // Focus events are passed on even when they were acted on above, because the boxes need them
    // for their own drawing and state.
    return QDialog::eventFilter(watched, event);
}

}  // namespace products
