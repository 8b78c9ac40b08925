#pragma once
// A display of the shop's own for one test process: a virtual X server
// (Xvfb) of a 1366x768 screen on a display number it picks itself, so that
// test processes may run side by side, with a window manager (openbox) on
// it that places, activates and focuses windows as the shop's desktop does.
// Both end with the session, and with the test process if it is killed.

#include <sys/types.h>
#include <QByteArray>
#include <QString>

namespace road {

class XSession {
  public:
    XSession() = default;
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Starts the server and the window manager; false, with the reason in
    // *error, when either fails to start within a few seconds.
    bool start(QString* error);
    // The display name (":N") to connect to.
    QByteArray display() const { return display_; }

  private:
    bool startServer(QString* error);
    bool startWindowManager(QString* error);
    void stop();

    pid_t server_ = -1;
    pid_t windowManager_ = -1;
    QByteArray display_;
};

}  // namespace road
