#include "settings/frmFormDef.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/form_customisation.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/enter_tab.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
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
    cboDoc->addItem(QStringLiteral("Purchase bill"), int(kPurchaseDocId));
    cboDoc->addItem(QStringLiteral("Sales counter (POS)"), int(kCounterDocId));
    cboDoc->setCurrentIndex(-1);
    setUpGrid(FG, QStringLiteral("Field Name"));
    setUpGrid(FGP, QStringLiteral("Field Nament"));
    restingState();
}

void frmFormDef::setUpGrid(FlexGrid* grid, const QString& firstHeading) {
    grid->setCols(5);
    grid->setRows(1);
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
    if (!definitionOfDocument(docId, &formDef1Id)) return;
    if (!fillGrid(FG, formDef1Id, QStringLiteral("CtrlType <> 'FG' order by CtrlType, FormDef2Id"),
                  &headerEmpty_))
        return;
    fillGrid(FGP, formDef1Id, QStringLiteral("CtrlType = 'FG' order by Val(CtrlName2), FormDef2Id"),
             &columnsEmpty_);
}

// The definition of the document type, 0 when there is none or it cannot be
// read. False when the table is missing.
bool frmFormDef::definitionOfDocument(int docId, qint32* formDef1Id) {
    QSqlQuery query;
    if (!db::select(db::cnSet, QStringLiteral("Select FormDef1Id from FormDef1 where DocId = ?"),
                    {docId}, &query)) {
        return !core::ShowCustomisationError(db::lastError());
    }
    *formDef1Id = query.next() ? static_cast<qint32>(core::NumVal(query.value(0))) : 0;
    return true;
}

bool frmFormDef::fillGrid(FlexGrid* grid, qint32 formDef1Id, const QString& condition,
                          bool* empty) {
    grid->setRows(1);
    *empty = true;
    QSqlQuery query;
    if (!db::select(db::cnSet,
                    QStringLiteral("Select * from FormDef2 where FormDef1Id = ? and ") + condition,
                    {formDef1Id}, &query)) {
        return !core::ShowCustomisationError(db::lastError());
    }
    const QSqlRecord record = query.record();
    const int idCol = record.indexOf(QStringLiteral("FormDef2Id"));
    const int requiredCol = record.indexOf(QStringLiteral("Required"));
    const int captionCol = record.indexOf(QStringLiteral("CtrlCaption"));
    while (query.next()) {
        *empty = false;
        const QString caption = core::TextVal(query.value(captionCol));
        if (caption.trimmed().isEmpty()) continue;
        const int row = grid->Rows();
        grid->setRows(row + 1);
        const QString id = core::TextVal(query.value(idCol));
        grid->setTextMatrix(row, kColName, caption);
        grid->setTextMatrix(row, kColRequired, requiredText(query.value(requiredCol)));
        grid->setTextMatrix(row, kColId, id);
        // The row's key stands for its place in the list: Save writes by it.
        grid->setTextMatrix(row, kColBookmark, id);
        grid->setTextMatrix(row, kColCaption, caption);
    }
    return true;
}

// ---- Changing a flag -------------------------------------------------------

bool frmFormDef::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || (watched != FG && watched != FGP)) return false;
    const QString text = static_cast<QKeyEvent*>(event)->text();
    // Keys that type no character (arrows, Enter, Tab) keep their usual work.
    if (text.size() != 1 || !text.at(0).isPrint()) return false;
    gridKeyPress(static_cast<FlexGrid*>(watched), text.at(0));
    return true;
}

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
    if (!db::inTransaction(db::cnSet, [this] {
            return (headerEmpty_ || saveGrid(FG)) && (columnsEmpty_ || saveGrid(FGP));
        })) {
        core::ShowCustomisationError(db::lastError());
        return;
    }
    MsgBox(QStringLiteral("Saved new settings"), platform::vbInformation,
           QStringLiteral("Setting Saved"));
    restingState();
}

bool frmFormDef::saveGrid(const FlexGrid* grid) {
    for (int row = 1; row < grid->Rows(); ++row) {
        const int required = grid->TextMatrix(row, kColRequired) == kYes ? 1 : 0;
        if (!db::exec(db::cnSet,
                      QStringLiteral("Update FormDef2 set Required = ? where FormDef2Id = ?"),
                      {required, grid->TextMatrix(row, kColBookmark).toInt()}))
            return false;
    }
    return true;
}

// ---- Reset -----------------------------------------------------------------

void frmFormDef::cmdReset_Click() {
    ResetFormDef1Rows();
    ResetFormDef2(kCounterDef);
    ResetFormDef2(kPurchaseDef);
    cmdShow_Click();
    MsgBox(QStringLiteral("Reset completed."), platform::vbInformation,
           QStringLiteral("Information message"));
}

void frmFormDef::closeScreen() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace settings
