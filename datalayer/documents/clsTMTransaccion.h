#pragma once

#include "datalayer/documents/clsTransaccion.h"
#include "datalayer/frame/ShownVersion.h"
#include "datalayer/stock/clsDetSeries.h"
#include "runtime/Value.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

namespace nv {

class clsTipoTM;

// One document of a bundle: the document itself and the link row that holds it in the bundle.
class clsDetTMTransaccion {
public:
    clsDetTMTransaccion();

    const Value& Bookmark() const { return m_bookmark; }
    void setBookmark(const Value& value) { m_bookmark = value; }
    // The document leaves the bundle at the next Update.
    bool TAG_FOR_DELETE() const { return m_tagForDelete; }
    void setTAG_FOR_DELETE(bool value) { m_tagForDelete = value; }
    // The link row's key; 0 while the link is not stored.
    qint32 ID() const { return m_id; }
    void setID(qint32 value) { m_id = value; }
    // The document; a new entry holds a new empty one, a stored link whose document is gone none.
    const TransaccionPtr& CONTROL() const { return m_document; }
    void setCONTROL(TransaccionPtr value) { m_document = std::move(value); }
    // The bundle's ID as decimal text.
    const QString& ID_TM() const { return m_idTm; }
    void setID_TM(const QString& value) { m_idTm = value; }

private:
    Value m_bookmark;
    bool m_tagForDelete = false;
    qint32 m_id = 0;
    TransaccionPtr m_document;
    QString m_idTm;
};

using DetTMTransaccionPtr = std::shared_ptr<clsDetTMTransaccion>;

// The documents of a bundle in order, by position from 1. Remove only marks
// an entry, so positions and Count never change.
class clsDetTMTransacciones : public DetailList<clsDetTMTransaccion> {
public:
    // Marks the entry for deletion; nothing for a position without an entry.
    void Remove(qint32 position);
};

// A bundle: several documents of a working year saved, changed, voided or
// removed together (table TMTransaccion, its documents linked in DetTMTransaccion).
class clsTMTransaccion : public ShownVersion {
public:
    clsTMTransaccion();

    const Value& Bookmark() const { return m_bookmark; }
    void setBookmark(const Value& value) { m_bookmark = value; }
    const QDate& DateEdit() const { return m_dateEdit; }
    void setDateEdit(const QDate& value) { m_dateEdit = value; }
    const QString& User() const { return m_user; }
    void setUser(const QString& value) { m_user = value; }
    // 0 until the bundle is stored.
    qint32 ID() const { return m_id; }
    void setID(qint32 value) { m_id = value; }
    const std::shared_ptr<clsTipoTM>& Codigotm() const { return m_codigotm; }
    void setCodigotm(std::shared_ptr<clsTipoTM> value) { m_codigotm = std::move(value); }
    // Two documents the caller keeps with the bundle; never stored.
    const TransaccionPtr& ControlA() const { return m_controlA; }
    void setControlA(TransaccionPtr value) { m_controlA = std::move(value); }
    const TransaccionPtr& ControlB() const { return m_controlB; }
    void setControlB(TransaccionPtr value) { m_controlB = std::move(value); }
    const std::shared_ptr<clsDetTMTransacciones>& DetTransacciones() const { return m_documents; }
    void setDetTransacciones(std::shared_ptr<clsDetTMTransacciones> value) { m_documents = std::move(value); }
    // The bundle's first document, the one its list row shows; none without documents.
    TransaccionPtr FirstDocument() const;

private:
    Value m_bookmark;
    QDate m_dateEdit;
    QString m_user;
    qint32 m_id = 0;
    std::shared_ptr<clsTipoTM> m_codigotm;
    TransaccionPtr m_controlA;
    TransaccionPtr m_controlB;
    std::shared_ptr<clsDetTMTransacciones> m_documents;
};

using TMTransaccionPtr = std::shared_ptr<clsTMTransaccion>;

}  // namespace nv
