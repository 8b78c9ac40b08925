/*
 * Lists and edits the required flags of the fields and grid columns of the purchase and counter
 * screens. Show turns the chosen document number into a FormDef1 key and lists its flags in two
 * grids; a key filter lets Y or N change the current cell; Save collects the flags by row key,
 * writes them in one call and returns the screen to rest. Until a Show, Save and the grids are
 * disabled. Reset restores the defaults of both documents and shows the list again.
 */
#include "settings/frmFormDef.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/form_customisation.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/twips.h"
#include "settings/field_flags.h"
#include "settings/form_def_reset.h"

namespace settings {

namespace db = platform::db;
using platform::FlexGrid;
using platform::MsgBox;

namespace {

// Columns of both grids.
enum GridColumn : int {
    kColName = 0,
    kColRequired = 1,
    kColId = 2,
    // Holds the same FormDef2 key as kColId; flagsOf takes the key from this column.
    kColBookmark = 3,
    kColCaption = 4
};

const QString kYes = QStringLiteral("Yes");
const QString kNo = QStringLiteral("No");

template <class Widget>
Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Null and numbers other than 0 and 1 give a blank cell, so 2 shows as neither Yes nor No. flagsOf
// turns a blank into 0.
QString requiredText(const QVariant& required) {
    if (required.isNull()) return QString();
    const double value = core::NumVal(required);
    if (value == 0) return kNo;
    if (value == 1) return kYes;
    return QString();
}

}  // namespace

frmFormDef::frmFormDef(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmFormDef"));
    setWindowTitle(QStringLiteral("Entry form customisation"));
    buildControls();
    platform::InstallEnterAsTab(this);
    FG->installEventFilter(this);
    FGP->installEventFilter(this);
    connect(cmdShow, &QPushButton::clicked, this, [this] { cmdShow_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { closeScreen(); });
    Form_Load();
}

void frmFormDef::buildControls() {
    cboDoc = named(new QComboBox(this), "cboDoc");
    cmdShow = named(new QPushButton(QStringLiteral("S&how"), this), "cmdShow");
    SSTab1 = named(new QTabWidget(this), "SSTab1");
    // The grids are made without a parent; addTab makes the tab widget their owner.
    FG = named(new FlexGrid, "FG");
    FGP = named(new FlexGrid, "FGP");
    SSTab1->addTab(FG, QStringLiteral("Header / Footer fields"));
    SSTab1->addTab(FGP, QStringLiteral("Products fields"));
    cmdSave = named(new QPushButton(QStringLiteral("&Save"), this), "cmdSave");
    cmdReset = named(new QPushButton(QStringLiteral("&Reset"), this), "cmdReset");
    cmdClose = named(new QPushButton(QStringLiteral("C&lose"), this), "cmdClose");

    auto* top = new QHBoxLayout;
    top->addWidget(named(new QLabel(QStringLiteral("Document"), this), "lblDoc"));
    top->addWidget(cboDoc, 1);
    top->addWidget(cmdShow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {cmdSave, cmdReset, cmdClose}) buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(SSTab1, 1);
    layout->addLayout(buttons);
}

void frmFormDef::Form_Load() {
    platform::SetTwipsGeometry(this, 250, 300, 11145, 6405);
    // The item data is the document number, 134 or 135, not the FormDef1 key 2 or 1; cmdShow_Click
    // has the key looked up.
    cboDoc->addItem(QStringLiteral("Purchase bill"), int(kPurchaseDocId));
    cboDoc->addItem(QStringLiteral("Sales counter (POS)"), int(kCounterDocId));
    // A combo box selects its first item when one is added; -1 undoes that, so the user has to
    // choose a document.
    cboDoc->setCurrentIndex(-1);
    setUpGrid(FG, QStringLiteral("Field Name"));
    setUpGrid(FGP, QStringLiteral("Field Nament"));
    restingState();
}

void frmFormDef::setUpGrid(FlexGrid* grid, const QString& firstHeading) {
    grid->setCols(5);
    grid->setRows(1);
    // Width 0 hides the two key columns, while their cells can still be read when saving.
    const int widths[] = {1500, 1500, 0, 0, 3000};
    const QString headings[] = {firstHeading, QStringLiteral("Required (Y/N)"),
                                QStringLiteral("FormDef2Id"), QStringLiteral("BookMark"),
                                QStringLiteral("Caption")};
    for (int col = 0; col < 5; ++col) {
        grid->setColWidth(col, widths[col]);
        grid->setTextMatrix(0, col, headings[col]);
    }
    grid->setFixedWidth(platform::TwipsToPixels(5000));
}

void frmFormDef::restingState() {
    cmdShow->setEnabled(true);
    cmdSave->setEnabled(false);
    SSTab1->setEnabled(false);
    FG->setRows(1);
    FGP->setRows(1);
}

// ---- Show ------------------------------------------------------------------

void frmFormDef::cmdShow_Click() {
    if (cboDoc->currentIndex() < 0) {
        MsgBox(QStringLiteral("Please select any one document then press button 'Show'"),
               platform::vbInformation, QStringLiteral("Please select document"));
        return;
    }
    SSTab1->setEnabled(true);
    cmdSave->setEnabled(true);
    const int docId = cboDoc->currentData().toInt();

    qint32 formDef1Id = 0;
    if (!ReadFormDef1Id(docId, &formDef1Id)) return;
    if (!fillGrid(FG, formDef1Id, false, &headerEmpty_)) return;
    fillGrid(FGP, formDef1Id, true, &columnsEmpty_);
}

bool frmFormDef::fillGrid(FlexGrid* grid, qint32 formDef1Id, bool gridColumns, bool* empty) {
    // Drops the rows of the last Show but keeps the heading; the new rows would otherwise be added
    // below the old ones.
    grid->setRows(1);
    QList<FieldFlag> rows;
    if (!ReadFieldFlags(formDef1Id, gridColumns, &rows, empty)) return false;
    for (const FieldFlag& flag : rows) {
        // The row count is the index of the new last row: with only the heading it is 1, so the
        // first field lands in row 1.
        const int row = grid->Rows();
        grid->setRows(row + 1);
        const QString id = QString::number(flag.formDef2Id);
        grid->setTextMatrix(row, kColName, flag.caption);
        grid->setTextMatrix(row, kColRequired, requiredText(flag.required));
        grid->setTextMatrix(row, kColId, id);
        // The row's key stands for its place in the list: Save writes by it.
        grid->setTextMatrix(row, kColBookmark, id);
        grid->setTextMatrix(row, kColCaption, flag.caption);
    }
    return true;
}

// ---- Changing a flag -------------------------------------------------------

bool frmFormDef::eventFilter(QObject* watched, QEvent* event) {
    // False passes the event on to the grid, while the true at the end swallows it. Only FG and
    // FGP get past this test, which makes the cast to FlexGrid below valid.
    if (event->type() != QEvent::KeyPress || (watched != FG && watched != FGP)) return false;
    const QString text = static_cast<QKeyEvent*>(event)->text();
    // Keys that type no character (arrows, Enter, Tab) keep their usual work.
    if (text.size() != 1 || !text.at(0).isPrint()) return false;
    gridKeyPress(static_cast<FlexGrid*>(watched), text.at(0));
    return true;
}

// Works on the current cell. The name column ignores what is typed. Elsewhere Y and N are accepted
// in either case but change only the required column below the heading, and other characters bring
// the message. So y on a required cell gives Yes, and y on a caption does nothing.
void frmFormDef::gridKeyPress(FlexGrid* grid, QChar key) {
    const int col = grid->Col();
    if (col == kColName) return;
    const QChar upper = key.toUpper();
    if (upper == QLatin1Char('Y') || upper == QLatin1Char('N')) {
        if (col == kColRequired && grid->Row() >= 1)
            grid->setText(upper == QLatin1Char('Y') ? kYes : kNo);
        return;
    }
    MsgBox(QStringLiteral("Please press either 'Y' or 'N'"), platform::vbInformation,
           QStringLiteral("Wrong key pressed"));
}

// ---- Save ------------------------------------------------------------------

void frmFormDef::cmdSave_Click() {
    // Nothing is written unless all is: after a failure the user sees the
    // flags still listed and can save again.
    QList<QPair<qint32, int>> flags;
    if (!headerEmpty_) flags += flagsOf(FG);
    if (!columnsEmpty_) flags += flagsOf(FGP);
    if (const db::Result saved = SaveFieldFlags(flags); !saved) {
        core::ShowCustomisationError(saved.error());
        return;
    }
    MsgBox(QStringLiteral("Saved new settings"), platform::vbInformation,
           QStringLiteral("Setting Saved"));
    restingState();
}

// Row 0 is the heading, so reading starts at 1. A row with key 57 and No gives {57, 0}; only the
// exact text Yes gives 1.
QList<QPair<qint32, int>> frmFormDef::flagsOf(const FlexGrid* grid) {
    QList<QPair<qint32, int>> flags;
    for (int row = 1; row < grid->Rows(); ++row)
        flags.append({grid->TextMatrix(row, kColBookmark).toInt(),
                      grid->TextMatrix(row, kColRequired) == kYes ? 1 : 0});
    return flags;
}

// ---- Reset -----------------------------------------------------------------

void frmFormDef::cmdReset_Click() {
    // Both documents are reset, whichever one is chosen in the combo.
    ResetFormDef1Rows();
    ResetFormDef2(kCounterDef);
    ResetFormDef2(kPurchaseDef);
    // The reset replaces the FormDef2 rows and assigns their keys afresh, so the keys held in the
    // grids may no longer fit. Showing again reads the new ones before a Save can use them.
    cmdShow_Click();
    MsgBox(QStringLiteral("Reset completed."), platform::vbInformation,
           QStringLiteral("Information message"));
}

void frmFormDef::closeScreen() {
    // In an MDI area the parent is the subwindow that frames this widget, so that is what has to
    // close; otherwise the widget closes itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace settings
