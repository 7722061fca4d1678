#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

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

// Where a record is stored: the row of `table` whose `keyColumn` holds its
// key, and the rows of its line tables whose column names the same key (a
// document's article lines). The columns of `moved` are left out of its
// version: postings move them (balances, stock, costs), nobody decides on them.
struct RecordSource {
    struct Lines {
        QString table;
        QString keyColumn;
    };
    QString table;
    QString keyColumn;
    QList<Lines> lines = {};
    QStringList moved = {};
};

// The version of each record of `keys` that is stored: a digest of every
// column of its row (but the moved ones) and of its lines' rows, as stored. Equal versions mean the
// record holds what it held; a record that is gone has none (no entry). The
// keys are compared as stored: answered under the key asked for.
QHash<QString, QByteArray> recordVersions(Connection& connection, const RecordSource& source, const QStringList& keys);

}  // namespace nv::db
