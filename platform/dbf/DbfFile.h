#pragma once

#include <QChar>
#include <QDate>
#include <QList>
#include <QString>

namespace nv::dbf {

// One column of a table file, as its descriptor declares it.
struct DbfField {
    QString name;
    QChar type;      // 'C', 'N', 'F', 'D', 'L', 'M', ...
    int length = 0;  // bytes in a record
    int decimals = 0;
};

// The header of a table file: what the file says of itself, checked against its size.
struct DbfHeader {
    quint8 version = 0;
    QDate lastUpdate;  // invalid when the file's date bytes are no date
    quint32 recordCount = 0;
    quint16 headerLength = 0;
    quint16 recordLength = 0;
    QList<DbfField> fields;
};

// A dBase III / FoxPro 2.x table file, opened for reading only. The file is
// never written, and is closed again before `probe` returns.
class DbfFile {
public:
    // Reads and checks the header and the field descriptors: a known version
    // byte, descriptors ended by 0x0D within the declared header, a record
    // length equal to the fields' lengths plus the deletion flag, and every
    // declared record inside the file. A file that cannot be opened, is cut
    // short or is no table raises one error naming the file and the cause.
    static DbfHeader probe(const QString& path);
};

}  // namespace nv::dbf
