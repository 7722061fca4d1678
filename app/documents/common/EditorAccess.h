#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

namespace nv {

class clsArticulo;
class clsEmpresa;
class clsTransaccion;
class clsTransacciones;
class YearContext;

// What the line editors ask of the company's user and of an article.

// The company's user is restricted for `task` (a task of the user restrictions).
bool restricted(const clsEmpresa& company, qint16 task);
// The right a void asks ("Edit" or "Add"): the edit right while the company's
// role requests are off; with them on, the void's role request governs and the
// append right is enough.
QString voidRight(const YearContext& year);
// A stored document opens read-only when the user may not edit, when
// payments are applied to it, when it was voided, or when its day is closed.
bool opensReadOnly(clsTransacciones& documents, const clsTransaccion& document, bool mayEdit);
// The document is dated on a closed day: no change is stored until the day is reopened.
bool onClosedDay(clsTransacciones& documents, const clsTransaccion& document);
// What the caption of a document shown read-only adds; a closed day is named,
// so the person knows the save would be refused and why.
QString readOnlyMark(bool closedDay);
// The article's five list prices, list 1 first.
std::array<double, 5> listPrices(const clsArticulo& article);

}  // namespace nv
