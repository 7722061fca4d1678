/*
 * Sends the four MD5 members through one local helper to textDigest, which applies the length
 * limit, while the two SHA-1 members each call their own routine of SHA1, so a change to one
 * leaves the other as it was.
 */
#include "library/clsHASH.h"

#include "library/SHA1.h"
#include "library/TextDigest.h"

namespace nv {

namespace {

QString md5(const QString& text)
{
    return textDigest(text, QCryptographicHash::Md5);
}

}  // namespace

QString clsHASH::HashMD5AA1(const QString& hashthis)
{
    return md5(hashthis);
}

QString clsHASH::HashMD5AA2(const QString& hashthis)
{
    return md5(hashthis);
}

QString clsHASH::HashMD5AB1(const QString& hashthis)
{
    return md5(hashthis);
}

QString clsHASH::HashMD5AB2(const QString& hashthis)
{
    return md5(hashthis);
}

QString clsHASH::HashSHA1AA1(const QString& hashthis)
{
    return SHA1::SHA1ByDigits(hashthis);
}

QString clsHASH::HashSHA1AA2(const QString& hashthis)
{
    return SHA1::SHA1ByGroups(hashthis);
}

}  // namespace nv
