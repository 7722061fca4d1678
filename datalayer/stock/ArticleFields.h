#pragma once

#include "runtime/Value.h"

#include <QList>
#include <QString>
#include <functional>

namespace nv {

class clsArticulo;

// One stored or serialised value of an article: its name in the XML form
// (empty when it has none), its column of Articulos (empty when it has none)
// and how the collection treats the column.
struct ArticleField {
    enum class Kind {
        Plain,
        PostingOwned,  // posting keeps it: add writes its first value, Update never writes it
        UseSerial,     // a change to 0 needs the article to hold no serials
        Audit,         // User and DateEdit: the writer stores the login and today
    };

    QString xmlName;
    QString column;
    Kind kind = Kind::Plain;
    std::function<Value(const clsArticulo&)> get;
    std::function<void(clsArticulo&, const Value&)> set;   // through the setter's rules (rows)
    std::function<void(clsArticulo&, const Value&)> load;  // straight into the field (XML)
};

struct ArticleFields {
    // The 31 values of the XML form in their order, then the columns that only the row holds.
    static const QList<ArticleField>& all();

private:
    static ArticleField tipoField();
};

}  // namespace nv
