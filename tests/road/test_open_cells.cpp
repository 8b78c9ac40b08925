// A text left open over a grid's cell and not yet taken by Enter, in every
// window the menus open that has a cell editor, inside the program's main
// window: a figure typed into a cell's text box, a name typed into a line's
// list, and a cell's text emptied in its editor. The window's save asked by
// its function key, by its access key through the main window's own key
// handling, and by a click of the mouse. Each way the text is handed to the
// screen as Enter hands it before the save acts, or the save does not act:
// nothing is written and the cell stays open with its text and the
// keyboard. Only Escape drops a typed text, and no editor is left shown
// over a cell whose text was taken.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <iostream>

#include "login/MDIOrvane24.h"
#include "masters/products/FrmPrdSelect.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "support/every_screen.h"

namespace open_cells {

namespace db = platform::db;
using platform::GridCellEditor;
using platform::GridComboEditor;

// What the year and the masters have had written to them so far.
qint64 writesSoFar() {
    qint64 writes = 0;
    for (const char* cn : {db::cnYear, db::cnMst}) {
        if (!db::isOpen(cn)) continue;
        QSqlQuery query(db::database(cn));
        if (query.exec(QStringLiteral("select total_changes()")) && query.next())
            writes += query.value(0).toLongLong();
    }
    return writes;
}

bool usable(const QWidget* w) {
    return w && w->isVisible() && w->isEnabled();
}

// The access key a caption marks; 0 when none.
int accessKeyOf(const QString& caption) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return mnemonic.isEmpty() ? 0 : mnemonic[0].key();
}

// The controls of the window that answer to the key (buttons, and labels
// that give their box the focus).
int controlsAnswering(QWidget* window, int key) {
    int controls = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!usable(w) || platform::WorkWindowOf(w) != window) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            controls += accessKeyOf(button->text()) == key;
        if (auto* label = qobject_cast<QLabel*>(w); label && usable(label->buddy()))
            controls += accessKeyOf(label->text()) == key;
    }
    return controls;
}

// The buttons that save the window's work: named for it, or under Alt+S.
QList<QAbstractButton*> saveButtonsOf(QWidget* window) {
    QList<QAbstractButton*> saves;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (usable(b) && !b->isCheckable() && platform::WorkWindowOf(b) == window &&
            (b->objectName().contains(QLatin1String("save"), Qt::CaseInsensitive) ||
             accessKeyOf(b->text()) == Qt::Key_S))
            saves << b;
    return saves;
}

// A cell editor of either kind: the text box or a line's list.
platform::FlexGrid* gridOf(QWidget* editor) {
    if (auto* box = qobject_cast<GridCellEditor*>(editor)) return box->Grid();
    if (auto* list = qobject_cast<GridComboEditor*>(editor)) return list->Grid();
    return nullptr;
}

QString textOf(QWidget* editor) {
    if (auto* box = qobject_cast<GridCellEditor*>(editor)) return box->text();
    return static_cast<GridComboEditor*>(editor)->currentText();
}

void closeEditor(QWidget* editor) {
    if (auto* box = qobject_cast<GridCellEditor*>(editor))
        box->Close();
    else
        static_cast<GridComboEditor*>(editor)->Close();
}

// Counts the texts the editor hands to its screen as Enter does.
QMetaObject::Connection countOffers(QWidget* editor, int* offered) {
    if (auto* box = qobject_cast<GridCellEditor*>(editor))
        return QObject::connect(box, &GridCellEditor::enterPressed, [offered] { ++*offered; });
    return QObject::connect(static_cast<GridComboEditor*>(editor), &GridComboEditor::enterPressed,
                            [offered] { ++*offered; });
}

// The editor is open over its cell with a text other than the cell's.
bool holdsOpenText(QWidget* editor) {
    return editor && editor->isVisible() && textOf(editor) != gridOf(editor)->Text();
}

// The cell editors of the window whose grid is shown and takes keys.
QList<QWidget*> workingEditorsOf(QWidget* window) {
    QList<QWidget*> editors;
    for (QWidget* e : window->findChildren<QWidget*>())
        if (gridOf(e) && platform::WorkWindowOf(e) == window && usable(gridOf(e))) editors << e;
    return editors;
}

// The window's button that begins a new document ("&New").
QAbstractButton* newButtonOf(QWidget* window) {
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (usable(b) && platform::WorkWindowOf(b) == window &&
            QString(b->text())
                    .remove(QLatin1Char('&'))
                    .trimmed()
                    .compare(QLatin1String("New"), Qt::CaseInsensitive) == 0)
            return b;
    return nullptr;
}

