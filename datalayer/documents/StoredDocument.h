#pragma once

#include "datalayer/documents/DocumentChecks.h"
#include "runtime/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace nv {

namespace db {
class Connection;
}

// The flags of a document type that decide what its documents post.
struct PostingFlags {
    bool appCxc = false;
    bool appCxp = false;
    bool appInventario = false;
    bool isTraslado = false;
    bool totalWithPercepcion = false;  // AppPercepcion or IsRetencion
    qint16 naturaleza = 0;             // 1 entry, 2 exit
    qint16 gui = 0;
};

// A document as its rows stand in the year file: what posting it, taking it
// back and checking a write on it read. Posting works from the stored rows,
// so taking a document back undoes exactly what was posted for it.
struct StoredDocument {
    struct Line {
        QString articulo;  // empty when the line names no article
        // The article as its row stands: its type (3 a service) and average cost.
        qint16 tipo = 0;
        double costoPromedio = 0;
        Currency cantidad;
        double precioCosto = 0;
        double precioVenta = 0;
        QList<qint32> serials;  // ID_SERIE of the line's serial links
    };
    struct Application {
        QString paidControl;
        Currency valor;
    };

    QString control;
    QString codigo;
    QString numero;
    QString cuenta;
    QDate fecha;
    QString bodega;
    QString enlaceBodega;
    QString efectivo;
    QString flujo;
    Currency valorBruto, valorExento, valorImpuesto, valorDescuento, valorAjeno, valorPercepcion;
    Currency saldo;
    qint64 rowVersion = 0;  // raised by every write of the header
    PostingFlags type;
    std::optional<qint16> dias;   // days of the payment term; none without a term
    qint16 flujoMovimiento = 0;   // 1 income, 2 expense, 0 without a concept
    QList<Line> lines;
    QList<Application> applications;

    // The amount the document owes or is owed.
    Currency total() const;
    bool onCredit() const { return dias && *dias > 0; }
    DocumentFacts facts() const;
};

namespace storeddocs {

// The rows of a document a read looks for: its writer, who has just stored
// it, knows when it has no serial links or no applications.
struct ReadParts {
    bool serials = true;
    bool applications = true;
};

// The document stored under `control` with its lines, serial links and
// applications; none when no header row holds the key. Lines naming an article
// or applications naming a document that no longer exists are refused
// (0x80040212 with the missing code): such a document cannot be taken back exactly.
std::optional<StoredDocument> read(db::Connection& connection, const QString& control, const QString& source,
                                   ReadParts parts = {});
// The rows below a header its writer has just stored and knows as `header`:
// the lines with their articles as they stand, serial links and applications.
StoredDocument readBelow(db::Connection& connection, StoredDocument header, const QString& source,
                         ReadParts parts = {});
// Every header of the year as posting reads it, without lines or
// applications, in no particular order.
QList<StoredDocument> readHeaders(db::Connection& connection);
// Raises the document's row version and answers the new one.
qint64 nextVersion(db::Connection& connection, const QString& control);
// The documents that apply a payment to this one, as a person finds them
// ("Caja y bancos # 1 del 16/12/2026, Caja general, abono 171.00"); empty when none.
QStringList paymentsApplied(db::Connection& connection, const QString& control);
// Deletes the document's serial links, serial ranges, article lines and
// applications; the header row too when `withHeader`.
void deleteRows(db::Connection& connection, const QString& control, bool withHeader);

}  // namespace storeddocs

}  // namespace nv
