/*
 * Carries a company's setup between the company object and a plain value, and stores it with
 * settings and month flags in one transaction. The save takes a snapshot first, puts the new
 * fields into the object, writes from it, and then writes settings and months. On failure the
 * snapshot goes back into the object. Month flags reach the year objects only after the commit, so
 * they need no undoing.
 */
#include "datalayer/company/CompanySetup.h"

#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Types.h"
#include "runtime/NvError.h"

namespace nv {

SetupFields SetupFields::of(const clsEmpresa& company)
{
    SetupFields fields;
    fields.nombre = company.Nombre();
    fields.direccion = company.Direccion();
    fields.municipio = company.Municipio();
    fields.nit = company.Nit();
    fields.nrc = company.NRC();
    fields.giro = company.Giro();
    fields.formatoCuenta = company.FormatoCuenta();
    fields.libroLegal = company.LibroLegal();
    fields.conceptoLegal = company.ConceptoLegal();
    fields.moneda = company.Moneda();
    fields.tazaImpuesto = company.TazaImpuesto();
    // Option slots count from 1 and the array from 0: Attrib(1) lands in attrib[0].
    for (int slot = 1; slot <= clsEmpresa::AttribCount; ++slot)
        fields.attrib[slot - 1] = company.Attrib(slot);
    return fields;
}

void SetupFields::applyTo(clsEmpresa& company) const
{
    company.setNombre(nombre);
    company.setDireccion(direccion);
    company.setMunicipio(municipio);
    company.setNit(nit);
    company.setNRC(nrc);
    company.setGiro(giro);
    company.setFormatoCuenta(formatoCuenta);
    company.setLibroLegal(libroLegal);
    company.setConceptoLegal(conceptoLegal);
    company.setMoneda(moneda);
    company.setTazaImpuesto(tazaImpuesto);
    for (int slot = 1; slot <= clsEmpresa::AttribCount; ++slot)
        company.setAttrib(slot, attrib[slot - 1]);
}

namespace {

// Null when the company has no year list or the list lacks that year; the save uses this to skip
// the flag.
std::shared_ptr<clsAnno> openedYear(const clsEmpresa& company, qint16 number)
{
    if (company.Annos())
        for (const auto& year : *company.Annos())
            if (year->Year() == number)
                return year;
    return nullptr;
}

}  // namespace

void saveCompanySetup(clsEmpresa& company, const SetupFields& fields, const QList<SettingValue>& settings,
                      const QList<MonthFlag>& months)
{
    const auto& connection = company.Connection();
    if (!connection || !connection->isOpen())
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsEmpresa.Update"));
    // Update writes from an object: the new fields go in for the write and
    // come out again when it fails.
    const SetupFields before = SetupFields::of(company);
    // Flags whose UPDATE ran, kept to be applied to the year objects after the commit.
    QList<MonthFlag> stored;
    try {
        db::Transaction transaction(*connection);
        fields.applyTo(company);
        company.Update(company);
        for (const SettingValue& setting : settings)
            company.GlobalPropertySet(setting.section, setting.property, setting.value);
        for (const MonthFlag& flag : months) {
            // The month becomes part of a column name, ROM1 to ROM12, which cannot be bound as a
            // parameter, so its range is checked before the text is built.
            if (flag.month < 1 || flag.month > 12 || !openedYear(company, flag.year))
                continue;
            db::Command update(*connection,
                               QStringLiteral("UPDATE Annos SET ROM%1 = :flag WHERE \"Year\" = :year").arg(flag.month));
            update.bind(QStringLiteral("flag"), db::FieldType::Boolean, flag.readOnly);
            update.bind(QStringLiteral("year"), db::FieldType::Integer, static_cast<int>(flag.year));
            update.execute();
            stored.append(flag);
        }
        transaction.commit();
    } catch (...) {
        before.applyTo(company);
        throw;
    }
    // Applied in the order given, as the updates were, so a month listed twice ends with its last
    // flag in both places.
    for (const MonthFlag& flag : stored)
        if (const auto year = openedYear(company, flag.year))
            year->setROM(flag.month, flag.readOnly);
}

}  // namespace nv
