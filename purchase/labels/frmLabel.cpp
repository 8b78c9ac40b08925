/*
 * Shows the label rows of the current document, lets the user change counts and ticks, and prints
 * them in one of eight layouts. The constructor builds the controls and loads the list at once
 * from the working context, while the bill number, document and date set by the opener are read
 * later, when printing. cmdOk_Click stores the chosen layout, and printLabels copies the list into
 * LabelRow values, has FillLabelTable write them and runs the report on the work database. The
 * destructor calls ClearLabelTable, so the opener should keep the dialog alive until printing is
 * over.
 */
#include "purchase/labels/frmLabel.h"
#include "core/clock.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/context.h"
#include "core/ui/progress_bar.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/ui/report_output.h"
#include "platform/ui/twips.h"
#include "purchase/labels/label_print.h"

namespace purchase {

namespace {

// The header labels, the widths array and the strings in PopLvw follow this order, so a column
// added or moved here has to change in all of them.
enum Col : int { kCount = 0, kName, kPrdId, kDetId, kRetlCode, kWsQty, kWsRate, kProdCode };

// The in-place editor of a row's label count: a whole number up to 32767.
class CountDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* editor = new QLineEdit(parent);
        editor->setObjectName(QStringLiteral("txtCount"));
        editor->setValidator(new QIntValidator(0, 32767, editor));
        last = editor;
        return editor;
    }
    // Remembers the editor made last, because editCount has to reach it after the view opens it.
    // It is mutable since createEditor is const, and QPointer turns null when the view destroys
    // the editor.
    mutable QPointer<QLineEdit> last;
};

void infoBox(const QString& tag, const platform::db::Result& failure) {
    platform::ErrorBox(
        tag + QString::number(failure.error().number) + ' ' + failure.error().description,
        platform::vbInformation, QStringLiteral("Information Message"));
}

}  // namespace

// Form_Load fills the list here, so the working context must already name the right document when
// the dialog is created.
frmLabel::frmLabel(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmLabel"));
    setWindowTitle(QStringLiteral("Print Label"));
    buildControls();
    Form_Load();
}

// Runs however the dialog ends, Cancel included; a failure is shown, as a destructor has no result
// to return.
frmLabel::~frmLabel() {
    if (const auto r = ClearLabelTable(); !r) infoBox(QStringLiteral("(UnLoading) "), r);
}

