/*
 * Shows one document's open items in a grid, lets the amounts set against them be typed, spread
 * automatically or left on account, and saves them. The figures live in rows_: each of those
 * actions changes rows_ first, and the grid and the total labels follow, so a save never reads the
 * grid back. PopGrid or ShowRows has to come first, because it replaces rows_ and resets the
 * labels. The shared instance, the responder and the keep-loaded flag are globals of this unit, so
 * they outlast a single use of the dialog.
 */
#include "masters/accounts/FrmBilAdjDoc.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/formatting.h"
#include "core/typed_numbers.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/twips.h"
#include "platform/vb_format.h"

namespace account_masters {

namespace db = platform::db;
using platform::SetTwipsGeometry;

namespace {

// Grid columns.
enum Col : int {
    // The values are positions in kFormat, so a column moved here has to move there too. The last
    // three carry data for each line and are hidden by Form_Load.
    kSrNo = 0,
    kDate = 1,
    kDocNo = 2,
    kType = 3,
    kAmount = 4,
    kDrCr = 5,
    kAdjusted = 6,
    kAgA1Id = 7,
    kAgA2Id = 8,
    kLastSaved = 9,
};

// Ten headings split at the bars, one for each Col value; the last three are blank because their
// columns get width 0.
const char* const kFormat =
    "SrNo |Date            |Doc No           |Type            |>Amount            |Dr/Cr    "
    "|>Amt. Adjusted    |   |   |   ";

const QString kInformative = QStringLiteral("Informative message");
const QString kValidation = QStringLiteral("Validation Message");
const QColor kLightYellow{255, 255, 192};

// A QPointer turns null when its object is destroyed, so Instance() then builds a new dialog
// instead of handing out a dangling pointer.
QPointer<FrmBilAdjDoc> g_instance;
FrmBilAdjDoc::Responder g_responder;
bool g_keepLoaded = false;

// Joins text, number and source with blanks: "Disk full", 61 and "db" give "Disk full 61 db".
QString errorText(const db::DbError& e) {
    return e.description + QLatin1Char(' ') + QString::number(e.number) + QLatin1Char(' ') +
           e.source;
}

// The fonts can be wider than the layout allows for: a caption keeps its place
// and grows to its text, and the control to its right gives way, keeping
// its right edge.
void widenToText(QWidget* control) {
    // Only the width can grow; a control that is already wide enough is left as it is.
    const int need = control->minimumSizeHint().width();
    if (control->width() < need) control->resize(need, control->height());
}

void keepRightOf(const QWidget* left, QWidget* right) {
    // QRect::right() is x + width - 1, hence the +1 in the new width. With the left control ending
    // at pixel 99 and the right one covering 90 to 299, the right one moves to 104 with width 196
    // and still ends at 299.
    const int least = left->geometry().right() + 5;
    if (right->x() >= least) return;
    const int rightEdge = right->geometry().right();
    right->setGeometry(least, right->y(), rightEdge - least + 1, right->height());
}

// Qt reports the main key as Key_Return and the one on the keypad as Key_Enter, so both have to be
// tested.
bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

// Form_Load sizes and fills the controls, so buildControls must have created them before it runs.
FrmBilAdjDoc::FrmBilAdjDoc(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmBilAdjDoc"));
    setWindowTitle(QStringLiteral("Bill Wise Adjustment"));
    buildControls();
    Form_Load();
    platform::InstallEnterAsTab(this);
}

FrmBilAdjDoc* FrmBilAdjDoc::Instance() {
    if (!g_instance) g_instance = new FrmBilAdjDoc;
    return g_instance;
}

// The pointer is cleared first, so code that runs while the dialog closes already finds it
// unloaded. done() ends a running exec(). The deletion is deferred because this can be reached
// from a click handler of the dialog itself, which still has to return through the object.
void FrmBilAdjDoc::Unload() {
    if (!g_instance) return;
    FrmBilAdjDoc* dialog = g_instance;
    g_instance = nullptr;
    if (dialog->isVisible()) dialog->done(QDialog::Rejected);
    dialog->hide();
    dialog->deleteLater();
}

void FrmBilAdjDoc::KeepLoaded(bool keep) {
    g_keepLoaded = keep;
}

bool FrmBilAdjDoc::IsLoaded() {
    return !g_instance.isNull();
}

void FrmBilAdjDoc::setResponder(Responder responder) {
    g_responder = std::move(responder);
}

void FrmBilAdjDoc::buildControls() {
    lblAcc = new QLabel(QStringLiteral("Account"), this);
    lblAccount = new QLabel(this);
    Fg = new platform::FlexGrid(this);
    ChZero = new QCheckBox(QStringLiteral("Accept &Total Amount On Account"), this);
    buildFrame();
    CmdAdjust = new QPushButton(QStringLiteral("&Auto Adjust"), this);
    CmdSaveClose = new QPushButton(QStringLiteral("&Save && Close"), this);
    txtGrid = new platform::GridCellEditor(Fg, this);
    const QList<std::pair<QWidget*, const char*>> names{
        {lblAcc, "lblAcc"},  {lblAccount, "lblAccount"}, {Fg, "Fg"},
        {ChZero, "ChZero"},  {CmdAdjust, "CmdAdjust"},   {CmdSaveClose, "CmdSaveClose"},
        {txtGrid, "txtGrid"}};
    for (const auto& [control, name] : names) control->setObjectName(QLatin1String(name));

    // Twips are 1/1440 inch, 15 to a pixel at 96 dpi, so there the grid starts at 18, 42 and is
    // 575 by 231 pixels.
    SetTwipsGeometry(lblAcc, 300, 300, 660, 255);
    SetTwipsGeometry(lblAccount, 990, 240, 6900, 315);
    SetTwipsGeometry(Fg, 270, 630, 8625, 3465);
    SetTwipsGeometry(ChZero, 330, 4200, 4500, 315);
    SetTwipsGeometry(CmdAdjust, 6450, 4920, 1275, 405);
    SetTwipsGeometry(CmdSaveClose, 6450, 5400, 1275, 405);
    for (QPushButton* button : {CmdAdjust, CmdSaveClose}) {
        // Push buttons in a QDialog are auto-default, and Enter would press one of them instead of
        // moving on.
        button->setAutoDefault(false);
        widenToText(button);
    }
    // The caption has to be widened first, because keepRightOf works from its new right edge.
    widenToText(lblAcc);
    keepRightOf(lblAcc, lblAccount);

    // Enter in the lines moves one cell on and then leaves them, as from
    // any box, towards "Save & Close"; "Auto Adjust" on the way would spread
    // the amount over the typed adjustments unasked: Tab and Alt+A reach it.
    platform::PassOverByEnter(CmdAdjust);
    platform::MarkCurrentCell(Fg);
    // Key presses of the grid go through eventFilter to Fg_KeyPress before the grid sees them.
    Fg->installEventFilter(this);
    txtGrid->setAmountOnly(true);
    connect(txtGrid, &platform::GridCellEditor::enterPressed, this, [this] { txtGrid_Enter(); });
    // Moving to another cell only hides the editor; a text not confirmed with Enter is not written
    // by this handler.
    connect(Fg, &platform::FlexGrid::currentCellChanged, txtGrid, [this] { txtGrid->hide(); });
    connect(CmdAdjust, &QPushButton::clicked, this, [this] { CmdAdjust_Click(); });
    connect(CmdSaveClose, &QPushButton::clicked, this, [this] { CmdSaveClose_Click(); });
    // toggled also fires when code ticks the box, so a caller that never shows the dialog gets the
    // same effect as a click.
    connect(ChZero, &QCheckBox::toggled, this, [this] { ChZero_Click(); });
}

void FrmBilAdjDoc::buildFrame() {
    Frame1 = new QGroupBox(QStringLiteral("Current Document Amount"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    SetTwipsGeometry(Frame1, 330, 4620, 5985, 1635);
    struct Line {
        // The address of the member pointer, so the loop below sets the member itself and not a
        // copy of it.
        QLabel** caption;
        const char* captionName;
        const char* text;
        QLabel** value;
        const char* valueName;
        int top;
    };
    const Line lines[] = {
        {&Label1, "Label1", "Total Document Amount :", &lblTotal, "lblTotal", 240},
        {&Label5, "Label5", "Adjusted By Other Document :", &lblAdjBy, "lblAdjBy", 570},
        {&Label2, "Label2", "Adjusted Against Other Document :", &lblAdjust, "lblAdjust", 900},
        {&Label3, "Label3", "Avialable for Adjustment :", &lblUnAdjust, "lblUnAdjust", 1230},
    };
    for (const Line& line : lines) {
        *line.caption = new QLabel(QLatin1String(line.text), Frame1);
        (*line.caption)->setObjectName(QLatin1String(line.captionName));
        SetTwipsGeometry(*line.caption, 240, line.top, 2700, 300);
        *line.value = new QLabel(Frame1);
        (*line.value)->setObjectName(QLatin1String(line.valueName));
        (*line.value)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*line.value)->setAutoFillBackground(true);
        QPalette palette = (*line.value)->palette();
        palette.setColor(QPalette::Window, kLightYellow);
        (*line.value)->setPalette(palette);
        SetTwipsGeometry(*line.value, 3000, line.top, 2295, 300);
    }
    // All captions are widened before any value moves, and each value then clears every caption,
    // so the four values keep one common left edge. At 15 twips a pixel the values cover 200 to
    // 352; if the widest caption ends at 245, all four start at 250 and still end at 352.
    for (const Line& line : lines) widenToText(*line.caption);
    for (const Line& line : lines)
        for (const Line& other : lines) keepRightOf(*other.caption, *line.value);
    lblPreAmt = new QLabel(Frame1);
    lblPreAmt->setObjectName(QStringLiteral("lblPreAmt"));
    SetTwipsGeometry(lblPreAmt, 5370, 270, 540, 255);
}

void FrmBilAdjDoc::Form_Load() {
    SetTwipsGeometry(this, 1500, 1200, 9165, 6495);
    setFixedSize(size());
    lblTotal->setText(QStringLiteral("0.00"));
    lblAdjust->setText(QStringLiteral("0.00"));
    lblUnAdjust->setText(QStringLiteral("0.00"));
    txtGrid->hide();
    ChZero->setChecked(false);
    // The row height comes from the editor, so that it fits into the cell it opens over.
    Fg->setRowHeightMin(platform::PixelsToTwips(txtGrid->sizeHint().height()));
    Fg->setFormatString(QLatin1String(kFormat));
    Fg->setRows(2);
    Fg->setCols(10);
    Fg->setTextMatrix(1, kSrNo, QStringLiteral("1"));
    for (int col : {kAgA1Id, kAgA2Id, kLastSaved}) Fg->setColWidth(col, 0);
}

db::Result FrmBilAdjDoc::PopGrid(const QString& VXMst, const BillAdjDocument& doc,
                                 const QString& Stts) {
    Q_UNUSED(VXMst);
    ClearForNextDocument();
    rows_ = BillAdjRows(doc);
    // The status is read as a number after trimming: " 2 " is 2, while an empty or non-numeric
    // text becomes 0 and takes the default branch.
    switch (Stts.trimmed().toInt()) {
        case 1:
            // A failed new load returns before anything is shown, unlike the edit load below,
            // which shows the party and the rows it got.
            if (const db::Result loaded = rows_.LoadNew(); !loaded) return loaded;
            showLoaded();
            return {};
        case 2: {
            const db::Result loaded = rows_.LoadEdit();
            showLoaded();
            // The user is told here and the caller gets success, so a caller must not take the
            // returned result as proof that the edit load worked.
            if (!loaded) TellEditLoadFailed(loaded);
            return {};
        }
        case 3:
            return RemoveDocAdj(doc);
        default:
            return {};
    }
}

void FrmBilAdjDoc::ShowRows(const BillAdjRows& rows) {
    ClearForNextDocument();
    rows_ = rows;
    showLoaded();
}

void FrmBilAdjDoc::TellEditLoadFailed(const db::Result& read) {
    const QString message =
        IsMissingTable(read.error())
            ? QStringLiteral("This is new release of software. You need to update databsae.")
            : QStringLiteral("(Updating bill wise) ") + errorText(read.error());
    platform::ErrorBox(message, platform::vbInformation, kInformative);
}

// A dialog kept for the next party of a save starts as a new one would.
void FrmBilAdjDoc::ClearForNextDocument() {
    // ShowModal reads result() after a responder has run, and a kept dialog would still hold
    // Accepted from the party before.
    setResult(QDialog::Rejected);
    txtGrid->hide();
    const QSignalBlocker quiet(ChZero);
    ChZero->setChecked(false);
    for (QLabel* label : {lblTotal, lblAdjust, lblUnAdjust}) label->setText(QStringLiteral("0.00"));
}

// The party and its rows; the amounts only when everything was read.
void FrmBilAdjDoc::showLoaded() {
    lblAccount->setText(rows_.PartyName());
    showRows(rows_.Rows());
    if (!rows_.Loaded()) return;
    // An edited document shows the previous amount as a formatted amount; otherwise it is a plain
    // number of up to 15 significant digits, so 1500.5 stays "1500.5".
    lblPreAmt->setText(rows_.EditMode() ? core::FmtAmt(rows_.PreviousAmount())
                                        : QString::number(rows_.PreviousAmount(), 'g', 15));
    // The label is empty, not "0.00", when the document has no item of its own, so whoever reads
    // it can tell the two cases apart.
    lblAdjBy->setText(rows_.HasOwnItem() ? core::FmtAmt(rows_.AdjustedBy()) : QString());
    lblTotal->setText(core::FmtAmt(rows_.Total()));
    CalcAdjTotals();
}

db::Result FrmBilAdjDoc::SaveNegative() {
    return rows_.SaveNegative();
}

void FrmBilAdjDoc::showRows(const QList<AdjRow>& rows) {
    Fg->setRows(1);
    // The row count changes before the signals are blocked, because the view has to learn of the
    // new rows.
    Fg->setRows(1 + rows.size());
    // The cells are filled without telling the view of each one; it is
    // painted once afterwards.
    const QSignalBlocker quiet(Fg->model());
    for (int i = 0; i < rows.size(); ++i) {
        const AdjRow& r = rows[i];
        // Row 0 is the heading, so item i of rows_ stands in grid row i + 1. txtGrid_Enter and
        // focusGridRow rely on this, so the grid must not be sorted or filtered on its own.
        const int row = i + 1;
        Fg->setTextMatrix(row, kSrNo, QString::number(row));
        Fg->setTextMatrix(row, kDate, r.date);
        Fg->setTextMatrix(row, kDocNo, r.docNo);
        Fg->setTextMatrix(row, kType, r.type);
        Fg->setTextMatrix(row, kAmount, core::FmtAmt(r.amount));
        Fg->setTextMatrix(row, kDrCr, r.side);
        Fg->setTextMatrix(row, kAdjusted, core::FmtAmt(r.adjusted));
        Fg->setTextMatrix(row, kAgA1Id, QString::number(r.aga1Id));
        Fg->setTextMatrix(row, kAgA2Id, QString::number(r.aga2Id));
        Fg->setTextMatrix(row, kLastSaved, r.lastSaved);
    }
    // With the model's signals blocked the view does not know that cells changed, so the repaint
    // is asked for here.
    Fg->viewport()->update();
}

void FrmBilAdjDoc::showAdjusted() {
    const QList<AdjRow>& rows = rows_.Rows();
    for (int i = 0; i < rows.size(); ++i)
        Fg->setTextMatrix(i + 1, kAdjusted, core::FmtAmt(rows[i].adjusted));
}

void FrmBilAdjDoc::CalcAdjTotals() {
    // The totals come from rows_ and not from the cells, which hold formatted text.
    const AdjTotals t = rows_.Totals();
    lblAdjust->setText(core::FmtAmt(t.adjust));
    lblUnAdjust->setText(core::FmtAmt(t.unAdjust));
}

void FrmBilAdjDoc::CmdAdjust_Click() {
    rows_.AutoAdjust();
    showAdjusted();
    CalcAdjTotals();
}

void FrmBilAdjDoc::ChZero_Click() {
    // Unticking only gives the button back: the adjusted cells stay at 0.00 until amounts are
    // typed or spread again.
    CmdAdjust->setEnabled(!ChZero->isChecked());
    if (!ChZero->isChecked()) return;
    rows_.AllOnAccount();
    for (int row = 1; row < Fg->Rows(); ++row)
        Fg->setTextMatrix(row, kAdjusted, QStringLiteral("0.00"));
    CalcAdjTotals();
}

// Takes an index into rows_, not a grid row: 2 selects grid row 3, whose SrNo is also 3.
void FrmBilAdjDoc::focusGridRow(int row) {
    Fg->setRow(row + 1);
    if (Fg->isEnabled()) Fg->setFocus(Qt::OtherFocusReason);
}

void FrmBilAdjDoc::CmdSaveClose_Click() {
    SaveDocAdj();
}

void FrmBilAdjDoc::SaveDocAdj() {
    AdjRefusal refusal;
    const db::Result saved = rows_.Save(&refusal);
    // A refusal arrives with a successful result, so it must be tested before success closes the
    // dialog. The dialog stays open for a correction; a negative row means that no single line is
    // to blame.
    if (saved && refusal.refused()) {
        platform::MsgBox(refusal.message, platform::vbInformation, kValidation);
        if (refusal.row >= 0) focusGridRow(refusal.row);
        return;
    }
    if (saved) {
        closeAfterSave();
        return;
    }
    // The save undid its own writes before this box, so the caller's commit
    // keeps none of them.
    if (IsMissingTable(saved.error())) {
        platform::ErrorBox(QStringLiteral("This is new release of software, please update "
                                          "database from menu 'Utilities\\Update database'"),
                           platform::vbInformation, kInformative);
        return;
    }
    // Any failure other than a missing table closes the dialog just as a save does, after the
    // message.
    platform::ErrorBox(
        QStringLiteral("(Saving bill wise) Not saving in bill wise") + errorText(saved.error()),
        platform::vbInformation, kInformative);
    closeAfterSave();
}

void FrmBilAdjDoc::closeAfterSave() {
    // Unload() ends the dialog with Rejected, while a kept dialog, or one built apart from
    // Instance(), ends with Accepted. Callers must not read Rejected from ShowModal as proof that
    // nothing was saved.
    if (g_instance == this && !g_keepLoaded) {
        Unload();
        return;
    }
    done(QDialog::Accepted);
}

int FrmBilAdjDoc::ShowModal() {
    if (g_responder) {
        // The responder may close and so unload the dialog, hence the check that it still exists
        // before its result is read.
        QPointer<FrmBilAdjDoc> self(this);
        g_responder(*this);
        return self && self->result() == QDialog::Accepted ? QDialog::Accepted : QDialog::Rejected;
    }
    return exec();
}

// Closing the window writes nothing and unloads the dialog.
void FrmBilAdjDoc::reject() {
    // The base call ends exec() and hides the dialog, so Unload() has only the deletion left to
    // arrange. The keep-loaded flag is not asked here: cancelling unloads even a kept dialog.
    QDialog::reject();
    if (g_instance == this) Unload();
}

void FrmBilAdjDoc::txtGrid_Enter() {
    double typed = 0;
    if (!core::TakeTypedFigure(txtGrid->text(), core::FigureRule::NotNegative, &typed)) return;
    // An empty answer means that rows_ has taken the amount, and only then is the cell written.
    // After a refusal the editor stays open with its text.
    const QString refusal = rows_.TypeAmount(Fg->Row() - 1, typed);
    if (!refusal.isEmpty()) {
        platform::MsgBox(refusal, platform::vbInformation, kValidation);
        return;
    }
    Fg->setTextMatrix(Fg->Row(), kAdjusted, core::FmtAmt(typed));
    txtGrid->Close();
    CalcAdjTotals();
}

bool FrmBilAdjDoc::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Fg && event->type() == QEvent::KeyPress)
        return Fg_KeyPress(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

// Enter moves one cell right (and back to the first column from the
// adjusted amount) before the window moves on from the lines; while
// everything stays on account nothing else edits;
// a typed key on the adjusted amount opens the editor.
bool FrmBilAdjDoc::Fg_KeyPress(QKeyEvent* key) {
    if (isEnter(key)) {
        // The column is noted before the move, which changes it: from column 6 the cell steps to
        // 7, a hidden one, and then at once to the first column that is not fixed.
        const bool fromAdjusted = Fg->Col() == kAdjusted;
        if (Fg->Col() + 1 < Fg->Cols()) Fg->setCol(Fg->Col() + 1);
        if (fromAdjusted) Fg->setCol(Fg->FixedCols());
        return true;
    }
    // Backspace yields a control character that isPrint() refuses, so it needs its own test to
    // open the editor.
    const bool typed =
        !key->text().isEmpty() && (key->text()[0].isPrint() || key->key() == Qt::Key_Backspace);
    if (!typed) return false;  // the keys that move the current cell
    if (ChZero->isChecked() || key->text() == QLatin1String("'")) return true;
    if (Fg->Col() == kAdjusted && Fg->Row() >= 1) txtGrid->OpenFor(key);
    return true;
}

}  // namespace account_masters
