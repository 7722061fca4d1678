#include "platform/dbf/tests/FoxProSample.h"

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
    const quint16 recordLength = 1 + 12 + 30 + 12;
    const quint16 headerLength = 32 + 32 * 3 + 1;
    QByteArray bytes(32, '\0');
    bytes[0] = static_cast<char>(0xF5);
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

}  // namespace nv::dbf::test
