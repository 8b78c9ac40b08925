// Every command button of every screen does something when clicked, but for
// the few that the screens keep without an action.
#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QPushButton>

#include "support/every_screen.h"

namespace {

// Asks QObject whether anything listens to a signal of another object.
struct SignalListeners : QObject {
    static bool any(const QObject* sender, const QMetaMethod& signal) {
        return (sender->*(&SignalListeners::isSignalConnected))(signal);
    }
};

bool isWired(const QAbstractButton* button) {
    for (const QMetaMethod signal : {QMetaMethod::fromSignal(&QAbstractButton::clicked),
                                     QMetaMethod::fromSignal(&QAbstractButton::pressed),
                                     QMetaMethod::fromSignal(&QAbstractButton::released),
                                     QMetaMethod::fromSignal(&QAbstractButton::toggled)})
        if (SignalListeners::any(button, signal)) return true;
    return false;
}

// The buttons the screens keep without an action, by screen and button.
const QStringList kKeptWithoutAction = {
    "frmGenYear CmdHelp",
    "frmPurRegGen cmdOk",
    "frmPurRegParty cmdOk",
    "frmActMstRp cmdOk",
    // The POS screens' New stays disabled in every state.
    "FrmSalCW CmdNew",
    "FrmVXPOS CmdNew",
    "frmsalmrppay CmdUnhold",
    // Opened in a mode it does not know, the second purchase screen saves
    // nothing.
    "FrmPurRetlPelor CmdSave",
    "FrmPurRetlPelor CmdsavePrint",
};

using EveryScreenButtons = testing_support::EveryScreenTest;

TEST_F(EveryScreenButtons, HaveAHandlerButThoseKeptWithoutAnAction) {
    QStringList unwired;
    forEachScreen([&](QWidget* screen, const QString&) {
        for (const QPushButton* button : screen->findChildren<QPushButton*>())
            if (!isWired(button) &&
                !kKeptWithoutAction.contains(screen->objectName() + " " + button->objectName()))
                unwired << screen->objectName() + " " + button->objectName() + " \"" +
                               button->text() + "\"";
    });
    unwired.removeDuplicates();
    unwired.sort();
    EXPECT_TRUE(unwired.isEmpty()) << unwired.join('\n').toStdString();
}

// The buttons that step through saved documents show arrows, never the
// letters that stood for arrows in a symbol font.
TEST_F(EveryScreenButtons, StepThroughTheSeriesUnderArrows) {
    QStringList lettered;
    int seen = 0;
    forEachScreen([&](QWidget* screen, const QString&) {
        for (const char* name : {"cmdUp", "cmdDown"})
            if (const auto* button = screen->findChild<QPushButton*>(QLatin1String(name))) {
                ++seen;
                if (button->text().size() != 1 || button->text().at(0).isLetter())
                    lettered << screen->objectName() + " " + name + " \"" + button->text() + "\"";
            }
    });
    lettered.removeDuplicates();
    EXPECT_GT(seen, 10);
    EXPECT_TRUE(lettered.isEmpty()) << lettered.join('\n').toStdString();
}

}  // namespace
