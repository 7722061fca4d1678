#include "security/PasswordHash.h"

#include "runtime/NvError.h"

#include <QRandomGenerator>
#include <openssl/evp.h>

#include <algorithm>
#include <atomic>

namespace nv {

namespace {

constexpr int SaltBytes = 16;
constexpr int KeyBytes = 32;
constexpr int MinIterations = 1000;
std::atomic<int> g_iterations{120000};

const QString Scheme = QStringLiteral("pbkdf2-sha256");

// The crypto library the database engine already loads derives several times
// faster than a generic HMAC loop, for the same digest at the same cost.
QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray text = PasswordHash::normalise(password).toUtf8();
    QByteArray key(KeyBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(text.constData(), int(text.size()), reinterpret_cast<const unsigned char*>(salt.constData()),
                          int(salt.size()), iterations, EVP_sha256(), KeyBytes,
                          reinterpret_cast<unsigned char*>(key.data())) != 1)
        throw NvError::runtime(rt::InternalError, QStringLiteral("PasswordHash"));
    return key;
}

// Compares without an early exit, so the time taken tells nothing of the key.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace

bool PasswordHash::isBlank(const QString& password)
{
    return std::all_of(password.cbegin(), password.cend(), [](QChar c) { return c == u' '; });
}

QString PasswordHash::normalise(const QString& password)
{
    return isBlank(password) ? QString(MaxLength, u' ') : password.toCaseFolded();
}

QString PasswordHash::make(const QString& password)
{
    QByteArray salt(SaltBytes, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), SaltBytes / 4);
    const int cost = g_iterations.load();
    return QStringLiteral("%1$%2$%3$%4")
        .arg(Scheme)
        .arg(cost)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(derive(password, salt, cost).toBase64()));
}

bool PasswordHash::verify(const QString& password, const QString& stored)
{
    const QStringList parts = stored.split(u'$');
    if (parts.size() != 4 || parts[0] != Scheme)
        return false;
    bool ok = false;
    const int cost = parts[1].toInt(&ok);
    if (!ok || cost < 1)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray key = QByteArray::fromBase64(parts[3].toLatin1());
    if (salt.isEmpty() || key.size() != KeyBytes)
        return false;
    return sameBytes(derive(password, salt, cost), key);
}

void PasswordHash::checkLength(const QString& password)
{
    if (password.size() > MaxLength)
        throw NvError(dberr::DataOverflow,
                      QStringLiteral("La clave no puede tener más de %1 caracteres").arg(MaxLength));
}

void PasswordHash::setIterations(int iterations)
{
    g_iterations = std::max(iterations, MinIterations);
}

int PasswordHash::iterations()
{
    return g_iterations.load();
}

}  // namespace nv
