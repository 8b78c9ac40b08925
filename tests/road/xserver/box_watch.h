#pragma once
// The program's own message boxes, shown as the shop sees them, answered by
// keys as the cashier answers them. While a watch lives, every box and
// dialog the program opens modally is recorded and, once the window manager
// has given it the keyboard, answered with a key sent through the X server
// (Enter for a message box, Escape for a dialog, unless the test chose
// otherwise); the program meanwhile runs the box's own event loop, so that
// the test never waits on a modal window. A box the key does not close is
// answered again after a while, and after a few seconds closed by force,
// recorded as stuck and failing the test. A box that
// keeps coming back is shown kLimit times; beyond that the program's boxes
// are answered without showing, so that a box that returns forever ends.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <Qt>
#include <functional>

#include "platform/msgbox.h"

class QTimer;
class QWidget;

namespace road {

class BoxWatch : public QObject {
  public:
    static constexpr int kLimit = 12;

    struct Seen {
        QString text;   // a message box's text, else empty
        QString title;  // the window title
        QString kind;   // the class of the box or dialog
        int key = 0;    // the test's key it came after (KeysOfTest())
        bool stuck = false;
    };

    BoxWatch();
    ~BoxWatch() override;

    // The key that answers the message boxes from now on (Enter at first).
    void answerBoxesWith(Qt::Key key) { boxKey_ = key; }
    // A box that asks Yes or No answered Yes (by Y), others as before.
    void answerQuestionsYes(bool yes) { yes_ = yes; }

    // The test plays the user in the next dialog (not a message box) the
    // program opens: once the dialog has the keyboard the handler runs, from
    // inside the dialog's own event loop, with the dialog; boxes and windows
    // opened over it meanwhile are answered as usual. A dialog the handler
    // leaves open is answered with Escape afterwards.
    void playNextDialog(std::function<void(QWidget*)> handler) { player_ = std::move(handler); }
    // Whether the next dialog is still waiting for its player.
    bool dialogToPlay() const { return bool(player_); }

    const QList<Seen>& seen() const { return seen_; }
    // The texts of the message boxes asked for, shown or not.
    QStringList texts() const;
    // The boxes the program asked for beyond kLimit, answered unseen.
    int unshown() const { return unshown_; }
    // The most boxes one key of the test brought (those it answered
    // brought included: a box that comes back when closed counts twice).
    int mostForOneKey() const;
    bool anyStuck() const;
    void clear();
    // Seen boxes, one a line, for a failure's message.
    std::string report() const;

  private:
    void look();
    bool play(QWidget* modal);
    platform::BoxAnswer ask(const platform::BoxRequest& request);

    platform::BoxResponder previous_;
    QTimer* timer_ = nullptr;
    QPointer<QWidget> open_;
    bool answered_ = false;
    QElapsedTimer openFor_;
    QElapsedTimer answeredFor_;
    Qt::Key boxKey_ = Qt::Key_Return;
    bool yes_ = false;
    QList<Seen> seen_;
    int asked_ = 0;
    int unshown_ = 0;
    std::function<void(QWidget*)> player_;
    QPointer<QWidget> played_;
};

}  // namespace road
