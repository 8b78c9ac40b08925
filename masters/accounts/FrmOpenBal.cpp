/*
 * Edits the opening balances of a company's accounts in a grid, one account to a row, and saves
 * them with the opening stock value. The grid is the working copy: the load fills it, three
 * editors laid over its cells write into it, and linesOfGrid reads it back for the totals and for
 * the save. Its last row is kept empty for the next account and is left out when the grid is read,
 * so code that adds or removes rows has to preserve it. A hidden column holds the account id,
 * where blank or 0 means no account. changed_ is set when a cell editor is about to open and
 * decides whether closing asks to save.
 */
#include "masters/accounts/FrmOpenBal.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

#include "core/balance_engine.h"
#include "core/context.h"
#include "core/formatting.h"
#include "core/typed_numbers.h"
#include "core/ui/screen_registry.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"

namespace account_masters {

namespace db = platform::db;
using platform::SetTwipsGeometry;

namespace {

// The order carries meaning: Fg_KeyPress treats every column from kAmount on as needing an
// account, and moveRight stops short of kActId, so the hidden id has to stay last.
enum Col : int { kSr = 0, kCode = 1, kName = 2, kAmount = 3, kDrCr = 4, kRemark = 5, kActId = 6 };

const char* const kFormat =
    "Sr.   |Act.Code|Account Name                                          |Opening Balance|Dr/Cr "
    "|Remark                                            ";

const QString kValidation = QStringLiteral("Validation message");
const QString kInformative = QStringLiteral("Informative message");
const QColor kValueBack{192, 255, 255};

// A figure the screen has taken (a cell it wrote, or a box checked at the
// save); a text the reader refuses counts 0 in the totals shown meanwhile.
double num(const QString& text) {
    return core::ReadTypedNumber(text).value;
}

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Lists drop open as they take the focus, keeping the text they opened with.
void dropOpen(QComboBox* list) {
    // This needs an editable list, since setEditText does nothing on a combo box without an edit
    // line.
    const QString text = list->currentText();
    list->showPopup();
    list->setEditText(text);
}

}  // namespace

// Form_Load reads the database, so the working context must already hold the company and the year
// when the screen is built.
FrmOpenBal::FrmOpenBal(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmOpenBal"));
    setWindowTitle(QStringLiteral("Account Opening Balance"));
    buildControls();
    Form_Load();
    platform::InstallEnterAsTab(this);
}

void FrmOpenBal::buildControls() {
    Fg = new platform::FlexGrid(this);
    cmdGetStkVal = new QPushButton(QStringLiteral("&Get Op. Stock Value"), this);
    txtOpStkVal = new QLineEdit(this);
    lblOpDiffAct = new QLabel(QStringLiteral("Opening Balance Differnce"), this);
    lblOpDiff = new QLabel(this);
    Label1_0 = new QLabel(QStringLiteral("Dr Total :"), this);
    lblDrTotal = new QLabel(this);
    Label1_1 = new QLabel(QStringLiteral("Cr Total :"), this);
    lblCrTotal = new QLabel(this);
    CmdSave = new QPushButton(QStringLiteral("&Save"), this);
    CmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    CmdClose = new QPushButton(QStringLiteral("C&lose"), this);
    txtGrid = new platform::GridCellEditor(Fg, this);
    cmbAct = new platform::GridComboEditor(Fg, this);
    cmbDrCr = new platform::GridComboEditor(Fg, this);
    const QList<std::pair<QWidget*, const char*>> names{{Fg, "Fg"},
                                                        {cmdGetStkVal, "cmdGetStkVal"},
                                                        {txtOpStkVal, "txtOpStkVal"},
                                                        {lblOpDiffAct, "lblOpDiffAct"},
                                                        {lblOpDiff, "lblOpDiff"},
                                                        {Label1_0, "Label1(0)"},
                                                        {lblDrTotal, "lblDrTotal"},
                                                        {Label1_1, "Label1(1)"},
                                                        {lblCrTotal, "lblCrTotal"},
                                                        {CmdSave, "CmdSave"},
                                                        {CmdPrint, "CmdPrint"},
                                                        {CmdClose, "CmdClose"},
                                                        {txtGrid, "txtGrid"},
                                                        {cmbAct, "cmbAct"},
                                                        {cmbDrCr, "cmbDrCr"}};
    for (const auto& [control, name] : names) control->setObjectName(QLatin1String(name));

    SetTwipsGeometry(Fg, 120, 150, 10755, 4395);
    for (QLabel* value : {lblOpDiff, lblDrTotal, lblCrTotal}) {
        value->setAutoFillBackground(true);
        QPalette palette = value->palette();
        palette.setColor(QPalette::Window, kValueBack);
        value->setPalette(palette);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    for (QPushButton* button : {cmdGetStkVal, CmdSave, CmdPrint, CmdClose})
        button->setAutoDefault(false);

    // The cell editor gets the same font as the grid, so a text looks the same while it is edited.
    const QFont verdana(QStringLiteral("Verdana"));
    Fg->setFont(verdana);
    txtGrid->setFont(verdana);
    platform::SetTag(Fg, QStringLiteral("NOENTER"));
    platform::MarkCurrentCell(Fg);
    Fg->installEventFilter(this);
    txtOpStkVal->installEventFilter(this);

    connect(txtGrid, &platform::GridCellEditor::enterPressed, this, [this] { txtGrid_Enter(); });
    connect(cmbAct, &platform::GridComboEditor::enterPressed, this, [this] { cmbAct_Enter(); });
    connect(cmbDrCr, &platform::GridComboEditor::enterPressed, this, [this] { cmbDrCr_Enter(); });
    connect(Fg, &platform::FlexGrid::currentCellChanged, txtGrid, [this] { txtGrid->hide(); });
    // textChanged fires for setText as well as for typing, so code that fills the box gets the
    // totals refreshed without asking.
    connect(txtOpStkVal, &QLineEdit::textChanged, this, [this] { CalcOpBalTotals(); });
    connect(cmdGetStkVal, &QPushButton::clicked, this, [this] { cmdGetStkVal_Click(); });
    connect(CmdSave, &QPushButton::clicked, this, [this] { CmdSave_Click(); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { CmdClose_Click(); });
}

void FrmOpenBal::Form_Load() {
    SetTwipsGeometry(this, 400, 550, 11160, 5775);
    // The list editor sets the row height, so that it fits into the row it opens over.
    Fg->setRowHeightMin(platform::PixelsToTwips(cmbAct->sizeHint().height()));
    Fg->setFormatString(QLatin1String(kFormat));
    Fg->setRows(2);
    // One column more than kFormat names: the seventh holds the account id and gets width 0.
    Fg->setCols(7);
    Fg->setColWidth(kActId, 0);
    Fg->setTextMatrix(1, kSr, QStringLiteral("1"));
    // This has to come before LoadOpBalGrid, which ends by working out the totals and needs the
    // stock value that is put into its box here.
    AddOpBalActs();
    LoadOpBalGrid();
    fillLists();
    // Laid out after fillLists, which can replace the caption of the difference with an account
    // name; the widths are measured from the final texts.
    layOutBelowGrid();
    txtGrid->hide();
    cmbAct->hide();
    cmbDrCr->hide();
}

// The controls below the grid keep their places in two lines, each as wide
// and high as its text needs, and the screen grows to hold them.
void FrmOpenBal::layOutBelowGrid() {
    const int gap = 6;
    // At 96 dpi the grid ends at pixel 302, so the first line starts at 308. With controls 25 high
    // the second line starts at 339 and the screen becomes 370 high.
    const int top = Fg->geometry().bottom() + gap;
    int lineHeight = 0;
    const QList<QWidget*> below{cmdGetStkVal, txtOpStkVal, lblOpDiffAct, lblOpDiff,
                                Label1_0,     lblDrTotal,  Label1_1,     lblCrTotal,
                                CmdSave,      CmdPrint,    CmdClose};
    // The tallest control sets the height of both lines, so captions, boxes and buttons line up.
    for (QWidget* w : below) lineHeight = qMax(lineHeight, w->minimumSizeHint().height());
    const int second = top + lineHeight + gap;
    auto place = [&](QWidget* w, int left, int y, int twipsWidth) {
        // The given width is only a minimum: 975 twips are 65 pixels at 96 dpi, but a text that
        // needs 80 gets 80. The return value is where the next control on the line may start.
        const int width = qMax(platform::TwipsToPixels(twipsWidth), w->minimumSizeHint().width());
        w->setGeometry(left, y, width, lineHeight);
        return left + width + gap;
    };
    int left = place(cmdGetStkVal, Fg->x(), top, 1935);
    int right = place(txtOpStkVal, left, top, 1935);
    left = place(lblOpDiffAct, Fg->x(), second, 1935);
    // The difference stands under the stock value box unless its caption reaches further, and the
    // larger right edge then bounds the block of totals.
    right = qMax(right, place(lblOpDiff, qMax(left, txtOpStkVal->x()), second, 1935));
    left = place(Label1_0, right + gap, top, 975);
    // Both total captions start at the same place, and the wider one decides where both values
    // begin, so the figures stand under each other.
    left = qMax(left, place(Label1_1, right + gap, second, 975));
    right = place(lblDrTotal, left, top, 1935);
    right = qMax(right, place(lblCrTotal, left, second, 1935));
    for (QPushButton* button : {CmdSave, CmdPrint, CmdClose})
        right = place(button, right, top, 975);
    // The width never shrinks below the one set in Form_Load, and it also covers the grid and the
    // last button.
    resize(qMax(width(), qMax(right, Fg->geometry().right() + gap)), second + lineHeight + gap);
    setMinimumSize(size());
}

// Read from the working context at each call, so the screen holds no copy that could go stale. The
// braces fill OpBalScope by position, so the order here must follow its fields.
OpBalScope FrmOpenBal::scope() const {
    const core::WorkingContext& c = core::ctx();
    return {c.intNewId, c.intOldId, c.dtYrStart, c.strSttsId, c.intLocId};
}

void FrmOpenBal::AddOpBalActs() {
    // The namespace is spelled out because this member has the same name and would hide the free
    // function.
    db::Result r = account_masters::AddOpBalActs(scope());
    QString stock;
    // The stock value is read only if the first step succeeded, so the box below reports the first
    // failure and not a later one.
    if (r) r = LoadSavedStockValue(scope(), &stock);
    if (!r)
        platform::ErrorBox(QStringLiteral("(Loading): ") + r.error().description,
                           platform::vbInformation, kInformative);
    // Without the blocker setText would start a totals run, at a point where Form_Load has not
    // filled the grid yet.
    const QSignalBlocker quiet(txtOpStkVal);
    txtOpStkVal->setText(stock);
}

void FrmOpenBal::LoadOpBalGrid() {
    QList<OpBalLine> lines;
    if (const db::Result r = LoadOpBalLines(scope(), &lines); !r)
        platform::ErrorBox(QStringLiteral("(Loading): ") + r.error().description,
                           platform::vbInformation, kInformative);
    // The heading, one row for each line, and the empty row for the next account: three lines give
    // five rows, and the empty one is row 4.
    Fg->setRows(lines.size() + 2);
    for (int i = 0; i < lines.size(); ++i) {
        const OpBalLine& l = lines[i];
        const int row = i + 1;
        Fg->setTextMatrix(row, kSr, QString::number(row));
        Fg->setTextMatrix(row, kCode, l.code);
        Fg->setTextMatrix(row, kName, l.name);
        Fg->setTextMatrix(row, kAmount, core::FmtAmt(l.amount));
        Fg->setTextMatrix(row, kDrCr, l.credit ? QStringLiteral("Cr") : QStringLiteral("Dr"));
        Fg->setTextMatrix(row, kRemark, l.remark);
        Fg->setTextMatrix(row, kActId, QString::number(l.actId));
    }
    Fg->setTextMatrix(lines.size() + 1, kSr, QString::number(lines.size() + 1));
    CalcOpBalTotals();
    // Loading fills cells without any edit by the user, so Close has nothing to ask about yet.
    changed_ = false;
}

void FrmOpenBal::fillLists() {
    QList<OpBalAccount> accounts;
    LoadOpBalAccounts(scope().newId, &accounts);
    cmbAct->clear();
    // Each name carries its account id as item data, which openEditor uses to find the account of
    // the current row.
    for (const OpBalAccount& a : accounts) cmbAct->addItem(a.name, a.actId);
    cmbDrCr->clear();
    cmbDrCr->addItems({QStringLiteral("Dr"), QStringLiteral("Cr")});
    bool found = false;
    OpBalAccount diff;
    for (const OpBalAccount& a : accounts)
        if (a.actId == kOpBalDiffActId) {
            diff = a;
            found = true;
        }
    // If the company has no such account, the caption given in buildControls stays.
    if (found) lblOpDiffAct->setText(diff.name);
}

QList<OpBalLine> FrmOpenBal::linesOfGrid() const {
    QList<OpBalLine> lines;
    // Skips the heading and the empty last row: with five grid rows, rows 1 to 3 are read.
    for (int row = 1; row < Fg->Rows() - 1; ++row) {
        OpBalLine l;
        l.actId = Fg->TextMatrix(row, kActId).toInt();
        l.amount = num(Fg->TextMatrix(row, kAmount));
        // Only the exact text "Cr" makes a credit; anything else, a blank cell included, counts as
        // a debit.
        l.credit = Fg->TextMatrix(row, kDrCr) == QLatin1String("Cr");
        l.remark = Fg->TextMatrix(row, kRemark);
        lines.append(l);
    }
    return lines;
}

void FrmOpenBal::CalcOpBalTotals() {
    // A stock text that cannot be read counts as 0 here, so the totals can follow every keystroke;
    // SaveOpBal is the place that refuses such a text.
    const OpBalTotals t = account_masters::CalcOpBalTotals(linesOfGrid(), num(txtOpStkVal->text()));
    lblDrTotal->setText(core::FmtAmt(t.debit));
    lblCrTotal->setText(core::FmtAmt(t.credit));
    lblOpDiff->setText(core::FmtDrCr(t.difference));
}

void FrmOpenBal::cmdGetStkVal_Click() {
    QString value;
    if (const db::Result r = OpeningStockValue(scope(), &value); !r) {
        platform::ErrorBox(QStringLiteral("(Getting stock value): ") + r.error().description,
                           platform::vbInformation, kInformative);
        return;
    }
    // Setting the text also refreshes the totals, through the textChanged connection.
    txtOpStkVal->setText(value);
}

// ---- Grid editing ---------------------------------------------------------------------

bool FrmOpenBal::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Fg && event->type() == QEvent::KeyPress)
        return Fg_KeyPress(static_cast<QKeyEvent*>(event));
    // The selection is queued because a mouse click that brings the focus places the cursor after
    // this event and would undo a selection made at once. The event itself is not consumed.
    if (watched == txtOpStkVal && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(txtOpStkVal, &QLineEdit::selectAll, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void FrmOpenBal::moveRight() {
    // Enter goes round within one row: from the amount to Dr/Cr, on to the remark, and from there
    // back to the code, so it never enters the hidden id column.
    if (Fg->Col() == kRemark) {
        Fg->setCol(kCode);
        return;
    }
    if (Fg->Col() + 1 < kActId) Fg->setCol(Fg->Col() + 1);
}

bool FrmOpenBal::Fg_KeyPress(QKeyEvent* key) {
    if (isEnter(key)) {
        moveRight();
        return true;
    }
    const bool typed =
        !key->text().isEmpty() && (key->text()[0].isPrint() || key->key() == Qt::Key_Backspace);
    if (!typed) return false;  // the keys that move the current cell
    const int col = Fg->Col();
    // The serial number, the hidden id and the heading row cannot be edited; the key is swallowed
    // so that the grid does not act on it either.
    if (col == kActId || col == kSr || Fg->Row() < 1 || key->text() == QLatin1String("'"))
        return true;
    // An amount without an account could not be kept: a row without an id is normally the last
    // one, which linesOfGrid leaves out.
    if (col >= kAmount && Fg->TextMatrix(Fg->Row(), kActId).toInt() == 0) {
        platform::MsgBox(QStringLiteral("Please select the Account first."),
                         platform::vbInformation, kValidation);
        Fg->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Set before the editor opens, so even an entry that is then abandoned makes Close ask.
    changed_ = true;
    openEditor(key);
    return true;
}

void FrmOpenBal::openEditor(QKeyEvent* key) {
    switch (Fg->Col()) {
        case kName: {
            if (!cmbAct->OpenFor(key)) return;
            const int actId = Fg->TextMatrix(Fg->Row(), kActId).toInt();
            const int index = cmbAct->findData(actId);
            // Space and Backspace select the account that the row already has, or none if it has
            // no id. setCurrentIndex overwrites the edit text, so the text is saved before and put
            // back after.
            if (key->key() == Qt::Key_Space || key->key() == Qt::Key_Backspace) {
                const QString text = cmbAct->currentText();
                cmbAct->setCurrentIndex(actId ? index : -1);
                cmbAct->setEditText(text);
            }
            dropOpen(cmbAct);
            return;
        }
        case kDrCr: {
            // Read before OpenFor, which may change it. A key other than Space or Backspace then
            // starts with the side the list last held, or with "Dr" if it held none, and not with
            // the key typed.
            const QString text = cmbDrCr->currentText();
            if (!cmbDrCr->OpenFor(key, platform::CellKeys::Any)) return;
            if (key->key() != Qt::Key_Space && key->key() != Qt::Key_Backspace)
                cmbDrCr->setEditText(text.isEmpty() ? QStringLiteral("Dr") : text);
            dropOpen(cmbDrCr);
            return;
        }
        case kAmount:
            // One editor serves the amount, the code and the remark, so the restriction has to be
            // set each time it opens, here and in the default branch.
            txtGrid->setAmountOnly(true);
            txtGrid->OpenFor(key);
            return;
        default:
            txtGrid->setAmountOnly(false);
            txtGrid->OpenFor(key);
    }
}

// Only the id, the name and the code change; the amount, side and remark stay, so choosing another
// account carries the figures over to it.
void FrmOpenBal::setAccount(int row, const OpBalAccount& account) {
    Fg->setTextMatrix(row, kActId, QString::number(account.actId));
    Fg->setTextMatrix(row, kName, account.name);
    Fg->setTextMatrix(row, kCode, account.code);
}

// A row that now has an account is followed by a new empty row.
void FrmOpenBal::addRowAfterAccount() {
    const int last = Fg->Rows() - 1;
    // Giving another account to a row further up leaves the last row empty, and then nothing is
    // added. If the last row is 4 and has just got an account, the grid grows to six rows and the
    // new one is numbered 5.
    if (Fg->TextMatrix(last, kActId).toInt() == 0) return;
    Fg->setRows(last + 2);
    Fg->setTextMatrix(last + 1, kSr, QString::number(last + 1));
}

// Clearing a row's account removes the row, so that no balance is ever kept
// without its account; the last row, kept for the next account, is only
// emptied.
void FrmOpenBal::clearAccount(int row) {
    Fg->setTextMatrix(row, kCode, QString());
    Fg->setTextMatrix(row, kName, QString());
    Fg->setTextMatrix(row, kActId, QString());
    // Removing the row takes its amount away as well, which is why the totals are worked out only
    // afterwards.
    if (row != Fg->Rows() - 1) removeRow(row);
    CalcOpBalTotals();
}

void FrmOpenBal::removeRow(int row) {
    // The rows below move up by one, all but their serial number, so the numbering stays unbroken.
    // With five grid rows, removing row 2 copies 3 to 2 and 4 to 3 and then cuts the grid to four,
    // and row 3 is now the empty one.
    for (int r = row; r < Fg->Rows() - 1; ++r)
        for (int col = kCode; col <= kActId; ++col)
            Fg->setTextMatrix(r, col, Fg->TextMatrix(r + 1, col));
    Fg->setRows(Fg->Rows() - 1);
}

void FrmOpenBal::txtGrid_Enter() {
    // Text and row are taken first, because closing the editor or moving on may change them.
    const QString text = txtGrid->text();
    const int row = Fg->Row();
    switch (Fg->Col()) {
        case kCode:
            // An emptied code means that the account is to go. The editor is closed first, since
            // the row under it may disappear.
            if (text.trimmed().isEmpty()) {
                txtGrid->Close();
                clearAccount(row);
                return;
            }
            storeCode(text);
            return;
        case kAmount: {
            // The cell shows the figure as kept, to the paisa.
            double amount = 0;
            if (!core::TakeTypedFigure(text, core::FigureRule::NotNegative, &amount))
                return;  // the editor keeps the text
            // An emptied amount is written as " 0", which still reads as zero in the totals.
            Fg->setTextMatrix(row, kAmount,
                              text.isEmpty() ? QStringLiteral(" 0") : core::FmtAmt(amount));
            CalcOpBalTotals();
            break;
        }
        case kRemark:
            // An empty entry leaves the earlier remark in place.
            if (!text.isEmpty()) Fg->setTextMatrix(row, kRemark, text);
            break;
        default:
            break;
    }
    txtGrid->Close();
    // After an empty entry the current cell stays where it is.
    if (!text.isEmpty()) moveRight();
}

void FrmOpenBal::storeCode(const QString& text) {
    OpBalAccount account;
    bool found = false;
    FindAccountByCode(scope().newId, text, &account, &found);
    // The editor stays open after the message, so the code can be corrected without typing it
    // again.
    if (!found) {
        platform::MsgBox(QStringLiteral("There is no Account with this code!"),
                         platform::vbInformation, kValidation);
        return;
    }
    // The row shows the code as it was typed, whatever the lookup filled in.
    account.code = text;
    setAccount(Fg->Row(), account);
    // Using up the empty last row adds a new one, which keeps the rule that linesOfGrid depends
    // on.
    addRowAfterAccount();
    txtGrid->Close();
    moveRight();
}

void FrmOpenBal::cmbAct_Enter() {
    const QString text = cmbAct->currentText();
    const int row = Fg->Row();
    // Clearing the name works as clearing the code does: the account goes and, unless it is the
    // last one, the whole row with it.
    if (text.trimmed().isEmpty()) {
        cmbAct->Close();
        clearAccount(row);
        return;
    }
    OpBalAccount account;
    bool found = false;
    FindAccountByName(scope().newId, text, &account, &found);
    // The list accepts free text, so a name that is not in the master can get this far; the list
    // stays open with it.
    if (!found) {
        platform::MsgBox(QStringLiteral("The following Account not found in master.") + "\n" + text,
                         platform::vbInformation, kInformative);
        return;
    }
    account.name = text;
    setAccount(row, account);
    moveRight();
    addRowAfterAccount();
    cmbAct->Close();
}

void FrmOpenBal::cmbDrCr_Enter() {
    Fg->setTextMatrix(Fg->Row(), kDrCr, cmbDrCr->currentText());
    moveRight();
    cmbDrCr->Close();
    // The side decides which total the row's amount counts in, so the totals have to follow.
    CalcOpBalTotals();
}

// ---- Save, print, close ---------------------------------------------------------------

void FrmOpenBal::CmdSave_Click() {
    // A figure still open in a cell is taken as Enter takes it, or the save
    // stops with the cell open.
    if (!platform::TakeOpenCellTexts(this) || !SaveOpBal()) return;
    platform::MsgBox(QStringLiteral("Records Saved."), platform::vbInformation);
    for (QPushButton* button : {CmdSave, CmdPrint, CmdClose}) button->setEnabled(true);
    txtGrid->hide();
    cmbAct->hide();
    cmbDrCr->hide();
}

bool FrmOpenBal::SaveOpBal() {
    double stock = 0;
    // Unlike num(), this refuses a text that is not a number; the save stops before anything is
    // written and the focus goes to the box.
    if (!core::TakeTypedNumber(txtOpStkVal->text(), &stock)) {
        txtOpStkVal->setFocus();
        return false;
    }
    const QList<OpBalLine> lines = linesOfGrid();
    const OpBalTotals t = account_masters::CalcOpBalTotals(lines, stock);
    // The sums are checked as well as the figures typed, because many amounts that fit one by one
    // can add up to one that does not.
    if (!core::FigureFits(t.debit) || !core::FigureFits(t.credit) ||
        !core::FigureFits(t.difference)) {
        core::TellFigureTooLarge();
        return false;
    }
    const db::Result r = account_masters::SaveOpBal(scope(), lines, stock);
    if (!r) {
        reportSaveFailure(r.error());
        return false;
    }
    // Cleared only after a successful save, so after a failed one Close still offers to save.
    changed_ = false;
    return true;
}

// The save has undone its writes whatever the failure; the box only says why.
void FrmOpenBal::reportSaveFailure(const db::DbError& e) {
    const QString help = QStringLiteral("Help message - Save bill after some time");
    // A busy database and a transaction that could not be had get a plain request to try again;
    // for anything else the text, number and source of the error are shown.
    switch (ClassifySaveFailure(e)) {
        case OpBalSaveFailure::Busy:
            platform::ErrorBox(QStringLiteral("Someone else on network is working on same bill OR "
                                              "same data. Please save this bill after some time."),
                               platform::vbInformation, help);
            return;
        case OpBalSaveFailure::NoTransaction:
            platform::ErrorBox(QStringLiteral("Data not saved, try saving later on\n"),
                               platform::vbInformation, help);
            return;
        default:
            platform::ErrorBox(QStringLiteral("(Saving): ") + e.description + " " +
                                   QString::number(e.number) + " " + e.source + "\r\r" +
                                   QStringLiteral("Please save this bill after some time."),
                               platform::vbExclamation, kInformative);
    }
}

void FrmOpenBal::CmdPrint_Click() {
    // Only the screen's name is passed, so edits still waiting in the grid are not handed to the
    // report.
    core::OpenScreenByName(QStringLiteral("RptOpBal"));
}

void FrmOpenBal::CmdClose_Click() {
    // Cancel keeps the screen open, No drops the changes, and Yes closes only if the save
    // succeeds, so a failed save leaves the entries on the screen.
    if (changed_) {
        const int answer = platform::MsgBox(QStringLiteral("Do you want to save the changes?"),
                                            platform::vbYesNoCancel + platform::vbQuestion);
        if (answer == platform::vbCancel) return;
        if (answer == platform::vbYes && !SaveOpBal()) return;
    }
    closeScreen();
}

void FrmOpenBal::closeScreen() {
    // In an MDI area the frame around this widget is the window to close; standing alone, the
    // widget closes itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace account_masters
