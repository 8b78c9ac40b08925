/*
 * Runs the main window, where menus, toolbar and status panels open screens in a central MDI area.
 * The constructor builds the parts; Form_Load then opens the connections, shows the first screen
 * and starts the transit watch. The shared working context steers what opens: an intNewId above 0
 * leads to the log-in, otherwise to company creation or selection, and the toolbar also wants a
 * user id. Log-out sets the company ids back to 0. Closing stops the timers, offers a backup and
 * closes the other windows, once.
 */
#include "login/MDIOrvane24.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include "core/clock.h"
#include "core/connections.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/screen_registry.h"
#include "login/chk_open_forms.h"
#include "login/exit_backup.h"
#include "login/frmAbout.h"
#include "login/frmSelAccRtl.h"
#include "login/main_menu.h"
#include "login/start_files.h"
#include "login/transit_watch.h"
#include "login/window_access_keys.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/ui/leave_check.h"
#include "platform/ui/whole_window.h"

namespace login {

namespace db = platform::db;
using core::ctx;
using platform::MsgBox;

namespace {

// Null until a constructor has finished building its window, and null again once that window is
// destroyed, so callers of instance() must allow for null.
MDIOrvane24* g_instance = nullptr;

constexpr int kPanelCount = 6;
constexpr int kTransitWatchMs = 6000;
constexpr int kBlinkMs = 500;

const QString kNotLoggedIn = QStringLiteral("User: Not log in");

// The two transit pictures: a lit and a dimmed lamp.
QPixmap transitPicture(const QColor& colour) {
    // The circle is 12 pixels wide and starts 2 pixels in, which leaves an even transparent margin
    // for the outline in a 16 pixel square.
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(Qt::darkGray);
    painter.drawEllipse(2, 2, 12, 12);
    return picture;
}

// The pictures of the toolbar buttons (1 to 12), then the two transit
// pictures (15 and 16).
QList<QPixmap> makeImageList(QStyle* style) {
    // Position is the picture's number, counted from 1. These fourteen entries put the yellow lamp
    // at 15 and the red one at 16, the numbers TimerBlinker_Timer asks for; adding or removing an
    // entry here shifts both.
    const QStyle::StandardPixmap pictures[] = {
        QStyle::SP_ArrowUp,
        QStyle::SP_ArrowDown,
        QStyle::SP_ComputerIcon,
        QStyle::SP_DriveHDIcon,
        QStyle::SP_FileDialogDetailedView,
        QStyle::SP_FileDialogListView,
        QStyle::SP_BrowserReload,
        QStyle::SP_FileDialogContentsView,
        QStyle::SP_FileIcon,
        QStyle::SP_DialogApplyButton,
        QStyle::SP_DirHomeIcon,
        QStyle::SP_DirOpenIcon,
        QStyle::SP_DialogHelpButton,
        QStyle::SP_DialogHelpButton,
    };
    QList<QPixmap> images;
    for (QStyle::StandardPixmap picture : pictures)
        images.append(style->standardIcon(picture).pixmap(24, 24));
    images.append(transitPicture(Qt::yellow));
    images.append(transitPicture(Qt::red));
    return images;
}

}  // namespace

MDIOrvane24::MDIOrvane24(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MDIOrvane24"));
    setWindowTitle(QStringLiteral("Brevant Retail 2.4"));
    // The window must be made with new: an accepted close has Qt delete it later, from the event
    // loop.
    setAttribute(Qt::WA_DeleteOnClose);
    // Made before buildToolbar, which takes its icons from this list.
    imageList1_ = makeImageList(style());
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("MDIArea"));
    // A child window closed hands the front back to the one used before it
    // (the purchase that opened the account master, the ledger's form), not
    // to the one opened first, where the next keys would go into another
    // document.
    mdiArea_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(mdiArea_);
    BuildMainMenu(this, [this](const MenuItem& item) { RunMenuItem(item); });
    // The active window's access keys before the menu bar's letters.
    new WindowAccessKeys(this, mdiArea_);
    // A menu opened from a box is no leaving of the box.
    platform::InstallMenusAreNotLeaving(this);
    // A click whose leaving check showed a box presses no button.
    platform::InstallPressesEndedByBoxes(this);
    buildToolbar();
    buildStatusBar();
    buildTimers();
    resize(1024, 720);
    // The newest window takes over both the instance pointer and the screen opener; the destructor
    // relies on the two changing hands together.
    g_instance = this;
    // Screens that open others by name (a drill-down, say) open them here.
    core::SetScreenOpener(
        {[this](const QString& name, const core::ScreenRequest& request, bool newInstance) {
             return OpenScreen(name, request, newInstance);
         },
         [this](const QString& menuKey) {
             ShowForm(QLatin1String(db::cnSet), QLatin1String(db::cnDef), menuKey);
         }});
}

