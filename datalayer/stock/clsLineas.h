#pragma once

#include "datalayer/frame/DataCollection.h"
#include "datalayer/frame/LedgerAccounts.h"

namespace nv {

// One product line (table Lineas) with the three ledger accounts the
// accounting link reads for the articles of the line.
class clsLinea : public DataItem, public LedgerAccounts {
public:
    clsLinea() : LedgerAccounts(QStringLiteral(" ")) {}
    const QString& Linea() const { return m_linea; }
    void setLinea(const QString& value) { m_linea = value; }
    const QString& Nombre() const { return m_nombre; }
    // Keeps the first 25 characters.
    void setNombre(const QString& value);

    const ItemSchema& schema() const override;

private:
    QString m_linea;
    QString m_nombre;
};

// The product lines of a working year; a line some article names cannot be removed.
class clsLineas : public AppendableCollection<clsLinea> {
    Q_OBJECT
public:
    explicit clsLineas(QObject* parent = nullptr);
};

}  // namespace nv
