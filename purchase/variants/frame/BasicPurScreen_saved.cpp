// The saved purchases of the basic purchase screen: the series stepped
// through with the arrows, a typed number (a free one starts a new
// purchase), the search, the show, the edit and the delete with the guards
// that keep a purchase whose goods were sold, and the print and labels of a
// shown purchase.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <array>

#include "core/context.h"
#include "core/last_document.h"
#include "core/ui/form_helpers.h"
#include "core/ui/frmSearchDoc.h"
#include "core/ui/item_combos.h"
#include "core/ui/screen_registry.h"
#include "login/rights.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "purchase/entry/purchase_delete.h"
#include "purchase/party_lookup.h"
#include "purchase/variants/frame/BasicPurScreen.h"
#include "sales/bill_store.h"

namespace purchase::variants {

namespace db = platform::db;
using platform::MsgBox;

namespace {

// The SP columns of the footer boxes, in the order of their fields.
const std::array<QString, kFooterFields> kFooterColumns{
    QStringLiteral("DiscRate"),    QStringLiteral("DiscVal"),    QStringLiteral("STaxRate"),
    QStringLiteral("STaxVal"),     QStringLiteral("AddOthRate"), QStringLiteral("AddOthVal"),
    QStringLiteral("LessOthRate"), QStringLiteral("LessOthVal")};

// Takes the first ten characters as yyyy-MM-dd, so "2024-03-05 00:00:00" gives 5 March 2024. A
// null, empty or unreadable value gives an invalid QDate.
QDate dateOf(const QVariant& stored) {
    return QDate::fromString(stored.toString().left(10), Qt::ISODate);
}

void enable(std::initializer_list<QWidget*> controls, bool on) {
    for (QWidget* w : controls) w->setEnabled(on);
}

// A failed read or delete, told and left as it was.
void warn(const QString& tag, const db::Result& failure) {
    // The error is read without a test, so callers hand in failed results only.
    const db::DbError& e = failure.error();
    platform::ErrorBox(tag + e.description + ' ' + QString::number(e.number) + ' ' + e.source,
                       platform::vbExclamation, QStringLiteral("Informative message"));
}

}  // namespace

// Built afresh at each call from the prefix box as it stands, so " ab " typed there selects the
// series "AB". Whoever changes the box changes what the next walk, lookup or reread works on.
core::DocSeries BasicPurScreen::series() const {
    const core::WorkingContext& c = core::ctx();
    return {c.intNewId, c.intOldId, design_.docId, TxtDocPrefix->text().trimmed().toUpper()};
}

// ---- The series and a typed number ---------------------------------------------------

void BasicPurScreen::cmdUp_Click() {
    walk(true);
}

void BasicPurScreen::cmdDown_Click() {
    walk(false);
}

// Asks the series walk for the neighbour of the number in the box and shows it. The step can bring
// a message of its own, told before the document is shown.
void BasicPurScreen::walk(bool up) {
    db::Result read;
    const sales::SeriesWalk::Step step = walk_.Next(series(), TxtDocNo->text(), up, &read);
    // Tested before the step is used: a failed read leaves the form as it was instead of passing
    // for the end of the series.
    if (!read) return warn(QString(), read);
    if (!step.message.isEmpty()) MsgBox(step.message, platform::vbInformation);
    if (step.spId == 0) {
        MsgBox(QStringLiteral("No records"), platform::vbInformation,
               QStringLiteral("Search Bill"));
        core::ClearForm(this);
        // Stepping down past the end leaves the screen ready for an entry; stepping up past it
        // only clears the form.
        if (!up) ResetEntry();
        return;
    }
    // ShowDoc enables the print buttons and the grid only, so a caller that allows edit and delete
    // must enable them itself.
    if (ShowDoc(step.spId)) enable({CmdEdit, CmdDelete, CmdPrint, CmdPrintLbl}, true);
}

// Three outcomes: an empty box resets the entry, a number in use shows its purchase, and a free
// number starts a new one under that number.
void BasicPurScreen::TxtDocNo_Validate() {
    const QString number = TxtDocNo->text().trimmed();
    if (number.isEmpty()) {
        TxtDocPrefix->clear();
        core::ClearForm(this);
        ResetEntry();
        return;
    }
    db::Result read;
    // The lookup compares by value, so "007" finds 7, while a new document below gets the text as
    // typed.
    const auto found = sales::FindBillByNumber(series(), number.toLongLong(), &read);
    if (!read) return warn(QString(), read);
    if (found) {
        if (ShowDoc(found->spId)) {
            enable({CmdEdit, CmdDelete, CmdSearch}, true);
            return;
        }
        // A header without lines is no document: a screen that asks before a
        // free number asks for this one too.
        if (design_.newNumberQuestion.isEmpty()) return;
    }
    if (!design_.newNumberQuestion.isEmpty() && !newNumberWanted()) return;
    walk_.Close();
    // The prefix is passed as a copy of the box's text, so it survives the clearing of the form
    // inside startNewDoc, which writes both boxes back.
    startNewDoc(TxtDocPrefix->text(), number);
}

// A screen that asks before a free number starts a new document: No puts
// back the number of the document shown (none: both boxes empty).
bool BasicPurScreen::newNumberWanted() {
    if (MsgBox(design_.newNumberQuestion, platform::vbQuestion + platform::vbYesNo,
               QStringLiteral("Question")) == platform::vbYes)
        return true;
    // The typed number no longer matches the document on the screen, so the boxes are refilled
    // from its id and not from what they held.
    if (lngTrnId > 0) {
        setNumberFromSaved();
    } else {
        TxtDocNo->clear();
        TxtDocPrefix->clear();
    }
    TxtDocNo->setFocus();
    blnNewDoc = false;
    return false;
}

// ---- Show ---------------------------------------------------------------------------

bool BasicPurScreen::ShowDoc(qint32 spId) {
    // Each failure of the load is told, but only a purchase not found stops the show. That return
    // comes before any member is changed, so the document shown earlier stays with its id and
    // links.
    const SavedDoc saved = design_.load(spId, strCodeStyle.digitValue(), nullptr);
    for (const db::Result& failure : saved.failures) warn(QString(), failure);
    if (!saved.found) return false;
    lngTrnId = spId;
    // Kept for the delete, which works on these links and not on the id alone.
    links_ = saved.links;
    showSavedHeader(saved.sp);
    doc_.Reset();
    doc_.header.docId = design_.docId;
    for (const PurLine& line : saved.lines) {
        // A saved line fills the line at LineCount(), then AddEntryLine opens the next one. Since
        // this also follows the last saved line, an entry line stands open after the loop.
        doc_.line(doc_.LineCount()) = line;
        doc_.AddEntryLine();
    }
    // The index pairs a footer box with its SP column: field 0 takes DiscRate, field 7 LessOthVal.
    // A null column becomes 0 before it is formatted. The footer is filled before CalcTotals runs.
    for (int field = 0; field < kFooterFields; ++field)
        doc_.footer.text[field] = Amt(saved.sp.value(kFooterColumns[field]).toDouble());
    ShowLines();
    CalcTotals();
    lngTemp = lngTrnId;
    core::SetLastDocument(design_.formName, lngTemp);
    blnNewDoc = false;
    state_ = State::Shown;
    enable({CmdPrint, CmdPrintLbl, Fg}, true);
    return true;
}

// showing_ is raised before the first box is written and lowered after the last. A return added in
// between would leave it raised.
void BasicPurScreen::showSavedHeader(const QSqlRecord& sp) {
    const auto text = [&sp](const char* column) {
        return sp.value(QLatin1String(column)).toString();
    };
    showing_ = true;
    const QDate docDate = dateOf(sp.value(QStringLiteral("DocDate")));
    TxtDocPrefix->setText(text("DocPref"));
    TxtDocNo->setText(text("DocNo"));
    DTPDate->setDate(docDate);
    txtDueDays->setText(text("DueDays"));
    // The due date is worked out and not read: 10 March with 30 due days gives 9 April. An empty
    // DueDays counts as 0 and gives the document's own date.
    DTPDueDate->setDate(docDate.addDays(text("DueDays").toInt()));
    const qint32 party = text("Act1Id").toInt();
    TxtParty->setText(AccountCode(party));
    party_.clear();
    party_.choose(party);
    core::ShowComboId(CmbParty, party, AccountName(party));
    txtGRNNo->setText(text("DcNo"));
    // The tag carries the DCGRN value unseen; CmdEdit_Click reads it to decide whether the stock
    // box may be changed.
    platform::SetTag(txtGRNNo, text("DCGRN"));
    DTPGRNDate->setDate(dateOf(sp.value(QStringLiteral("DcDate"))));
    TxtOrderNo->setText(text("PONo"));
    DTPOrderDate->setDate(dateOf(sp.value(QStringLiteral("PODate"))));
    TxtBillNo->setText(text("BillNo"));
    DTPBillDate->setDate(dateOf(sp.value(QStringLiteral("BillDate"))));
    txtRmk->setPlainText(text("DocRmk"));
    // Only the stored "2" ticks the box; any other value, an empty one included, leaves it clear.
    ChkUpStk->setChecked(text("UpStk") == QLatin1String("2"));
    core::SelectComboId(CboTax, text("STaxType").toInt());
    showing_ = false;
}

// Clears the form, the document and the entry first and writes the number afterwards, since the
// clearing would otherwise wipe it.
void BasicPurScreen::startNewDoc(const QString& prefix, const QString& number) {
    core::UnlockForm(this);
    core::ClearForm(this);
    doc_.Reset();
    ResetEntry();
    ShowLines();
    TxtDocPrefix->setText(prefix);
    TxtDocNo->setText(number);
    // While an entry is open, the controls that lead to another document are shut, the number
    // boxes among them, so the number just accepted stays.
    enable({cmdUp, cmdDown, TxtDocPrefix, TxtDocNo, CmdNew, CmdEdit, CmdDelete, CmdSearch, CmdPrint,
            CmdPrintLbl},
           false);
    enable({CmdSave, CmdsavePrint}, true);
    state_ = State::New;
    blnNewDoc = true;
    DTPDate->setFocus();
}

// ---- Search, edit, delete -----------------------------------------------------------

void BasicPurScreen::setNumberFromSaved() {
    // The boxes can hold a number typed since the show. Edit, delete and print act on lngTrnId, so
    // the boxes are brought back in line with it.
    const sales::BillRef saved = sales::ReadBillRef(lngTrnId);
    TxtDocNo->setText(QString::number(saved.docNo));
    TxtDocPrefix->setText(saved.docPref);
}

void BasicPurScreen::CmdSearch_Click() {
    if (lngTrnId > 0) setNumberFromSaved();
    blnNewDoc = false;
    // The picked document replaces the current id. A result of 0 or less, or a purchase that
    // cannot be shown, empties the number box and sends the user to the prefix.
    lngTrnId = core::SearchDocOfKind(this, design_.docId, lngTrnId);
    if (lngTrnId <= 0 || !ShowDoc(lngTrnId)) {
        TxtDocNo->clear();
        TxtDocPrefix->setFocus();
        return;
    }
    walk_.Close();
    enable({CmdEdit, CmdDelete, CmdPrint, CmdPrintLbl}, true);
}

// Whether the shown purchase may be changed: none of its product entries
// moved by the counter, told with `refusal` otherwise.
bool BasicPurScreen::entriesUnused(const QString& refusal) {
    // A design without guarded entries passes here with no read at all.
    if (!design_.guardsEntries) return true;
    db::Result read;
    const bool unused = BatchesUnused(lngTrnId, &read);
    // A failed read counts as a refusal: its error is told in place of `refusal`, and the edit or
    // delete stops.
    if (!read) {
        warn(QString(), read);
        return false;
    }
    if (!unused) MsgBox(refusal, platform::vbCritical, QStringLiteral("Message"));
    return unused;
}

void BasicPurScreen::CmdEdit_Click() {
    if (lngTrnId <= 0) return;
    if (!entriesUnused(QStringLiteral("Edit is not allowd. Transactions found using this entry.")))
        return;
    // Asked after the entries are checked, so nobody is put through the rights check for a
    // purchase that cannot be changed anyway.
    if (!login::ChkEdtDelPass(core::ctx().intUserId)) return;
    walk_.Close();
    core::UnlockForm(this);
    // Switched off after the unlock and not before, so that the unlock cannot open them again.
    enable({cmdUp, cmdDown, CmdNew, CmdEdit, CmdDelete, CmdSearch, CmdPrint, CmdPrintLbl,
            TxtDocPrefix, TxtDocNo},
           false);
    enable({CmdSave, CmdsavePrint}, true);
    // The two editors are of different types, so the list names QWidget* as their common one.
    for (QWidget* editor : std::initializer_list<QWidget*>{txtGrid, cmbPrd}) editor->hide();
    DTPDate->setFocus();
    blnNewDoc = false;
    state_ = State::Edit;
    // A document made from a goods received note keeps its stock as saved.
    if (design_.copiesGrn) ChkUpStk->setEnabled(platform::Tag(txtGRNNo).toInt() <= 0);
    setNumberFromSaved();
}

void BasicPurScreen::CmdDelete_Click() {
    if (lngTrnId <= 0) return;
    if (!entriesUnused(
            QStringLiteral("Delete is not allowd. Transactions found using this entry.")))
        return;
    if (!login::ChkEdtDelPass(core::ctx().intUserId)) return;
    setNumberFromSaved();
    db::Result read;
    // Without guarded entries the && skips the call and `read` stays as constructed; the test
    // below relies on such a Result counting as success.
    const bool sold = design_.guardsEntries && BarCodeSold(lngTrnId, &read);
    if (!read) return warn(QString(), read);
    if (sold) {
        MsgBox(QStringLiteral("Can't Delete. Some Transactions are using this entry."),
               platform::vbCritical, QStringLiteral("Message"));
        return;
    }
    if (MsgBox(QStringLiteral("Are you sure to delete the bill?"), platform::vbYesNo) !=
        platform::vbYes)
        return;
    // Whole or not at all: a failure keeps the purchase shown.
    db::Result codes;
    // links_ comes from the ShowDoc of this purchase. The codes report through a result of their
    // own.
    if (const db::Result deleted = DeletePurchaseDoc(1, links_, &codes); !deleted)
        return warn(QStringLiteral("(Deleting) "), deleted);
    // The purchase is already deleted here, so a failure with its codes is told but does not stop
    // the clearing of the screen.
    if (!codes) warn(QStringLiteral("(Deleting codes) "), codes);
    core::ClearForm(this);
    // Emptied before ShowLines, which would otherwise draw the deleted purchase's lines again.
    doc_.Reset();
    ShowLines();
    core::LockForm(this);
    ResetEntry();
    TxtDocPrefix->setFocus();
    // Comes last because series() reads the prefix box, which must already stand as the reset left
    // it.
    walk_.Reread(series());
}

// ---- Print and labels ---------------------------------------------------------------

void BasicPurScreen::CmdPrint_Click() {
    if (lngTrnId <= 0) return;
    setNumberFromSaved();
    // The report is opened by name alone, so the document's type and id are put into the shared
    // context beforehand.
    core::ctx().intDocId = design_.docId;
    core::ctx().lngCurTrnId = lngTrnId;
    if (design_.printDialog.isEmpty())
        core::OpenScreenByName(QStringLiteral("RptBill"));
    else
        openPrintDialog();
}

void BasicPurScreen::CmdPrintLbl_Click() {
    if (lngTrnId <= 0) return;
    setNumberFromSaved();
    printLabels(lngTrnId);
}

}  // namespace purchase::variants
