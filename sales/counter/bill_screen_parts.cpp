/*
 * Builds the controls that bill screens share and runs the figures at the foot of a bill. A change
 * in a footer box goes through footerChanged to recalcTotals, and showTotals writes the outcome
 * back into the same boxes. footer_ holds their texts, the figures last counted and the box being
 * typed in, which keeps that circle from feeding itself. The build methods must run before
 * connectFooter and before the methods that read the boxes, since these use the pointers directly.
 * For a save or a text bill, the screen's contents are gathered into plain structures.
 */
#include "sales/counter/bill_screen_parts.h"
#include "sales/counter/frmPayMode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "core/row_progress.h"
#include "core/typed_numbers.h"
#include "core/ui/frmSearchDoc.h"
#include "core/ui/item_combos.h"
#include "core/ui/progress_bar.h"
#include "core/ui/typed_check.h"
#include "login/rights.h"
#include "platform/msgbox.h"
#include "platform/ui/figure_label.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "sales/bill_delete.h"
#include "sales/bill_store.h"

namespace sales {

namespace {

// The box codes run in pairs as footerBox lists them, the rate on the even code and its value on
// the odd one: 4 is TxtAORate, 5 is TxtAOVal.
bool isRateBox(int box) {
    return box % 2 == 0;
}

QLineEdit* makeBox(QWidget* parent, const char* name, int widthTwips) {
    return makeControl<QLineEdit>(parent, name, widthTwips);
}

// The pattern has to match the whole text, and it limits what the user enters; setText from the
// program is not held to it. The box owns the validator and deletes it with itself.
void onlyMatching(QLineEdit* box, const char* pattern) {
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QLatin1String(pattern)), box));
}

// The bar covers the name cell of the first line, where the eye follows the
// lines coming in.
void placeOverFirstName(QProgressBar* bar, const platform::FlexGrid* grid) {
    // Model row 0 is the first line below the heading. visualRect answers in viewport coordinates,
    // so the corner is mapped up to the window and down again to the bar's parent; mapFrom needs
    // the bar to be in the same window as the grid.
    const QRect cell = grid->visualRect(grid->model()->index(0, colPrdName));
    QWidget* window = grid->window();
    const QPoint topLeft =
        bar->parentWidget()->mapFrom(window, grid->viewport()->mapTo(window, cell.topLeft()));
    bar->setGeometry(QRect(topLeft, QSize(cell.width(), cell.height())));
    bar->raise();
}

}  // namespace

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, int widthTwips) {
    auto* label = makeControl<QLabel>(parent, name, widthTwips);
    label->setText(caption);
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = makeControl<QPushButton>(parent, name);
    button->setText(caption);
    return button;
}

QDateEdit* makeDate(QWidget* parent, const char* name) {
    auto* date = makeControl<QDateEdit>(parent, name, 1400);
    date->setCalendarPopup(true);
    date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // A style may need more room than the 1400 twips for the date and its drop-down arrow, so the
    // wider of the two becomes the minimum.
    date->setMinimumWidth(qMax(date->minimumWidth(), date->minimumSizeHint().width()));
    return date;
}

double NumberIn(const QLineEdit* box) {
    return core::ReadTypedNumber(box->text()).value;
}

// A footer box's figure as it shows once left, whether or not the focus
// has left it yet.
double FooterFigureIn(const QLineEdit* box) {
    return core::ShownFooterFigure(box->text());
}

double NumberIn(const QLabel* label) {
    return core::NumVal(label->text());
}

// Index 0 counts as no choice, as does the -1 of a list without a selection; both give 0. A real
// entry must therefore stand at index 1 or later.
qint32 ChosenId(const QComboBox* combo) {
    return combo->currentIndex() > 0 ? static_cast<qint32>(combo->currentData().toLongLong()) : 0;
}

QHBoxLayout* addRow(QVBoxLayout* rows, std::initializer_list<QWidget*> controls) {
    auto* row = new QHBoxLayout;
    for (QWidget* control : controls) row->addWidget(control);
    row->addStretch();
    rows->addLayout(row);
    return row;
}

// ---- Building ---------------------------------------------------------------

void BillScreenParts::buildDocumentBoxes(QWidget* owner) {
    lblPrefix = makeLabel(owner, "lblPrefix", QStringLiteral("Prefix"));
    TxtDocPrefix = makeBox(owner, "TxtDocPrefix", 800);
    onlyMatching(TxtDocPrefix, "[^']*");
    TxtDocNo = makeBox(owner, "TxtDocNo", 1000);
    onlyMatching(TxtDocNo, "[0-9]*");
}

