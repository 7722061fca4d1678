#include "platform/dbf/DbfFile.h"

#include "runtime/Cp1252.h"
#include "runtime/NvError.h"

#include <QDir>
#include <QFile>

namespace nv::dbf {

namespace {

constexpr int PrefixSize = 32;
constexpr int DescriptorSize = 32;
constexpr char Terminator = 0x0D;

// The error of a file that is not usable: the file is named, the cause follows.
NvError unreadable(const QString& path, const QString& cause)
{
    return NvError(dberr::NotADatabase,
                   QStringLiteral("No se puede leer la tabla \"%1\": %2").arg(QDir::toNativeSeparators(path), cause),
                   QStringLiteral("DbfFile.probe"));
}

quint16 word(const QByteArray& bytes, int at)
{
    return static_cast<quint16>(static_cast<quint8>(bytes[at]) | (static_cast<quint8>(bytes[at + 1]) << 8));
}

quint32 dword(const QByteArray& bytes, int at)
{
    return static_cast<quint32>(word(bytes, at)) | (static_cast<quint32>(word(bytes, at + 2)) << 16);
}

// dBase III and FoxBASE+ (with or without memo) and FoxPro 2.x: the tables of a FoxPro 2.6 system.
bool knownVersion(quint8 version)
{
    return version == 0x03 || version == 0x83 || version == 0x8B || version == 0xF5;
}

}  // namespace

DbfHeader DbfFile::probe(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw unreadable(path, QStringLiteral("el archivo no existe o no se puede abrir"));
    const qint64 size = file.size();
    const QByteArray prefix = file.read(PrefixSize);
    if (prefix.size() < PrefixSize)
        throw unreadable(path, QStringLiteral("el archivo esta incompleto"));

    DbfHeader header;
    header.version = static_cast<quint8>(prefix[0]);
    if (!knownVersion(header.version))
        throw unreadable(path, QStringLiteral("no es una tabla FoxPro 2.6"));
    header.lastUpdate = QDate(1900 + static_cast<quint8>(prefix[1]), static_cast<quint8>(prefix[2]),
                              static_cast<quint8>(prefix[3]));
    header.recordCount = dword(prefix, 4);
    header.headerLength = word(prefix, 8);
    header.recordLength = word(prefix, 10);
    if (header.headerLength < PrefixSize + 1 || header.recordLength < 1)
        throw unreadable(path, QStringLiteral("no es una tabla FoxPro 2.6"));
    if (header.headerLength > size)
        throw unreadable(path, QStringLiteral("el archivo esta incompleto"));

    const QByteArray descriptors = file.read(header.headerLength - PrefixSize);
    int at = 0;
    int fieldBytes = 0;
    while (at < descriptors.size() && descriptors[at] != Terminator) {
        if (at + DescriptorSize > descriptors.size())
            throw unreadable(path, QStringLiteral("la descripcion de los campos esta incompleta"));
        const QByteArray raw = descriptors.mid(at, DescriptorSize);
        DbfField field;
        const QByteArray name = raw.left(11);
        field.name = cp1252::decode(name.left(name.indexOf('\0') < 0 ? 11 : name.indexOf('\0')));
        field.type = QChar::fromLatin1(raw[11]);
        field.length = static_cast<quint8>(raw[16]);
        field.decimals = static_cast<quint8>(raw[17]);
        if (field.name.isEmpty() || field.length == 0)
            throw unreadable(path, QStringLiteral("la descripcion de los campos no es valida"));
        fieldBytes += field.length;
        header.fields.append(field);
        at += DescriptorSize;
    }
    if (at >= descriptors.size())
        throw unreadable(path, QStringLiteral("la descripcion de los campos esta incompleta"));
    if (header.fields.isEmpty() || fieldBytes + 1 != header.recordLength)
        throw unreadable(path, QStringLiteral("la descripcion de los campos no es valida"));
    const qint64 records = static_cast<qint64>(header.recordCount) * header.recordLength;
    if (header.headerLength + records > size)
        throw unreadable(path, QStringLiteral("el archivo esta incompleto"));
    return header;
}

}  // namespace nv::dbf
