/*
 * Checks that saving a shown document is refused, by comparing row counts taken before and after
 * the attempt. RowCountsOfEveryFile reads the counts over the open connections, and
 * expectNothingWritten takes them again and compares. Save keys must bring up the one refusing
 * message, while save buttons must be shut and stay silent when clicked.
 */
#include "support/shown_document_check.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QStringList>

#include "platform/db.h"
#include "support/box_recorder.h"

namespace testing_support {

namespace db = platform::db;

namespace {

const char* const kFiles[] = {db::cnSys, db::cnDef,  db::cnMst,  db::cnYear, db::cnSet, db::cnSec,
                              db::cnCnt, db::cnWork, db::cnFrmt, db::cnCD,   db::cnChg};

// Names starting with "sqlite_" belong to SQLite itself and are left out.
QStringList tablesOf(const QString& cn) {
    QStringList tables;
    QSqlQuery q(db::database(cn));
    q.exec(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                       "'sqlite_%'"));
    while (q.next()) tables << q.value(0).toString();
    return tables;
}

}  // namespace

QMap<QString, qint64> RowCountsOfEveryFile() {
    QMap<QString, qint64> counts;
    for (const char* file : kFiles) {
        const QString cn = QLatin1String(file);
        // A file that is not open adds no entries, so one opened during a press makes the map
        // larger and fails the size comparison.
        if (!db::isOpen(cn)) continue;
        for (const QString& table : tablesOf(cn)) {
            QSqlQuery q(db::database(cn));
            q.exec(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table));
            // A count that cannot be read is kept as -1, which sets it apart from an empty table.
            counts.insert(cn + QLatin1Char('.') + table, q.next() ? q.value(0).toLongLong() : -1);
        }
    }
    return counts;
}

namespace {

void expectNothingWritten(const QMap<QString, qint64>& before, const QString& name) {
    const QMap<QString, qint64> after = RowCountsOfEveryFile();
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_EQ(after.value(it.key()), it.value())
            << name.toStdString() << ' ' << it.key().toStdString();
    // The loop above goes through the earlier tables, so a table added since then shows up only in
    // the size.
    EXPECT_EQ(after.size(), before.size()) << name.toStdString();
}

}  // namespace

void ExpectSaveKeysRefused(const std::vector<SaveKey>& keys) {
    for (const auto& [name, press] : keys) {
        const QMap<QString, qint64> before = RowCountsOfEveryFile();
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        press();
        // Stops the whole check when a press shows no box or several, so later keys are not
        // pressed; last() below needs a box to exist.
        ASSERT_EQ(boxes.boxes().size(), 1) << name.toStdString();
        EXPECT_EQ(boxes.last().prompt, "This bill is already saved. Press Edit to change it.")
            << name.toStdString();
        EXPECT_EQ(boxes.last().title, "Informative message") << name.toStdString();
        EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbInformation)
            << name.toStdString();
        expectNothingWritten(before, name);
    }
}

void ExpectSaveButtonsShut(const std::vector<SaveButton>& buttons) {
    for (const auto& [name, button] : buttons) {
        ASSERT_NE(button, nullptr) << name.toStdString();
        EXPECT_FALSE(button->isEnabled() && !button->isHidden()) << name.toStdString();
        const QMap<QString, qint64> before = RowCountsOfEveryFile();
        BoxRecorder boxes;
        // click() does nothing on a disabled button, but a hidden one that is still enabled runs
        // its handler, which must then write nothing and show no box.
        button->click();
        EXPECT_TRUE(boxes.boxes().isEmpty()) << name.toStdString();
        expectNothingWritten(before, name);
    }
}

}  // namespace testing_support
