/*
 * Hands out one shared notifier, built on the first call.
 */
#include "core/notifier.h"

namespace core {

MasterNotifier& masterNotifier() {
    static MasterNotifier notifier;
    return notifier;
}

}  // namespace core