MDIOrvane24::~MDIOrvane24() {
    // A window that a newer one has replaced leaves the pointer and the opener alone, as they now
    // belong to the newer one.
    if (g_instance != this) return;
    g_instance = nullptr;
    // The opener's functions hold this window's pointer, so they must go before it does.
    core::SetScreenOpener({});
}

MDIOrvane24* MDIOrvane24::instance() {
    return g_instance;
}

void MDIOrvane24::buildToolbar() {
    toolbar_ = addToolBar(QStringLiteral("Toolbar1"));
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The position comes from the item's address, so it holds only for an element of
    // ToolbarButtons() itself, not for a copy: the third button lies 2 past data() and gives 3.
    const QList<QAction*> buttons = BuildToolbarActions(toolbar_, [this](const MenuItem& button) {
        // The rows are the buttons in their order.
        Toolbar1_ButtonClick(static_cast<int>(&button - ToolbarButtons().data()) + 1);
    });
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setIcon(QIcon(ImageList1(i + 1)));
        toolbar_->addAction(buttons[i]);
    }
    MarkUnbuiltItems(toolbar_);
}

void MDIOrvane24::buildStatusBar() {
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(bar);
    const int widths[kPanelCount] = {250, 200, 160, 50, 50, 30};
    for (int i = 0; i < kPanelCount; ++i) {
        auto* panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        panel->setMinimumWidth(widths[i]);
        panel->setFrameShape(QFrame::StyledPanel);
        // A label has no click signal, so the window watches its events and eventFilter turns a
        // left button release into a panel click.
        panel->installEventFilter(this);
        bar->addWidget(panel);
        panels_.append(panel);
    }
    // The list counts from 0 and StatusPanel from 1: these are panels 4 and 5.
    panels_[3]->setText(QStringLiteral("NUM"));
    panels_[4]->setText(QStringLiteral("CAPS"));
}

void MDIOrvane24::buildTimers() {
    // Both timers are built stopped. Form_Load starts this one, and its ticks start and stop the
    // blinker through ChkTransit.
    timerWorld_ = new QTimer(this);
    timerWorld_->setObjectName(QStringLiteral("TimerWorld"));
    timerWorld_->setInterval(kTransitWatchMs);
    connect(timerWorld_, &QTimer::timeout, this, &MDIOrvane24::TimerWorld_Timer);
    timerBlinker_ = new QTimer(this);
    timerBlinker_->setObjectName(QStringLiteral("TimerBlinker"));
    timerBlinker_->setInterval(kBlinkMs);
    connect(timerBlinker_, &QTimer::timeout, this, &MDIOrvane24::TimerBlinker_Timer);
}

QLabel* MDIOrvane24::StatusPanel(int panel) const {
    // Panels are numbered from 1: 6 gives the last one, while 0 or 7 gives null. Callers in this
    // class pass fixed numbers and do not test for null, so the panel count must not drop below
    // those numbers.
    return panel >= 1 && panel <= panels_.size() ? panels_[panel - 1] : nullptr;
}

QPixmap MDIOrvane24::ImageList1(int index) const {
    return index >= 1 && index <= imageList1_.size() ? imageList1_[index - 1] : QPixmap();
}

