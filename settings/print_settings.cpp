/*
 * Carries small settings between their tables and the controls of a settings screen, in two
 * layers. The data functions take plain values and hand failures back; the screen functions find
 * their controls by object name, call the data layer for core::ctx().intNewId and turn a failure
 * into a message box and false. Printer, heading lines, purchase code and captions go over cnSet,
 * the menu switch over cnSys and the range fields over cnMst. Rows are saved through
 * core::WriteRowByKey, or by looking for the row first and then updating or inserting in the same
 * transaction; the menu switch is a plain update.
 */
#include "settings/print_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QWidget>
#include <cmath>

#include "core/context.h"
#include "core/query_helpers.h"
#include "core/retail_codes.h"
#include "core/row_writer.h"
#include "core/typed_numbers.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/printers.h"
#include "platform/vb_format.h"

namespace settings {

namespace db = platform::db;
using core::NumVal;
using core::TextVal;
using platform::ErrorBox;
using platform::MsgBox;

namespace {

// --- Data access -------------------------------------------------------------

// Whether the query yields a row; false when it cannot run.
db::Result hasRow(const QString& cn, const QString& sql, const QVariantList& values, bool* exists) {
    QSqlQuery query;
    // A db::Result tests true on success, so !failed is the error case in spite of the variable's
    // name. *exists is then left untouched, which is why callers set it beforehand.
    if (const db::Result failed = db::select(cn, sql, values, &query); !failed) return failed;
    *exists = query.next();
    return {};
}

// --- Screen controls ----------------------------------------------------------

template <typename Control>
Control* control(QWidget* screen, const char* name) {
    // Gives null for a null screen, a missing child or a child of another type. The callers test
    // for that, so a screen may lack some of the controls.
    return screen ? screen->findChild<Control*>(QLatin1String(name)) : nullptr;
}

// The same call serves text boxes and combo boxes; a name found as neither gives an empty text.
QString textOf(QWidget* screen, const char* name) {
    if (auto* box = control<QLineEdit>(screen, name)) return box->text();
    if (auto* combo = control<QComboBox>(screen, name)) return combo->currentText();
    return QString();
}

// Fills line edits only and ignores other controls, so LoadPrintSet has to choose the printer in
// its combo box itself.
void setText(QWidget* screen, const char* name, const QString& text) {
    if (auto* box = control<QLineEdit>(screen, name)) box->setText(text);
}

// The order ties boxes to columns: entry 0 is Line1, entry 4 is Line5. Load and save both walk
// this array, so reordering it would move stored lines to other boxes.
const char* const kLineBoxes[kHeadLineCount] = {"TxtLine1", "TxtLine2", "TxtLine3", "TxtLine4",
                                                "TxtLine5"};

// The document type chosen in CboDoc; 0 when none is.
qint32 chosenDocId(QWidget* screen) {
    // The id is the item's data, not its position in the list. An item whose data is 0 counts as
    // no choice.
    auto* combo = control<QComboBox>(screen, "CboDoc");
    if (!combo || combo->currentIndex() < 0) return 0;
    return static_cast<qint32>(NumVal(combo->currentData()));
}

// How the settings screen reports a failed statement: its number, a blank and
// its description.
bool reportFailure(const db::Result& failed) {
    const db::DbError& error = failed.error();
    ErrorBox(QString::number(error.number) + QLatin1Char(' ') + error.description,
             platform::vbInformation + platform::vbOKOnly, QStringLiteral("Notable message"));
    // The constant false lets a caller report and leave in one return statement.
    return false;
}

// The short circuit shows the box only when the result is a failure.
bool reported(const db::Result& saved) {
    return saved || reportFailure(saved);
}

}  // namespace

// --- Printer and print folder -------------------------------------------------

db::Result ReadPrintSet(qint16 newId, PrintSetRow* row) {
    *row = PrintSetRow{};
    QSqlQuery query;
    if (const db::Result failed = db::select(
            db::cnSet, QStringLiteral("Select PrintName, LocFldr from PrintSet where NewId = ?"),
            {newId}, &query);
        !failed)
        return failed;
    // No row is still success; exists tells a company that never saved from one that stored an
    // empty printer name.
    if (query.next()) {
        row->exists = true;
        row->printName = TextVal(query.value(0));
        row->locFldr = TextVal(query.value(1));
    }
    return {};
}

db::Result WritePrintSet(qint16 newId, const QString& printName, const QString& locFldr) {
    // The company alone is the key, so printer and folder are always replaced together.
    const core::RowKey key{QStringLiteral("PrintSet"),
                           QStringLiteral("PrintSetId"),
                           {QStringLiteral("NewId")},
                           {newId}};
    return db::inTransaction(db::cnSet, [&] {
        return core::WriteRowByKey(
            db::cnSet, key,
            {QStringLiteral("PrintName"), QStringLiteral("LocFldr"), QStringLiteral("PrintExt1")},
            {printName, locFldr, QString(QLatin1String(""))});
    });
}

bool LoadPrintSet(QWidget* screen) {
    auto* printers = control<QComboBox>(screen, "CboPrinter");
    if (printers) {
        // Cleared before the read, so that neither a failed read nor an unknown printer leaves an
        // earlier choice standing. An editable box may also hold typed text that belongs to no
        // item.
        printers->setCurrentIndex(-1);
        if (printers->isEditable()) printers->clearEditText();
    }
    PrintSetRow row;
    if (const db::Result read = ReadPrintSet(core::ctx().intNewId, &row); !read)
        return reportFailure(read);
    // Done before the printer search, so the folder appears even when the printer is not found.
    // Without a row the box is emptied.
    setText(screen, "TxtFldr", row.exists ? row.locFldr : QString());
    if (!row.exists || !printers) return true;
    for (int i = 0; i < printers->count(); ++i) {
        // The comparison is exact, including case, and the first equal item is taken.
        if (printers->itemText(i) != row.printName) continue;
        printers->setCurrentIndex(i);
        // Reached only after a match; it also unticks the box when the chosen printer is not the
        // default one.
        if (auto* isDefault = control<QCheckBox>(screen, "ChkPrn"))
            isDefault->setChecked(row.printName == platform::DefaultPrinterName());
        return true;
    }
    MsgBox(QStringLiteral("Printer ") + row.printName +
               QStringLiteral(" not found in the collection."),
           platform::vbCritical + platform::vbOKOnly, QStringLiteral("Message"));
    // The settings were read, so a printer missing from the list is told to the user but does not
    // count as a failure.
    return true;
}

bool SavePrintSet(QWidget* screen) {
    const QString folder = textOf(screen, "TxtFldr");
    if (!reported(WritePrintSet(core::ctx().intNewId, textOf(screen, "CboPrinter"), folder)))
        return false;
    // Set only after the write succeeded, so the working context does not run ahead of the table.
    core::ctx().strPrnFldr = folder;
    return true;
}

// --- Fixed heading lines per document type ------------------------------------

db::Result ReadRptHead(qint16 newId, qint32 docId, QStringList* lines) {
    *lines = QStringList(kHeadLineCount, QString());
    QSqlQuery query;
    if (const db::Result failed =
            db::select(db::cnSet,
                       QStringLiteral("Select Line1, Line2, Line3, Line4, Line5 from RptHead where "
                                      "NewId = ? And DocId = ?"),
                       {newId, docId}, &query);
        !failed)
        return failed;
    // The list already holds five empty texts, so callers can index 0 to 4 even without a row.
    // Column i of the select fills entry i, which is Line(i + 1).
    if (query.next())
        for (int i = 0; i < kHeadLineCount; ++i) (*lines)[i] = TextVal(query.value(i));
    return {};
}

db::Result WriteRptHead(qint16 newId, qint32 docId, const QStringList& lines) {
    const core::RowKey key{QStringLiteral("RptHead"),
                           QStringLiteral("RptHeadId"),
                           {QStringLiteral("NewId"), QStringLiteral("DocId")},
                           {newId, docId}};
    QStringList columns;
    QVariantList values;
    for (int i = 0; i < kHeadLineCount; ++i) {
        // Column names count from 1: i = 0 gives Line1, i = 4 gives Line5. Names and values must
        // grow in step, as they are paired by position.
        columns << QStringLiteral("Line%1").arg(i + 1);
        // value(i) gives an empty text past the end of the list, so passing three lines clears
        // Line4 and Line5, and a sixth line is ignored. A line of 120 characters keeps its first
        // 100.
        values << lines.value(i).left(kHeadLineLength);
    }
    return db::inTransaction(db::cnSet,
                             [&] { return core::WriteRowByKey(db::cnSet, key, columns, values); });
}

bool LoadRptHead(QWidget* screen) {
    const qint32 docId = chosenDocId(screen);
    // Without a chosen type the boxes keep their text, and the call still counts as success.
    if (docId == 0) return true;
    QStringList lines;
    if (const db::Result read = ReadRptHead(core::ctx().intNewId, docId, &lines); !read)
        return reportFailure(read);
    for (int i = 0; i < kHeadLineCount; ++i) setText(screen, kLineBoxes[i], lines[i]);
    return true;
}

bool SaveRptHead(QWidget* screen) {
    const qint32 docId = chosenDocId(screen);
    // Leaving here keeps a row for document id 0 from being written.
    if (docId == 0) return true;
    QStringList lines;
    for (const char* box : kLineBoxes) lines << textOf(screen, box);
    return reported(WriteRptHead(core::ctx().intNewId, docId, lines));
}

// --- Purchase code ------------------------------------------------------------

PurCodeSave WritePurCode(qint16 newId, double suppDigit, const QString& rateCode,
                         db::Result* failure) {
    const QString trimmed = platform::vb::Trim(rateCode);
    // The length is tested after trimming and before the database is touched. Twelve characters
    // pass and the first 10 are kept; nine are refused.
    if (trimmed.size() < 10) return PurCodeSave::CodeTooShort;
    const QString code = trimmed.left(10);
    // The column holds whole numbers; a fraction rounds half to even.
    const qint64 digits = static_cast<qint64>(std::nearbyint(suppDigit));
    // Look-up and write share one transaction, because the choice between update and insert rests
    // on what the look-up found.
    const db::Result ok = db::inTransaction(db::cnSet, [&] {
        bool exists = false;
        if (const db::Result read = hasRow(
                db::cnSet,
                QStringLiteral("Select PurCodeId from PurCode where NewId = ? and PurCodeId > 0"),
                {newId}, &exists);
            !read)
            return read;
        // The values are bound by position, and the order differs: the update takes the company
        // last, the insert takes it first.
        if (exists)
            return db::exec(
                db::cnSet,
                QStringLiteral("Update PurCode set SuppDigit = ?, RateCode = ? where NewId = ?"),
                {digits, code, newId});
        // A company file holds one company: its row is always number 1.
        return db::exec(db::cnSet,
                        QStringLiteral("Insert into PurCode (PurCodeId, NewId, SuppDigit, "
                                       "RateCode) values (1, ?, ?, ?)"),
                        {newId, digits, code});
    });
    // A code that is too short returns earlier, so *failure is untouched in that case. The pointer
    // is optional and defaults to nullptr.
    db::passOn(failure, ok);
    return ok ? PurCodeSave::Saved : PurCodeSave::Failed;
}

bool LoadPurCode(QWidget* screen) {
    core::PurCodeSetting setting;
    // When no setting is delivered the function ends quietly with true, without a message box.
    if (!core::ReadPurCodeSetting(core::ctx().intNewId, &setting)) return true;
    setText(screen, "txtSuppCode", QString::number(setting.suppDigit));
    setText(screen, "txtRateCode", setting.rateCode);
    return true;
}

bool SavePurCode(QWidget* screen) {
    db::Result failure;
    // The typed text becomes a double here and WritePurCode rounds it: 2.5 is stored as 2, 3.5 as
    // 4.
    switch (WritePurCode(core::ctx().intNewId,
                         core::ReadTypedNumber(textOf(screen, "txtSuppCode")).value,
                         textOf(screen, "txtRateCode"), &failure)) {
        case PurCodeSave::Saved:
            return true;
        case PurCodeSave::CodeTooShort:
            MsgBox(QStringLiteral("Please enter 10 digit code in rate code."),
                   platform::vbInformation + platform::vbOKOnly,
                   QStringLiteral("Information message"));
            return true;
        case PurCodeSave::Failed:
            // Leaves the switch for the report below, which shows the error that WritePurCode
            // passed into failure.
            break;
    }
    return reportFailure(failure);
}

// --- Captions of the product-number fields -----------------------------------

QString StoredCaption(const QString& typed) {
    // The blank the last save added is dropped first, so that saving a loaded
    // caption again does not add one more each time.
    return (platform::vb::RTrim(typed).left(kCaptionLength) + QLatin1Char(' '))
        .left(kCaptionLength);
}

db::Result ReadPrdNoCap(qint16 newId, QString* cap1, QString* cap2) {
    // Both texts are emptied before the query, so a failed read does not hand back old captions.
    cap1->clear();
    cap2->clear();
    QSqlQuery query;
    if (const db::Result failed =
            db::select(db::cnSet, QStringLiteral("Select Cap1, Cap2 from PrdNoCap where NewId = ?"),
                       {newId}, &query);
        !failed)
        return failed;
    if (query.next()) {
        *cap1 = TextVal(query.value(0));
        *cap2 = TextVal(query.value(1));
    }
    return {};
}

db::Result WritePrdNoCap(qint16 newId, const QString& cap1, const QString& cap2) {
    const core::RowKey key{QStringLiteral("PrdNoCap"),
                           QStringLiteral("PrdNoCapId"),
                           {QStringLiteral("NewId")},
                           {newId}};
    return db::inTransaction(db::cnSet, [&] {
        // "Size" is stored as "Size ", and saving that again gives "Size " once more. A caption of
        // 30 characters fills the whole length, so its added blank is cut off again.
        return core::WriteRowByKey(db::cnSet, key, {QStringLiteral("Cap1"), QStringLiteral("Cap2")},
                                   {StoredCaption(cap1), StoredCaption(cap2)});
    });
}

bool LoadPrdNoCap(QWidget* screen) {
    QString cap1, cap2;
    // A failed read leaves before the boxes are filled, so they keep what they showed.
    if (const db::Result read = ReadPrdNoCap(core::ctx().intNewId, &cap1, &cap2); !read)
        return reportFailure(read);
    setText(screen, "txtCap1", cap1);
    setText(screen, "txtCap2", cap2);
    return true;
}

// Passes the texts as typed; WritePrdNoCap brings them into their stored form.
bool SavePrdNoCap(QWidget* screen) {
    return reported(
        WritePrdNoCap(core::ctx().intNewId, textOf(screen, "txtCap1"), textOf(screen, "txtCap2")));
}

// --- Menu hiding ----------------------------------------------------------------

db::Result ReadHideMenuSwitch(bool* hide) {
    *hide = false;
    QSqlQuery query;
    // There is no company condition: the switch holds for the whole installation and the first row
    // returned decides. Only the value 1 means hide; 0, 2 or an empty table give false.
    if (const db::Result failed = db::select(
            db::cnSys, QStringLiteral("Select HideMenu from VXCompSettings"), {}, &query);
        !failed)
        return failed;
    *hide = query.next() && NumVal(query.value(0)) == 1;
    return {};
}

// Writes the digits that ReadHideMenuSwitch tests for. Without a where clause the update reaches
// every row of the table.
db::Result WriteHideMenu(bool hide) {
    return db::exec(db::cnSys, QStringLiteral("Update VXCompSettings set HideMenu = ?"),
                    {hide ? QStringLiteral("1") : QStringLiteral("0")});
}

bool LoadHideMenu(QWidget* screen) {
    bool hide = false;
    if (const db::Result read = ReadHideMenuSwitch(&hide); !read) return reportFailure(read);
    // A tick means hide, although the control's name suggests the opposite; SaveHideMenu reads it
    // the same way.
    if (auto* box = control<QCheckBox>(screen, "chkShowMenu")) box->setChecked(hide);
    return true;
}

bool SaveHideMenu(QWidget* screen) {
    auto* box = control<QCheckBox>(screen, "chkShowMenu");
    // A screen without the check box counts as unticked and switches hiding off.
    return reported(WriteHideMenu(box && box->isChecked()));
}

// --- Product fields of selection by code range -------------------------------

db::Result WriteRangeFlds(qint16 newId) {
    struct Field {
        int id;
        const char* name;
    };
    static constexpr Field kFields[] = {{6, "Start product code"}, {7, "End product code"}};
    // One transaction covers both fields; the first failure ends the loop and is handed back to
    // inTransaction.
    return db::inTransaction(db::cnMst, [&] {
        for (const Field& field : kFields) {
            const QString name = QLatin1String(field.name);
            bool exists = false;
            // Looks by id and company together, since the same field ids are used for each
            // company.
            if (const db::Result read = hasRow(
                    db::cnMst,
                    QStringLiteral("Select PrdFldId from PrdFld where PrdFldId = ? and NewId = ?"),
                    {field.id, newId}, &exists);
                !read)
                return read;
            // A row that exists gets its name and PrdFldValId set back to the fixed values, so
            // repeated runs end in the same state. The name is bound first in the update but last
            // in the insert.
            const db::Result written =
                exists ? db::exec(db::cnMst,
                                  QStringLiteral("Update PrdFld set PrdFldName = ?, PrdFldValId = "
                                                 "'0' where PrdFldId = ? and NewId = ?"),
                                  {name, field.id, newId})
                       : db::exec(db::cnMst,
                                  QStringLiteral("Insert into PrdFld (PrdFldId, NewId, PrdFldName, "
                                                 "PrdFldValId) values (?, ?, ?, '0')"),
                                  {field.id, newId, name});
            if (!written) return written;
        }
        // A default db::Result means success.
        return db::Result();
    });
}

// Needs no screen, because the ids and names are constants and only the company varies.
bool SaveRangeFlds() {
    return reported(WriteRangeFlds(core::ctx().intNewId));
}

}  // namespace settings
