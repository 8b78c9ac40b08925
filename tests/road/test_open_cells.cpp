// A figure typed into a grid's cell and not yet taken by Enter, in every
// window the menus open that has a cell editor, inside the program's main
// window: the window's save asked by its function key, by its access key
// through the main window's own key handling, and by a click of the mouse.
// Each way the figure is handed to the screen as Enter hands it before the
// save acts, or the save does not act: nothing is written and the cell stays
// open with its figure and the keyboard. Only Escape drops a typed figure.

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
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "support/every_screen.h"

namespace open_cells {

namespace db = platform::db;
using platform::GridCellEditor;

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

// The cell editors of the window whose grid is shown and takes keys.
QList<GridCellEditor*> workingEditorsOf(QWidget* window) {
    QList<GridCellEditor*> editors;
    for (GridCellEditor* e : window->findChildren<GridCellEditor*>())
        if (platform::WorkWindowOf(e) == window && usable(e->Grid())) editors << e;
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

class OpenCells : public testing_support::EveryScreenTest {
  protected:
    // "5" typed on the grid's cells as the staff type it, the current cell
    // moved along its first lines, until the editor opens over one with it
    // (Enter not pressed). False when no cell opens it.
    static bool typeLeftOpen(GridCellEditor* editor) {
        platform::FlexGrid* grid = editor->Grid();
        const int first = grid->FixedRows();
        for (int row = first; row < std::min(grid->Rows(), first + 3); ++row)
            for (int col = grid->FixedCols(); col < grid->Cols(); ++col) {
                if (!usable(grid)) return false;
                if (grid->ColWidth(col) == 0) continue;
                grid->setRow(row);
                grid->setCol(col);
                grid->setFocus(Qt::OtherFocusReason);
                QTest::keyClick(grid, Qt::Key_5, Qt::NoModifier);
                settle();
                if (editor->isVisible() && editor->hasFocus() && !editor->text().isEmpty())
                    return true;
                if (editor->isVisible()) editor->Close();
            }
        return false;
    }

    // The save asked one way with a figure open in the editor: the figure
    // was handed over before the button or the key acted, or nothing acted
    // and the editor holds it with the keyboard.
    void checkWay(const QString& what, GridCellEditor* editor, QAbstractButton* save,
                  const QString& how, const std::function<void()>& ask) {
        if (!typeLeftOpen(editor)) return;
        QPointer<GridCellEditor> watched = editor;
        const auto open = [&watched] {
            return watched && watched->isVisible() && !watched->text().isEmpty();
        };
        int offered = 0;
        bool acted = false;
        bool actedWhileOpen = false;
        const QMetaObject::Connection offer =
            QObject::connect(editor, &GridCellEditor::enterPressed, [&offered] { ++offered; });
        const QMetaObject::Connection act = QObject::connect(save, &QAbstractButton::released, [&] {
            acted = true;
            actedWhileOpen = actedWhileOpen || open();
        });
        const qint64 before = writesSoFar();
        {
            const ModalCloser closer;
            ask();
            settle();
        }
        const bool wrote = writesSoFar() != before;
        const bool refusedOpen = open() && watched->hasFocus() && !acted && !wrote;
        const bool taken = offered > 0 && !actedWhileOpen;
        EXPECT_TRUE(refusedOpen || taken)
            << what.toStdString() << " " << editor->objectName().toStdString() << " by "
            << how.toStdString() << ": offered " << offered << ", acted " << acted
            << (actedWhileOpen ? " with the cell open" : "") << ", wrote " << wrote << ", open "
            << open();
        QObject::disconnect(offer);
        QObject::disconnect(act);
        if (watched) watched->Close();
        settle();
        ++ways;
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

    void checkWindow(QWidget* screen, const QString& what) {
        QWidget* work = platform::WorkWindowOf(screen);
        bool hasEditor = false;
        for (GridCellEditor* e : work->findChildren<GridCellEditor*>())
            hasEditor = hasEditor || platform::WorkWindowOf(e) == work;
        if (!hasEditor) return;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(work)) sub->mdiArea()->setActiveSubWindow(sub);
        QApplication::setActiveWindow(screen->window());
        settle();
        if (workingEditorsOf(work).isEmpty()) beginNewDocument(work);
        QList<QPointer<GridCellEditor>> editors;
        for (GridCellEditor* e : workingEditorsOf(work))
            if (typeLeftOpen(e)) {
                e->Close();
                editors << e;
            }
        const QList<QAbstractButton*> saves = saveButtonsOf(work);
        if (editors.isEmpty() || saves.isEmpty()) {
            leftOut << what + (editors.isEmpty() ? " (no cell opens its editor on a key)"
                                                 : " (no save shown)");
            return;
        }
        covered << what;
        for (const QPointer<GridCellEditor> editor : editors) {
            if (!editor) continue;
            for (const Qt::Key key : {Qt::Key_F11, Qt::Key_F12})
                if (editor && usable(saves.first()))
                    checkWay(what, editor, saves.first(), QKeySequence(key).toString(),
                             [key, editor] { QTest::keyClick(keyTarget(editor), key); });
            for (const QPointer<QAbstractButton> save : saves) {
                if (!editor || !usable(save) || !usable(editor->Grid())) continue;
                const int letter = accessKeyOf(save->text());
                if (letter && controlsAnswering(work, letter) == 1)
                    checkWay(what, editor, save, "Alt+" + QKeySequence(letter).toString(),
                             [letter, editor] {
                                 QTest::keyClick(keyTarget(editor), Qt::Key(letter),
                                                 Qt::AltModifier);
                             });
                if (editor && usable(save) && usable(editor->Grid()))
                    checkWay(what, editor, save, "a click on " + save->objectName(), [save] {
                        QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
                    });
            }
        }
    }

    QStringList covered;
    QStringList leftOut;
    int ways = 0;
};

TEST_F(OpenCells, EverySaveTakesAFigureLeftOpenOrRefusesWithTheCellOpen) {
    forEachScreen([this](QWidget* screen, const QString& what) { checkWindow(screen, what); });
    EXPECT_GT(covered.size(), 10);
    std::cout << "Covered " << ways << " ways in: " << covered.join(", ").toStdString()
              << "\nWith a cell editor, left out: " << leftOut.join(", ").toStdString()
              << std::endl;
}

}  // namespace open_cells
