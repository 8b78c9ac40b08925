/*
 * Runs a modal product search that fills one result list by four routes: a name or code pattern,
 * the five parts, values of extra fields, or a source account. Each route collects hits and hands
 * them to fillList, which replaces the rows and switches the list and Ok on or off. Pattern and
 * source searches start when their box is left, through eventFilter and leave; parts and fields
 * wait for their Show buttons. The ids in partIds_ and sourceActId_ come from checked boxes, so
 * searches work with ids and not with the typed names.
 */
#include "masters/products/search/ProductSelectionDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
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
#include "masters/products/search/product_selection.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"

namespace products::search {

using platform::CellKeys;
using platform::MsgBox;

namespace {

// Columns of the extra-field grid.
constexpr int kFldName = 1;
// Column 0 holds the running number. The id and rule columns are given no width in buildGrid but
// are read back when a cell is opened or a search is run.
constexpr int kFldValue = 2;
constexpr int kFldId = 3;
constexpr int kFldRule = 4;

const QString kValidation = QStringLiteral("Validation Message");
const QColor kLightGreen(0xC0, 0xFF, 0xC0);

const char* const kHint =
    "Type * in start & type some text, then press ENTER key, this will search products "
    "containing the text you typed. Type numbers of ? in start, & type some text, then press "
    "ENTER key, this will search the products by matching the text you typed from the position, "
    "after numbers of ? you typed.";

// Qt reports the main key as Return and the one on the number pad as Enter, so both are tested.
bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Backspace needs its own test because the text it carries is not printable.
bool isTyped(const QKeyEvent* key) {
    return key->key() == Qt::Key_Backspace || (!key->text().isEmpty() && key->text()[0].isPrint());
}

bool isApostrophe(const QKeyEvent* key) {
    return key->text() == QLatin1String("'");
}

// The keys that open a value cell and those its editor takes, by the
// field's entry rule; false when the value cannot be edited.
bool keysOfRule(const QString& rule, CellKeys* opening, CellKeys* typing) {
    // The key that opens a cell and the keys that follow may have different rules: "2" and "3"
    // open with Signed and go on with Amount, while "4" keeps Signed throughout. For an unlisted
    // rule neither output is set, so they may be used only after true.
    if (rule == QLatin1String("0") || rule == QLatin1String("1")) {
        *opening = *typing = CellKeys::Any;
    } else if (rule == QLatin1String("2") || rule == QLatin1String("3")) {
        *opening = CellKeys::Signed;
        *typing = CellKeys::Amount;
    } else if (rule == QLatin1String("4")) {
        *opening = *typing = CellKeys::Signed;
    } else {
        return false;
    }
    return true;
}

void paintLightGreen(QComboBox* box) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, kLightGreen);
    box->setPalette(palette);
}

}  // namespace

// The order matters: fillLists writes into the labels, boxes and grid that buildControls creates,
// and setMode needs the option buttons and both text boxes.
ProductSelectionDialog::ProductSelectionDialog(QWidget* parent) : QDialog(parent) {
    buildControls();
    fillLists();
    setMode(true);
}

