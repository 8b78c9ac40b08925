/*
 * Lets the user edit the extra field values of one purchase line in a grid that ends with an empty
 * row. DispBody reads the values through ReadLineFields and lays them out with addRow; SaveData
 * collects them again, without that last row, for SaveLineFields. Both build the line's key from
 * the public members, so these must be set before DispBody and stay unchanged until the save. The
 * dialog's event filter handles the grid's keys, and the delegate's filter those of an open value
 * editor.
 */
#include "purchase/labels/frmSpDetFld.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/ui/twips.h"
#include "purchase/labels/line_extra_fields.h"

namespace purchase {

using platform::MsgBox;

namespace {

// kCols stands last so that it counts the columns; a new column goes before it and needs a header
// text in buildControls.
enum Col : int { kSr = 0, kName, kValue, kFieldId, kCols };
const QString kInformative = QStringLiteral("Informative message...");

// The value editor: an apostrophe can never be typed into a value. Enter
// keeps the text and moves to the next row; leaving it any other way drops
// what was typed.
class ValueDelegate : public QStyledItemDelegate {
  public:
    explicit ValueDelegate(QTableWidget* grid) : QStyledItemDelegate(grid), grid_(grid) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* editor = new QLineEdit(parent);
        // Remembered for the dialog's key handling. The QPointer turns null once the view has
        // deleted the editor.
        last = editor;
        editor->setObjectName(QStringLiteral("txtFg"));
        editor->setMaxLength(100);
        editor->setAlignment(Qt::AlignRight);
        // The pattern must match the whole text, so pasting 5'6 is refused as well as typing the
        // apostrophe.
        editor->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), editor));
        return editor;
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QLineEdit*>(object);
        if (!editor) return QStyledItemDelegate::eventFilter(object, event);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Return && key != Qt::Key_Enter)
                return QStyledItemDelegate::eventFilter(object, event);
            const int row = grid_->currentRow();
            // The commit has to come before the close: the view takes the editor's text on the
            // first signal and gives the editor up on the second.
            emit commitData(editor);
            emit closeEditor(editor, NoHint);
            // On the last row there is nothing below, so the current cell stays where it is.
            if (row + 1 < grid_->rowCount()) grid_->setCurrentCell(row + 1, kName);
            return true;
        }
        if (event->type() == QEvent::FocusOut) {
            // The base delegate would commit the text on a lost focus. Closing without commitData
            // leaves the cell's old value in place.
            emit closeEditor(editor, RevertModelCache);
            return false;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

    mutable QPointer<QLineEdit> last;

  private:
    QTableWidget* grid_;
};

QTableWidgetItem* cell(const QString& text, bool editable) {
    auto* item = new QTableWidgetItem(text);
    // A new item is editable by default, so the flag is only ever taken away.
    if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

}  // namespace

frmSpDetFld::frmSpDetFld(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSpDetFld"));
    buildControls();
}

void frmSpDetFld::buildControls() {
    fg = new QTableWidget(0, kCols, this);
    fg->setObjectName(QStringLiteral("fg"));
    fg->setProperty("tag", QStringLiteral("NOENTER"));
    fg->setHorizontalHeaderLabels({QStringLiteral("Sr."), QStringLiteral("Field Name"),
                                   QStringLiteral("Field Value"), QString()});
    fg->verticalHeader()->hide();
    fg->setColumnHidden(kFieldId, true);
    fg->setColumnWidth(kName, platform::TwipsToPixels(3500));
    fg->setColumnWidth(kValue, platform::TwipsToPixels(2000));
    // eventFilter and editValue cast this column's delegate to ValueDelegate unchecked, so no
    // other class may be set here. The view does not own a delegate; the grid deletes it as its
    // parent.
    fg->setItemDelegateForColumn(kValue, new ValueDelegate(fg));
    fg->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                        QAbstractItemView::EditKeyPressed);
    fg->installEventFilter(this);
    CmdSave = new QPushButton(QStringLiteral("&OK (F12)"), this);
    CmdSave->setObjectName(QStringLiteral("CmdSave"));
    // Buttons in a dialog are auto-default, and Enter in the grid could otherwise press one of
    // them.
    CmdSave->setAutoDefault(false);
    CmdClose = new QPushButton(QStringLiteral("&Cancel"), this);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    CmdClose->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CmdSave);
    buttons->addWidget(CmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fg, 1);
    layout->addLayout(buttons);
    connect(CmdSave, &QPushButton::clicked, this, &frmSpDetFld::CmdSave_Click);
    connect(CmdClose, &QPushButton::clicked, this, &QDialog::reject);
    auto* f12 = new QShortcut(QKeySequence(Qt::Key_F12), this);
    connect(f12, &QShortcut::activated, this, &frmSpDetFld::CmdSave_Click);
}

