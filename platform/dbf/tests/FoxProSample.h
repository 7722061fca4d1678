#pragma once

#include <QByteArray>
#include <QList>

#include <vector>

namespace nv::dbf::test {

// The bytes of a FoxPro 2.6 table (version 0xF5) of a chart of accounts:
// CODIGO C(12), NOMBRE C(30), SALDO N(12,2), `records` records, end marker.
QByteArray foxproTable(quint32 records);

struct DbfColumn {
    const char* name;
    char type;
    quint8 length;
    quint8 decimals = 0;
    quint8 flags = 0;
};

// Writes `value` at `at`, little-endian unless `big`.
void put32(QByteArray& bytes, int at, quint32 value, bool big = false);

// A table file of that version, code-page mark and columns, whose records are
// given as their raw bytes, with or without the leading deletion flag; a
// record of the wrong length fails the test.
QByteArray dbfTable(quint8 version, quint8 codePage, const std::vector<DbfColumn>& columns,
                    const QList<QByteArray>& records, int backLink = 0);

// A FoxPro memo file of 64-byte blocks holding the texts from block 1 on (8
// for the header); `blocks` receives each text's block number.
QByteArray fptMemo(const QList<QByteArray>& texts, QList<quint32>& blocks);

}  // namespace nv::dbf::test
