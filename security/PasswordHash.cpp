/*
 * Turns a password into a storable text and checks a password against such a text. make draws a
 * salt, derives a key and joins scheme, cost, salt and key with "$"; verify splits that text,
 * derives again with the salt and cost it names, and compares the keys. Both go through derive,
 * which normalises the password first, so the same spelling rules hold on either side. derive
 * repeats a keyed digest whose prepared states are copied for each message. A failure of the
 * crypto library is raised as an internal error, not reported as a wrong password.
 */
#include "security/PasswordHash.h"

#include "runtime/NvError.h"

#include <QRandomGenerator>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <utility>

namespace nv {

namespace {

constexpr int SaltBytes = 16;
constexpr int KeyBytes = 32;
constexpr int MinIterations = 1000;
// The cost of new texts. Atomic, as one thread may set it while another makes a hash.
std::atomic<int> g_iterations{120000};

const QString Scheme = QStringLiteral("pbkdf2-sha256");

// The digest calls passed through here return 1 for success; any other outcome raises.
void required(int outcome)
{
    if (outcome != 1)
        throw NvError::runtime(rt::InternalError, QStringLiteral("PasswordHash"));
}

// A digest context of the crypto library the database engine already loads.
class DigestContext {
public:
    DigestContext() : m_context(EVP_MD_CTX_new())
    {
        if (!m_context)
            throw NvError::runtime(rt::InternalError, QStringLiteral("PasswordHash"));
    }
    ~DigestContext() { EVP_MD_CTX_free(m_context); }
    // The context has one owner: a copy would free it a second time.
    DigestContext(const DigestContext&) = delete;
    DigestContext& operator=(const DigestContext&) = delete;
    EVP_MD_CTX* get() const { return m_context; }

private:
    EVP_MD_CTX* m_context;
};

// HMAC-SHA256 under one key, its two padded keys digested once: each message
// continues copies of those states.
class KeyedDigest {
public:
    static constexpr int Block = 64;

    explicit KeyedDigest(const QByteArray& key)
    {
        const EVP_MD* sha256 = EVP_sha256();
        // A key longer than a block stands for its digest.
        std::array<unsigned char, Block> block{};
        // The digest fills the first 32 bytes of the block, and the rest stays zero, as it does
        // after a shorter key.
        if (key.size() > Block)
            required(EVP_Digest(key.constData(), size_t(key.size()), block.data(), nullptr, sha256, nullptr));
        else
            std::copy(key.cbegin(), key.cend(), block.begin());
        std::array<unsigned char, Block> pad{};
        for (const auto& [state, mask] : {std::pair{&m_inner, 0x36}, std::pair{&m_outer, 0x5c}}) {
            for (int i = 0; i < Block; ++i)
                pad[size_t(i)] = static_cast<unsigned char>(block[size_t(i)] ^ mask);
            required(EVP_DigestInit_ex(state->get(), sha256, nullptr));
            required(EVP_DigestUpdate(state->get(), pad.data(), pad.size()));
        }
        // Both buffers hold the key or a simple mask of it. A plain memset before they go out of
        // scope could be optimised away.
        OPENSSL_cleanse(block.data(), block.size());
        OPENSSL_cleanse(pad.data(), pad.size());
    }

