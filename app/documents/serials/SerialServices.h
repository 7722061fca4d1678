#pragma once

#include "printing/preview/clsVirtualPrinter.h"

#include <QDate>
#include <QString>

#include <functional>

namespace nv {

class clsArticulos;
class clsTransacciones;

// What the serial windows take from the program, read at the moment of use:
// the current year's documents (and through them its articles and serials),
// the company's name, the working date, the report margins, the workstation's
// Custom.ini and the printing services.
struct SerialServices {
    std::function<clsTransacciones&()> documents;
    std::function<QString()> companyName;
    std::function<QDate()> workingDate;
    // Twips.
    qint32 reportTopMargin = 0;
    qint32 reportBottomMargin = 0;
    QString customIni;
    PrintServices print;

    clsArticulos& articulos() const;
};

}  // namespace nv
