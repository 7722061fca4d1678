#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace nv::dataimport::legacy::test {

struct LegacyColumn {
    const char* name;
    char type;  // 'C', 'N', 'D' (yyyyMMdd), 'L' ("T"/"F"), 'M' (the text, kept in the .FPT)
    quint8 length;
    quint8 decimals = 0;
};

// Writes `folder`/`name`.DBF (FoxPro 2.x, code page 850) and, when a column is
// a memo, `name`.FPT; each row gives one text per column ("" for blank).
void writeLegacyTable(const QString& folder, const QString& name, const std::vector<LegacyColumn>& columns,
                      const QList<QStringList>& rows);

// How much a generated legacy company holds.
struct LegacySizes {
    int articles = 3;
    int documents = 2;     // sales documents, each with movementsPerDocument lines
    int movementsPerDocument = 2;
    int cheques = 2;       // the first applied to two documents, the last to none
    int accounts = 3;      // chart of accounts
    int months = 2;        // journal months with a file, from January
    int documentDigits = 8;  // of the sales documents' numbers
    quint8 nitWidth = 14;    // of the customers' NIT field
};

// A legacy data folder under `root` with upper-case folder and file names:
// "PBEMPRES.DBF" (companies 07 and 01), and company 01 in DATAINV, DATAIVA and
// DATACONT for year `year` (two digits in names).
void writeLegacyTree(const QString& root, int year, const LegacySizes& sizes = {});

// The legacy table file names of the inventory import for company 01, with their folder.
QStringList inventoryFiles();

}  // namespace nv::dataimport::legacy::test