// A name list takes a name typed into it, but never keeps the text as an
// entry of its own: Enter on a name is looked up by the list's check, not
// taken as a new entry standing for nobody.
void BillScreenParts::makeNameList(QComboBox* list) {
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
}

// Qt's Tab order follows the order in which controls are created, so the code box is made before
// or after the name list according to which the user should reach first.
void BillScreenParts::buildCustomerBoxes(QWidget* owner, BoxOrder order) {
    if (order == BoxOrder::CodeFirst) TxtParty = makeBox(owner, "TxtParty", 800);
    Label9 = makeLabel(owner, "Label9", QStringLiteral("Customer"));
    CmbParty = makeControl<QComboBox>(owner, "CmbParty", 2600);
    makeNameList(CmbParty);
    if (order == BoxOrder::NameFirst) TxtParty = makeBox(owner, "TxtParty", 800);
}

void BillScreenParts::buildSalesmanBoxes(QWidget* owner, BoxOrder order) {
    lblSman = makeLabel(owner, "lblSman", QStringLiteral("Sales &Man"));
    if (order == BoxOrder::CodeFirst) txtSalCode = makeBox(owner, "txtSalCode", 800);
    cmbSalMan = makeControl<QComboBox>(owner, "cmbSalMan", 2600);
    makeNameList(cmbSalMan);
    if (order == BoxOrder::NameFirst) txtSalCode = makeBox(owner, "txtSalCode", 800);
    // Alt+M takes the keyboard to the salesman's first box.
    lblSman->setBuddy(order == BoxOrder::CodeFirst ? static_cast<QWidget*>(txtSalCode) : cmbSalMan);
}

void BillScreenParts::buildLineGrid(QWidget* owner, int heightTwips) {
    Fg = new platform::FlexGrid(owner);
    Fg->setObjectName(QStringLiteral("Fg"));
    Fg->setMinimumHeight(platform::TwipsToPixels(heightTwips));
    txtGrid = new platform::GridCellEditor(Fg, owner);
    txtGrid->setObjectName(QStringLiteral("txtGrid"));
    // Each pair holds the address of a member pointer, so the loop fills the members themselves.
    // The grid must exist first, because the editors are built on it.
    for (auto [editor, name] :
         {std::pair{&cmbPrd, "cmbPrd"}, {&cmbUnit, "cmbUnit"}, {&cmbPrdTax, "cmbPrdTax"}}) {
        *editor = new platform::GridComboEditor(Fg, owner);
        (*editor)->setObjectName(QLatin1String(name));
    }
    platform::MarkCurrentCell(Fg);
}

void BillScreenParts::buildFooterBoxes(QWidget* owner, const QString& qtyCaption,
                                       bool remarkBeforeLessOther) {
    lblGrossCaption = makeLabel(owner, "lblGrossCaption", QStringLiteral("Gross"));
    LblGross = makeLabel(owner, "LblGross", QString(), 1100);
    lblTotQty = makeLabel(owner, "lblTotQty", qtyCaption);
    lblQty = makeLabel(owner, "lblQty", QString(), 900);
    lblDiscount = makeLabel(owner, "lblDiscount", QStringLiteral(" Discount "));
    TxtDiscRate = makeBox(owner, "TxtDiscRate", 600);
    TxtDiscVal = makeBox(owner, "TxtDiscVal", 900);
    cmbDiscAct = makeControl<QComboBox>(owner, "cmbDiscAct", 1800);
    lblSTax = makeLabel(owner, "lblSTax", QStringLiteral("S.Tax "));
    TxtSTaxRate = makeBox(owner, "TxtSTaxRate", 600);
    TxtSTaxVal = makeBox(owner, "TxtSTaxVal", 900);
    lblAddOth = makeLabel(owner, "lblAddOth", QStringLiteral("Add other"));
    TxtAORate = makeBox(owner, "TxtAORate", 600);
    TxtAOVal = makeBox(owner, "TxtAOVal", 900);
    cmbAddOthAct = makeControl<QComboBox>(owner, "cmbAddOthAct", 1800);
    // The remark is built by a lambda so that one flag can place it before or after the less-other
    // boxes, and with it its place in the Tab order.
    const auto remark = [&] {
        lblAORmk = makeLabel(owner, "lblAORmk", QStringLiteral("Add Other Remark"));
        TxtAORmk = makeBox(owner, "TxtAORmk", 2000);
    };
    if (remarkBeforeLessOther) remark();
    lblLessOth = makeLabel(owner, "lblLessOth", QStringLiteral("Less Other "));
    TxtLORate = makeBox(owner, "TxtLORate", 600);
    TxtLOVal = makeBox(owner, "TxtLOVal", 900);
    if (!remarkBeforeLessOther) remark();
}

