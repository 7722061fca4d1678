/*
 * Builds dBase and FoxPro tables and FoxPro memo files in memory, byte by byte, for the tests to
 * store and read back. foxproTable gives a fixed three-column table, while dbfTable takes columns
 * and raw records from the caller. Memo fields need fptMemo first, since its block numbers go into
 * the records.
 */
#include "platform/dbf/tests/FoxProSample.h"

#include <gtest/gtest.h>

namespace nv::dbf::test {

QByteArray foxproTable(quint32 records)
{
    struct Column {
        const char* name;
        char type;
        quint8 length;
        quint8 decimals;
    };
    const Column columns[] = {{"CODIGO", 'C', 12, 0}, {"NOMBRE", 'C', 30, 0}, {"SALDO", 'N', 12, 2}};
    // The leading 1 is the deletion flag, which gives 55. The header is 32 + 96 + 1 = 129 bytes,
    // the last being the 0x0D mark.
    const quint16 recordLength = 1 + 12 + 30 + 12;
    const quint16 headerLength = 32 + 32 * 3 + 1;
    QByteArray bytes(32, '\0');
    bytes[0] = static_cast<char>(0xF5);
    // The date is stored as years since 1900, month and day: 15 July 1998.
    bytes[1] = 98;
    bytes[2] = 7;
    bytes[3] = 15;
    for (int i = 0; i < 4; ++i)
        bytes[4 + i] = static_cast<char>((records >> (8 * i)) & 0xFF);
    bytes[8] = static_cast<char>(headerLength & 0xFF);
    bytes[9] = static_cast<char>(headerLength >> 8);
    bytes[10] = static_cast<char>(recordLength & 0xFF);
    bytes[11] = static_cast<char>(recordLength >> 8);
    for (const Column& column : columns) {
        QByteArray descriptor(32, '\0');
        descriptor.replace(0, static_cast<int>(qstrlen(column.name)), column.name);
        descriptor[11] = column.type;
        descriptor[16] = static_cast<char>(column.length);
        descriptor[17] = static_cast<char>(column.decimals);
        bytes += descriptor;
    }
    bytes += '\x0D';
    for (quint32 r = 0; r < records; ++r)
        bytes += ' ' + QByteArray::number(1101 + r).leftJustified(12) + QByteArray("Caja").leftJustified(30) +
                 QByteArray("100.00").rightJustified(12);
    bytes += '\x1A';
    return bytes;
}

// Writes into four bytes that must already exist. For 300 they are 2C 01 00 00, or 00 00 01 2C
// with `big`, the order FoxPro memo files use.
void put32(QByteArray& bytes, int at, quint32 value, bool big)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * (big ? 3 - i : i))) & 0xFF);
}

QByteArray dbfTable(quint8 version, quint8 codePage, const std::vector<DbfColumn>& columns,
                    const QList<QByteArray>& records, int backLink)
{
    int recordLength = 1;
    for (const DbfColumn& c : columns)
        recordLength += c.length;
    // With six columns and a back-link of 263 this is 488, or 0x01E8, stored as E8 01.
    const int headerLength = 32 + 32 * int(columns.size()) + 1 + backLink;
    QByteArray bytes(32, '\0');
    bytes[0] = static_cast<char>(version);
    bytes[1] = 99;
    bytes[2] = 12;
    bytes[3] = 31;
    put32(bytes, 4, quint32(records.size()));
    bytes[8] = static_cast<char>(headerLength & 0xFF);
    bytes[9] = static_cast<char>(headerLength >> 8);
    bytes[10] = static_cast<char>(recordLength & 0xFF);
    bytes[11] = static_cast<char>(recordLength >> 8);
    bytes[29] = static_cast<char>(codePage);
    for (const DbfColumn& c : columns) {
        QByteArray descriptor(32, '\0');
        // Replacing as many bytes as the name has keeps the descriptor at 32. The name must end
        // before byte 11, where the type goes.
        descriptor.replace(0, int(qstrlen(c.name)), c.name);
        descriptor[11] = c.type;
        descriptor[16] = static_cast<char>(c.length);
        descriptor[17] = static_cast<char>(c.decimals);
        descriptor[18] = static_cast<char>(c.flags);
        bytes += descriptor;
    }
    bytes += '\x0D';
    bytes += QByteArray(backLink, '\0');
    for (const QByteArray& record : records) {
        // A record of full length brings its own deletion flag; any other gets a blank one,
        // meaning live. The check below then catches values that do not fill the columns.
        const QByteArray full = record.size() == recordLength ? record : ' ' + record;
        EXPECT_EQ(full.size(), recordLength) << record.constData();
        bytes += full;
    }
    bytes += '\x1A';
    return bytes;
}

QByteArray fptMemo(const QList<QByteArray>& texts, QList<quint32>& blocks)
{
    constexpr int BlockSize = 64;
    QByteArray bytes(512, '\0');
    bytes[6] = 0;
    bytes[7] = BlockSize;
    for (const QByteArray& text : texts) {
        // Numbers count from the start of the file, so the first memo is in block 512 / 64 = 8.
        // They are appended, so `blocks` should come in empty.
        blocks << quint32(bytes.size() / BlockSize);
        QByteArray block(8, '\0');
        put32(block, 0, 1, true);
        put32(block, 4, quint32(text.size()), true);
        block += text;
        // The outer remainder avoids a needless extra block: 8 + 56 bytes need no filling, while 8
        // + 3 need 53.
        block += QByteArray((BlockSize - block.size() % BlockSize) % BlockSize, '\0');
        bytes += block;
    }
    // The header's first four bytes name the next free block, known only once the memos are in
    // place.
    put32(bytes, 0, quint32(bytes.size() / BlockSize), true);
    return bytes;
}

}  // namespace nv::dbf::test
