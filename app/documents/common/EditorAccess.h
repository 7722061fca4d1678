#pragma once

#include <QtGlobal>
#include <array>

namespace nv {

class clsArticulo;
class clsEmpresa;

// What the line editors ask of the company's user and of an article.

// The company's user is restricted for `task` (a task of the user restrictions).
bool restricted(const clsEmpresa& company, qint16 task);
// The article's five list prices, list 1 first.
std::array<double, 5> listPrices(const clsArticulo& article);

}  // namespace nv
