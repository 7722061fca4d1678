/*
 * Gives the inventory editor its access to the owning company, its message boxes and its code
 * padding.
 */
#include "app/documents/stock/StockServices.h"

#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/documents/clsTransacciones.h"
#include "library/clsLibraryString.h"
#include "runtime/NvError.h"

namespace nv::stock {

clsEmpresa& companyOf(clsTransacciones& documents)
{
    // A year context of another class, or a missing link on the way to the company, ends in the
    // object-not-set error.
    auto* year = dynamic_cast<clsAnno*>(&documents.yearContext());
    if (!year || !year->Annos() || !year->Annos()->Empresa())
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsTransacciones"));
    return *year->Annos()->Empresa();
}

void tell(const QString& text, Prompter::Icon icon)
{
    prompter()->message(text, QString(), icon, Prompter::Buttons::Ok);
}

bool confirm(const QString& text)
{
    return prompter()->message(text, QString(), Prompter::Icon::Question, Prompter::Buttons::YesNo)
           == Prompter::Answer::Yes;
}

QString padded(const QString& text, int width)
{
    // With a width of 8, "125" becomes five blanks followed by "125".
    return clsLibraryString::padl(text, width);
}

}  // namespace nv::stock