// Where a key goes: the control with the focus, else the editor.
QWidget* keyTarget(QWidget* editor) {
    return QApplication::focusWidget() ? QApplication::focusWidget() : editor;
}

void settle() {
    for (int i = 0; i < 4; ++i) QApplication::processEvents();
}

// A modal window that a save opens (a print dialog, the payment) is
// closed unanswered as soon as it shows.
class ModalCloser {
  public:
    ModalCloser() : before_(QApplication::activeModalWidget()) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == before_) return;
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        timer_.start();
    }

  private:
    QWidget* before_;
    QTimer timer_;
};

// How a text is left open in an editor.
enum class LeftOpen { Typed, Emptied };

class OpenCells : public testing_support::EveryScreenTest {
  protected:
    // The product popup a key on a name cell opens is left with nothing
    // chosen, as Escape leaves it.
    void SetUp() override {
        EveryScreenTest::SetUp();
        products::FrmPrdSelect::setResponder([](products::FrmPrdSelect&) {});
    }
    void TearDown() override {
        products::FrmPrdSelect::setResponder({});
        EveryScreenTest::TearDown();
    }

    // The cells of the grid's first lines that the keys reach, current in
    // turn, until `leave` leaves the editor open over one with a text other
    // than the cell's (Enter not pressed). False when no cell does.
    static bool onSomeCell(QWidget* editor, const std::function<void()>& leave) {
        platform::FlexGrid* grid = gridOf(editor);
        const int first = grid->FixedRows();
        for (int row = first; row < std::min(grid->Rows(), first + 3); ++row)
            for (int col = grid->FixedCols(); col < grid->Cols(); ++col) {
                if (!usable(grid)) return false;
                if (grid->ColWidth(col) == 0) continue;
                grid->setRow(row);
                grid->setCol(col);
                grid->setFocus(Qt::OtherFocusReason);
                {
                    // A key on a cell may open a window (a product search).
                    const ModalCloser closer;
                    leave();
                }
                // A list that dropped open as it opened is closed, the name
                // typed kept, as Escape closes it.
                if (auto* list = qobject_cast<GridComboEditor*>(editor)) list->hidePopup();
                settle();
                const bool leftOpen = editor->hasFocus() && holdsOpenText(editor);
                closeEditorsBut(platform::WorkWindowOf(editor), leftOpen ? editor : nullptr);
                if (leftOpen) return true;
            }
        return false;
    }

    // Another editor a key opened on the way is closed, as Escape closes it.
    static void closeEditorsBut(QWidget* work, QWidget* kept) {
        for (QWidget* e : work->findChildren<QWidget*>())
            if (e != kept && gridOf(e) && e->isVisible()) closeEditor(e);
        if (kept) kept->setFocus(Qt::OtherFocusReason);
    }

    // "5" typed on the cell as the staff type it.
    static bool typeLeftOpen(QWidget* editor) {
        return onSomeCell(editor, [editor] {
            QTest::keyClick(gridOf(editor), Qt::Key_5, Qt::NoModifier);
            settle();
        });
    }

    // A text given to the empty current cell as the staff give it: typed
    // and taken by Enter (a list's first entry, a figure elsewhere); the
    // cell stays current.
    static void fillCell(QWidget* editor) {
        platform::FlexGrid* grid = gridOf(editor);
        auto* list = qobject_cast<GridComboEditor*>(editor);
        const QString text = list && list->count() > 0 ? list->itemText(0) : QStringLiteral("5");
        const int row = grid->Row();
        const int col = grid->Col();
        QTest::keyClick(grid, text[0].toLatin1(), Qt::NoModifier);
        settle();
        if (!editor->isVisible() || !editor->hasFocus()) return;
        if (list) list->setEditText(text);
        QTest::keyClick(editor, Qt::Key_Return, Qt::NoModifier);
        settle();
        closeEditorsBut(platform::WorkWindowOf(editor), nullptr);
        grid->setRow(row);
        grid->setCol(col);
        grid->setFocus(Qt::OtherFocusReason);
    }

    // Space on a cell that holds a text (given one first when it is
    // empty), then Backspace until the editor is empty.
    static bool emptyLeftOpen(QWidget* editor) {
        return onSomeCell(editor, [editor] {
            if (gridOf(editor)->Text().isEmpty()) fillCell(editor);
            if (gridOf(editor)->Text().isEmpty()) return;
            QTest::keyClick(gridOf(editor), Qt::Key_Space, Qt::NoModifier);
            settle();
            for (int i = 0;
                 editor->isVisible() && editor->hasFocus() && i < 60 && !textOf(editor).isEmpty();
                 ++i)
                QTest::keyClick(editor, Qt::Key_Backspace, Qt::NoModifier);
        });
    }