void BillScreenParts::buildNetAndNarration(QWidget* owner, int narrationTwips) {
    lblNetCaption = makeLabel(owner, "lblNetCaption", QStringLiteral("Net"));
    LblNet = makeLabel(owner, "LblNet", QString(), 1000);
    lblRoundNet = makeLabel(owner, "lblRoundNet", QString(), 1200);
    lblNarration = makeLabel(owner, "lblNarration", QStringLiteral("Narration :"));
    txtRmk = makeBox(owner, "txtRmk", narrationTwips);
}

// A screen may leave this part out. connectFooter, typedFiguresTaken and the destructor test
// txtAmtRec for null, but readFooterInto, showTotals and paymentOnScreen need these controls.
void BillScreenParts::buildAmountReceived(QWidget* owner) {
    txtAmtRec = makeBox(owner, "txtAmtRec", 900);
    lblAmtRet = makeLabel(owner, "lblAmtRet", QString(), 900);
    lblBalance = makeLabel(owner, "lblBalance", QString(), 900);
}

void BillScreenParts::buildPaymentBoxes(QWidget* owner) {
    txtBalance = makeBox(owner, "txtBalance", 900);
    for (auto [option, name, caption] : {std::tuple{&optCash, "optCash", "Cash"},
                                         {&optCard, "optCard", "Card"},
                                         {&optCredit, "optCredit", "Credit"}}) {
        *option = makeControl<QRadioButton>(owner, name);
        (*option)->setText(QLatin1String(caption));
    }
    for (auto [box, name] : {std::pair{&txtTenderAmt, "txtTenderAmt"},
                             {&txtChange, "txtChange"},
                             {&txtBankId, "txtBankId"},
                             {&txtCash, "txtCash"},
                             {&txtCard, "txtCard"},
                             {&txtCheque, "txtCheque"},
                             {&txtGiftVoucher, "txtGiftVoucher"},
                             {&txtCardNo, "txtCardNo"},
                             {&txtChNo, "txtChNo"},
                             {&txtGiftRef, "txtGiftRef"},
                             {&txtCardName, "txtCardName"}})
        *box = makeBox(owner, name, 700);
}

void BillScreenParts::buildLastBillBox(QWidget* owner) {
    Shape1 = makeControl<QFrame>(owner, "Shape1");
    Shape1->setFrameShape(QFrame::Box);
    Label6 = makeLabel(Shape1, "Label6", QStringLiteral("Last bill information"));
    lblLstBillNo = makeLabel(Shape1, "lblLstBillNo", QStringLiteral("No."), 1400);
    lblLstBillAmt = makeLabel(Shape1, "lblLstBillAmt", QStringLiteral("Rs."), 1400);
    auto* box = new QHBoxLayout(Shape1);
    box->setContentsMargins(4, 2, 4, 2);
    for (QWidget* w : std::initializer_list<QWidget*>{Label6, lblLstBillNo, lblLstBillAmt})
        box->addWidget(w);
}

// Only the buttons named by the screen are made, in the order of its list, which is also their Tab
// order. A name that is not in the table is passed over without a message, and the member of a
// button not asked for is left untouched.
void BillScreenParts::buildButtons(QWidget* owner, std::initializer_list<const char*> names) {
    struct Button {
        const char* name;
        QPushButton* BillScreenParts::*slot;
        const char* caption;
    };
    // Each row ties an object name to the member that receives the button. The ampersand marks the
    // Alt letter, while the function keys in the captions are text only; the arrows are the reason
    // the captions are read as UTF-8.
    static const Button kButtons[] = {
        {"CmdSave", &BillScreenParts::CmdSave, "&Save"},
        {"CmdSaveNext", &BillScreenParts::CmdSaveNext, "Save, &Next (F11)"},
        {"CmdsavePrint", &BillScreenParts::CmdsavePrint, "S&ave, Print, Next (F12)"},
        {"CmdPrint", &BillScreenParts::CmdPrint, "&Print"},
        {"CmdNew", &BillScreenParts::CmdNew, "&New"},
        {"CmdEdit", &BillScreenParts::CmdEdit, "&Edit (F2)"},
        {"CmdDelete", &BillScreenParts::CmdDelete, "&Delete"},
        {"CmdSearch", &BillScreenParts::CmdSearch, "Sea&rch (F9)"},
        {"CmdCancel", &BillScreenParts::CmdCancel, "&Cancel (F7)"},
        {"CmdClose", &BillScreenParts::CmdClose, "C&lose"},
        {"cmdNewBill", &BillScreenParts::cmdNewBill, "New &Bill"},
        {"cmdSReturn", &BillScreenParts::cmdSReturn, "Sales Ret&urn"},
        {"cmdExport", &BillScreenParts::cmdExport, "E&xport"},
        {"cmdNewCust", &BillScreenParts::cmdNewCust, "Ne&w"},
        {"cmdUp", &BillScreenParts::cmdUp, "\u2191"},
        {"cmdDown", &BillScreenParts::cmdDown, "\u2193"},
    };
    for (const char* name : names)
        for (const Button& button : kButtons)
            if (qstrcmp(button.name, name) == 0)
                this->*button.slot = makeButton(owner, name, QString::fromUtf8(button.caption));
}

