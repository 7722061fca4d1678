/*
 * Builds the lines and totals of a journal entry from a document and a posting template.
 * buildEntry runs one EntryBuild, which first fills two bags of placeholder values, one for texts
 * and one for amounts, then works the template lines in order. A line may give one entry line, one
 * per article or one per applied document; those loops change the bags as they go, so the order of
 * steps matters. Each entry line passes through emitLine, which settles side and account, and
 * saveRecord, which checks the chart. The concept, the totals and the balancing line come last.
 */
#include "accounting/link/EntryBuilder.h"

#include "accounting/link/AccountResolution.h"
#include "accounting/link/LinkErrors.h"
#include "accounting/link/TemplateFormula.h"
#include "accounting/link/clsEstilo.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/ledger/clsDetPartidas.h"
#include "datalayer/ledger/clsPartida.h"
#include "library/clsLibraryString.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/prompts/Prompter.h"

namespace nv {

namespace {

const QString BuildSource = QStringLiteral("clsEstilos.BuildPartida");
const QString SaveSource = QStringLiteral("clsEstilos.saverecord");
const QString CrLf = QStringLiteral("\r\n");

Currency roundedToCents(double value)
{
    return Currency::fromDouble(clsLibraryString::RoundArith(Value(value), 2, true));
}

// Rounds each article line by itself, so that the document's cost equals the sum of the lines
// posted one by one. Three lines of 1 at 1.114 give 1.11 each and 3.33 together, where rounding
// the sum 3.342 would give 3.34.
Currency lineCost(const LinkArticleLine& line)
{
    return roundedToCents(line.cantidad.toDouble() * line.precioCosto);
}

// Probes with an empty party: partyAccount still returns a value for a known keyword, only a blank
// one.
bool isPartyKeyword(const QString& keyword)
{
    return partyAccount(keyword, LinkParty{}).has_value();
}

// The state of one build, used for a single run. It holds references to the caller's document,
// entry, settings and chart, so these must outlive it. The bags feed the formulas, and the two
// running totals count just the lines that emitLine adds.
class EntryBuild {
public:
    EntryBuild(const LinkDocument& document, clsPartida& entry, const PostingSettings& settings, AccountChart& chart)
        : m_document(document), m_entry(entry), m_settings(settings), m_chart(chart)
    {
    }

    void run(const clsEstilo& estilo)
    {
        fillBags();
        // Lines marked as removed are still in the template's list, so a list that is not empty
        // may hold nothing to work.
        bool anyLine = false;
        for (const auto& line : *estilo.EstiloItems())
            anyLine = anyLine || !line->isRemoved();
        if (!anyLine)
            throw dataError(linkerr::TemplateWithoutLines, BuildSource,
                            estilo.Estilo() + QStringLiteral("\r\nSus lineas se dan en Herramientas > Opciones, "
                                                             "\"Formatos Partidas\", \"Formatos por tipo de "
                                                             "transaccion\", el formato %1, \"Abrir\".")
                                                  .arg(estilo.Estilo()));
        for (const auto& line : *estilo.EstiloItems())
            if (!line->isRemoved())
                workLine(*line);
        // The shipped hint is the editor's, not a concept a person wrote.
        const QString written = estilo.Congra() == clsEmpresa::PostingConceptHint ? QString() : estilo.Congra();
        // Done after the lines, when the bag holds the document's own number again. The result is
        // cut to 100 characters after the replacement, because the values can lengthen the text.
        m_entry.setCongra(replaceTokens(written, m_concepts, u'@', BuildSource).left(100));
        m_entry.setCargos(m_debits);
        m_entry.setAbonos(m_credits);
        // Must follow the two totals above, since it compares what the entry holds.
        balance();
    }

private:
    // Uses the caller's way of showing a warning if there is one; JournalPosting passes one that
    // waits for an open transaction.
    void tell(const QString& text) const
    {
        if (m_settings.tell)
            m_settings.tell(text);
        else
            prompter()->message(text, QString(), Prompter::Icon::Critical, Prompter::Buttons::Ok);
    }

