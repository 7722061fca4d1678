#pragma once

#include "datalayer/stock/clsArticulo.h"

#include <QDate>

namespace nv {

// What an article holds of the values a posting writes, to give them back on rollback.
struct ArticlePostingValues {
    QDate fechaUltCom, fechaUltVen;
    double valorUltCom, valorUltVen, costoPromedio;

    explicit ArticlePostingValues(const clsArticulo& a)
        : fechaUltCom(a.FechaUltCom()),
          fechaUltVen(a.FechaUltVen()),
          valorUltCom(a.ValorUltCom()),
          valorUltVen(a.ValorUltVen()),
          costoPromedio(a.CostoPromedio())
    {
    }
    void restore(clsArticulo& a) const
    {
        a.setFechaUltCom(fechaUltCom);
        a.setFechaUltVen(fechaUltVen);
        a.setValorUltCom(valorUltCom);
        a.setValorUltVen(valorUltVen);
        a.setCostoPromedio(costoPromedio);
    }
};

}  // namespace nv