// The caller has already read the customers and hands on the result of that reading. The other
// lists are read in the order written, and after the first failure the rest stay empty: if the
// products fail, units and charge accounts are not asked for. The returned result carries that
// first error.
platform::db::Result BillScreenParts::fillBillLists(const ItemList& parties,
                                                    platform::db::Result result) {
    core::FillComboFrom(CmbParty, parties);
    const qint16 newId = core::ctx().intNewId;
    const struct {
        QComboBox* combo;
        ItemList items;
    } lists[] = {
        {cmbSalMan, result ? ReadSalesmen(newId, &result) : ItemList{}},
        {cmbPrd, result ? ReadProducts(newId, &result) : ItemList{}},
        {cmbUnit, result ? ReadUnits(&result) : ItemList{}},
        {cmbDiscAct, result ? ReadChargeAccounts(&result) : ItemList{}},
    };
    for (const auto& list : lists) core::FillComboFrom(list.combo, list.items);
    // The add-other accounts are the same as the discount accounts and are taken from the fourth
    // entry, so a list inserted before it would shift this index.
    core::FillComboFrom(cmbAddOthAct, lists[3].items);
    core::FillComboItems(
        cmbRateType, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, {1, 2, 3});
    // The names are appended in the order of the types 1 to 4, because the fill pairs them by
    // position with the ids given beside them.
    QStringList taxes;
    for (int type = 1; type <= 4; ++type) taxes << TaxTypeName(type);
    core::FillComboItems(cmbPrdTax, taxes, {1, 2, 3, 4});
    cmbPrdTax->setCurrentIndex(0);
    return result;
}

// The shared figures are marked first, then those only this screen has. The labels must already be
// built, as none is tested for null.
void BillScreenParts::markFigures(std::initializer_list<QLabel*> ownFigures) {
    const auto mark = [](QLabel* figure) {
        platform::SetTag(figure, QStringLiteral("val"));
        platform::FitWidestFigure(figure);
    };
    for (QLabel* figure : {LblGross, LblNet, lblQty, lblRoundNet, lblAmtRet, lblBalance})
        mark(figure);
    for (QLabel* figure : ownFigures) mark(figure);
    platform::SetTag(TxtDiscVal, QStringLiteral("N"));
    platform::SetTag(TxtAOVal, QStringLiteral("N"));
}

// ---- The footer boxes -------------------------------------------------------

BillScreenParts::~BillScreenParts() {
    // The connected lambdas hold a pointer to this object, and a box may still signal while its
    // window is being taken down. Disconnecting drops every connection from the box, whoever made
    // it. The null tests cover a screen that never built the boxes.
    for (int box = 0; box < core::kFooterBoxes; ++box)
        if (footerBox(box)) QObject::disconnect(footerBox(box), nullptr, nullptr, nullptr);
    if (txtAmtRec) QObject::disconnect(txtAmtRec, nullptr, nullptr, nullptr);
}

// The position in the array is the box code used throughout footer_, so the order must not change.
// The code is not checked: it must lie from 0 to kFooterBoxes - 1, and the -1 of footerCodeOf must
// not be passed in. The array is made on each call and so shows the pointers as they are now.
QLineEdit* BillScreenParts::footerBox(int box) const {
    QLineEdit* const boxes[core::kFooterBoxes] = {TxtDiscRate, TxtDiscVal, TxtSTaxRate, TxtSTaxVal,
                                                  TxtAORate,   TxtAOVal,   TxtLORate,   TxtLOVal};
    return boxes[box];
}

int BillScreenParts::footerCodeOf(QObject* watched) const {
    for (int box = 0; box < core::kFooterBoxes; ++box)
        if (footerBox(box) == watched) return box;
    return -1;
}