void ProductSelectionDialog::buildControls() {
    setWindowTitle(QStringLiteral("Search Product"));
    setModal(true);
    lvwPrd = new QTreeWidget(this);
    lvwPrd->setObjectName(QStringLiteral("lvwPrd"));
    lvwPrd->setRootIsDecorated(false);
    lvwPrd->setAllColumnsShowFocus(true);
    lvwPrd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwPrd->setHeaderLabels({QStringLiteral("Product Code"), QStringLiteral("Product Name"),
                             QStringLiteral("Product Id ")});
    lvwPrd->setColumnWidth(0, platform::TwipsToPixels(1200));
    lvwPrd->setColumnWidth(1, platform::TwipsToPixels(4000));
    // The hidden column keeps the product id with its row, as text.
    lvwPrd->setColumnHidden(2, true);
    lvwPrd->header()->setSectionsClickable(true);
    // Sorting is by text, so "10" comes before "9", and always ascending. The column is remembered
    // so that a later search by name or code can keep the order.
    connect(lvwPrd->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        sortColumn_ = column;
        lvwPrd->sortItems(column, Qt::AscendingOrder);
    });
    connect(lvwPrd, &QTreeWidget::itemDoubleClicked, this, [this] { rowChosen(); });
    platform::SetTag(lvwPrd, QStringLiteral("NOENTER"));
    lvwPrd->installEventFilter(this);
    ChSelAll = new QCheckBox(QStringLiteral("&Select All"), this);
    ChSelAll->setObjectName(QStringLiteral("ChSelAll"));
    connect(ChSelAll, &QCheckBox::clicked, this, [this] { selectAllClicked(); });
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a text box could
    // then press one of them.
    for (QPushButton* button : {cmdOk, cmdCancel}) button->setAutoDefault(false);
    // Cancel works whatever a box being left holds.
    cmdCancel->setFocusPolicy(Qt::NoFocus);
    // With no rows there is nothing to choose; fillList enables both once it has found some.
    lvwPrd->setEnabled(false);
    cmdOk->setEnabled(false);

    auto* right = new QVBoxLayout;
    right->addWidget(lvwPrd, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ChSelAll);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    // buildFilters creates the boxes, the grid and the Show buttons, so it must run before the tab
    // order below uses their pointers.
    layout->addWidget(buildFilters(), 1);
    layout->addLayout(right, 1);

    QWidget* order[] = {optPrdSel[0], txtPrdName, optPrdSel[1], txtPrdCode, cmbPrd[0], cmbPrd[1],
                        cmbPrd[2],    cmbPrd[3],  cmbPrd[4],    cmdShow1,   Fg,        cmdShow2,
                        txtPrdSrc,    cmbPrdSrc,  lvwPrd,       cmdOk,      cmdCancel, ChSelAll};
    // Each call links one widget to the next, so the 18 entries give 17 links. All of them must
    // already belong to this window.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 0, 1100, 11910, 7005);
}