    void fillBags()
    {
        const LinkDocument& d = m_document;
        m_concepts.set(u"DOCUMENTO"_qs, d.numero);
        m_concepts.set(u"FECHA"_qs, d.fecha.toString(u"dd/MM/yyyy"_qs));
        m_concepts.set(u"CUENTA"_qs, d.cuenta.cuenta);
        m_concepts.set(u"NOMBRECUENTA"_qs, d.cuenta.nombre);
        m_concepts.set(u"NOMBRECHEQUE"_qs, d.nombre);
        m_concepts.set(u"REFERENCIA"_qs, d.referencia);
        m_concepts.set(u"CONCEPTO"_qs, d.concepto);
        // Amounts enter the bag as text, because replaceTokens puts them into the formula before
        // it is calculated.
        m_amounts.set(u"TOTAL"_qs, d.total().toString());
        m_amounts.set(u"NETO"_qs, (d.valorBruto - d.valorDescuento).toString());
        m_amounts.set(u"DESCUENTO"_qs, d.valorDescuento.toString());
        m_amounts.set(u"IVA"_qs, d.valorImpuesto.toString());
        m_amounts.set(u"PERCEPCION"_qs, d.valorPercepcion.toString());
        m_amounts.set(u"EXENTO"_qs, d.valorExento.toString());
        Currency cost;
        for (const LinkArticleLine& line : d.articulos)
            if (line.hasArticle)
                cost += lineCost(line);
        m_amounts.set(u"COSTO"_qs, cost.toString());
        // These two have a value only per article; they hold zero until a line worked per article
        // sets them.
        m_amounts.set(u"COSTOU"_qs, u"0"_qs);
        m_amounts.set(u"PRECIOV"_qs, u"0"_qs);
    }

    void workLine(const clsEstiloItem& line)
    {
        // Joining both sides finds a formula that stands alone on either one: "$TOTAL" as debit
        // with a blank credit, or the reverse. A longer formula such as "$TOTAL-$IVA" matches none
        // of the cases and is worked once for the document.
        const QString kind = line.Cargos().trimmed() + line.Abonos().trimmed();
        const QString keyword = line.Cuenta().trimmed();
        if (kind == u"$TOTAL") {
            // An ordinary cash document settles other documents, so a party placeholder gives one
            // line for each of them, on that document's party.
            if (m_document.type.isOrdinaryCash() && isPartyKeyword(keyword)) {
                emitAppliedDocumentLines(line, keyword);
            } else if (const auto party = partyAccount(keyword, m_document.cuenta)) {
                // The party's account is used as it is stored, without the replacement of segment
                // letters that resolveAccount does.
                emitLine(line, *party, true);
            } else {
                emitLine(line, resolveAccount(line.Cuenta(), m_document, nullptr, BuildSource), true);
            }
        } else if (kind == u"$PRECIOV" || kind == u"$COSTOU") {
            for (const LinkArticleLine& article : m_document.articulos) {
                if (!article.hasArticle)
                    continue;
                // The article is passed here, so "#LINEA1" or "#ARTICULO1" can be resolved. The
                // other branches pass none, and there such a placeholder raises an error.
                const QString account = resolveAccount(line.Cuenta(), m_document, &article, BuildSource);
                m_amounts.set(u"COSTOU"_qs, lineCost(article).toString());
                m_amounts.set(u"PRECIOV"_qs, saleAmount(article).toString());
                emitLine(line, account, true);
            }
        } else {
            emitLine(line, resolveAccount(line.Cuenta(), m_document, nullptr, BuildSource), true);
        }
    }

    Currency saleAmount(const LinkArticleLine& line) const
    {
        // Here the price is cut to Currency's four decimals before it is multiplied: 1000 at
        // 1.23456 gives 1234.60. The other way multiplies first and gives 1234.56.
        if (m_settings.emuleBadRound == 1)
            return (Currency::fromDouble(line.precioVenta) * line.cantidad).rounded(2, Rounding::HalfEven);
        return roundedToCents(line.cantidad.toDouble() * line.precioVenta);
    }

    // Replaces the "$" names with the current amounts and calculates the resulting text, so the
    // same formula gives a new value after each change to the bag.
    Currency amountOf(const QString& formula) const
    {
        return clsLibraryString::OperateString(replaceTokens(formula, m_amounts, u'$', BuildSource));
    }

    // One line from the template line on `account`; `fullNotice` ends the
    // blank-account message with the wildcard's mention.
    void emitLine(const clsEstiloItem& line, const QString& account, bool fullNotice)
    {
        Currency debit = amountOf(line.Cargos());
        Currency credit = amountOf(line.Abonos());
        // A line without amounts is dropped before its account is looked at, so a blank account
        // brings no warning when nothing would be posted to it.
        if (debit.abs() + credit.abs() == Currency())
            return;
        // A negative amount goes to the other side with its sign turned: a debit of -25 with no
        // credit becomes a credit of 25.
        if (debit.isNegative()) {
            credit = -debit;
            debit = {};
        }
        if (credit.isNegative()) {
            debit = -credit;
            credit = {};
        }
        QString target = account;
        if (target.trimmed().isEmpty()) {
            QString text = QStringLiteral("la formula ") + line.Cuenta().trimmed() +
                           QStringLiteral(" ha generado una cuenta en blanco en la partida") + CrLf +
                           QStringLiteral("verifique la partida #") + m_entry.Partida() +
                           QStringLiteral(" Transaccion ") + m_document.type.nombre.trimmed() + QStringLiteral("/#") +
                           m_document.numero.trimmed();
            if (fullNotice)
                text += CrLf + QStringLiteral("se utilizara la cuenta comodin si existe");
            tell(text);
            // The wildcard may be blank too. saveRecord then asks the chart for a blank code, and
            // JournalChart answers that there is none, which stops the build.
            target = m_settings.wildcardAccount;
        }
        saveRecord(target, replaceTokens(line.Concepto(), m_concepts, u'@', BuildSource), debit, credit);
        // Counted after the sign change and only once saveRecord has accepted the account, so the
        // totals match the lines added.
        m_debits += debit;
        m_credits += credit;
    }

