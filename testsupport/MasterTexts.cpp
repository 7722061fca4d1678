#include "testsupport/MasterTexts.h"

#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"

#include <QStringList>

namespace nv::test {
namespace {

struct OptionalTexts {
    const char* table;
    QStringList columns;
};

// The texts a person may leave empty in the master windows; codes, names and
// references to other masters are left as they are.
const OptionalTexts Masters[] = {
    {"Cuentas",
     {QStringLiteral("NombreComercial"), QStringLiteral("Nit"), QStringLiteral("Giro"), QStringLiteral("Direccion"),
      QStringLiteral("Municipio"), QStringLiteral("Departamento"), QStringLiteral("Telefono1"),
      QStringLiteral("Telefono2"), QStringLiteral("Contacto"), QStringLiteral("NRC")}},
    {"Articulos",
     {QStringLiteral("CodigoBarra"), QStringLiteral("Modelo"), QStringLiteral("PLU"), QStringLiteral("Ubicacion")}},
    {"Bodegas", {QStringLiteral("Ubicacion")}},
    {"Efectivos", {QStringLiteral("Cuenta")}},
};

}  // namespace

void shapeMasterTexts(db::Connection& year, MasterTexts shape)
{
    if (shape == MasterTexts::AsTyped)
        return;
    const db::Catalogue catalogue(year);
    for (const OptionalTexts& master : Masters) {
        const QString table = QString::fromLatin1(master.table);
        QStringList assignments;
        for (const db::ResultColumn& column :
             catalogue.resultColumns(QStringLiteral("SELECT %1 FROM %2").arg(master.columns.join(u','), table))) {
            // Wide capitals, as wide as the column takes.
            const QString value = shape == MasterTexts::Full ? QString(column.size, u'W') : QString();
            assignments << QStringLiteral("%1 = '%2'").arg(column.name, value);
        }
        year.executeScript(QStringLiteral("UPDATE %1 SET %2;").arg(table, assignments.join(QStringLiteral(", "))));
    }
}

std::string nameOf(MasterTexts shape)
{
    switch (shape) {
    case MasterTexts::AsTyped: return "AsTyped";
    case MasterTexts::Empty: return "Empty";
    case MasterTexts::Full: return "Full";
    }
    return {};
}

}  // namespace nv::test
