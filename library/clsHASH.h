#pragma once

#include <QString>

namespace nv {

// Message digests of texts. Every member digests the text's Windows-1252
// bytes and answers capital hexadecimal digits; a text of more than 4,095
// characters raises the run-time overflow error. The four MD5 members answer
// the same digest, and so do the two SHA-1 members: they are kept apart
// because clients call them by these names.
class clsHASH {
public:
    static QString HashMD5AA1(const QString& hashthis = {});
    static QString HashMD5AA2(const QString& hashthis = {});
    static QString HashMD5AB1(const QString& hashthis = {});
    static QString HashMD5AB2(const QString& hashthis = {});
    static QString HashSHA1AA1(const QString& hashthis = {});
    static QString HashSHA1AA2(const QString& hashthis = {});
};

}  // namespace nv