void BillScreenParts::connectFooter(QObject* context) {
    for (int box = 0; box < core::kFooterBoxes; ++box) {
        // A paste makes the box the one typed in, as a key does.
        QObject::connect(footerBox(box), &QLineEdit::textEdited, context,
                         [this, box] { footer_.editBox = box; });
        // Qt emits textEdited before textChanged, so on a user's edit editBox already names this
        // box when footerChanged runs. setText emits textChanged alone, which is how a figure
        // written by the program is told from one typed.
        QObject::connect(footerBox(box), &QLineEdit::textChanged, context,
                         [this, box] { footerChanged(box); });
        QObject::connect(footerBox(box), &QLineEdit::editingFinished, context, [this, box] {
            if (!footerLeaveSkipped()) footerLeft(box);
        });
    }
    // A screen paid through its own panel has no amount-received box.
    if (txtAmtRec)
        QObject::connect(txtAmtRec, &QLineEdit::textChanged, context,
                         [this] { txtAmtRec_Change(); });
}

// Enter and Tab still move on; Delete makes the box the one typed in.
bool BillScreenParts::footerKeyPress(int box, QKeyEvent* key) {
    // True swallows the key, false lets the box have it. The keys that move on are let through
    // before any mark is set, so passing through a box does not make it the one typed in.
    const bool movesOn = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                         key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (movesOn) return false;
    if (key->key() == Qt::Key_Delete) {
        footer_.editBox = box;
        return false;
    }
    const bool backspace = key->key() == Qt::Key_Backspace;
    // Arrows and other keys without a text go to the box unmarked. Backspace is named because it
    // must pass even if it carries no text.
    if (key->text().isEmpty() && !backspace) return false;
    // On screens with this flag a key marks the box even when one of the next two tests refuses
    // it; on the others the mark waits until the key is accepted.
    if (refusedKeyMarksBox_) footer_.editBox = box;
    // A value means nothing against an empty bill, so at a gross of 0 a value box refuses typed
    // characters and Backspace, while a rate can be entered ahead of the lines.
    if (!isRateBox(box) && core::NumVal(LblGross->text()) == 0) return true;
    if (!backspace && !core::FooterTakesKey(key->text().at(0))) return true;
    footer_.editBox = box;
    return false;
}

// The text is stored on each change, but the totals run only for the box being typed in and only
// when its figure differs from the last one counted. Typing 10 into TxtDiscRate on a gross of 500
// counts 1 and then 10. A write to TxtDiscVal while editBox is 0 stores its text and stops there,
// which ends the circle through showTotals.
void BillScreenParts::footerChanged(int box) {
    footer_.text[box] = footerBox(box)->text();
    if (core::NumVal(LblGross->text()) == 0) return;
    if (footer_.num(box) == footer_.last[box] || footer_.editBox != box) return;
    // The figure is noted before the totals run, because they may write this box again and that
    // change must find nothing new.
    footer_.last[box] = footer_.num(box);
    recalcTotals();
}

// Only the box typed or pasted in meets the company's checks: a box the
// program filled or emptied (the next bill after a save, a bill shown) is
// passed as it stands, as on a window just opened.
void BillScreenParts::footerLeft(int box) {
    // A refused box is left before anything is formatted or counted, so it keeps the text as typed
    // and the figure stays uncounted.
    if (footer_.editBox == box && !footerValueAccepted(box)) return;
    QLineEdit* edit = footerBox(box);
    footer_.text[box] = edit->text();
    // This catches a figure footerChanged stored but did not count because the gross was 0. A rate
    // of 5 typed before the first line still differs from last here, so the totals run with it
    // now.
    if (footer_.num(box) != footer_.last[box] && footer_.editBox == box) {
        footer_.last[box] = footer_.num(box);
        recalcTotals();
    }
    // Formatting comes after the totals, since showTotals replaces the whole of footer_ and would
    // discard a text formatted earlier.
    core::FormatLeftBox(footer_, box);
    const QString shown = footer_.text[box];  // setText's totals may replace footer_
    edit->setText(shown);
}

void BillScreenParts::writeFooterBoxes() {
    // Equal texts are not written again: setText would move the cursor to the end of the box the
    // user is typing in and clear its undo steps.
    for (int box = 0; box < core::kFooterBoxes; ++box)
        if (footerBox(box)->text() != footer_.text[box]) footerBox(box)->setText(footer_.text[box]);
}

void BillScreenParts::showSavedFooter(const double (&figures)[core::kFooterBoxes]) {
    for (int box = 0; box < core::kFooterBoxes; ++box) {
        footerBox(box)->setText(core::FmtAmt(figures[box], 2));
        footer_.text[box] = footerBox(box)->text();
        // The last figure is read back from the text shown, not from the stored number, so
        // rounding in the formatting cannot later pass for an edit by the user.
        footer_.last[box] = footer_.num(box);
    }
}

// ---- The totals -------------------------------------------------------------