// Space opens the value editor on the cell's value, all selected; Backspace
// on the value without its last character (nothing on an empty cell); an
// apostrophe is never taken. Other keys open it as typed.
bool frmSpDetFld::eventFilter(QObject* watched, QEvent* event) {
    if (watched != fg || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Taken in every column, before the view's any-key trigger could open an editor with it.
    if (key->text() == QStringLiteral("'")) return true;
    // Keys the open value editor passed on are not the grid's.
    const QLineEdit* open = static_cast<ValueDelegate*>(fg->itemDelegateForColumn(kValue))->last;
    // A closed editor is hidden first and deleted later, so a pointer that is not null does not
    // yet mean an open editor.
    if (fg->currentColumn() != kValue || (open && open->isVisible())) return false;
    const QTableWidgetItem* item = fg->currentItem();
    const QString value = item ? item->text() : QString();
    if (key->key() == Qt::Key_Space) {
        editValue(value, true);
        return true;
    }
    if (key->key() == Qt::Key_Backspace) {
        // On "12.5" the editor opens with "12.". The key is consumed on an empty cell too, or the
        // view would open the editor for it.
        if (!value.isEmpty()) editValue(value.chopped(1), false);
        return true;
    }
    return false;
}

void frmSpDetFld::editValue(const QString& start, bool selectAll) {
    QTableWidgetItem* item = fg->currentItem();
    if (!item) return;
    fg->editItem(item);
    // Read only after editItem, which makes the editor through createEditor and so sets the
    // pointer. The view has loaded the cell's text by then, and start replaces it.
    QLineEdit* editor = static_cast<ValueDelegate*>(fg->itemDelegateForColumn(kValue))->last;
    if (!editor) return;
    editor->setText(start);
    if (selectAll) editor->selectAll();
}

void frmSpDetFld::addRow(qint32 fieldId, const QString& name, const QString& value) {
    const int row = fg->rowCount();
    fg->insertRow(row);
    fg->setItem(row, kSr,
                cell(fieldId > 0 || !name.isEmpty() ? QString::number(row + 1) : QString(), false));
    fg->setItem(row, kName, cell(name, false));
    auto* valueCell = cell(value, true);
    valueCell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fg->setItem(row, kValue, valueCell);
    // An id of 0 is kept as empty text, which toInt in SaveData reads as 0 again.
    fg->setItem(row, kFieldId, cell(fieldId > 0 ? QString::number(fieldId) : QString(), false));
}

void frmSpDetFld::DispBody() {
    setWindowTitle(strFrmCap);
    // Emptied first, so that a second call does not add to the rows of the first.
    fg->setRowCount(0);
    QList<LineFieldValue> rows;
    const LineFieldKey key{lngPubSpId, lngPubSpDetId, intLocTempId, intLocTempLanId};
    if (const auto r = ReadLineFields(key, core::ctx().intNewId, &rows); !r)
        MsgBox(QStringLiteral("DispBody ") + QString::number(r.error().number) + ' ' +
                   r.error().description,
               platform::vbInformation, kInformative);
    // Runs after a failed read too, because ReadLineFields may still have listed the company's
    // fields.
    for (const LineFieldValue& row : rows) addRow(row.fieldId, row.name, row.value);
    addRow(0, QString(), QString());  // the grid always ends with an empty row
}

bool frmSpDetFld::SaveData() {
    QList<LineFieldValue> rows;
    // Stops before the closing empty row: of 4 grid rows, 0 to 2 are saved. The items need no null
    // check, as addRow sets all four cells of a row.
    for (int row = 0; row + 1 < fg->rowCount(); ++row)
        rows.append({fg->item(row, kFieldId)->text().toInt(), fg->item(row, kName)->text(),
                     fg->item(row, kValue)->text()});
    const LineFieldKey key{lngPubSpId, lngPubSpDetId, intLocTempId, intLocTempLanId};
    if (const auto r = SaveLineFields(key, rows); !r) {
        const platform::db::DbError& e = r.error();
        platform::ErrorBox(QStringLiteral("SaveData(). Error number = ") +
                               QString::number(e.number) + QStringLiteral(" Description = ") +
                               e.description + QStringLiteral(" Source = ") + e.source,
                           platform::vbInformation, kInformative);
        return false;
    }
    return true;
}

void frmSpDetFld::CmdSave_Click() {
    // A failed save leaves the dialog open with the values still in the grid.
    if (!SaveData()) return;
    MsgBox(QStringLiteral("Record saved."), platform::vbInformation, QStringLiteral("Information"));
    accept();
}

}  // namespace purchase
