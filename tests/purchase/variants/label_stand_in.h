#pragma once
// The label window as the basic purchase screens open it, standing in for
// frmLabel: what it was handed, and the lines of kind 134 it would list.

#include <QDialog>
#include <QList>
#include <QString>

#include "core/ui/screen_registry.h"
#include "purchase/labels/label_print.h"
#include "support/db_assert.h"

namespace basic_testing {

struct LabelsSeen {
    static inline int shown = 0;
    static inline qint32 spId = 0;
    static inline int listed = 0;
};

class LabelStandIn : public QDialog {
  public:
    int exec() override {
        ++LabelsSeen::shown;
        LabelsSeen::spId = property("lngSpId").toInt();
        QList<purchase::LabelRow> rows;
        EXPECT_TRUE(testing_support::Succeeded(
            purchase::ListLabelRows(134, LabelsSeen::spId, QString(), &rows)));
        LabelsSeen::listed = static_cast<int>(rows.size());
        return 0;
    }
    // Registered as frmLabel, with nothing seen yet.
    static void Register() {
        LabelsSeen::shown = 0;
        core::RegisterScreen("frmLabel",
                             [](const core::ScreenRequest&) { return new LabelStandIn; });
    }
};

}  // namespace basic_testing