QWidget* ProductSelectionDialog::buildFilters() {
    auto* left = new QWidget(this);
    auto* column = new QVBoxLayout(left);
    auto* boxes = new QGridLayout;
    const char* options[] = {"Product &Name", "Product &Code"};
    for (int i = 0; i < 2; ++i) {
        optPrdSel[i] = new QRadioButton(QString::fromLatin1(options[i]), left);
        optPrdSel[i]->setObjectName(QStringLiteral("optPrdSel(%1)").arg(i));
        // The clicked signal comes from the user and not from setChecked, so the setChecked call
        // in setMode does not lead back here.
        connect(optPrdSel[i], &QRadioButton::clicked, this, [this, i] { setMode(i == 0); });
        boxes->addWidget(optPrdSel[i], i, 0);
    }
    txtPrdName = new QLineEdit(left);
    txtPrdName->setObjectName(QStringLiteral("txtPrdName"));
    txtPrdCode = new QLineEdit(left);
    txtPrdCode->setObjectName(QStringLiteral("txtPrdCode"));
    boxes->addWidget(txtPrdName, 0, 1);
    boxes->addWidget(txtPrdCode, 1, 1);
    column->addLayout(boxes);

    fr1 = new QGroupBox(QStringLiteral("Product Parts"), left);
    fr1->setObjectName(QStringLiteral("fr1"));
    auto* parts = new QGridLayout(fr1);
    // These captions only stand in until fillLists puts the company's own part captions in their
    // place.
    const char* designCaptions[] = {"Unit", "Type", "Min Level", "Record", "Max Level"};
    for (int n = 0; n < 5; ++n) {
        lbl[n] = new QLabel(QString::fromLatin1(designCaptions[n]), fr1);
        lbl[n]->setObjectName(QStringLiteral("lbl%1").arg(n + 1));
        cmbPrd[n] = new QComboBox(fr1);
        cmbPrd[n]->setObjectName(QStringLiteral("cmbPrd%1").arg(n + 1));
        cmbPrd[n]->setEditable(true);
        // Typed text is only a search term here; without this policy Enter would add it to the
        // list of parts.
        cmbPrd[n]->setInsertPolicy(QComboBox::NoInsert);
        paintLightGreen(cmbPrd[n]);
        platform::DropDownOnFocus(cmbPrd[n]);
        // The first three parts take grid rows 0 and 1, the last two rows 2 and 3. Part 5 (n = 4)
        // has its label at row 2, column 1 and its box below, which leaves row 3, column 2 for the
        // Show button.
        const int row = n < 3 ? 0 : 2;
        const int col = n < 3 ? n : n - 3;
        parts->addWidget(lbl[n], row, col);
        parts->addWidget(cmbPrd[n], row + 1, col);
    }
    cmdShow1 = new QPushButton(QStringLiteral("Show"), fr1);
    cmdShow1->setObjectName(QStringLiteral("cmdShow1"));
    cmdShow1->setAutoDefault(false);
    parts->addWidget(cmdShow1, 3, 2);
    connect(cmdShow1, &QPushButton::clicked, this, &ProductSelectionDialog::Show1_Click);
    column->addWidget(fr1);

    fr2 = new QGroupBox(QStringLiteral("Extra Filelds"), left);
    fr2->setObjectName(QStringLiteral("fr2"));
    auto* fields = new QVBoxLayout(fr2);
    buildGrid();
    fields->addWidget(Fg);
    cmdShow2 = new QPushButton(QStringLiteral("Show"), fr2);
    cmdShow2->setObjectName(QStringLiteral("cmdShow2"));
    cmdShow2->setAutoDefault(false);
    fields->addWidget(cmdShow2, 0, Qt::AlignRight);
    connect(cmdShow2, &QPushButton::clicked, this, &ProductSelectionDialog::Show2_Click);
    column->addWidget(fr2, 1);

    fr3 = new QGroupBox(QStringLiteral("Product Source"), left);
    fr3->setObjectName(QStringLiteral("fr3"));
    auto* source = new QHBoxLayout(fr3);
    txtPrdSrc = new QLineEdit(fr3);
    txtPrdSrc->setObjectName(QStringLiteral("txtPrdSrc"));
    cmbPrdSrc = new QComboBox(fr3);
    cmbPrdSrc->setObjectName(QStringLiteral("cmbPrdSrc"));
    cmbPrdSrc->setEditable(true);
    cmbPrdSrc->setInsertPolicy(QComboBox::NoInsert);
    paintLightGreen(cmbPrdSrc);
    platform::DropDownOnFocus(cmbPrdSrc);
    source->addWidget(txtPrdSrc);
    source->addWidget(cmbPrdSrc, 1);
    column->addWidget(fr3);

    Label1 = new QLabel(QString::fromLatin1(kHint), left);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    // A label does not paint its own background by default, so the tip colour set below would not
    // show without this.
    Label1->setAutoFillBackground(true);
    QPalette tip = Label1->palette();
    tip.setColor(QPalette::Window, tip.color(QPalette::ToolTipBase));
    Label1->setPalette(tip);
    column->addWidget(Label1);

    for (QWidget* control : {static_cast<QWidget*>(txtPrdName), static_cast<QWidget*>(txtPrdCode),
                             static_cast<QWidget*>(txtPrdSrc), static_cast<QWidget*>(cmbPrdSrc)})
        control->installEventFilter(this);
    for (QComboBox* part : cmbPrd) part->installEventFilter(this);
    // An editable combo box has an inner text box with events of its own, so both are watched;
    // eventFilter tells them apart when the focus leaves.
    for (QComboBox* box : cmbPrd) box->lineEdit()->installEventFilter(this);
    cmbPrdSrc->lineEdit()->installEventFilter(this);
    return left;
}

void ProductSelectionDialog::buildGrid() {
    Fg = new platform::FlexGrid(this);
    Fg->setObjectName(QStringLiteral("Fg"));
    Fg->setFixedRows(0);
    Fg->setFormatString(
        QStringLiteral("Sr.|Extra Field                                 |value                    "
                       "                         |PrdFldId|FldValid"));
    Fg->setCols(5);
    Fg->setRows(1);
    Fg->setFixedRows(1);
    Fg->setFixedCols(1);
    // A width of 0 hides the column while its text stays readable.
    Fg->setColWidth(kFldId, 0);
    Fg->setColWidth(kFldRule, 0);
    txtGrid = new platform::GridCellEditor(Fg, this);
    txtGrid->setObjectName(QStringLiteral("txtGrid"));
    // Rows are made at least as high as the cell editor wants to be, so that it fits over a cell.
    // The grid measures in twips, hence the conversion.
    Fg->setRowHeightMin(platform::PixelsToTwips(txtGrid->sizeHint().height()));
    platform::SetTag(Fg, QStringLiteral("NOENTER"));
    platform::MarkCurrentCell(Fg);
    Fg->installEventFilter(this);
    connect(txtGrid, &platform::GridCellEditor::enterPressed, this,
            &ProductSelectionDialog::txtGrid_Enter);
}

