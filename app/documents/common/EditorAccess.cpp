/*
 * Decides what a document editor may let its user do, reading the company, the year and the
 * document anew at each call and keeping nothing. opensReadOnly takes its closed-day test from
 * onClosedDay; readOnlyMark only words the answer, so it has to be given that same result.
 */
#include "app/documents/common/EditorAccess.h"

#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/frame/YearContext.h"
#include "datalayer/stock/clsArticulo.h"
#include "security/clsUser.h"
#include "security/clsUserRActions.h"

namespace nv {

bool restricted(const clsEmpresa& company, qint16 task)
{
    // Without a user, or without that user's restrictions, nothing is restricted.
    const auto& user = company.User();
    return user && user->UserRActions() && user->UserRActions()->IsRestrict(task);
}

QString voidRight(const YearContext& year)
{
    return year.roleRequestsDisabled() ? QStringLiteral("Edit") : QStringLiteral("Add");
}

bool opensReadOnly(clsTransacciones& documents, const clsTransaccion& document, bool mayEdit)
{
    return !mayEdit || clsTransacciones::IsVoided(document) || documents.GetValorAbono(document.CONTROL()) > Currency()
           || onClosedDay(documents, document);
}

bool onClosedDay(clsTransacciones& documents, const clsTransaccion& document)
{
    // A document without a valid date counts as being on an open day.
    return document.Fecha().isValid() && documents.yearContext().dayClosed(document.Fecha());
}

QString readOnlyMark(bool closedDay)
{
    return closedDay ? QStringLiteral(" [Solo lectura: dia cerrado]") : QStringLiteral(" [Solo lectura]");
}

std::array<double, 5> listPrices(const clsArticulo& article)
{
    return {article.Precio1(), article.Precio2(), article.Precio3(), article.Precio4(), article.Precio5()};
}

}  // namespace nv
