#pragma once
// The central location server of the registration tests: a PostgreSQL
// server on loopback, started once per run (by the ctest fixture, whose file
// ORVANE_TEST_CENTRAL_INFO names it, or else by the first test of the
// binary, and stopped when the binary ends), and a fresh database on it for
// each test with the server's LocMst table. Make a ProgramFolder first: the
// fixture points the program's "Web/" settings at the test's database.

#include <QString>
#include <QVariant>
#include <QVariantList>

#include "platform/db.h"

namespace testing_support {

class CentralServer {
  public:
    CentralServer();
    ~CentralServer();
    CentralServer(const CentralServer&) = delete;
    CentralServer& operator=(const CentralServer&) = delete;

    // Why the server or the test's database is not there, when it is not.
    const platform::db::Result& ready() const { return ready_; }
    // The address of the test's database.
    platform::db::ServerAddress address() const;

    // Statements on the test's database (through a connection of its own).
    platform::db::Result exec(const QString& sql, const QVariantList& values = {});
    QVariant scalar(const QString& sql, const QVariantList& values = {});

  private:
    QString database_;
    platform::db::Result ready_;
};

}  // namespace testing_support