    void emitAppliedDocumentLines(const clsEstiloItem& line, const QString& keyword)
    {
        // Puts each applied document's amount and number in the bags in place of the document's
        // own; the other values stay those of the cash document.
        for (const LinkAppliedDocument& applied : m_document.documentos) {
            if (!applied.hasDocument)
                continue;
            // The applied amount keeps its four decimals, as the receipt's own total does.
            m_amounts.set(u"TOTAL"_qs, applied.valor.toString());
            m_concepts.set(u"DOCUMENTO"_qs, applied.numero);
            emitLine(line, partyAccount(keyword, applied.cuenta).value_or(QString()), false);
        }
        // Later template lines and the entry's concept read the same bags, so the document's own
        // number and total are put back.
        m_concepts.set(u"DOCUMENTO"_qs, m_document.numero);
        m_amounts.set(u"TOTAL"_qs, m_document.total().toString());
    }

    void saveRecord(const QString& account, const QString& conceptText, Currency debit, Currency credit)
    {
        const std::optional<int> movement = m_chart.movementOf(account);
        const QString detail = QStringLiteral("Codigo Cuenta: ") + account;
        if (!movement)
            throw dataError(linkerr::AccountMissing, SaveSource, detail);
        // Only kind 2 takes journal lines; a title account raises its own error, so the person can
        // tell it from a missing one.
        if (*movement != 2)
            throw dataError(linkerr::TitleAccount, SaveSource, detail);
        auto detailLine = std::make_shared<clsDetPartida>();
        // Control, number and type are copied from the entry, which is why the caller must set
        // them before the build.
        detailLine->setCONTROL(m_entry.CONTROL());
        detailLine->setPartida(m_entry.Partida());
        detailLine->setTipo(QString::number(m_entry.Tipo().toInt()));
        detailLine->setCodigoCuenta(account);
        detailLine->setConcepto(conceptText.left(100));
        detailLine->setCargos(debit);
        detailLine->setAbonos(credit);
        m_entry.Detalle()->add(detailLine);
    }

    void balance()
    {
        if (m_entry.Cargos() == m_entry.Abonos())
            return;
        tell(QStringLiteral("la Transaccion ") + m_document.type.nombre.trimmed() + QStringLiteral("/#") +
             m_document.numero + CrLf + QStringLiteral("envio una partida descuadrada, verifique el documento") +
             CrLf + QStringLiteral("se genera un registro para cuadrarla si ha definido cuenta comodin"));
        // Without a balancing account the entry stays unbalanced, and JournalPosting::build
        // refuses it afterwards.
        if (m_settings.balancingAccount.trimmed().isEmpty())
            return;
        const Currency difference = m_entry.Cargos() - m_entry.Abonos();
        const QString conceptText = QStringLiteral("Valor generado automaticamente para cuadrar partida");
        // Debits 100 and credits 113 give -13, so the line is a debit of 13 and the debits become
        // 113. With more debits than credits the line is a credit.
        if (difference.isNegative()) {
            saveRecord(m_settings.balancingAccount, conceptText, difference.abs(), {});
            m_entry.setCargos(m_debits + difference.abs());
        } else {
            saveRecord(m_settings.balancingAccount, conceptText, {}, difference);
            m_entry.setAbonos(m_credits + difference);
        }
    }

    const LinkDocument& m_document;
    clsPartida& m_entry;
    const PostingSettings& m_settings;
    AccountChart& m_chart;
    PlaceholderBag m_concepts;
    PlaceholderBag m_amounts;
    Currency m_debits;
    Currency m_credits;
};

}  // namespace

void buildEntry(const LinkDocument& document, const clsEstilo& estilo, clsPartida& entry,
                const PostingSettings& settings, AccountChart& chart)
{
    try {
        EntryBuild(document, entry, settings, chart).run(estilo);
    } catch (const NvError& error) {
        errorReporter()->report(error, BuildSource, true);
        // These two go on unchanged and keep saveRecord's source; other errors are raised again
        // with the same number and description but with the build as their source.
        if (error.number() == linkerr::AccountMissing || error.number() == linkerr::TitleAccount)
            throw;
        throw NvError(error.number(), error.description(), BuildSource);
    }
}

}  // namespace nv
