#pragma once

#include "datalayer/documents/DocumentJournalLink.h"
#include "datalayer/documents/clsTMTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/documents/tests/PostingFixture.h"

namespace nv::test {

// What the journal link was asked, in order: "added:<control>", "changed:<control>", "removed:<control>".
class RecordingJournalLink : public DocumentJournalLink {
public:
    QStringList calls;
    bool failing = false;  // every call raises after it is recorded
    void documentAdded(const YearContext&, clsTransaccion& document) override;
    void documentChanged(const YearContext&, clsTransaccion& document) override;
    void documentRemoved(const YearContext&, const clsTransaccion& document) override;
};

// A new document of type `codigo` numbered `numero` made from `documents`'s
// masters, dated 2024-03-05, for the account C1 in warehouse 01 (02 as the
// destination of a transfer), amounts 100 + 13 tax, with article lines as
// PostingTest::storeDocument reads them ("A1:3:12:20", "SER:1:0:300:S1").
TransaccionPtr makeDocument(clsTransacciones& documents, const QString& codigo, const QString& numero,
                            const QStringList& lines = {}, const QString& formaPago = QStringLiteral("30"));

// The posting year with its document collection and bundles connected, and a recording journal link installed.
class DocumentsTest : public PostingTest {
protected:
    DocumentsTest();
    ~DocumentsTest() override;

    TransaccionPtr document(const QString& codigo, const QString& numero, const QStringList& lines = {},
                            const QString& formaPago = QStringLiteral("30"))
    {
        return makeDocument(m_documents, codigo, numero, lines, formaPago);
    }
    qint64 rows(const QString& table) const { return text(u"SELECT COUNT(*) FROM "_qs + table).toLongLong(); }
    QString stock(const QString& articulo) const;
    QString customer() const { return text(u"SELECT SaldoCliente || '/' || SaldoProveedor FROM Cuentas WHERE Cuenta = 'C1        '"_qs); }
    // Events of the document collection: "New:<control>", "Change:<control>", "Remove:<control>".
    QStringList m_events;

    std::shared_ptr<RecordingJournalLink> m_link = std::make_shared<RecordingJournalLink>();
    std::shared_ptr<DocumentJournalLink> m_previousLink;
    clsTransacciones m_documents;
    clsTMTransacciones m_bundles;
};

}  // namespace nv::test
