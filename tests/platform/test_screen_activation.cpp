// A screen's activation: its coming to the front from another window, as a
// window of its own and as a child window of the main window, and after a
// window it waited for; never the return from its own box, never a child
// window behind.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <functional>

#include "platform/ui/screen_activation.h"

namespace {

// A screen that counts its activations.
struct CountedScreen {
    CountedScreen() {
        platform::OnActivation(widget, [this] { ++activations; });
    }
    QWidget* widget = new QWidget;
    int activations = 0;
};

// The window takes the activation from the one active, then gives it back.
void awayAndBack(QWidget* away, QWidget* back) {
    away->show();
    QApplication::setActiveWindow(away);
    away->hide();
    QApplication::setActiveWindow(back);
}

TEST(ScreenActivation, AWindowOfItsOwnComesToTheFrontFromOtherWindowsOnly) {
    CountedScreen screen;
    std::unique_ptr<QWidget> window(screen.widget);
    window->show();
    QApplication::setActiveWindow(window.get());
    EXPECT_EQ(screen.activations, 1) << "first activation";

    const struct {
        const char* away;
        std::function<QWidget*()> make;
        int activations;
    } cases[] = {
        {"its message box",
         [] {
             auto* box = new QMessageBox(QMessageBox::Information, "t", "text");
             box->setWindowModality(Qt::ApplicationModal);
             return box;
         },
         0},
        {"its input box",
         [] {
             auto* box = new QInputDialog;
             box->setModal(true);
             return box;
         },
         0},
        // The work goes on in the screen after a window it waited for (its
        // return window, its customer master), owned by it or not.
        {"a dialog it waits for",
         [] {
             auto* dialog = new QDialog;
             dialog->setModal(true);
             return dialog;
         },
         1},
        {"a dialog of its own it waits for",
         [&window] {
             auto* dialog = new QDialog(window.get());
             dialog->setModal(true);
             return dialog;
         },
         1},
        {"a window of its own", [&window] { return new QDialog(window.get()); }, 0},
        {"another window", [] { return new QWidget; }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.away);
        screen.activations = 0;
        std::unique_ptr<QWidget> away(c.make());
        awayAndBack(away.get(), window.get());
        EXPECT_EQ(screen.activations, c.activations);
    }
}

TEST(ScreenActivation, AChildWindowComesToTheFrontWhenItBecomesTheActiveOne) {
    CountedScreen first, second;  // outlive the main window that owns them
    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    QMdiSubWindow* firstSub = area->addSubWindow(first.widget);
    QMdiSubWindow* secondSub = area->addSubWindow(second.widget);
    main.show();
    firstSub->show();
    secondSub->show();
    QApplication::setActiveWindow(&main);
    area->setActiveSubWindow(firstSub);
    first.activations = second.activations = 0;

    area->setActiveSubWindow(secondSub);
    area->setActiveSubWindow(firstSub);
    EXPECT_EQ(first.activations, 1);
    EXPECT_EQ(second.activations, 1);

    // Every child window sees the main window come back; only the one in
    // front comes to the front, and only from another window.
    first.activations = second.activations = 0;
    QMessageBox box(QMessageBox::Information, "t", "text");
    box.setWindowModality(Qt::ApplicationModal);
    awayAndBack(&box, &main);
    EXPECT_EQ(first.activations, 0);
    EXPECT_EQ(second.activations, 0);
    QWidget other;
    awayAndBack(&other, &main);
    EXPECT_EQ(first.activations, 1);
    EXPECT_EQ(second.activations, 0);
}

// A handler that shows a box, which takes the activation and gives it back,
// runs once.
TEST(ScreenActivation, AHandlerShowingABoxRunsOnce) {
    auto window = std::make_unique<QWidget>();
    int runs = 0;
    platform::OnActivation(window.get(), [&] {
        ++runs;
        QMessageBox box(QMessageBox::Information, "t", "text");
        awayAndBack(&box, window.get());
    });
    window->show();
    QApplication::setActiveWindow(window.get());
    QWidget other;
    awayAndBack(&other, window.get());
    EXPECT_EQ(runs, 2);
}

}  // namespace