void MDIOrvane24::Form_Load() {
    core::WorkingContext& c = ctx();
    c.arrInqFlags = QVector<qint32>(2, 0);
    c.blnFirstCompany = false;
    // On failure the program has already been told to end, but control still comes back here, so
    // the load must stop before it opens connections or starts the watch.
    if (!CopyStartFiles()) return;
    StatusPanel3()->setText(kNotLoggedIn);
    // The hooks are optional; with none set the step is left out.
    if (greyRightsItems) greyRightsItems(this);
    // Both openings add to one list, so their problems are reported together and a failure of the
    // first does not keep the second from being tried.
    QStringList problems;
    core::OpenConnection(db::cnSys, c.strSysDb, &problems);
    core::OpenConnection(db::cnDef, c.strDefDb, &problems);
    core::ReportOpenProblems(problems);
    showFirstScreen();
    blinkPhaseA_ = true;
    // Started last, so the first look for transfers comes six seconds after showFirstScreen
    // returns.
    timerWorld_->start();
}

bool MDIOrvane24::CopyStartFiles() {
    const QList<StartFile> files = ReadStartFiles(ctx().strFilesDb);
    if (files.isEmpty()) {
        MsgBox(QStringLiteral("Software has encountered a sever error of settings!\r\nEither you "
                              "install the software once more or contact the vendor of software."),
               platform::vbCritical + platform::vbOKOnly, QStringLiteral("Critical message"));
        endTheProgram();
        return false;
    }
    CopyMissingStartFiles(files);
    return true;
}

bool MDIOrvane24::NoCompExist() {
    return NoCompanyExists();
}

// ---- Child windows ---------------------------------------------------------------

QList<QWidget*> MDIOrvane24::childScreens() const {
    QList<QWidget*> screens;
    // A subwindow without a widget is passed over, so users of the list need not test for null.
    for (QMdiSubWindow* sub : mdiArea_->subWindowList())
        if (sub->widget()) screens.append(sub->widget());
    return screens;
}

QWidget* MDIOrvane24::findChildScreen(const QString& objectName) const {
    for (QWidget* screen : childScreens())
        if (screen->objectName().compare(objectName, Qt::CaseInsensitive) == 0) return screen;
    return nullptr;
}

QWidget* MDIOrvane24::ShowChild(QWidget* screen) {
    // Keeps one window for each object name, ignoring case. The screen given must not be null and
    // is handed over: when another of its name is open it is deleted, so the caller must go on
    // with the pointer returned.
    QWidget* open = findChildScreen(screen->objectName());
    // A screen that is already open finds itself here and must not be deleted.
    if (open && open != screen) {
        delete screen;
        screen = open;
    }
    return ShowScreen(screen);
}

QWidget* MDIOrvane24::ShowScreen(QWidget* screen) {
    if (!screen) return nullptr;
    // A screen shown before already has its subwindow as parent and is just brought to the front;
    // a new one is wrapped first.
    auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget());
    if (!sub) {
        sub = platform::OpenWhole(mdiArea_, screen);
        // Closing the subwindow destroys the screen inside it too, so a plain pointer kept to the
        // screen does not outlive the close.
        sub->setAttribute(Qt::WA_DeleteOnClose);
    }
    sub->show();
    mdiArea_->setActiveSubWindow(sub);
    sub->raise();
    keyboardToOpenedWindow(sub);
    return screen;
}

// A window chosen from the menus by keys opens while the menu bar holds the
// keyboard, and the bar, leaving its keyboard mode once the menus have
// closed, keeps it or hands it back to the control it had it from. Once that
// is done, the window opened in front takes the keyboard to the control it
// chose for itself, or to its first, as a click on it does.
void MDIOrvane24::keyboardToOpenedWindow(QMdiSubWindow* sub) {
    // The subwindow is the timer's context: if it is destroyed before the call comes, the call is
    // dropped and the captured pointer is never used.
    QTimer::singleShot(0, sub, [this, sub] {
        // The keyboard is left where it is when another child has come to the front, a popup is
        // open, another window or a modal one is active, or a control inside the subwindow already
        // has the focus.
        QWidget* focused = QApplication::focusWidget();
        if (mdiArea_->activeSubWindow() != sub || QApplication::activePopupWidget() ||
            QApplication::activeWindow() != this || QApplication::activeModalWidget() ||
            (focused && sub->isAncestorOf(focused)))
            return;
        sub->setFocus(Qt::OtherFocusReason);
    });
}

