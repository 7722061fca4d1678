#pragma once

#include "datalayer/documents/clsTMTransaccion.h"
#include "datalayer/frame/DataCollection.h"
#include "platform/db/ListFilter.h"
#include "platform/db/RowDigest.h"
#include "platform/errors/DataEnums.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace nv {

class WritePath;
class clsTipoTransaccion;
class clsTransacciones;
class YearContext;
namespace db {
class Connection;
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

// The multi-document bundles of a working year (table TMTransaccion, the
// documents linked in DetTMTransaccion). Every write runs in one transaction,
// in which the year's document collection stores, changes, voids or removes
// each document with its own checks: the bundle commits whole or not at all.
// A failed add or Update leaves the bundle, its entries and their documents'
// keys as they were, so the same objects can be saved again.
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
    // Bundles are never cached: nothing to read again.
    void Refresh() {}

    // Stores a new bundle: its header, then each new document not marked for
    // deletion under the key "<ID>C<type>I<n>" (the first free n from 1),
    // with its link.
    TMTransaccionPtr add(const TMTransaccionPtr& xItem);
    // Always refused: 0x800401F5.
    TMTransaccionPtr Paste(const TMTransaccionPtr& xItem);
    // Writes a stored bundle's changes: marked documents removed, stored ones
    // updated, new ones added under keys that continue the bundle's numbering.
    bool Update(const TMTransaccionPtr& pItem);
    // Where a bundle is stored, for its version (db::recordVersions): its header and links.
    static db::RecordSource records();
    // Remove and Anular of a bundle a list handed over with the version it
    // showed (ShownVersion) are refused (dataerr::ChangedSinceShown) when
    // another workstation changed or deleted it since.
    // Removes every document, the links and the header. 1; 0 for no bundle.
    qint16 Remove(const TMTransaccionPtr& pItem);
    // Voids the first document and removes the others, keeping the header and
    // the first link. 1; 0 for no bundle.
    qint16 Anular(const TMTransaccionPtr& pItem);
    // The stored bundle with its documents read whole; none when there is no such ID.
    TMTransaccionPtr Item(qint32 xItem);
    // The stored bundle that holds the document with the control key; none
    // when no bundle does (a document typed in another editor).
    TMTransaccionPtr ItemByControl(const QString& control);
    // The bundles that meet the kept condition.
    int Count();
    void Filter(const ListFilter& xfilter) { m_filter = xfilter; }
    bool Find(const QString&) const { return false; }
    QString getCorrelat() const { return {}; }
    // One row per document of a bundle: the bundle's ID and Codigotm, the
    // document's columns, the bundle type's hwnd and name (NombreTipotm) and
    // the account's name (nombrecuenta), by link. Given `columns`, only those
    // of the row are read.
    std::unique_ptr<db::Recordset> GetRecordSet(const ListFilter& xfilter = {}, const QStringList& columns = {});

Q_SIGNALS:
    void NewItem(const nv::TMTransaccionPtr& item);
    void ChangeItem(const nv::TMTransaccionPtr& item);
    void RemoveItem(const nv::TMTransaccionPtr& item);

private:
    db::Connection& connection() const;
    clsTransacciones& documents() const;
    // Stores a new document of the bundle under the first free key from `running` on, with its link.
    void addDocument(clsTMTransaccion& bundle, clsDetTMTransaccion& entry, qint32& running);
    // What a rolled-back add or Update puts back.
    std::function<void()> restorer(const TMTransaccionPtr& bundle) const;
    void writeHeader(const clsTMTransaccion& bundle, WritePath& path, bool isNew, qint32& id);

    YearContext* m_year = nullptr;
    std::unique_ptr<clsTipotms> m_tipoTms;
    ListFilter m_filter;
    bool m_connected = false;
    StatusObjectEnum m_status = StatusObjectEnum::SONormal;
};

}  // namespace nv