void ProductSelectionDialog::fillLists() {
    const qint16 newId = core::ctx().intNewId;
    cmbPrdSrc->addItems(SourceAccountNames(newId));
    // Filling an empty combo box selects its first entry; -1 undoes that, so the box starts blank
    // and no source seems chosen.
    cmbPrdSrc->setCurrentIndex(-1);
    const std::array<QString, 5> captions = SelectionPartCaptions(newId);
    for (int n = 0; n < 5; ++n) {
        lbl[n]->setText(captions[n]);
        cmbPrd[n]->addItems(SelectionPartNames(n + 1, newId));
        cmbPrd[n]->setCurrentIndex(-1);
    }
    const QList<SelectionField> fields = SelectionFields(newId);
    // One row more than there are fields, for the heading: field 1 stands in row 1, and without
    // fields only the heading remains.
    Fg->setRows(fields.size() + 1);
    int row = 1;
    for (const SelectionField& field : fields) {
        Fg->setTextMatrix(row, 0, QString::number(row));
        Fg->setTextMatrix(row, kFldName, field.name);
        Fg->setTextMatrix(row, kFldId, QString::number(field.id));
        Fg->setTextMatrix(row, kFldRule, field.rule);
        ++row;
    }
}

// Only one of the two boxes is open at a time. The closed one keeps its text, but eventFilter does
// not search by a disabled box.
void ProductSelectionDialog::setMode(bool byName) {
    optPrdSel[byName ? 0 : 1]->setChecked(true);
    txtPrdName->setEnabled(byName);
    txtPrdCode->setEnabled(!byName);
}

void ProductSelectionDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    txtPrdName->setFocus();
}

// ---- Filling the list -------------------------------------------------------

void ProductSelectionDialog::fillList(const QList<SearchHit>& hits, bool keepSort) {
    // With keepSort false the hits stay in the order in which they were delivered; -1 stands for
    // no sort column.
    if (!keepSort) sortColumn_ = -1;
    lvwPrd->clear();
    cmdOk->setEnabled(false);
    for (const SearchHit& hit : hits) {
        auto* row = new QTreeWidgetItem(lvwPrd, {hit.code, hit.name, QString::number(hit.prdId)});
        // The row is completed before the sort below, so anything added to it is in place by then.
        completeRow(row, hit);
    }
    // The tree does not sort by itself as rows are added, so the remembered order is applied once,
    // after the last row.
    if (sortColumn_ >= 0) lvwPrd->sortItems(sortColumn_, Qt::AscendingOrder);
    const bool any = lvwPrd->topLevelItemCount() > 0;
    cmdOk->setEnabled(any);
    lvwPrd->setEnabled(any);
    // Called last, when the rows are in order and the buttons have their final state.
    listFilled();
}

// This only reports. The searches go on to fillList afterwards, so rows of an earlier search do
// not stay under the new criteria.
void ProductSelectionDialog::tellSearchFailure(const platform::db::Result& result) {
    const platform::db::DbError& error = result.error();
    platform::ErrorBox(QStringLiteral("(Search) ") + error.description + QLatin1Char(' ') +
                           QString::number(error.number) + QLatin1Char(' ') + error.source,
                       platform::vbExclamation, QStringLiteral("Informative message"));
}

// ---- Name and code -----------------------------------------------------------

bool ProductSelectionDialog::SearchBox(QLineEdit* box) {
    const QString typed = box->text();
    // An empty box starts no search and leaves the list as it is.
    if (typed.isEmpty()) return true;
    if (!IsValidPattern(typed)) {
        MsgBox(QStringLiteral("Selection Criteria string is not correct."), platform::vbInformation,
               kValidation);
        // Focus goes back to the box so that the pattern can be corrected; the list is not
        // touched.
        box->setFocus();
        return false;
    }
    QList<SearchHit> hits;
    const SearchField field = box == txtPrdName ? SearchField::Name : SearchField::Code;
    if (const platform::db::Result read = FindProducts(typed, field, core::ctx().intNewId, &hits);
        !read)
        tellSearchFailure(read);
    // A sort order chosen by a click on the heading survives repeated searches by name or code,
    // unlike the other routes.
    fillList(hits, true);
    return true;
}

