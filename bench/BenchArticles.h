#pragma once

// Articles of a benchmark's working year, each with stock in the warehouses
// given, written in one transaction straight to the year file.

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "runtime/Currency.h"
#include "runtime/Value.h"

#include <QStringList>

namespace nv::bench {

inline void writeArticles(db::Connection& year, int count, const QStringList& warehouses)
{
    db::Transaction tx(year);
    db::Command article(year, QStringLiteral("INSERT INTO Articulos (CodigoArticulo, Nombre, Tipo, Linea, Marca, Grupo, "
                                             "ExistenciaMinima) VALUES (:c, :n, 1, '00', '00', '00', :m)"));
    db::Command stock(year, QStringLiteral("INSERT INTO ControlBodegas (CodigoArticulo, Bodega, Existencia) "
                                           "VALUES (:c, :b, :e)"));
    for (int i = 0; i < count; ++i) {
        const QString code = QString::number(i).rightJustified(14);
        article.bind(QStringLiteral("c"), Value(code))
            .bind(QStringLiteral("n"), Value(QStringLiteral("Artículo número %1").arg(i)))
            .bind(QStringLiteral("m"), Value(Currency::fromInt(i % 7)));
        article.execute();
        for (const QString& warehouse : warehouses) {
            stock.bind(QStringLiteral("c"), Value(code))
                .bind(QStringLiteral("b"), Value(warehouse))
                .bind(QStringLiteral("e"), Value(Currency::fromInt(i % 11 - 3)));
            stock.execute();
        }
    }
    tx.commit();
}

}  // namespace nv::bench
