/*
 * Handles posting formulas as text: it lists the placeholder names, swaps marked names for their
 * values, and tells whether an amount formula depends on operator precedence. Substitution is a
 * single pass from left to right, so a value that itself contains the marker is not expanded
 * again. Nothing here computes an amount.
 */
#include "accounting/link/TemplateFormula.h"

#include "accounting/link/LinkErrors.h"

#include <QList>

namespace nv {

namespace vocabulary {

const QStringList& accounts()
{
    static const QStringList names{
        u"#EFECTIVO1"_qs,  u"#EFECTIVO2"_qs,  u"#EFECTIVO3"_qs,  u"#LINEA1"_qs,     u"#LINEA2"_qs,
        u"#LINEA3"_qs,     u"#ARTICULO1"_qs,  u"#ARTICULO2"_qs,  u"#ARTICULO3"_qs,  u"#CLIENTE"_qs,
        u"#CLIENTE2 "_qs,  u"#PROVEEDOR"_qs,  u"#PROVEEDOR2"_qs, u"#VENDEDOR1"_qs,  u"#VENDEDOR2"_qs,
        u"#VENDEDOR3"_qs,  u"#VEN+LIN1"_qs,   u"#VEN+LIN2"_qs,   u"#VEN+LIN3"_qs,   u"#FLUJO1"_qs,
        u"#FLUJO2"_qs,     u"#FLUJO3"_qs,     u"#BODEGA1"_qs,    u"#BODEGA2"_qs,    u"#BODEGA3"_qs,
        u"#REFERENCIA"_qs};
    return names;
}

const QStringList& concepts()
{
    static const QStringList names{u"@DOCUMENTO"_qs,     u"@FECHA"_qs,      u"@CUENTA"_qs,  u"@NOMBRECUENTA"_qs,
                                   u"@NOMBRECHEQUE"_qs, u"@REFERENCIA"_qs, u"@CONCEPTO"_qs};
    return names;
}

const QStringList& amounts()
{
    static const QStringList names{u"$TOTAL"_qs, u"$NETO"_qs,  u"$DESCUENTO"_qs, u"$IVA"_qs,   u"$PERCEPCION"_qs,
                                   u"$EXENTO"_qs, u"$COSTO"_qs, u"$PRECIOV"_qs,   u"$COSTOU"_qs};
    return names;
}

}  // namespace vocabulary

QString replaceTokens(const QString& text, const PlaceholderBag& bag, QChar marker, const QString& source)
{
    QString result;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] != marker) {
            result += text[i++];
            continue;
        }
        // Only a blank ends a name. With TOTAL 100 and IVA 13, "$TOTAL - $IVA" becomes "100- 13",
        // the blank after TOTAL being consumed, while "$TOTAL*2" looks up the name "TOTAL*2".
        const qsizetype blank = text.indexOf(u' ', i + 1);
        const qsizetype end = blank < 0 ? text.size() : blank;
        const QString name = text.mid(i + 1, end - i - 1).trimmed();
        if (!bag.contains(name))
            throw dataError(linkerr::UnknownPlaceholder, source, QString(marker) + name);
        result += bag.value(name);
        i = blank < 0 ? text.size() : blank + 1;
    }
    return result;
}

bool readsAlikeUnderPrecedence(const QString& formula)
{
    // Per parenthesis level: whether a binary + or - was met, and whether an
    // operand has been read since the level opened (a leading "-" is a sign).
    struct Level {
        bool additive = false;
        bool operand = false;
    };
    // The outermost level is never removed, so back() stays valid even with surplus closing
    // parentheses.
    QList<Level> levels{Level{}};
    for (const QChar c : formula) {
        Level& level = levels.back();
        // The group counts as an operand of the level around it, so the "+" in "(2)+3*4" is
        // binary. The flag is set before the append, which may move the levels in memory.
        if (c == u'(') {
            level.operand = true;
            levels.append(Level{});
        } else if (c == u')') {
            if (levels.size() > 1)
                levels.removeLast();
        } else if (c == u'+' || c == u'-') {
            // In "-5*2" no operand precedes the "-", so it is a sign and the formula passes.
            if (level.operand)
                level.additive = true;
        } else if (c == u'*' || c == u'/') {
            // "2+3*4" gives 20 from left to right but 14 under precedence, so it fails. "2*3+4"
            // gives 10 both ways, and in "(2+3)*4" the "+" belongs to the inner level; both pass.
            if (level.additive)
                return false;
        } else if (!c.isSpace()) {
            level.operand = true;
        }
    }
    return true;
}

}  // namespace nv