void BillScreenParts::writeGridRows(int rows, const std::function<void(int row)>& writeRow,
                                    bool withBar) {
    // The last of the rows is written but not counted as a line. With rows at 4, writeRow runs for
    // 1 to 4 while the bar takes 3 steps; with rows at 0 nothing is written and max keeps the
    // count from going negative.
    const int lines = std::max(rows - 1, 0);
    core::RowProgress progress;
    // Without a bar, or without lines to count, progress stays empty and the steps have nothing to
    // show. The bar is hidden at the end in either case.
    if (withBar && pg && lines > 0) {
        placeOverFirstName(pg, Fg);
        progress = core::ui::BarProgress(pg);
    }
    core::ProgressSteps steps(progress, lines);
    for (int row = 1; row <= rows; ++row) {
        writeRow(row);
        if (row <= lines) steps.Step();
    }
    if (pg) pg->hide();
}

void BillScreenParts::readFooterInto(TotalsInput& in) {
    // The texts are taken from the boxes themselves, so the totals see what is on the screen.
    // Handing over footer_ whole also passes on the box being typed in and the last counted
    // figures.
    for (int box = 0; box < core::kFooterBoxes; ++box) footer_.text[box] = footerBox(box)->text();
    in.boxes = footer_;
    in.amtRec = NumberIn(txtAmtRec);
}

bool BillScreenParts::typedCellTaken() {
    return !txtGrid || platform::TakeOpenCellTexts(platform::WorkWindowOf(txtGrid));
}

bool BillScreenParts::typedFiguresTaken() {
    // The open cell is settled first, as its text may still change the lines and with them the
    // gross that the footer figures are checked against.
    if (!typedCellTaken()) return false;
    for (int box = 0; box < core::kFooterBoxes; ++box) footer_.text[box] = footerBox(box)->text();
    int refused = -1;
    if (!footer_.typedFiguresTaken(NumberIn(LblGross), &refused)) {
        // The refused box stays -1 when the refusal names no box; the answer is still false, but
        // the focus is left where it is.
        if (refused >= 0) footerBox(refused)->setFocus();
        return false;
    }
    if (!txtAmtRec || core::TakeTypedNumber(txtAmtRec->text(), nullptr, core::Sign::NotBelowZero))
        return true;
    txtAmtRec->setFocus();
    return false;
}

// footer_ is replaced first because writeFooterBoxes compares the boxes with it. The gross goes
// into its label before the boxes are written, since each write runs footerChanged, which reads
// that label.
void BillScreenParts::showTotals(const BillTotalsText& t) {
    footer_ = t.boxes;
    lblQty->setText(t.qty);
    LblGross->setText(t.gross);
    lblCustSave->setText(t.custSave);
    writeFooterBoxes();
    LblNet->setText(t.net);
    lblRoundNet->setText(t.roundNet);
    lblAmtRet->setText(t.amtRet);
    lblBalance->setText(t.balance);
}

// Only the change and the balance depend on the amount received, so they are worked out from the
// rounded net already shown, without running the bill's totals again.
void BillScreenParts::txtAmtRec_Change() {
    const ChangeDue change = ChangeFor(NumberIn(lblRoundNet), NumberIn(txtAmtRec));
    lblAmtRet->setText(change.amtRet);
    lblBalance->setText(change.balance);
}

// ---- The customer code ------------------------------------------------------

