#include "platform/password_hash.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>
#include <QtEndian>
#include <array>
#include <cstring>
#include <optional>

namespace platform {
namespace {

const QString kVersion = QStringLiteral("v2");
const QString kFirstVersion = QStringLiteral("v1");
constexpr int kFirstVersionIterations = 20000;
// A count above this is no hash of ours: refusing it keeps a damaged or
// planted value from stalling a login for minutes.
constexpr int kMaxIterations = 20000000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

int g_iterations = kPasswordIterations;

// SHA-256 (FIPS 180-4), as far as PBKDF2 needs it below: a state of eight
// words and the compression of one 64-byte block of sixteen words.
using Words8 = std::array<quint32, 8>;
using Block = std::array<quint32, 16>;

constexpr Words8 kInitialState = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                  0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

constexpr std::array<quint32, 64> kRoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr quint32 rotr(quint32 x, int n) {
    return (x >> n) | (x << (32 - n));
}

// Its loops are unrolled so that the words stay in registers: a third quicker
// with GCC, whose pragma other compilers ignore.
void compress(Words8& state, const Block& block) {
    std::array<quint32, 64> w;
    for (int i = 0; i < 16; ++i) w[i] = block[i];
#pragma GCC unroll 48
    for (int i = 16; i < 64; ++i) {
        const quint32 s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const quint32 s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    quint32 a = state[0], b = state[1], c = state[2], d = state[3];
    quint32 e = state[4], f = state[5], g = state[6], h = state[7];
#pragma GCC unroll 64
    for (int i = 0; i < 64; ++i) {
        const quint32 t1 = h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) +
                           kRoundConstants[i] + w[i];
        const quint32 t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}

// HMAC-SHA256 of 32-byte messages under one key: the inner loop of PBKDF2.
// The key's two pad blocks are compressed once, so each HMAC costs two
// compressions and no allocation. QMessageAuthenticationCode pads and hashes
// the key again and allocates on every call, which at the iteration count of
// new hashes takes seconds instead of a fraction of one.
class DigestMac {
  public:
    explicit DigestMac(const QByteArray& key) {
        const QByteArray shortKey =
            key.size() > 64 ? QCryptographicHash::hash(key, QCryptographicHash::Sha256) : key;
        unsigned char padded[64] = {};
        std::memcpy(padded, shortKey.constData(), size_t(shortKey.size()));
        Block inner, outer;
        for (int i = 0; i < 16; ++i) {
            const quint32 word = qFromBigEndian<quint32>(padded + 4 * i);
            inner[i] = word ^ 0x36363636u;
            outer[i] = word ^ 0x5c5c5c5cu;
        }
        inner_ = kInitialState;
        compress(inner_, inner);
        outer_ = kInitialState;
        compress(outer_, outer);
    }

    // message := HMAC(key, message).
    void apply(Words8& message) const {
        // The block after a pad block: the 32-byte message, the end marker and
        // the length in bits of pad and message together.
        Block block = {};
        std::copy(message.begin(), message.end(), block.begin());
        block[8] = 0x80000000u;
        block[15] = (64 + 32) * 8;
        Words8 inner = inner_;
        compress(inner, block);
        std::copy(inner.begin(), inner.end(), block.begin());
        message = outer_;
        compress(message, block);
    }

  private:
    Words8 inner_;
    Words8 outer_;
};

// PBKDF2-HMAC-SHA256 with one output block (32 bytes).
QByteArray derive(const QByteArray& password, const QByteArray& salt, int iterations) {
    const QByteArray first = QMessageAuthenticationCode::hash(
        salt + QByteArray::fromHex("00000001"), password, QCryptographicHash::Sha256);
    Words8 block;
    for (int i = 0; i < 8; ++i) block[i] = qFromBigEndian<quint32>(first.constData() + 4 * i);
    Words8 sum = block;
    const DigestMac mac(password);
    for (int i = 1; i < iterations; ++i) {
        mac.apply(block);
        for (int k = 0; k < 8; ++k) sum[k] ^= block[k];
    }
    QByteArray result(kHashBytes, Qt::Uninitialized);
    for (int i = 0; i < 8; ++i) qToBigEndian(sum[i], result.data() + 4 * i);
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

struct StoredHash {
    bool firstForm = false;
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

QByteArray decoded(const QString& base64) {
    const auto result = QByteArray::fromBase64Encoding(
        base64.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    return result ? result.decoded : QByteArray();
}

// The count of a stored hash: digits only, from 1 up to the limit; 0 when not.
int iterationsOf(const QString& text) {
    if (text.isEmpty() || text.size() > 9) return 0;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return 0;
    const int count = text.toInt();
    return count >= 1 && count <= kMaxIterations ? count : 0;
}

std::optional<StoredHash> parse(const QString& stored) {
    const QStringList parts = stored.split(QLatin1Char('$'));
    StoredHash parsed;
    if (parts.size() == 3 && parts[0] == kFirstVersion) {
        parsed.firstForm = true;
        parsed.iterations = kFirstVersionIterations;
    } else if (parts.size() == 4 && parts[0] == kVersion) {
        parsed.iterations = iterationsOf(parts[1]);
    } else {
        return std::nullopt;
    }
    parsed.salt = decoded(parts[parts.size() - 2]);
    parsed.hash = decoded(parts[parts.size() - 1]);
    if (parsed.iterations == 0 || parsed.salt.isEmpty() || parsed.hash.size() != kHashBytes)
        return std::nullopt;
    return parsed;
}

}  // namespace

QString HashPassword(const QString& plain) {
    const QByteArray salt = randomSalt();
    return kVersion + QLatin1Char('$') + QString::number(g_iterations) + QLatin1Char('$') +
           QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') +
           QString::fromLatin1(derive(plain.toUtf8(), salt, g_iterations).toBase64());
}

bool IsPasswordHash(const QString& stored) {
    return parse(stored).has_value();
}

bool VerifyPassword(const QString& plain, const QString& stored) {
    const std::optional<StoredHash> parsed = parse(stored);
    if (!parsed) return false;
    return sameBytes(derive(plain.toUtf8(), parsed->salt, parsed->iterations), parsed->hash);
}

bool PasswordHashNeedsRewrite(const QString& stored) {
    const std::optional<StoredHash> parsed = parse(stored);
    return parsed && (parsed->firstForm || parsed->iterations < g_iterations);
}

int SetPasswordIterationsForTests(int iterations) {
    const int previous = g_iterations;
    g_iterations = qBound(1, iterations, kMaxIterations);
    return previous;
}

}  // namespace platform
