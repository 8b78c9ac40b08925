#pragma once
// What the ledger and book tests share: the working year of the accounts
// fixture, screens opened through the registry with the documents their
// drill-downs open, the text prints handed to a printer, and the lines of a
// text print as the tests read them (CR LF ends every line, and the
// printer's control characters 14, 15 and 18 show as <14>, <15> and <18> so
// that a failing line reads plainly).
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

#include "accounts/ledgers/ledger_build.h"
#include "accounts/ledgers/ledger_rows.h"
#include "accounts/ledgers/register_screens.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "platform/text_print.h"
#include "support/accounts_fixture.h"
#include "support/program_folder.h"

namespace ledger_test_support {

// The accounts fixture's year as the working one, with its company's name.
inline void UseAccountsYear(const QDate& today) {
    core::WorkingContext& c = core::ctx();
    c.dtYrStart = testing_support::AccountsFixture::kYearStart;
    c.dtYrEnd = testing_support::AccountsFixture::kYearEnd;
    c.strCompName = "Asha Traders";
    core::SetTodayForTests(today);
}

// The ledger of an account over the fixture's whole year.
inline accounts::ledgers::LedgerRequest YearRequest(const testing_support::AccountsFixture& company,
                                                    qint32 actId) {
    accounts::ledgers::LedgerRequest r;
    r.actId = actId;
    r.fromDate = testing_support::AccountsFixture::kYearStart;
    r.toDate = testing_support::AccountsFixture::kYearEnd;
    r.newId = company.newId;
    r.oldId = company.oldId;
    return r;
}

// Builds of the fixture company's ledgers, each run replacing the last.
class LedgerBuildTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(company.open()); }

    // The rows of the request's new run, from the table of its kind.
    QVector<accounts::ledgers::LedgerRow> build(const accounts::ledgers::LedgerRequest& r) {
        platform::db::Result result;
        runId = builder.build(r, runId, {}, &result);
        EXPECT_TRUE(result) << result.error().description.toStdString();
        return accounts::ledgers::ReadLedgerRun(platform::db::cnWork, runId, nullptr,
                                                r.kind == accounts::ledgers::LedgerKind::GroupWise
                                                    ? accounts::ledgers::kActLedgGrp
                                                    : accounts::ledgers::kActLedg);
    }

    testing_support::ProgramFolder folder;
    testing_support::AccountsFixture company;
    accounts::ledgers::LedgerBuilder builder;
    qint32 runId = 0;
};

// The documents the drill-downs opened: the receipt screen's stand-in or a
// menu item, with the posting or document they were given.
inline QList<QPair<QString, qint32>>& OpenedDocuments() {
    static QList<QPair<QString, qint32>> opened;
    return opened;
}

// Screens opened by name come from the registry and are shown; the receipt
// screen and the menu items record what they were asked to open.
inline void OpenScreensThroughRegistry() {
    OpenedDocuments().clear();
    core::RegisterScreen("frmRecVchrWP", [](const core::ScreenRequest&) {
        OpenedDocuments().append({"frmRecVchrWP", core::ctx().lngShowTrnId});
        return new QWidget;
    });
    core::SetScreenOpener(
        {[](const QString& name, const core::ScreenRequest& request, bool) -> QWidget* {
             const core::ScreenEntry* entry = core::FindScreen(name);
             if (!entry) return nullptr;
             QWidget* screen = entry->factory(request);
             screen->show();
             return screen;
         },
         [](const QString& menuKey) {
             OpenedDocuments().append({menuKey, core::ctx().lngShowTrnId});
         }});
}

// Records the text prints handed to the printer while it lives; with fail
// set, the printer cannot be reached.
struct PrinterRecorder {
    QList<platform::PrinterHandOver> handOvers;
    bool fail = false;
    PrinterRecorder() {
        platform::setPrinterHandOver([this](const platform::PrinterHandOver& handOver) {
            handOvers << handOver;
            return fail ? platform::HandOverResult{platform::kPrinterUnreachable, "gone"}
                        : platform::HandOverResult{};
        });
    }
    ~PrinterRecorder() { platform::setPrinterHandOver({}); }
    PrinterRecorder(const PrinterRecorder&) = delete;
    PrinterRecorder& operator=(const PrinterRecorder&) = delete;
};

inline const std::string C14("<14>"), C15("<15>"), C18("<18>");

inline std::string S(int count, char c = ' ') {
    return std::string(count, c);
}

inline std::vector<std::string> PrintedLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {"<missing>"};
    QString text = QString::fromLatin1(file.readAll());
    if (text.isEmpty()) return {};
    EXPECT_TRUE(text.endsWith("\r\n"));
    for (int code : {14, 15, 18}) text.replace(QChar(code), QString("<%1>").arg(code));
    QStringList lines = text.split("\r\n");
    lines.removeLast();
    std::vector<std::string> out;
    for (const QString& line : lines) out.push_back(line.toStdString());
    return out;
}

// The fixture's year at its end, with the ledger screens registered and
// opened by name as the main window opens them.
inline void UseLedgerScreens() {
    UseAccountsYear(testing_support::AccountsFixture::kYearEnd);
    accounts::ledgers::RegisterScreens();
    OpenScreensThroughRegistry();
}

}  // namespace ledger_test_support