bool BillScreenParts::lookUpPartyCode(
    CustomerRow* customer, QString* name, bool* accepted,
    const std::function<void(const platform::db::DbError&)>& tellFailure) {
    *accepted = true;
    // An empty code is no error: accepted stays true and the name list takes the Tab key again, so
    // the customer can be picked by name. A failed reading also leaves accepted true; only an
    // unknown code sets it to false.
    if (TxtParty->text().isEmpty()) {
        CmbParty->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    platform::db::Result result;
    *customer = FindCustomerByCode(TxtParty->text(), &result);
    if (!result) {
        tellFailure(result.error());
        return false;
    }
    if (customer->cntId == 0) {
        platform::MsgBox(QStringLiteral("Code not found"), platform::vbInformation,
                         QStringLiteral("Validation Message"));
        *accepted = false;
        return false;
    }
    // The customer's id is kept as the tag of the code box. setEditText below changes the text of
    // the name list but not its current entry, so the list's own data does not tell which customer
    // the code found.
    platform::SetTag(TxtParty, QString::number(customer->cntId));
    *name = NameShownForCode(*customer);
    CmbParty->setEditText(*name);
    // Once the code has named the customer, Tab skips the name list; a click still reaches it.
    CmbParty->setFocusPolicy(Qt::ClickFocus);
    return true;
}

bool BillScreenParts::typedTaken(QWidget* box, QLineEdit* edit,
                                 const std::function<bool()>& check) {
    // A hidden box passes without its check being run, as the user could not correct it there.
    return !box->isVisible() || core::SettleTypedBoxes({{edit, box, check}});
}

// The three parts are joined whether filled or not, so an empty middle name leaves two spaces in a
// row. Code that compares this text with another must build that one the same way.
QString BillScreenParts::NameShownForCode(const CustomerRow& customer) {
    return customer.fName + " " + customer.mName + " " + customer.lName;
}

// The search dialog and this method talk through the shared context: the document kind goes in
// before the dialog is built, and the chosen id is read after it has closed. Zero means nothing
// was chosen.
qint32 BillScreenParts::SearchSavedDocument(QWidget* owner, qint16 docId, int taxSys) {
    core::ctx().intDocId = docId;
    {
        core::frmSearchDoc search(owner);
        search.intTaxSysPub = static_cast<qint16>(taxSys);
        search.ShowModal();
    }
    return core::ctx().lngSrchDocId > 0 ? core::ctx().lngSrchDocId : 0;
}

// This only obtains consent; deleting is left to the caller. The user's right is asked first, so
// without it the number is not reread and no question appears. A commission already given ends the
// matter before the confirmation.
bool BillScreenParts::DeleteAgreed(
    qint32 spId, const std::function<void()>& rereadNumber,
    const std::function<void(const platform::db::DbError&)>& tellFailure) {
    if (!login::ChkEdtDelPass(core::ctx().intUserId)) return false;
    rereadNumber();
    platform::db::Result checked;
    const bool commission = ChkCommGiven(spId, &checked);
    if (!checked) tellFailure(checked.error());
    if (commission) {
        platform::MsgBox(QStringLiteral("Cant't delete. Commission is given for this Bill."),
                         platform::vbCritical, QStringLiteral("Deletion Message"));
        return false;
    }
    return platform::MsgBox(QStringLiteral("Are you sure to delete the bill?"),
                            platform::vbQuestion + platform::vbYesNo) == platform::vbYes;
}

void BillScreenParts::showStoredNumber(qint32 spId) {
    const BillRef saved = ReadBillRef(spId);
    TxtDocPrefix->setText(saved.docPref);
    // A number of 0 or less is shown as an empty box, not as a figure.
    TxtDocNo->setText(saved.docNo > 0 ? QString::number(saved.docNo) : QString());
}

ReturnOpening BillScreenParts::returnOpeningOfBill() const {
    ReturnOpening opening;
    opening.intDecide = 10;
    opening.party = CmbParty->currentText();
    opening.salesmen = cmbSalMan->currentText();
    opening.salescode = txtSalCode->text();
    opening.date1 = DTPDate->date();
    return opening;
}

// ---- What a save reads ------------------------------------------------------

bool BillScreenParts::takePayment(counter::PayModeCaller& caller, QWidget* parent, bool& bPayOk) {
    // bPayOk belongs to the caller and is cleared first, so a payment agreed for an earlier bill
    // cannot count for this one. It must be set while the dialog is open for the answer to be
    // true.
    bPayOk = false;
    const bool cardPreset = optCard->isChecked();
    if (cardPreset) txtCard->setText(lblRoundNet->text());
    counter::frmPayMode dialog(caller, parent);
    // The dialog has a card box of its own beside the screen's, so the rounded net goes into both,
    // and it has to be there before the dialog is shown.
    if (cardPreset) dialog.txtCard->setText(lblRoundNet->text());
    dialog.ShowModal();
    return bPayOk;
}

// Prefix and number are joined without a gap: A and 12 show as No. A12. The amount is read from
// the net label, so this must run before the screen is cleared for the next bill.
void BillScreenParts::showLastSaved(const SavedKeys& k, bool codeAlways) {
    lblLstBillNo->setText(QStringLiteral("No. ") + k.docPref + QString::number(k.docNo));
    lblLstBillAmt->setText(QStringLiteral("Rs. ") + core::FmtAmt(NumberIn(LblNet)));
    if (txtSalCode->isVisible() || codeAlways) txtSalCode->setFocus();
    TxtDocNo->setEnabled(false);
    TxtDocPrefix->setEnabled(false);
}

void BillScreenParts::focusRefusal(const BillCheck& check, bool partyAlways) {
    switch (check.focus) {
        case BillFocus::Party:
            if (TxtParty->isVisible() || partyAlways) TxtParty->setFocus();
            break;
        case BillFocus::DocNo:
            TxtDocNo->setFocus();
            break;
        case BillFocus::Grid:
            Fg->setFocus();
            if (check.line >= 0) Fg->setRow(check.line + 1);
            break;
        case BillFocus::Salesman:
            cmbSalMan->setFocus();
            break;
        case BillFocus::Account:  // the screen with the Account box takes it there
        case BillFocus::None:
            break;
    }
}

// The screen must have built both the payment boxes and the amount-received box. The tendered
// amount and the change are not among the figures gathered.
BillPayment BillScreenParts::paymentOnScreen() const {
    BillPayment pay;
    pay.cash = NumberIn(txtCash);
    pay.card = NumberIn(txtCard);
    pay.cheque = NumberIn(txtCheque);
    pay.giftVoucher = NumberIn(txtGiftVoucher);
    pay.balance = NumberIn(txtBalance);
    pay.amtRec = NumberIn(txtAmtRec);
    pay.cardName = txtCardName->text();
    pay.cardNo = txtCardNo->text();
    pay.chequeNo = txtChNo->text();
    pay.giftRef = txtGiftRef->text();
    pay.bankId = static_cast<qint32>(NumberIn(txtBankId));
    return pay;
}

void BillScreenParts::readFooterFigures(BillToSave& b) const {
    b.docPref = TxtDocPrefix->text();
    b.docNo = static_cast<qint64>(NumberIn(TxtDocNo));
    b.docDate = DTPDate->date();
    b.rateTypeText = cmbRateType->currentText();
    b.docRmk = txtRmk->text();
    b.aoRmk = TxtAORmk->text();
    b.taxInvoice = chkTaxInvoice->isChecked();
    // The eight footer figures are read as they will show once left, so a save started by key from
    // inside a box gets the same figure as one started after leaving it.
    b.discRate = FooterFigureIn(TxtDiscRate);
    b.discVal = FooterFigureIn(TxtDiscVal);
    b.sTaxRate = FooterFigureIn(TxtSTaxRate);
    b.sTaxVal = FooterFigureIn(TxtSTaxVal);
    b.addOthRate = FooterFigureIn(TxtAORate);
    b.addOthVal = FooterFigureIn(TxtAOVal);
    b.lessOthRate = FooterFigureIn(TxtLORate);
    b.lessOthVal = FooterFigureIn(TxtLOVal);
    b.gross = NumberIn(LblGross);
    b.net = NumberIn(LblNet);
    b.roundNet = NumberIn(lblRoundNet);
    // These are 0 when no account is chosen.
    b.discActId = ChosenId(cmbDiscAct);
    b.addOthActId = ChosenId(cmbAddOthAct);
}

TextBill BillScreenParts::textBillOnScreen(qint16 docId, const QString& custName) const {
    const BillGridColumns& cols = gridKeys_.columns();
    TextBill bill;
    bill.docId = docId;
    bill.prefix = TxtDocPrefix->text();
    bill.number = TxtDocNo->text();
    bill.date = DTPDate->date();
    bill.custCode = TxtParty->text();
    bill.custName = custName;
    // The heading row and the blank last row are left out: with Rows() at 5, rows 1 to 3 become
    // lines. A grid with only those two rows gives a bill without lines.
    for (int row = 1; row <= Fg->Rows() - 2; ++row)
        bill.lines.append({QString::number(row), Fg->TextMatrix(row, cols.name),
                           Fg->TextMatrix(row, cols.qty), Fg->TextMatrix(row, cols.unit),
                           core::NumVal(Fg->TextMatrix(row, cols.rate)),
                           core::NumVal(Fg->TextMatrix(row, cols.amount))});
    bill.addOthVal = FooterFigureIn(TxtAOVal);
    bill.addOthRmk = TxtAORmk->text();
    bill.discVal = FooterFigureIn(TxtDiscVal);
    bill.discText = TxtDiscVal->text();
    bill.roundNet = core::NumVal(lblRoundNet->text());
    return bill;
}

bool BillScreenParts::lineEditorOpen() const {
    // Not every screen has all of these editors, so a null one is passed over.
    for (const QWidget* editor :
         std::initializer_list<const QWidget*>{txtGrid, cmbPrd, cmbUnit, cmbPrdTax, cmbComm})
        if (editor && editor->isVisible()) return true;
    return false;
}

// True means the key was used up here. A footer key that footerKeyPress lets through also fails
// the grid test below, so false is returned and the box receives the key in the normal way.
bool BillScreenParts::keyOnParts(QObject* watched, QKeyEvent* key) {
    const int footerCode = footerCodeOf(watched);
    if (footerCode >= 0 && footerKeyPress(footerCode, key)) return true;
    return watched == Fg && gridKeys_.keyPress(key);
}

}  // namespace sales