// ---- First screen, log-in, log-out, selection -------------------------------

void MDIOrvane24::showFirstScreen() {
    if (ctx().intNewId > 0)
        showLoginScreen();
    else
        showCompanyOrSelection(true);
}

void MDIOrvane24::showLoginScreen() {
    if (showLogin) showLogin();
}

// Company creation when no company exists (marking it the first company when
// asked), else the selection.
void MDIOrvane24::showCompanyOrSelection(bool firstCompany) {
    // Without a creation hook the selection opens even when no company exists. The first screen
    // and the log-in menu pass true; the selection menu and the status panels pass false, which
    // leaves the flag as it was.
    if (NoCompExist() && showCompanyCreation) {
        if (firstCompany) ctx().blnFirstCompany = true;
        showCompanyCreation();
    } else {
        ShowForm<frmSelAccRtl>();
    }
}

void MDIOrvane24::mnuLogIn_Click() {
    if (ctx().intNewId > 0)
        showLoginScreen();
    else
        showCompanyOrSelection(true);
}

void MDIOrvane24::mnuSelComp_Click() {
    showCompanyOrSelection(false);
}

void MDIOrvane24::mnuLogOut_Click() {
    core::WorkingContext& c = ctx();
    if (c.intUserId == 0) {
        MsgBox(QStringLiteral("Nobody is logged in"), platform::vbExclamation + platform::vbOKOnly);
        return;
    }
    if (MsgBox(QStringLiteral("Are you sure you want to log out?"),
               platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
               QStringLiteral("Confirmation message.")) != platform::vbYes)
        return;
    // Refused, with everything left as it was, while other windows are open.
    if (!(logOutRights ? logOutRights(this) : clearUserWithoutRights())) return;
    c.intNewId = 0;
    c.intOldId = 0;
    // Built from the two ids, so it must follow their reset; otherwise the condition would still
    // name the company just left.
    c.strIdCond = core::BuildIdCond(c.intNewId, c.intOldId, c.strSttsId);
    StatusPanel1()->clear();
    StatusPanel2()->clear();
}

bool MDIOrvane24::clearUserWithoutRights() {
    // Asked before anything is changed, so that a refusal leaves the user logged in.
    if (ChkOpenForms(objectName())) return false;
    core::WorkingContext& c = ctx();
    c.blnLoggedIn = false;
    c.intUserId = 0;
    StatusPanel3()->setText(QStringLiteral("User: Not log in."));
    return true;
}

void MDIOrvane24::mnuExit_Click() {
    if (MsgBox(QStringLiteral("Are you sure you want to Exit Vornix Brevant (Retail)"),
               platform::vbYesNo + platform::vbQuestion,
               QStringLiteral("Exit confirmation")) != platform::vbYes)
        return;
    close();
    // The close has already run closeEvent, but the window's deletion waits for the event loop, so
    // its members can still be used here.
    endTheProgram();
}

void MDIOrvane24::mnuAbt_Click() {
    ShowForm<frmAbout>();
}

void MDIOrvane24::endTheProgram() {
    // Set before the hook is called, so code run by the hook already finds it true. A hook
    // replaces the quit below and does not add to it.
    programEnded = true;
    if (endProgram) {
        endProgram();
        return;
    }
    // Queued, so that it also ends a program whose event loop has not started.
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
}

// ---- Toolbar and status bar ---------------------------------------------------

void MDIOrvane24::Toolbar1_ButtonClick(int position) {
    const core::WorkingContext& c = ctx();
    // The company is asked for before the user, so with neither set the message is about the
    // company.
    if (c.intNewId == 0) {
        MsgBox(QStringLiteral("Please select the company then proceed."),
               platform::vbInformation + platform::vbOKOnly,
               QStringLiteral("Informative message."));
        return;
    }
    if (c.intUserId == 0) {
        MsgBox(QStringLiteral("Nobody is log-In!"), platform::vbInformation + platform::vbOKOnly,
               QStringLiteral("Information message"));
        return;
    }
    const std::vector<MenuItem>& buttons = ToolbarButtons();
    // Positions run from 1 to the number of buttons; one outside that range is ignored without a
    // message.
    if (position < 1 || position > static_cast<int>(buttons.size())) return;
    RunMenuItem(buttons[position - 1]);
}

