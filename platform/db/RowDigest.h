#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

struct evp_md_ctx_st;

namespace nv::db {

class Connection;

// SHA-256 by the crypto library the encrypted files already use: Qt's own
// takes ten times as long, which a sealed export of a busy month feels. The
// digest is the same bytes either way.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void addData(QByteArrayView bytes);
    // The 32 bytes of the digest; the hash takes no more data afterwards.
    QByteArray result();

private:
    evp_md_ctx_st* m_context;
};

// Feeds every row a query without parameters answers into `hash`, column by
// column as stored (type, length and bytes, so that no two different rows feed
// the same bytes), and answers the number of rows. Used to seal a file that
// travels between sites: reading it back must give the same digest.
qint64 addRowsToDigest(Connection& connection, const QString& select, Sha256& hash);

}  // namespace nv::db
