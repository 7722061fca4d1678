#pragma once

#include "app/documents/common/DocumentEditor.h"
#include "controls/lists/ListRowsModel.h"
#include "datalayer/documents/DocumentListings.h"

#include <QHash>

namespace nv {

class clsTransacciones;

// What a document type tells the browser's rows: its view and tax book.
struct DocumentTypeTraits {
    qint16 gui = 0;
    qint16 libroImpuesto = 0;
};

// How the browser writes the rows of one view: the same cells from a listed
// header and from a document object, so a live update shows what a fill shows.
class DocumentRows {
public:
    // `withholdingClass`: the owning company's Attrib14 (2 and 3: a withholding or perception agent).
    DocumentRows(DocumentView view, qint16 withholdingClass, QHash<QString, DocumentTypeTraits> types);

    // The types and company class of the year `documents` belongs to.
    static DocumentRows of(DocumentView view, clsTransacciones& documents);

    DocumentView view() const { return m_view; }
    // The view lists documents of this `Gui`.
    bool listsGui(qint16 gui) const;
    qint16 guiOf(const QString& typeCode) const { return m_types.value(typeCode).gui; }
    // +1, or -1 where the perception lowers an inventory total: an agent's
    // purchases book (1), a subject company's taxpayer sales book (2).
    int perceptionSign(const QString& typeCode) const;

    ListRow row(const DocumentListRow& listed) const;
    ListRow row(const clsTransaccion& document) const;

    static QString rowKey(const QString& control) { return QStringLiteral("T") + control; }
    static QString control(const QString& rowKey) { return rowKey.mid(1); }

private:
    struct Cells {
        QString control;
        QString codigo;
        QDate fecha;
        QString numero;
        QString typeName;
        QString salesperson;
        QString account;
        QString cashAccount;
        QString flow;
        QString nombre;
        Currency bruto, exento, impuesto, descuento, percepcion;
    };
    ListRow build(const Cells& cells) const;

    DocumentView m_view;
    qint16 m_withholdingClass;
    QHash<QString, DocumentTypeTraits> m_types;
};

}  // namespace nv