void frmLabel::buildControls() {
    lvwPrd = new QTreeWidget(this);
    lvwPrd->setObjectName(QStringLiteral("lvwPrd"));
    lvwPrd->setRootIsDecorated(false);
    lvwPrd->setAllColumnsShowFocus(true);
    // Only the count is edited, and only from the keys the list lets through.
    lvwPrd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A view does not own its delegate, so the list is made the parent. The casts in eventFilter
    // and editCount rely on this column having a CountDelegate.
    lvwPrd->setItemDelegateForColumn(kCount, new CountDelegate(lvwPrd));
    lvwPrd->installEventFilter(this);
    lvwPrd->setHeaderLabels({"Quantity", "Product Name", "PrdId", "DetId", "Retail Code", "WS Qty",
                             "WS Rate", "Product code"});
    // Widths are in twips, and 0 marks a hidden column. Hidden columns still hold their text, and
    // printLabels reads the product and detail ids back from them.
    const int widths[] = {800, 4650, 0, 0, 1500, 0, 0, 1500};
    for (int col = 0; col < 8; ++col) {
        if (widths[col] == 0)
            lvwPrd->setColumnHidden(col, true);
        else
            lvwPrd->setColumnWidth(col, platform::TwipsToPixels(widths[col]));
    }
    ChkAll = new QCheckBox(QStringLiteral("&Select All"), this);
    ChkAll->setObjectName(QStringLiteral("ChkAll"));
    const char* captions[] = {"&Normal (3 X 10)", "Nor&mal (3 X 12)", "&Lasor (3 X 7)",
                              "&Thermal Printer", "&Lasor (5 X 13)",  "&Lasor (5 X 13) - II"};
    auto* layouts = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(captions[i]), this);
        option->setObjectName(QStringLiteral("optPrMode_%1").arg(i));
        optPrMode.append(option);
        // Two options to a row: index 5 goes to row 2, column 1, which leaves row 3 for the two
        // options below.
        layouts->addWidget(option, i / 2, i % 2);
    }
    // Shares its parent with the six options above, so Qt treats all eight as one exclusive group.
    optLblWSRate = new QRadioButton(QStringLiteral("5 X 13 WS Rate"), this);
    optLblWSRate->setObjectName(QStringLiteral("optLblWSRate"));
    OptlblExt = new QRadioButton(QStringLiteral("Labels with extra fields"), this);
    OptlblExt->setObjectName(QStringLiteral("OptlblExt"));
    layouts->addWidget(optLblWSRate, 3, 0);
    layouts->addWidget(OptlblExt, 3, 1);
    txtBlnkLbl = new QLineEdit(this);
    txtBlnkLbl->setObjectName(QStringLiteral("txtBlnkLbl"));
    // The purchase window's label step clicks the print button by this name.
    cmdOk = new QPushButton(QStringLiteral("&Print"), this);
    cmdOk->setObjectName(QStringLiteral("CmdPrint"));
    cmdOk->setAutoDefault(false);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    PrgBar = new QProgressBar(this);
    PrgBar->setObjectName(QStringLiteral("PrgBar"));
    lblRpt = new QLabel(this);
    lblRpt->setObjectName(QStringLiteral("lblRpt"));
    // Starts at today and stays hidden; it carries the date that the opener may replace before
    // printing.
    DTPDate = new QDateEdit(core::Today(), this);
    DTPDate->setObjectName(QStringLiteral("DTPDate"));
    DTPDate->hide();

    auto* blanks = new QHBoxLayout;
    blanks->addWidget(new QLabel(QStringLiteral("Blank labels"), this));
    blanks->addWidget(txtBlnkLbl);
    blanks->addStretch(1);
    blanks->addWidget(cmdOk);
    blanks->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvwPrd, 1);
    layout->addWidget(ChkAll);
    layout->addLayout(layouts);
    layout->addLayout(blanks);
    layout->addWidget(PrgBar);
    layout->addWidget(lblRpt);

    // This signal comes only when the box changes state, which Form_Load has to allow for.
    connect(ChkAll, &QCheckBox::toggled, this, [this](bool on) {
        for (int i = 0; i < lvwPrd->topLevelItemCount(); ++i)
            lvwPrd->topLevelItem(i)->setCheckState(kCount, on ? Qt::Checked : Qt::Unchecked);
    });
    connect(cmdOk, &QPushButton::clicked, this, &frmLabel::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// A digit opens the count editor holding that digit; Enter and Backspace
// open it on the row's count. Other characters are not for the list.
bool frmLabel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != lvwPrd || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    // Keys the open count editor passed on are not the list's.
    const auto* delegate = static_cast<CountDelegate*>(lvwPrd->itemDelegateForColumn(kCount));
    if (delegate->last && delegate->last->isVisible()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    if (typed.size() == 1 && typed.front().isDigit()) {
        // Typing 5 on a row that holds 12 opens the editor with 5 and the cursor behind it, so a
        // following 0 makes 50.
        editCount(typed, false);
        return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
        key->key() == Qt::Key_Backspace) {
        // The key is consumed even without a current row, so Enter does not travel on to the
        // dialog.
        if (QTreeWidgetItem* item = lvwPrd->currentItem()) editCount(item->text(kCount), true);
        return true;
    }
    // Space ticks the row; other characters are dropped.
    return !typed.isEmpty() && typed.front().isPrint() && typed != QStringLiteral(" ");
}

void frmLabel::editCount(const QString& start, bool selectAll) {
    QTreeWidgetItem* item = lvwPrd->currentItem();
    if (!item) return;
    // Opens the editor in spite of the disabled edit triggers, provided the item has the editable
    // flag that PopLvw sets. createEditor runs within this call, so the delegate's pointer can be
    // read right after it.
    lvwPrd->editItem(item, kCount);
    auto* delegate = static_cast<CountDelegate*>(lvwPrd->itemDelegateForColumn(kCount));
    QLineEdit* editor = delegate->last;
    if (!editor) return;
    // Has to follow editItem, because opening the editor fills it with the row's count, which this
    // replaces.
    editor->setText(start);
    if (selectAll) editor->selectAll();
}

void frmLabel::Form_Load() {
    PopLvw();
    // Going to unchecked and then to checked guarantees one change to checked, and so a toggled
    // signal that ticks each row. The rows must be loaded before this.
    ChkAll->setChecked(false);
    ChkAll->setChecked(true);
    // A stored number without a matching option leaves all of them unselected.
    selectLayout(ReadLabelLayout(core::ctx().intNewId));
    PrgBar->hide();
}

void frmLabel::PopLvw() {
    const core::WorkingContext& c = core::ctx();
    QList<LabelRow> rows;
    if (const auto r = ListLabelRows(c.intDocId, c.lngCurTrnId, c.strLblSQL, &rows); !r) {
        const platform::db::DbError& e = r.error();
        platform::ErrorBox(QStringLiteral("(Populating) ") + e.description + ' ' +
                               QString::number(e.number) + ' ' + e.source,
                           platform::vbInformation, QStringLiteral("Information message"));
    }
    for (const LabelRow& row : rows) {
        auto* item = new QTreeWidgetItem(
            lvwPrd, {row.count, row.prdName, QString::number(row.prdId), QString::number(row.detId),
                     row.retlCode, row.wsQty, row.wsRate, row.prodCode});
        // The editable flag is what lets editItem open the count, and the tick sits in the same
        // column as the count.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsEditable);
        item->setCheckState(kCount, Qt::Checked);
    }
}

// Maps layout numbers, which start at 1, to buttons: 3 gives optPrMode[2], 7 and 8 give the two
// separate options, and anything else gives null.
QRadioButton* frmLabel::layoutOption(int layout) const {
    if (layout >= 1 && layout <= 6) return optPrMode[layout - 1];
    if (layout == 7) return optLblWSRate;
    if (layout == 8) return OptlblExt;
    return nullptr;
}

void frmLabel::selectLayout(int layout) {
    if (QRadioButton* option = layoutOption(layout)) option->setChecked(true);
}

int frmLabel::chosenLayout() const {
    // The result of layoutOption is used unchecked here, so kLabelLayouts may not exceed the
    // highest number that it maps.
    for (int layout = 1; layout <= kLabelLayouts; ++layout)
        if (layoutOption(layout)->isChecked()) return layout;
    return 0;
}

// An opener can call this in both cases; with printOnly set beforehand it returns as accepted
// without starting an event loop.
int frmLabel::exec() {
    // Printed at once by its opener: nothing to show.
    if (printOnly) return QDialog::Accepted;
    return QDialog::exec();
}

// Failing to store the layout is reported but does not stop the printing. The dialog stays open
// afterwards, so the same rows can be printed again.
void frmLabel::cmdOk_Click() {
    if (const auto r = SaveLabelLayout(core::ctx().intNewId, chosenLayout()); !r)
        infoBox(QStringLiteral("(Printong) "), r);
    printLabels();
}

void frmLabel::printLabels() {
    const core::WorkingContext& c = core::ctx();
    QList<LabelRow> rows;
    for (int i = 0; i < lvwPrd->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lvwPrd->topLevelItem(i);
        LabelRow row;
        row.count = item->text(kCount);
        row.prdId = item->text(kPrdId).toInt();
        row.detId = item->text(kDetId).toInt();
        row.retlCode = item->text(kRetlCode);
        // Unticked rows are handed over too, and this flag is what tells them apart for
        // FillLabelTable.
        row.ticked = item->checkState(kCount) == Qt::Checked;
        rows.append(row);
    }
    LabelFill fill;
    fill.docId = c.intDocId;
    // An empty or non-numeric entry converts to 0, so no positions are skipped.
    fill.blanks = txtBlnkLbl->text().trimmed().toInt();
    fill.spId = lngSpId;
    fill.billNo = strBillNo;
    fill.progress = core::ui::BarProgress(PrgBar);
    fill.date = DTPDate->date();
    const auto warn = [](const QString& description, int number, const QString& source) {
        platform::ErrorBox(QStringLiteral("(Printing label) ") + description + ' ' +
                               QString::number(number) + ' ' + source,
                           platform::vbExclamation, QStringLiteral("Informative message"));
    };
    // The report runs only after the table was filled, since it would otherwise print whatever
    // rows the table holds.
    if (const auto r = FillLabelTable(rows, fill); !r) {
        warn(r.error().description, r.error().number, r.error().source);
    } else {
        platform::reports::ReportRun run;
        const QString file = LabelLayoutFile(chosenLayout());
        run.templatePath = platform::files::inProgramFolder(file);
        run.formulas = {QStringLiteral("CompName = '") + c.strCompName + '\''};
        run.dataFiles = {{0, c.strMstDb}, {1, c.strWorkDb}};
        run.windowTitle = windowTitle();
        // Set before the run, so the template's path stays visible when the report fails.
        lblRpt->setText(QDir::toNativeSeparators(run.templatePath));
        const platform::reports::ReportError error = platform::ui::RunReport(run);
        if (!error.ok()) warn(error.description, error.number, error.source);
    }
    // Reached after success and failure alike, so the bar does not stay behind.
    PrgBar->hide();
}

}  // namespace purchase