// ---- Parts ---------------------------------------------------------------------

bool ProductSelectionDialog::ValidatePart(int n) {
    // Parts are numbered from 1 to 5 and the arrays from 0, hence n - 1 throughout.
    QComboBox* box = cmbPrd[n - 1];
    if (box->currentText().isEmpty()) {
        // An emptied box takes its part out of the search.
        partIds_[n - 1] = 0;
    } else {
        const qint32 id = FindSelectionPart(n, core::ctx().intNewId, box->currentText());
        // An unknown name returns before partIds_ and the Show button are changed.
        if (id <= 0) {
            MsgBox(lbl[n - 1]->text() + QStringLiteral(" not found."), platform::vbInformation,
                   kValidation);
            box->setFocus();
            return false;
        }
        partIds_[n - 1] = id;
    }
    // One part is enough to search: ids 0, 0, 12, 0, 0 enable the button, five zeros disable it.
    cmdShow1->setEnabled(
        std::any_of(partIds_.begin(), partIds_.end(), [](qint32 id) { return id > 0; }));
    return true;
}

// The search uses the ids stored by ValidatePart when each box was left, not the texts now in the
// boxes.
void ProductSelectionDialog::Show1_Click() {
    QList<SearchHit> hits;
    if (const platform::db::Result read = ProductsByParts(core::ctx().intNewId, partIds_, &hits);
        !read)
        tellSearchFailure(read);
    fillList(hits, false);
}

// ---- Extra fields --------------------------------------------------------------

bool ProductSelectionDialog::Fg_KeyPress(QKeyEvent* key) {
    if (isEnter(key)) {
        // Enter moves between the name and value columns of the same row; from any column other
        // than the value it goes to the value.
        Fg->setCol(Fg->Col() == kFldValue ? kFldName : kFldValue);
        return true;
    }
    // Arrows and other keys without printable text go on to the grid, so moving between cells
    // still works.
    if (!isTyped(key)) return false;
    // Returning true swallows the key: typing has no effect outside the value column or on the
    // heading row, and an apostrophe does not open a cell.
    if (Fg->Col() != kFldValue || Fg->Row() < 1 || isApostrophe(key)) return true;
    CellKeys opening, typing;
    if (!keysOfRule(Fg->TextMatrix(Fg->Row(), kFldRule), &opening, &typing)) return true;
    // The opening rule must be set before OpenFor judges the first key. Once the editor is open,
    // the typing rule takes over for the keys that follow.
    txtGrid->setKeys(opening);
    if (txtGrid->OpenFor(key)) txtGrid->setKeys(typing);
    return true;
}

void ProductSelectionDialog::txtGrid_Enter() {
    // The text goes into the grid before the editor is cleared, or the value would be lost.
    Fg->setText(txtGrid->text());
    txtGrid->clear();
    txtGrid->Close();
}

void ProductSelectionDialog::Show2_Click() {
    txtGrid->hide();  // a value not confirmed with Enter is dropped
    QList<QPair<qint32, QString>> values;
    // Row 0 is the heading, and rows without a value do not take part. Fields 4, 5 and 9 holding
    // "Red", nothing and "5" give the pairs (4, "Red") and (9, "5").
    for (int row = 1; row < Fg->Rows(); ++row)
        if (!Fg->TextMatrix(row, kFldValue).isEmpty())
            values.append({Fg->TextMatrix(row, kFldId).toInt(), Fg->TextMatrix(row, kFldValue)});
    QList<SearchHit> hits;
    if (const platform::db::Result read = ProductsByFields(core::ctx().intNewId, values, &hits);
        !read)
        tellSearchFailure(read);
    fillList(hits, false);
}

// ---- Source -----------------------------------------------------------------------

