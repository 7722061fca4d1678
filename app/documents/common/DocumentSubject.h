#pragma once

#include <QString>

namespace nv {

class clsTransaccion;

// The document a question acts on, as the person finds it in the list: its
// type, number, account and total ("CREDITO FISCAL # 3, cuenta 100 Ferreteria
// Sol, total 237.30"); a cash document names its cash box after the number
// ("Caja y bancos # 1, Caja general, total 847.50"). The document's own name
// stands for an account it has none of.
QString documentSubject(const clsTransaccion& document);

// The question before a document is voided, naming it; "Cancelar" is the
// default, since a void empties the document for good. True for "Aceptar".
bool voidConfirmed(const clsTransaccion& document);

}  // namespace nv
