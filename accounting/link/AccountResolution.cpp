/*
 * Turns a template line's account formula into a ledger account code. resolveAccount tests the
 * trimmed formula against the placeholders in turn, takes the matching master account, the
 * document's reference or the literal text, and passes the result through replaceSegments.
 * partyAccount stands apart so that the entry builder can ask for the account of a party other
 * than the document's own. accountFormulaKnown judges a formula without any document, and
 * hasSegmentRun gives it the same idea of a run that replaceSegments works with.
 */
#include "accounting/link/AccountResolution.h"

#include "accounting/link/LinkErrors.h"
#include "accounting/link/TemplateFormula.h"
#include "library/clsLibraryString.h"

#include <algorithm>
#include <optional>

namespace nv {

namespace {

// "#NAME1".."#NAME3": the index 0..2 of the suffix digit; none otherwise.
std::optional<int> numbered(const QString& keyword, const QString& name)
{
    // The length must be exactly "#", the name and one digit, so "#LINEA" and "#LINEA12" both fail
    // here, while "#LINEA2" goes on and gives index 1.
    if (keyword.size() != name.size() + 2 || !keyword.startsWith(u'#') || keyword.mid(1, name.size()) != name)
        return std::nullopt;
    const QChar digit = keyword.back();
    if (digit < u'1' || digit > u'3')
        return std::nullopt;
    return digit.unicode() - u'1';
}

const LinkArticleLine& requireLine(const LinkArticleLine* line, const QString& source)
{
    if (!line)
        throw NvError::runtime(rt::ObjectNotSet, source);
    return *line;
}

QString idOf(QChar letter, const LinkDocument& document)
{
    switch (letter.unicode()) {
    case u'B': return document.bodega.idContab;
    case u'V': return document.vendedor.idContab;
    case u'F': return document.flujo.idContab;
    // T ends up here. replaceSegments asks only for segment letters, so no other letter reaches
    // the default.
    default: return document.type.idContab;
    }
}

bool isSegmentLetter(QChar c)
{
    return c == u'B' || c == u'V' || c == u'F' || c == u'T';
}

bool hasSegmentRun(const QString& account)
{
    for (qsizetype i = 0; i + 1 < account.size(); ++i)
        if (isSegmentLetter(account[i]) && account[i + 1] == account[i])
            return true;
    return false;
}

}  // namespace

std::optional<QString> partyAccount(const QString& keyword, const LinkParty& party)
{
    // A result with a value means the keyword is a party one, even if the account in it is blank.
    // Callers rely on that difference.
    if (keyword == u"#CLIENTE")
        return party.cuentaCliente;
    if (keyword == u"#CLIENTE2")
        return party.cuentaCliente2;
    if (keyword == u"#PROVEEDOR")
        return party.cuentaProveedor;
    if (keyword == u"#PROVEEDOR2")
        return party.cuentaProveedor2;
    return std::nullopt;
}

QString replaceSegments(const QString& account, const LinkDocument& document)
{
    QString result;
    qsizetype i = 0;
    while (i < account.size()) {
        const QChar c = account[i];
        qsizetype run = 1;
        if (isSegmentLetter(c))
            while (i + run < account.size() && account[i + run] == c)
                ++run;
        // Only the source text is scanned, so letters inside an inserted identifier are not
        // replaced again. With salesperson identifier "7", "41VVV" becomes "41007" while "41V"
        // stays as it is; "BBVV" is two runs.
        if (run >= 2)
            result += clsLibraryString::padl(idOf(c, document).trimmed(), static_cast<int>(run), QStringLiteral("0"))
                          .trimmed();
        else
            result += account.mid(i, run);
        i += run;
    }
    return result;
}

QString resolveAccount(const QString& formula, const LinkDocument& document, const LinkArticleLine* articleLine,
                       const QString& source)
{
    const QString keyword = formula.trimmed();
    QString account;
    if (const auto n = numbered(keyword, u"LINEA"_qs)) {
        account = requireLine(articleLine, source).lineAccounts[*n];
    } else if (const auto a = numbered(keyword, u"ARTICULO"_qs)) {
        account = requireLine(articleLine, source).articleAccounts[*a];
    } else if (const auto v = numbered(keyword, u"VEN+LIN"_qs)) {
        const QString seller = document.vendedor.cuentas[*v].trimmed();
        const QString line = requireLine(articleLine, source).lineAccounts[*v].trimmed();
        // The seller's code covers the start of the line's code: seller "1101" and line "41020305"
        // give "11010305". A seller code at least as long as the line's leaves nothing of it.
        account = (seller + line.mid(seller.size())).left(12);
    } else if (const auto e = numbered(keyword, u"EFECTIVO"_qs)) {
        account = document.efectivo.cuentas[*e];
    } else if (const auto s = numbered(keyword, u"VENDEDOR"_qs)) {
        account = document.vendedor.cuentas[*s];
    } else if (const auto party = partyAccount(keyword, document.cuenta)) {
        account = *party;
    } else if (const auto f = numbered(keyword, u"FLUJO"_qs)) {
        account = document.flujo.cuentas[*f];
    } else if (const auto b = numbered(keyword, u"BODEGA"_qs)) {
        account = document.bodega.cuentas[*b];
    } else if (keyword == u"#REFERENCIA") {
        account = document.referencia.trimmed().leftJustified(12, u' ', true);
    } else if (keyword.startsWith(u'#')) {
        throw dataError(linkerr::UnknownPlaceholder, source, keyword);
    } else {
        account = keyword;
    }
    // Master accounts and the reference pass through here as well, so a run of segment letters
    // stored in a master is also filled in.
    return replaceSegments(account, document);
}

bool accountFormulaKnown(const QString& formula, const std::function<bool(const QString& code)>& inChart)
{
    const QString keyword = formula.trimmed();
    if (keyword.startsWith(u'#')) {
        const QStringList& names = vocabulary::accounts();
        return std::any_of(names.begin(), names.end(), [&](const QString& name) { return name.trimmed() == keyword; });
    }
    // The chart is asked only about a nonblank literal without a run: a code such as "41VV" is
    // complete only once a document fills it in.
    return keyword.isEmpty() || hasSegmentRun(keyword) || inChart(keyword);
}

}  // namespace nv