    // The HMAC of `first` followed by `second`, into `out` (KeyBytes).
    void sign(const unsigned char* first, size_t firstSize, const unsigned char* second, size_t secondSize,
              unsigned char* out)
    {
        // The working context gets a copy, so the two prepared states stay as they were for the
        // next message.
        required(EVP_MD_CTX_copy_ex(m_work.get(), m_inner.get()));
        required(EVP_DigestUpdate(m_work.get(), first, firstSize));
        if (secondSize > 0)
            required(EVP_DigestUpdate(m_work.get(), second, secondSize));
        // `out` is first written here, after both inputs have been taken in, so it may be the same
        // buffer as `first`. derive relies on this when it signs a link into itself.
        required(EVP_DigestFinal_ex(m_work.get(), out, nullptr));
        required(EVP_MD_CTX_copy_ex(m_work.get(), m_outer.get()));
        required(EVP_DigestUpdate(m_work.get(), out, KeyBytes));
        required(EVP_DigestFinal_ex(m_work.get(), out, nullptr));
    }

private:
    DigestContext m_inner;
    DigestContext m_outer;
    DigestContext m_work;
};

// PBKDF2-HMAC-SHA256, one block (the key is one digest long). The library's
// PKCS5_PBKDF2_HMAC gives the same bytes but sets its HMAC up again at every
// iteration, which costs more than the digests themselves.
QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    KeyedDigest hmac(PasswordHash::normalise(password).toUtf8());
    // The block number, 1 in four big-endian bytes, follows the salt in the first message.
    constexpr std::array<unsigned char, 4> firstBlock{0, 0, 0, 1};
    std::array<unsigned char, KeyBytes> link{};
    hmac.sign(reinterpret_cast<const unsigned char*>(salt.constData()), size_t(salt.size()), firstBlock.data(),
              firstBlock.size(), link.data());
    std::array<unsigned char, KeyBytes> key = link;
    // The first link above already counts as one iteration, so the loop starts at 1: with a cost
    // of 3 it runs twice, and the key is the XOR of three links.
    for (int i = 1; i < iterations; ++i) {
        hmac.sign(link.data(), link.size(), nullptr, 0, link.data());
        for (size_t j = 0; j < key.size(); ++j)
            key[j] ^= link[j];
    }
    const QByteArray result(reinterpret_cast<const char*>(key.data()), KeyBytes);
    OPENSSL_cleanse(link.data(), link.size());
    OPENSSL_cleanse(key.data(), key.size());
    return result;
}

// Compares without an early exit, so the time taken tells nothing of the key.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Gathers the differing bits of all pairs; it stays zero only when each pair is equal.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace

// True for the empty password as well, since no character fails the test.
bool PasswordHash::isBlank(const QString& password)
{
    return std::all_of(password.cbegin(), password.cend(), [](QChar c) { return c == u' '; });
}

// Blank passwords of any length become the same run of spaces, so "" and three spaces match each
// other. Others lose their case: "Clave" and "CLAVE" derive the same key. Changing this would make
// stored texts stop matching.
QString PasswordHash::normalise(const QString& password)
{
    return isBlank(password) ? QString(MaxLength, u' ') : password.toCaseFolded();
}

QString PasswordHash::make(const QString& password)
{
    QByteArray salt(SaltBytes, '\0');
    // Filled as four 32-bit words, so SaltBytes must stay a multiple of 4.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), SaltBytes / 4);
    // Read once, so the cost written in the text is the one the key was derived with, even if
    // setIterations runs meanwhile.
    const int cost = g_iterations.load();
    return QStringLiteral("%1$%2$%3$%4")
        .arg(Scheme)
        .arg(cost)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(derive(password, salt, cost).toBase64()));
}

bool PasswordHash::verify(const QString& password, const QString& stored)
{
    // Base64 has no "$", so a text from make splits into exactly four parts. A text of another
    // shape or scheme gives false rather than an error.
    const QStringList parts = stored.split(u'$');
    if (parts.size() != 4 || parts[0] != Scheme)
        return false;
    bool ok = false;
    const int cost = parts[1].toInt(&ok);
    if (!ok || cost < 1)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray key = QByteArray::fromBase64(parts[3].toLatin1());
    // Characters outside Base64 are skipped in decoding, so the sizes are checked on the decoded
    // bytes.
    if (salt.isEmpty() || key.size() != KeyBytes)
        return false;
    return sameBytes(derive(password, salt, cost), key);
}

// Counts UTF-16 units, so a character outside the basic plane counts as two.
void PasswordHash::checkLength(const QString& password)
{
    if (password.size() > MaxLength)
        throw NvError(dberr::DataOverflow,
                      QStringLiteral("La clave no puede tener más de %1 caracteres").arg(MaxLength));
}

// A lower number is raised to the floor: 500 sets 1000. Texts already stored keep verifying, as
// each carries its own cost.
void PasswordHash::setIterations(int iterations)
{
    g_iterations = std::max(iterations, MinIterations);
}

int PasswordHash::iterations()
{
    return g_iterations.load();
}

}  // namespace nv
