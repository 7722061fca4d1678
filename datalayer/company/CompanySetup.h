#pragma once

#include "datalayer/company/clsEmpresa.h"
#include "runtime/Currency.h"

#include <QList>
#include <QString>
#include <array>

namespace nv {

// The setup row of a company as one value: identity and book fields, the
// currency's position, the tax rate and the option slots.
struct SetupFields {
    QString nombre;
    QString direccion;
    QString municipio;
    QString nit;
    QString nrc;
    QString giro;
    QString formatoCuenta;
    QString libroLegal;
    QString conceptoLegal;
    qint16 moneda = 1;
    Currency tazaImpuesto;
    std::array<qint16, clsEmpresa::AttribCount> attrib{};

    static SetupFields of(const clsEmpresa& company);
    void applyTo(clsEmpresa& company) const;
};

// One row of the company's settings table.
struct SettingValue {
    QString section;
    QString property;
    QString value;
};

// The read-only flag of one month of one working year.
struct MonthFlag {
    qint16 year = 0;
    int month = 0;
    bool readOnly = false;
};

// Stores a company's setup in one transaction on its file: the setup row from
// `fields`, the settings, and the months given (a year the company no longer
// lists, or that has no row, is passed over). Needs the logged-in user's edit
// right. The company object and its years change only after the commit; a
// failure raises and leaves the file and the objects as they were.
void saveCompanySetup(clsEmpresa& company, const SetupFields& fields, const QList<SettingValue>& settings,
                      const QList<MonthFlag>& months);

}  // namespace nv
