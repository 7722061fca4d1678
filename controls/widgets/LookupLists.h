#pragma once

#include "platform/prompts/Prompter.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

namespace nv {

// One row of a pick list: the code it returns and the name beside it.
struct LookupRow {
    QString code;
    QString name;
};
using LookupRows = QList<LookupRow>;
// The rows of one kind of list, read afresh from the current working year in
// their stored order. `account` is read by "Sucursales" only (the account whose
// branches are listed). Raises NvError when the rows cannot be read.
using LookupRowSource = std::function<LookupRows(const QString& account)>;

// The pick lists of codes that windows offer where a code is typed: customer
// and supplier accounts ("Cuentas"), an account's branches ("Sucursales"),
// ledger accounts ("Catalogo") and articles ("Articulos"). Each subsystem
// registers the source of its kind; the lists are read anew on every call.
class LookupLists {
public:
    // Registers (or with an empty source, withdraws) the rows of a kind; a kind
    // that is none of the four raises 5.
    void registerSource(const QString& kind, LookupRowSource source);

    // Shows the list of `kind` (exact text, letter case counts) modally and
    // returns the picked code, or "" when nothing was picked. An unknown kind
    // returns "" at once. A kind without a source yet, or rows that cannot be
    // read, are told to the user and return "".
    QString showLookupList(const QString& kind, const QString& account = {}, QWidget* parent = nullptr) const;
    // The kinds with a source, sorted.
    QStringList kinds() const;

private:
    void tell(const QString& text, Prompter::Icon icon) const;

    QHash<QString, LookupRowSource> m_sources;
};

// The program's pick lists.
LookupLists& lookupLists();

}  // namespace nv