    static bool leaveOpen(QWidget* editor, LeftOpen how) {
        return how == LeftOpen::Typed ? typeLeftOpen(editor) : emptyLeftOpen(editor);
    }

    // The save asked one way with a text left open in the editor: the text
    // was handed over before the button or the key acted, or nothing acted
    // and the editor holds it with the keyboard.
    void checkWay(const QString& what, QWidget* editor, LeftOpen left, QAbstractButton* save,
                  const QString& how, const std::function<void()>& ask) {
        if (!leaveOpen(editor, left)) return;
        QPointer<QWidget> watched = editor;
        const auto open = [&watched] { return holdsOpenText(watched); };
        int offered = 0;
        bool acted = false;
        bool actedWhileOpen = false;
        const QMetaObject::Connection offer = countOffers(editor, &offered);
        const QMetaObject::Connection act = QObject::connect(save, &QAbstractButton::released, [&] {
            acted = true;
            actedWhileOpen = actedWhileOpen || open();
        });
        const qint64 before = writesSoFar();
        int boxes = 0;
        const platform::BoxResponder previous = platform::boxResponder();
        platform::setBoxResponder([&boxes, previous](const platform::BoxRequest& request) {
            ++boxes;
            return previous(request);
        });
        {
            const ModalCloser closer;
            ask();
            settle();
        }
        platform::setBoxResponder(previous);
        const bool wrote = writesSoFar() != before;
        const bool refusedOpen = open() && watched->hasFocus() && !acted && !wrote;
        if (refusedOpen && boxes == 0)
            refusedSilently << what + " " + editor->objectName() + " by " + how;
        const bool taken = offered > 0 && !actedWhileOpen;
        // A list left for a button by the mouse or an access key meets its
        // screen's own check of a list left first (its name taken, or the
        // line gone with an empty one; a name it refuses keeps the list open
        // and the button unpressed): the button never acts over it open.
        const bool list = qobject_cast<GridComboEditor*>(editor) != nullptr;
        const bool checkedOnLeaving =
            list && offered == 0 && !actedWhileOpen && (acted || (open() && !wrote));
        if (checkedOnLeaving) checkedByScreen << what + " " + editor->objectName() + " by " + how;
        EXPECT_TRUE(refusedOpen || taken || (checkedOnLeaving && !how.startsWith('F')))
            << what.toStdString() << " " << editor->objectName().toStdString()
            << (left == LeftOpen::Typed ? " typed" : " emptied") << " by " << how.toStdString()
            << ": offered " << offered << ", acted " << acted
            << (actedWhileOpen ? " with the cell open" : "") << ", wrote " << wrote << ", open "
            << open();
        // A text taken, its editor is closed whatever the save went on to do
        // (a refusal for another reason moving the keyboard elsewhere): an
        // editor still shown holds a text it was refused.
        EXPECT_TRUE(!watched || !watched->isVisible() || open())
            << what.toStdString() << " " << editor->objectName().toStdString()
            << (left == LeftOpen::Typed ? " typed" : " emptied") << " by " << how.toStdString()
            << ": the editor is still shown over the cell it was taken into";
        QObject::disconnect(offer);
        QObject::disconnect(act);
        if (watched && watched->isVisible()) closeEditor(watched);
        settle();
        ++ways[left == LeftOpen::Typed ? 0 : 1][qobject_cast<GridComboEditor*>(editor) ? 1 : 0];
    }

    // A window whose grid takes no typing when opened begins a new
    // document, every question answered Yes.
    static void beginNewDocument(QWidget* work) {
        QAbstractButton* newButton = newButtonOf(work);
        if (!newButton) return;
        const platform::BoxResponder previous = platform::boxResponder();
        platform::setBoxResponder([](const platform::BoxRequest&) {
            return platform::BoxAnswer{platform::vbYes, {}};
        });
        {
            const ModalCloser closer;
            newButton->click();
            settle();
        }
        platform::setBoxResponder(previous);
    }

    // The editors of the window that the keys leave open in that way.
    static QList<QPointer<QWidget>> editorsLeftOpen(QWidget* work, LeftOpen how) {
        QList<QPointer<QWidget>> editors;
        // The lists first: a product named in one gives the line the texts
        // the other cells' editors then empty.
        QList<QWidget*> working = workingEditorsOf(work);
        std::stable_sort(working.begin(), working.end(), [](QWidget* a, QWidget* b) {
            return qobject_cast<GridComboEditor*>(a) && !qobject_cast<GridComboEditor*>(b);
        });
        for (QWidget* e : working) {
            if (leaveOpen(e, how)) {
                closeEditor(e);
                editors << e;
            }
        }
        return editors;
    }

