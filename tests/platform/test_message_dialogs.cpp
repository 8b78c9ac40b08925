// The boxes as the program shows them: a real message or input box, closed
// by its default button as the user would, gives the keyboard back to the
// child window and the control it was asked from.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/ui/message_dialogs.h"

namespace {

// A box's default button pressed as soon as the box is up.
void pressDefaultButtonOfTheBox() {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    if (auto* message = qobject_cast<QMessageBox*>(box))
        message->defaultButton()->click();
    else
        box->accept();
}

// While the box is open another child window comes forward and takes the
// focus, as a window that grabs it on the activation would.
TEST(MessageDialogs, TheKeyboardGoesBackToTheControlTheBoxWasAskedFrom) {
    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    auto* asking = new QLineEdit;
    auto* other = new QLineEdit;
    QMdiSubWindow* askingSub = area->addSubWindow(asking);
    QMdiSubWindow* otherSub = area->addSubWindow(other);
    main.show();
    askingSub->show();
    otherSub->show();
    QApplication::setActiveWindow(&main);
    area->setActiveSubWindow(askingSub);
    asking->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), asking);

    for (const platform::BoxRequest::Kind kind :
         {platform::BoxRequest::Message, platform::BoxRequest::Input}) {
        SCOPED_TRACE(kind == platform::BoxRequest::Message ? "message box" : "input box");
        QTimer::singleShot(0, [&] {
            area->setActiveSubWindow(otherSub);
            other->setFocus();
            pressDefaultButtonOfTheBox();
        });
        platform::BoxRequest request;
        request.kind = kind;
        request.prompt = "There is no product with this code!";
        platform::ShowBoxDialog(request);
        QCoreApplication::processEvents();
        EXPECT_EQ(area->activeSubWindow(), askingSub);
        EXPECT_EQ(QApplication::activeWindow(), &main);
        EXPECT_EQ(QApplication::focusWidget(), asking);
    }
}

}  // namespace
