#include "platform/password_hash.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

namespace platform {
namespace {

const QString kVersion = QStringLiteral("v1");
constexpr int kIterations = 20000;
constexpr int kSaltBytes = 16;

// PBKDF2-HMAC-SHA256 with one output block (32 bytes).
QByteArray derive(const QByteArray& password, const QByteArray& salt) {
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    mac.addData(salt);
    mac.addData(QByteArray::fromHex("00000001"));
    QByteArray block = mac.result();
    QByteArray result = block;
    for (int i = 1; i < kIterations; ++i) {
        mac.reset();
        mac.addData(block);
        block = mac.result();
        for (int k = 0; k < result.size(); ++k) result[k] = char(result[k] ^ block[k]);
    }
    return result;
}

QByteArray randomSalt() {
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    for (int i = 0; i < kSaltBytes; ++i) salt[i] = char(QRandomGenerator::system()->bounded(256));
    return salt;
}

// Compares without stopping at the first difference, so that the time taken
// tells nothing about the stored hash.
bool sameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    for (int i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

}  // namespace

QString HashPassword(const QString& plain) {
    const QByteArray salt = randomSalt();
    return kVersion + QLatin1Char('$') + QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') +
           QString::fromLatin1(derive(plain.toUtf8(), salt).toBase64());
}

bool IsPasswordHash(const QString& stored) {
    const QStringList parts = stored.split(QLatin1Char('$'));
    return parts.size() == 3 && parts[0] == kVersion && !parts[1].isEmpty() && !parts[2].isEmpty();
}

bool VerifyPassword(const QString& plain, const QString& stored) {
    if (!IsPasswordHash(stored)) return false;
    const QStringList parts = stored.split(QLatin1Char('$'));
    const QByteArray salt = QByteArray::fromBase64(parts[1].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[2].toLatin1());
    return sameBytes(derive(plain.toUtf8(), salt), expected);
}

}  // namespace platform