    void checkWindow(QWidget* screen, const QString& what, LeftOpen how) {
        QWidget* work = platform::WorkWindowOf(screen);
        bool hasEditor = false;
        for (QWidget* e : work->findChildren<QWidget*>())
            hasEditor = hasEditor || (gridOf(e) && platform::WorkWindowOf(e) == work);
        if (!hasEditor) return;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(work)) sub->mdiArea()->setActiveSubWindow(sub);
        QApplication::setActiveWindow(screen->window());
        settle();
        if (workingEditorsOf(work).isEmpty()) beginNewDocument(work);
        const QList<QPointer<QWidget>> editors = editorsLeftOpen(work, how);
        const QList<QAbstractButton*> saves = saveButtonsOf(work);
        QStringList& windows = how == LeftOpen::Typed ? covered : coveredEmptied;
        if (editors.isEmpty() || saves.isEmpty()) {
            leftOut << what + (how == LeftOpen::Typed ? " typed" : " emptied") +
                           (editors.isEmpty() ? " (no cell opens its editor on a key)"
                                              : " (no save shown)");
            return;
        }
        windows << what;
        for (const QPointer<QWidget>& editor : editors) {
            if (!editor) continue;
            if (qobject_cast<GridComboEditor*>(editor)) lists << what + " " + editor->objectName();
            for (const Qt::Key key : {Qt::Key_F11, Qt::Key_F12})
                if (editor && usable(saves.first()))
                    checkWay(what, editor, how, saves.first(), QKeySequence(key).toString(),
                             [key, editor] { QTest::keyClick(keyTarget(editor), key); });
            for (const QPointer<QAbstractButton> save : saves) {
                if (!editor || !usable(save) || !usable(gridOf(editor))) continue;
                const int letter = accessKeyOf(save->text());
                if (letter && controlsAnswering(work, letter) == 1)
                    checkWay(what, editor, how, save, "Alt+" + QKeySequence(letter).toString(),
                             [letter, editor] {
                                 QTest::keyClick(keyTarget(editor), Qt::Key(letter),
                                                 Qt::AltModifier);
                             });
                if (editor && usable(save) && usable(gridOf(editor)))
                    checkWay(what, editor, how, save, "a click on " + save->objectName(), [save] {
                        QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
                    });
            }
        }
    }

    QStringList covered;
    QStringList coveredEmptied;
    QStringList lists;
    QStringList leftOut;
    QStringList refusedSilently;  // the cell kept open with no box saying why
    QStringList checkedByScreen;  // a list its screen checked as it was left
    // Ways tried: [typed, emptied][text box, list].
    int ways[2][2] = {};
};

TEST_F(OpenCells, EverySaveTakesAFigureLeftOpenOrRefusesWithTheCellOpen) {
    forEachScreen([this](QWidget* screen, const QString& what) {
        checkWindow(screen, what, LeftOpen::Typed);
    });
    EXPECT_GT(covered.size(), 10);
    EXPECT_GT(lists.size(), 10);
    std::cout << "Covered " << ways[0][0] << " ways in text boxes and " << ways[0][1]
              << " in lists (" << lists.join(", ").toStdString()
              << ") in: " << covered.join(", ").toStdString()
              << "\nWith a cell editor, left out: " << leftOut.join(", ").toStdString()
              << "\nRefused with no box: " << refusedSilently.join(", ").toStdString()
              << "\nLists checked by their screen as left: "
              << checkedByScreen.join(", ").toStdString() << std::endl;
}

// A cell's text emptied in its editor is an open text as a typed one is.
TEST_F(OpenCells, EverySaveTakesACellEmptiedInItsEditorOrRefusesWithTheCellOpen) {
    forEachScreen([this](QWidget* screen, const QString& what) {
        checkWindow(screen, what, LeftOpen::Emptied);
    });
    EXPECT_GT(coveredEmptied.size(), 10);
    EXPECT_GT(ways[1][0], 0);
    EXPECT_GT(ways[1][1], 0);
    std::cout << "Covered " << ways[1][0] << " ways in text boxes and " << ways[1][1]
              << " in lists in: " << coveredEmptied.join(", ").toStdString()
              << "\nWith a cell editor, left out: " << leftOut.join(", ").toStdString()
              << "\nRefused with no box: " << refusedSilently.join(", ").toStdString()
              << "\nLists checked by their screen as left: "
              << checkedByScreen.join(", ").toStdString() << std::endl;
}

}  // namespace open_cells
