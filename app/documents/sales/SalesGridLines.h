#pragma once

#include "app/documents/common/EditorRoutines.h"
#include "app/documents/common/LineRowStores.h"
#include "app/documents/sales/SalesLineReads.h"
#include "datalayer/documents/clsTransaccion.h"
#include "datalayer/frame/WriteTogether.h"

#include <QHash>
#include <optional>

namespace nv {

class Grid;
class clsTransacciones;

// The sales grid's rows and the document's article lines: the columns, a
// document's lines shown in the rows, the rows read back into lines, and the
// articles the rows name, each read once.
class SalesGridLines {
public:
    static constexpr qint16 DefaultRows = 26;
    static constexpr int ArticleCodeWidth = 14;

    // Lays out the grid's columns.
    explicit SalesGridLines(Grid& grid);

    void setDocuments(clsTransacciones* documents) { m_documents = documents; }
    clsTransacciones& documents() const { return *m_documents; }

    // Shows the document's lines in at least `gridRows` rows. `stored`: the
    // rows show the document's stored lines, written back in place at the save.
    void show(const clsTransaccion& document, qint16 gridRows, bool stored, int decimals);
    // The filled rows become the document's lines. `fresh`: the document is
    // new and takes every line anew. With `costsCurrent` false the articles'
    // average costs are read again, as they stand now.
    void save(clsTransaccion& document, bool fresh, bool costsCurrent);

    bool filled(qint16 row) const;
    // The row's quantity, discount, price and tax mark as the totals and the save read them.
    const SalesLine& figures(qint16 row);
    // The article a row names, read once per document.
    ArticuloPtr held(const QString& code) const;
    // Nothing written to the year since the rows' articles were read: their costs are the present ones.
    bool costsCurrent() const;

    LineRowStores& rows() { return m_rows; }
    LineSerialControl::Row serialRow(qint16 row, const ArticuloPtr& article, const TransaccionPtr& document) const;

private:
    Grid& m_grid;
    clsTransacciones* m_documents = nullptr;
    SalesLineReads m_reads;
    LineRowStores m_rows;
    mutable QHash<QString, ArticuloPtr> m_articles;
    // The year file's state when they began to be read: while it stands, their costs are the present ones.
    std::optional<YearStamp> m_articlesRead;
};

}  // namespace nv
