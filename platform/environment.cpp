/*
 * Asks Qt for the host name and reads the user from the environment afresh on each call.
 */
#include "platform/environment.h"

#include <QSysInfo>
#include <QtGlobal>

namespace platform {

QString ComputerName() {
    return QSysInfo::machineHostName();
}

QString SystemUserName() {
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? qEnvironmentVariable("USERNAME") : user;
}

}  // namespace platform
