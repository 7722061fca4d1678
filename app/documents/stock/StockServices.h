#pragma once

#include "platform/prompts/Prompter.h"

#include <QString>

namespace nv {

class clsEmpresa;
class clsTransacciones;

// Small services the inventory editor's parts share.
namespace stock {

// The company that owns the documents' year, never the company opened last.
clsEmpresa& companyOf(clsTransacciones& documents);

void tell(const QString& text, Prompter::Icon icon = Prompter::Icon::Information);
// A Yes/No question: true for Yes.
bool confirm(const QString& text);
// Codes and numbers right-aligned with blanks and cut to `width`.
QString padded(const QString& text, int width);

inline constexpr int NumberWidth = 8;

}  // namespace stock

}  // namespace nv
