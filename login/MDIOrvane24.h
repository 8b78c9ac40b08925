#pragma once
// The main window: a multiple-document window whose menus and toolbar open
// every screen as a child window, whose status bar shows the selected
// company, year and user, and whose two timers watch the year database for
// stock transfers in transit. Its load provisions missing working files,
// opens the program-wide connections and shows the first screen; its unload
// offers a backup of every database file and closes everything.

#include <QMainWindow>
#include <QPixmap>
#include <functional>

#include "core/ui/screen_registry.h"

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QTimer;
class QToolBar;

namespace login {

struct MenuItem;

class MDIOrvane24 : public QMainWindow {
    Q_OBJECT

  public:
    explicit MDIOrvane24(QWidget* parent = nullptr);
    ~MDIOrvane24() override;

    // The one main window of the program; null before it is made.
    static MDIOrvane24* instance();

    // Provisions the working files, greys the rights-controlled items, opens
    // cnSys and cnDef, shows the first screen and starts the transit watch.
    // Stops at once when the program has been ended for lack of settings.
    void Form_Load();

    // Shows a screen as a child window. A screen is kept once, by its object
    // name: showing one that is already open raises it (and drops the new
    // widget); a closed screen is made anew. Returns the screen shown.
    QWidget* ShowChild(QWidget* screen);
    // The open child screen of that object name (without regard to case), else null.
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

    // A screen of the registry, by name, made with the request: the open
    // instance when the screen is kept once (its caption set anew when the
    // request has one), else a new one; not shown yet. Null when the screen
    // is not registered or could not be made.
    QWidget* PrepareScreen(const QString& name, const core::ScreenRequest& request = {},
                           bool newInstance = false);
    // Shows a screen made by PrepareScreen and brings it to the front.
    QWidget* ShowScreen(QWidget* screen);
    // PrepareScreen and ShowScreen in one.
    QWidget* OpenScreen(const QString& name, const core::ScreenRequest& request = {},
                        bool newInstance = false);

    // Opens the entry screen that the company's entry-form settings name for
    // a menu key (conSet: the settings connection; conSet1 is not used).
    void ShowForm(const QString& conSet, const QString& conSet1, const QString& VX_Menu);

    // The action of a menu item or toolbar button.
    void RunMenuItem(const MenuItem& item);

    // The commands of the "&Main  " menu handled here.
    void mnuLogIn_Click();
    void mnuLogOut_Click();
    void mnuSelComp_Click();
    void mnuExit_Click();
    void mnuAbt_Click();

    // Toolbar button (by position, 1 to 12) and status-bar panel (1 to 6) clicks.
    void Toolbar1_ButtonClick(int position);
    void StatusBar1_PanelClick(int panel);

    // The transit watch: each tick of TimerWorld checks for transfers in
    // transit; each tick of TimerBlinker alternates the picture of panel 6.
    void TimerWorld_Timer();
    void TimerBlinker_Timer();

    // Copies each missing working file of the provisioning list from its
    // template. Without any provisioning row shows the critical message and
    // ends the program; false then.
    bool CopyStartFiles();
    // True when NewMst has no company.
    static bool NoCompExist();
    // Unloads every window of the program, then closes every shared connection.
    void CloseAll();
    // Backs the program folder's databases up into AutoBack-<today as
    // dd-MMM-yyyy> (login/exit_backup.h) and names in one box the files it
    // could not copy: the folder when it was made, else an empty text.
    static QString TakeAutoBackup();

    QMdiArea* mdiArea() const { return mdiArea_; }
    QToolBar* Toolbar1() const { return toolbar_; }
    QTimer* TimerWorld() const { return timerWorld_; }
    QTimer* TimerBlinker() const { return timerBlinker_; }
    QLabel* StatusPanel(int panel) const;  // 1 to 6
    QLabel* StatusPanel1() const { return StatusPanel(1); }
    QLabel* StatusPanel2() const { return StatusPanel(2); }
    QLabel* StatusPanel3() const { return StatusPanel(3); }
    // Picture of ImageList1 (1-based); the transit pictures are 15 and 16.
    QPixmap ImageList1(int index) const;

    // Screens of other parts of the program, filled in when they exist: the
    // login window (after a selection, at start with a company chosen, from
    // "Log &In" and status panel 3) and the company creation screen (when no
    // company exists). Without a company creation screen the selection is
    // shown with its empty tree.
    std::function<void()> showLogin;
    std::function<void()> showCompanyCreation;
    // The rights routines applied to this window: greying every
    // rights-controlled item at load, and the rights part of a log-out, true
    // when it went through (it refuses while other windows are open, see
    // ChkOpenForms). Without them the load greys nothing and the log-out
    // does its own check of open windows and clears the user.
    std::function<void(QMainWindow*)> greyRightsItems;
    std::function<bool(QMainWindow*)> logOutRights;
    // The list of stock transfers in transit ("Stock Transfer - In
    // &Transition"); without it the frmDocTransit screen is shown.
    std::function<void()> showTransit;
    // Ends the program (after "E&xit" and when the settings are missing);
    // without it the application is asked to quit. programEnded tells that
    // the program has been ended.
    std::function<void()> endProgram;
    bool programEnded = false;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void keyboardToOpenedWindow(QMdiSubWindow* sub);
    void buildToolbar();
    void buildStatusBar();
    void buildTimers();
    void showFirstScreen();
    void showLoginScreen();
    void showCompanyOrSelection(bool firstCompany);
    void endTheProgram();
    void ChkTransit();
    bool clearUserWithoutRights();
    // Menu items with their own steps.
    void ShowTransit();
    void ShowAccountsInfo();
    void ShowStockInfo();
    void ShowTaxRegisterPurchase();
    void ConfirmDataManagement();
    void StartVXZELT();

    QMdiArea* mdiArea_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QList<QLabel*> panels_;
    QTimer* timerWorld_ = nullptr;
    QTimer* timerBlinker_ = nullptr;
    QList<QPixmap> imageList1_;
    bool blinkPhaseA_ = true;
    bool unloaded_ = false;
};

}  // namespace login
