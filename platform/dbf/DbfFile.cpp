#include "platform/dbf/DbfFile.h"

#include "platform/dbf/DbfTable.h"
#include "runtime/NvError.h"

#include <QDir>
#include <QFile>

namespace nv::dbf {

namespace {

// dBase III and FoxBASE+ (with or without memo) and FoxPro 2.x: the tables of a FoxPro 2.6 system.
bool foxPro26(quint8 version)
{
    return version == 0x03 || version == 0x83 || version == 0x8B || version == 0xF5;
}

}  // namespace

DbfHeader DbfFile::probe(const QString& path)
{
    {
        QFile file(path);
        char version = 0;
        if (file.open(QIODevice::ReadOnly) && file.getChar(&version) && !foxPro26(static_cast<quint8>(version)))
            throw NvError(dberr::NotADatabase,
                          QStringLiteral("No se puede leer la tabla \"%1\": no es una tabla FoxPro 2.6")
                              .arg(QDir::toNativeSeparators(path)),
                          QStringLiteral("DbfFile.probe"));
    }
    return DbfTable::open(path)->header();
}

}  // namespace nv::dbf