void MDIOrvane24::StatusBar1_PanelClick(int panel) {
    // Panels 1 and 2 lead to the company, panel 3 to the log-in; a click on 4, 5 or 6 does
    // nothing.
    if (panel == 1 || panel == 2) {
        showCompanyOrSelection(false);
    } else if (panel == 3) {
        if (ctx().intNewId > 0)
            showLoginScreen();
        else
            MsgBox(QStringLiteral("Please select the company then log in"),
                   platform::vbInformation + platform::vbOKOnly,
                   QStringLiteral("Informative message"));
    }
}

bool MDIOrvane24::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // An object that is no label casts to null, which is not in the list and gives -1, so its
        // event goes on as usual. The first panel gives 0 and is passed on as 1.
        const int panel = panels_.indexOf(qobject_cast<QLabel*>(watched));
        if (panel >= 0) {
            StatusBar1_PanelClick(panel + 1);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- Transit watch -------------------------------------------------------------

void MDIOrvane24::TimerWorld_Timer() {
    // Stopping the blinker leaves its last lamp in the panel. The tick that finds no more
    // transfers stops it, and the next one, six seconds later, clears the lamp here.
    if (!timerBlinker_->isActive()) StatusPanel(6)->clear();
    ChkTransit();
}

// Blinks while the year holds stock transfers in transit (document type 230).
void MDIOrvane24::ChkTransit() {
    // A running blinker is not started again, since that would begin its half second anew and
    // delay the next change of lamp.
    if (DocumentsInTransit() <= 0)
        timerBlinker_->stop();
    else if (!timerBlinker_->isActive())
        timerBlinker_->start(kBlinkMs);
}

void MDIOrvane24::TimerBlinker_Timer() {
    // The two lamps take turns each half second, so a full round lasts one second; after Form_Load
    // the red one, 16, comes first.
    StatusPanel(6)->setPixmap(ImageList1(blinkPhaseA_ ? 16 : 15));
    blinkPhaseA_ = !blinkPhaseA_;
}

// ---- Unload ------------------------------------------------------------------------

QString MDIOrvane24::TakeAutoBackup() {
    // The namespace is needed: the plain name would find this method, which takes no arguments,
    // and not the function that makes the backup.
    const AutoBackup backup =
        login::TakeAutoBackup(platform::files::programFolder(), core::Today());
    if (!backup.notCopied.isEmpty())
        MsgBox(NotCopiedMessage(backup.notCopied), platform::vbExclamation,
               QStringLiteral("Backup"));
    return backup.folder;
}

void MDIOrvane24::CloseAll() {
    // Child screens close first, then the other top-level windows. This window is passed over, as
    // it is already being closed when closeEvent calls here.
    mdiArea_->closeAllSubWindows();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        if (window != this && !window->parentWidget() && window->isWindow()) window->close();
    // Qualified because the plain name would call this method again without end. It comes last,
    // after the windows have been told to close and had their chance to finish.
    core::CloseAll();
}

void MDIOrvane24::closeEvent(QCloseEvent* event) {
    // The unload cannot be cancelled; it runs once.
    if (!unloaded_) {
        // Set before the question is shown: the box runs its own event loop, and a second close
        // arriving meanwhile must not ask again.
        unloaded_ = true;
        // The timers stop before the box opens, or their ticks would go on looking for transfers
        // while it waits and while the windows close.
        timerWorld_->stop();
        timerBlinker_->stop();
        if (MsgBox(QStringLiteral("Do you want to take backup?"),
                   platform::vbYesNo + platform::vbQuestion,
                   QStringLiteral("Do you want to take back u?")) == platform::vbYes)
            TakeAutoBackup();
        CloseAll();
    }
    event->accept();
}

}  // namespace login
