#pragma once
// Keeps the screen registry as it stood when made and puts it back when
// destroyed: what a test registers (a stand-in screen, or the whole program
// through its wiring) is gone for the next test of the same binary. The test
// main keeps one around every test.

#include <QList>
#include <QString>
#include <utility>

#include "core/ui/screen_registry.h"

namespace testing_support {

class KeptScreenRegistrations {
  public:
    KeptScreenRegistrations();
    ~KeptScreenRegistrations();
    KeptScreenRegistrations(const KeptScreenRegistrations&) = delete;
    KeptScreenRegistrations& operator=(const KeptScreenRegistrations&) = delete;

  private:
    QList<std::pair<QString, core::ScreenEntry>> kept_;
};

}  // namespace testing_support