bool ProductSelectionDialog::refuseSource(const QString& message, qint32 actId, QWidget* box) {
    MsgBox(message, platform::vbInformation, kValidation);
    if (actId == 0) return true;  // an unknown text may be left
    box->setFocus();
    return false;
}

bool ProductSelectionDialog::ValidateSourceName() {
    const QString typed = cmbPrdSrc->currentText();
    // Emptying the name drops the chosen source together with its code, but the rows already
    // listed remain.
    if (typed.isEmpty()) {
        txtPrdSrc->clear();
        sourceActId_ = 0;
        return true;
    }
    const qint32 actId = FindAccountByName(typed, core::ctx().intNewId);
    // The second test needs a real account, so it runs only when the first has found one.
    if (actId == 0 || !IsSourceAccount(actId))
        return refuseSource(QStringLiteral("Source Name not found."), actId, cmbPrdSrc);
    showSource(actId);
    return true;
}

bool ProductSelectionDialog::ValidateSourceCode() {
    const QString typed = txtPrdSrc->text();
    // Unlike an empty name, an empty code leaves the chosen source alone.
    if (typed.isEmpty()) return true;
    const qint32 actId = FindAccountByCode(typed, core::ctx().intNewId);
    if (actId == 0 || !IsSourceAccount(actId))
        return refuseSource(QStringLiteral("Source Code not found."), actId, txtPrdSrc);
    showSource(actId);
    return true;
}

// Both boxes are filled from the account, so name and code agree whichever of them was typed. The
// product search for the source follows at once, without a Show button.
void ProductSelectionDialog::showSource(qint32 actId) {
    const auto [name, code] = AccountNameAndCode(actId);
    cmbPrdSrc->setEditText(name);
    txtPrdSrc->setText(code);
    sourceActId_ = actId;
    QList<SearchHit> hits;
    if (const platform::db::Result read = ProductsBySource(core::ctx().intNewId, actId, &hits);
        !read)
        tellSearchFailure(read);
    fillList(hits, false);
}

// ---- Keys and leaving boxes ----------------------------------------------------------

bool ProductSelectionDialog::leave(QWidget* control) {
    if (control == txtPrdName || control == txtPrdCode)
        return SearchBox(static_cast<QLineEdit*>(control));
    if (control == txtPrdSrc) return ValidateSourceCode();
    if (control == cmbPrdSrc) return ValidateSourceName();
    for (int n = 0; n < 5; ++n)
        if (control == cmbPrd[n]) return ValidatePart(n + 1);
    return true;
}

bool ProductSelectionDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The grid decides alone: true from Fg_KeyPress stops the key here, false lets the grid
        // handle it.
        if (watched == Fg) return Fg_KeyPress(key);
        if (watched == lvwPrd && isEnter(key)) {
            // Enter is swallowed even when no row is current, so it does nothing else in the list.
            if (lvwPrd->currentItem()) rowChosen();
            return true;
        }
        if (watched == txtPrdName || watched == txtPrdCode) {
            auto* box = static_cast<QLineEdit*>(watched);
            // Only printable characters are judged against the pattern typed so far; Backspace,
            // arrows and shortcuts without text pass. This branch returns before the apostrophe
            // test below, so these two boxes follow the pattern rule alone.
            if (!key->text().isEmpty() && key->text()[0].isPrint())
                return RefusesPatternKey(box->text(), key->text()[0], &emptyBoxTyped_);
            return false;
        }
        // The parts and source boxes refuse the apostrophe.
        if (isApostrophe(key)) return true;
    }
    if (event->type() == QEvent::FocusOut) {
        // The text box of an editable combo box hands its focus to the box.
        auto* control = qobject_cast<QWidget*>(watched);
        // The inner text box is skipped so that leaving a combo box runs its check once, from the
        // box itself.
        if (control && control->parentWidget()->inherits("QComboBox")) control = nullptr;
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Only Tab, Shift+Tab and the mouse count as leaving. A message box, an opened list, a
        // switch to another window or a setFocus call from one of the checks also moves the focus,
        // and must not start a check of its own.
        const bool leaving = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                             reason == Qt::MouseFocusReason;
        // A box that was disabled by a change of mode is not searched when it loses the focus.
        if (control && control->isEnabled() && leaving) leave(control);
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace products::search
