#include "x_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QThread>
#include <string>
#include <vector>

// After Qt's headers: the X headers define macros (Status, Bool ...) that
// Qt's own names would meet.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace road {

namespace {

constexpr int kStartMs = 10000;  // a loaded machine starts a server slowly
constexpr int kStopMs = 3000;

// Runs the program with the arguments in a child process that ends with this
// process, its output thrown away; with display set, on that display.
pid_t spawn(const std::vector<std::string>& arguments, const QByteArray& display,
            int keepOpen = -1) {
    const pid_t child = fork();
    if (child != 0) return child;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != keepOpen) close(fd);
    if (!display.isEmpty()) setenv("DISPLAY", display.constData(), 1);
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

// Ends the child: politely, then by force after a while.
void end(pid_t& child) {
    if (child <= 0) return;
    kill(child, SIGTERM);
    QElapsedTimer waited;
    waited.start();
    while (waitpid(child, nullptr, WNOHANG) == 0) {
        if (waited.elapsed() > kStopMs) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            break;
        }
        QThread::msleep(5);
    }
    child = -1;
}

// The window manager announces itself on the root window once it manages
// the screen.
bool windowManagerRuns(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                          XA_WINDOW, &type, &format, &items, &after, &data);
    if (data) XFree(data);
    return status == Success && type == XA_WINDOW && items == 1;
}

}  // namespace

XSession::~XSession() {
    stop();
}

bool XSession::start(QString* error) {
    return startServer(error) && startWindowManager(error);
}

// The server writes its display number to the pipe once it takes
// connections.
bool XSession::startServer(QString* error) {
    int ready[2];
    if (pipe(ready) != 0) {
        *error = QStringLiteral("no pipe for the X server");
        return false;
    }
    server_ = spawn({"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", "1366x768x24",
                     "-nolisten", "tcp"},
                    {}, ready[1]);
    close(ready[1]);
    QByteArray number;
    QElapsedTimer waited;
    waited.start();
    while (!number.endsWith('\n') && waited.elapsed() < kStartMs) {
        pollfd p{ready[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char c = 0;
        if (read(ready[0], &c, 1) != 1) break;  // the server ended
        number.append(c);
    }
    close(ready[0]);
    if (!number.endsWith('\n')) {
        *error = QStringLiteral(
            "the virtual X server (Xvfb) did not start: ./setup.sh installs the xvfb package");
        return false;
    }
    display_ = ':' + number.trimmed();
    return true;
}

bool XSession::startWindowManager(QString* error) {
    Display* display = XOpenDisplay(display_.constData());
    if (!display) {
        *error = QStringLiteral("no connection to the virtual X server on ") +
                 QString::fromLatin1(display_);
        return false;
    }
    windowManager_ = spawn({"openbox", "--sm-disable"}, display_);
    QElapsedTimer waited;
    waited.start();
    bool runs = false;
    while (!(runs = windowManagerRuns(display)) && waited.elapsed() < kStartMs) {
        if (waitpid(windowManager_, nullptr, WNOHANG) != 0) {
            windowManager_ = -1;  // it ended
            break;
        }
        QThread::msleep(10);
    }
    XCloseDisplay(display);
    if (!runs)
        *error = QStringLiteral(
            "the window manager (openbox) did not start: ./setup.sh installs the openbox package");
    return runs;
}

void XSession::stop() {
    end(windowManager_);
    end(server_);
}

}  // namespace road
