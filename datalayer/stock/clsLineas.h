#pragma once

#include "datalayer/frame/DataCollection.h"

namespace nv {

// One product line (table Lineas) with the three ledger accounts the
// accounting link reads for the articles of the line.
class clsLinea : public DataItem {
public:
    const QString& Linea() const { return m_linea; }
    void setLinea(const QString& value) { m_linea = value; }
    const QString& Nombre() const { return m_nombre; }
    // Keeps the first 25 characters.
    void setNombre(const QString& value);
    // An empty account is stored as 12 blanks.
    const QString& Cuenta1() const { return m_cuenta1; }
    void setCuenta1(const QString& value);
    const QString& Cuenta2() const { return m_cuenta2; }
    void setCuenta2(const QString& value);
    const QString& Cuenta3() const { return m_cuenta3; }
    void setCuenta3(const QString& value);

    const ItemSchema& schema() const override;

private:
    QString m_linea;
    QString m_nombre;
    QString m_cuenta1 = QStringLiteral(" ");
    QString m_cuenta2 = QStringLiteral(" ");
    QString m_cuenta3 = QStringLiteral(" ");
};

// The product lines of a working year; a line some article names cannot be removed.
class clsLineas : public AppendableCollection<clsLinea> {
    Q_OBJECT
public:
    explicit clsLineas(QObject* parent = nullptr);
};

}  // namespace nv
