#pragma once

#include "datalayer/frame/DataCollection.h"
#include "platform/errors/DataEnums.h"

#include <memory>

namespace nv {

class clsTipoTransaccion;
class YearContext;
namespace db {
class Recordset;
}

// One multi-document type (table TipoTM): the document types of a bundle's
// first document (Codigo1) and of its further documents (Codigo2).
class clsTipoTM : public DataItem {
public:
    // A new type holds two new empty document types of its own.
    clsTipoTM();

    const QString& Codigotm() const { return m_codigotm; }
    void setCodigotm(const QString& value) { m_codigotm = value; }
    const QString& Nombre() const { return m_nombre; }
    void setNombre(const QString& value) { m_nombre = value; }
    qint16 hwnd() const { return m_hwnd; }
    void sethwnd(qint16 value) { m_hwnd = value; }
    qint16 Owner() const { return m_owner; }
    void setOwner(qint16 value) { m_owner = value; }
    const std::shared_ptr<clsTipoTransaccion>& Codigo1() const { return m_codigo1; }
    void setCodigo1(std::shared_ptr<clsTipoTransaccion> value) { m_codigo1 = std::move(value); }
    const std::shared_ptr<clsTipoTransaccion>& Codigo2() const { return m_codigo2; }
    void setCodigo2(std::shared_ptr<clsTipoTransaccion> value) { m_codigo2 = std::move(value); }

    const ItemSchema& schema() const override;

private:
    QString m_codigotm;
    QString m_nombre;
    qint16 m_hwnd = 0;
    qint16 m_owner = 0;
    std::shared_ptr<clsTipoTransaccion> m_codigo1;
    std::shared_ptr<clsTipoTransaccion> m_codigo2;
};

// The multi-document types of a working year: the right alone admits a
// write (no role request) and no event is raised.
class clsTipotms : public KeyedCollection<clsTipoTM> {
    Q_OBJECT
public:
    explicit clsTipotms(QObject* parent = nullptr);

protected:
    // The two document types come from the year's document types.
    void afterRead(DataItem& item, const db::Recordset& row) override;
};

// The multi-document bundles of a working year (table TMTransaccion). What
// opening a year needs of it: connect, which connects the bundle types, and TipoTms.
class clsTMTransacciones : public QObject, public DataParent, public YearCollection {
    Q_OBJECT
public:
    explicit clsTMTransacciones(QObject* parent = nullptr);
    ~clsTMTransacciones() override;

    // The collection of the year; raises run-time error 91 when the year holds none.
    static clsTMTransacciones& of(const YearContext& year);

    StatusObjectEnum Status() const { return m_status; }
    // The bundle types; raises run-time error 91 before a successful connect.
    clsTipotms& TipoTms() const;
    YearContext& yearContext() override;

    // Once (later calls answer true at once): keeps the year, connects the
    // bundle types and opens the bundle rows. A failure is reported, leaves
    // Status SOProcessCancel and answers false.
    bool connect(YearContext& year);
    bool connectToYear(YearContext& year) override { return connect(year); }
    void Refresh();

private:
    YearContext* m_year = nullptr;
    std::unique_ptr<clsTipotms> m_tipoTms;
    std::unique_ptr<db::Recordset> m_rows;
    bool m_connected = false;
    StatusObjectEnum m_status = StatusObjectEnum::SONormal;
};

}  // namespace nv
