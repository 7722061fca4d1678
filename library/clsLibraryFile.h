#pragma once

#include <QString>

namespace nv {

// Folder test and proposals of file names that are not yet taken. A name
// without a folder is taken relative to the process's current folder.
class clsLibraryFile {
public:
    static bool FolderExist(const QString& xFolderName);

    // The file name with the prefix ("Copia de " when empty) put before its
    // file-name part once, or as often as needed until nothing of that name
    // exists. Both arguments come back trimmed of blanks. "" when no valid
    // name can be made.
    static QString GetFreeFilename(QString& xFileName, QString& xPrefix);
    // The file name followed by "(1)", "(1)(2)", ... until nothing of that name
    // exists. The argument comes back trimmed of blanks. "" when no valid name
    // can be made or the counter would pass 32767.
    static QString GetFreeBackupName(QString& xFileName);
};

}  // namespace nv
