#pragma once
// The main window: a multiple-document window whose status bar shows the
// selected company and year. Its load opens the program-wide connections and
// shows the first screen.

#include <QMainWindow>
#include <functional>

class QLabel;
class QMdiArea;
class QMdiSubWindow;

namespace login {

class MDIOrvane24 : public QMainWindow {
    Q_OBJECT

  public:
    explicit MDIOrvane24(QWidget* parent = nullptr);
    ~MDIOrvane24() override;

    // The one main window of the program; null before it is made.
    static MDIOrvane24* instance();

    // Opens cnSys and cnDef and shows the first screen.
    void Form_Load();

    // Shows a screen as a child window. A screen is kept once, by its object
    // name: showing one that is already open raises it (and drops the new
    // widget); a closed screen is made anew. Returns the screen shown.
    QWidget* ShowChild(QWidget* screen);
    // The open child screen of that object name, else null.
    QWidget* findChildScreen(const QString& objectName) const;
    // Shows the single instance of a screen class, made when not open.
    template <class Screen>
    Screen* ShowForm() {
        for (QWidget* open : childScreens())
            if (auto* screen = qobject_cast<Screen*>(open))
                return static_cast<Screen*>(ShowChild(screen));
        return static_cast<Screen*>(ShowChild(new Screen));
    }
    QList<QWidget*> childScreens() const;

    QMdiArea* mdiArea() const { return mdiArea_; }
    QLabel* StatusPanel1() const { return panel1_; }
    QLabel* StatusPanel2() const { return panel2_; }

    // True when NewMst has no company.
    static bool NoCompExist();

    // Screens of later parts of the program, filled in when they exist: the
    // login window (after a selection, or at start with a company chosen) and
    // the company creation screen (at start without any company). Without a
    // company creation screen the selection is shown with its empty tree.
    std::function<void()> showLogin;
    std::function<void()> showCompanyCreation;

  private:
    void showFirstScreen();

    QMdiArea* mdiArea_ = nullptr;
    QLabel* panel1_ = nullptr;
    QLabel* panel2_ = nullptr;
};

}  // namespace login
