#pragma once

#include <QString>

namespace nv {

// The stored form of user passwords: "pbkdf2-sha256$<iterations>$<salt>$<key>"
// (salt and key in base64), a salted PBKDF2-HMAC-SHA256 digest of the password
// as the login compares it: case-folded, and a blank password as 15 blanks.
class PasswordHash {
public:
    // The longest password a user may have.
    static constexpr int MaxLength = 15;

    // Empty, or blanks only.
    static bool isBlank(const QString& password);
    // The text that is digested: empty or blanks only -> 15 blanks; letter case folded.
    static QString normalise(const QString& password);
    // A new stored form with a fresh random salt.
    static QString make(const QString& password);
    // True when the password matches the stored form; false for any malformed one.
    static bool verify(const QString& password, const QString& stored);
    // Raises the database layer's overflow error for a password longer than MaxLength.
    static void checkLength(const QString& password);

    // Cost of new digests (stored forms keep their own); at least 1000.
    static void setIterations(int iterations);
    static int iterations();
};

}  // namespace nv
