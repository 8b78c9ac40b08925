#pragma once
// The names the operating system gives this computer and the user signed on
// to it, as heads of some prints show them.

#include <QString>

namespace platform {

// The host name of this computer.
QString ComputerName();
// The signed-on user's name: USER, else USERNAME; empty when neither is set.
QString SystemUserName();

}  // namespace platform
