#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QStringList>

#include "platform/password_hash.h"

namespace {

// Sets the iteration count of new hashes for one test and puts the run's
// count back afterwards.
class IterationCount {
  public:
    explicit IterationCount(int count)
        : previous_(platform::SetPasswordIterationsForTests(count)) {}
    ~IterationCount() { platform::SetPasswordIterationsForTests(previous_); }

  private:
    int previous_;
};

int iterationsOf(const QString& stored) {
    return stored.section(QLatin1Char('$'), 1, 1).toInt();
}

// Stored values made by another PBKDF2-HMAC-SHA256 implementation: the first
// two are the published test vectors (first 32 bytes), the third a hash of
// the first form (20,000 iterations), the last a password whose UTF-8 is
// longer than one SHA-256 block, which HMAC hashes before use.
TEST(PasswordHash, AgreesWithAnIndependentPbkdf2) {
    const struct {
        QString password;
        const char* stored;
    } cases[] = {
        {"passwd", "v2$1$c2FsdA==$VawEblbjCJ/sFpHCJUS2BflBhSFt3gRl5oudV8INrLw="},
        {"Password", "v2$80000$TmFDbA==$TdzY9guYviGDDO5e8icB+WQaRBjQTAQUrv8Ih2s0q1Y="},
        {"Old Sesame", "v1$bGVnYWN5LXNhbHQtc3UhIQ==$I2JtMTuKOjYlvNnXd8lkjAVamIsA13t+YRQ6SitwK5Y="},
        {QString(40, QChar(0x00e4)), "v2$3$TmFDbA==$DticfMbDoJFyzXv95b5yKk/GtNqbnayE+h9U3wD1MH0="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const QString& password = c.password;
        EXPECT_TRUE(platform::IsPasswordHash(c.stored));
        EXPECT_TRUE(platform::VerifyPassword(password, c.stored));
        EXPECT_FALSE(platform::VerifyPassword(password + " ", c.stored));
        EXPECT_FALSE(platform::VerifyPassword(password.chopped(1), c.stored));
    }
}

TEST(PasswordHash, NewHashesCarryTheCurrentCountAndVerify) {
    IterationCount count(25);
    const QString stored = platform::HashPassword("Shop#2011");
    const QStringList parts = stored.split('$');
    ASSERT_EQ(parts.size(), 4) << stored.toStdString();
    EXPECT_EQ(parts[0], "v2");
    EXPECT_EQ(parts[1], "25");
    EXPECT_EQ(QByteArray::fromBase64(parts[2].toLatin1()).size(), 16);
    EXPECT_EQ(QByteArray::fromBase64(parts[3].toLatin1()).size(), 32);
    EXPECT_TRUE(platform::VerifyPassword("Shop#2011", stored));
    EXPECT_FALSE(platform::VerifyPassword("shop#2011", stored));
    EXPECT_FALSE(platform::PasswordHashNeedsRewrite(stored));
}

// The one test at the count of the program itself.
TEST(PasswordHash, TheProgramsCountIsAtLeast600000AndVerifies) {
    IterationCount count(platform::kPasswordIterations);
    QElapsedTimer timer;
    timer.start();
    const QString stored = platform::HashPassword("Open Sesame");
    const qint64 hashing = timer.elapsed();
    EXPECT_GE(iterationsOf(stored), 600000) << stored.toStdString();
    EXPECT_TRUE(platform::VerifyPassword("Open Sesame", stored));
    EXPECT_FALSE(platform::PasswordHashNeedsRewrite(stored));
    RecordProperty("hash_ms", int(hashing));
}

TEST(PasswordHash, TellsWhichStoredHashesNeedRewriting) {
    IterationCount count(1000);
    auto hashAt = [](int iterations) {
        IterationCount at(iterations);
        return platform::HashPassword("pw");
    };
    const struct {
        QString stored;
        bool needsRewrite;
    } cases[] = {
        {"v1$bGVnYWN5LXNhbHQtc3UhIQ==$I2JtMTuKOjYlvNnXd8lkjAVamIsA13t+YRQ6SitwK5Y=", true},
        {hashAt(999), true},
        {hashAt(1000), false},
        {hashAt(5000), false},
        // No hash at all: it matches no password, so there is nothing to rewrite.
        {"secret", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        EXPECT_EQ(platform::PasswordHashNeedsRewrite(c.stored), c.needsRewrite);
    }
}

// Damaged or foreign values match no password, not even the one they were
// made from, and are not taken for hashes.
TEST(PasswordHash, MalformedValuesMatchNothing) {
    IterationCount count(1000);
    const QString good = platform::HashPassword("pw");
    const QStringList parts = good.split('$');
    const QString salt = parts[2], hash = parts[3];
    const QStringList malformed = {
        "v2$0$" + salt + "$" + hash,
        "v2$-5$" + salt + "$" + hash,
        "v2$ 1000$" + salt + "$" + hash,
        "v2$1e3$" + salt + "$" + hash,
        "v2$999999999$" + salt + "$" + hash,  // would stall a login for minutes
        "v2$$" + salt + "$" + hash,
        "v2$1000$$" + hash,
        "v2$1000$" + salt + "$",
        "v2$1000$" + salt + "$" + hash.left(20),  // not 32 bytes
        "v2$1000$" + salt + "$" + hash + "$",
        "v2$1000$" + salt + "!$" + hash,
        "v1$1000$" + salt + "$" + hash,
        "v3$1000$" + salt + "$" + hash,
        "V2$1000$" + salt + "$" + hash,
        "v2$" + salt + "$" + hash,
    };
    EXPECT_TRUE(platform::VerifyPassword("pw", good));
    for (const QString& stored : malformed) {
        SCOPED_TRACE(stored.toStdString());
        EXPECT_FALSE(platform::IsPasswordHash(stored));
        EXPECT_FALSE(platform::VerifyPassword("pw", stored));
        EXPECT_FALSE(platform::PasswordHashNeedsRewrite(stored));
    }
}

}  // namespace
