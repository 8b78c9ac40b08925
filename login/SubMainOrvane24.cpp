#include "login/SubMainOrvane24.h"

#include "platform/files.h"

namespace login {

bool Main() { return platform::files::createMissingDatabases(platform::files::programFolder()); }

}  // namespace login
