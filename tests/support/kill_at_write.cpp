#include "support/kill_at_write.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <csignal>

#include "core/pending_writes.h"

namespace testing_support {

void KillAtWriteWhenAsked() {
    const QByteArray asked = qgetenv("ORVANE_KILL_AT_WRITE");
    if (asked.isEmpty()) return;
    const QList<QByteArray> parts = asked.split(':');
    const int save = parts.value(0).toInt();
    const QString connection = QString::fromLatin1(parts.value(1));
    // Each save finishes its own record right after its commit, so a new
    // key is the next save.
    core::pending::SetBeforeWriteHook([save, connection, saves = -1, last = QString()](
                                          const QString& docKey, const QString& file) mutable {
        if (docKey != last) ++saves;
        last = docKey;
        if (saves == save && (connection.isEmpty() || connection == file)) std::raise(SIGKILL);
    });
}

}  // namespace testing_support
