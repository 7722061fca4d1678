/*
 * Puts the outcome of a save or change into plain messages for the user. Refusals are recognised
 * by error number and text; closedDateText() words those about a date, and an empty text means the
 * error is not one of them. Callers either hand over a caught error, or let runDatedWrite() run
 * the write and catch it.
 */
#include "app/documents/common/SaveNotices.h"

#include "controls/lists/SelectedRow.h"
#include "datalayer/documents/clsTransacciones.h"
#include "platform/errors/DataErrors.h"
#include "platform/prompts/Prompter.h"
#include "runtime/NvError.h"

#include <QDate>
#include <QLocale>

namespace nv {

void tellStoredNumber(const QString& shown, const QString& stored)
{
    // Blanks are ignored because stored numbers are padded: "      12" and "12" are the same
    // number. An empty stored number gives nothing to tell.
    if (shown.trimmed() == stored.trimmed() || stored.trimmed().isEmpty())
        return;
    prompter()->message(QStringLiteral("El número %1 lo tomó otro documento mientras editaba: "
                                       "este documento se guardó con el número %2")
                            .arg(shown.trimmed(), stored.trimmed()),
                        QString(), Prompter::Icon::Information, Prompter::Buttons::Ok);
}

bool tellDeletedElsewhere(const NvError& error, clsTransacciones& documents, const QString& control)
{
    // The order matters: the header is read only after a not-found error on a document that has a
    // control. A header that still exists means something else was not found, so the caller must
    // report it.
    if (error.number() != dataerr::RecordNotFound || control.trimmed().isEmpty() || documents.GetHeader(control))
        return false;
    prompter()->message(QStringLiteral("Otro usuario eliminó este documento mientras estaba abierto: "
                                       "no se guardó nada"),
                        QString(), Prompter::Icon::Information, Prompter::Buttons::Ok);
    return true;
}

namespace {

// The refusal `code` with its own text, whatever detail follows it.
bool isRefusal(const NvError& error, const DataErrorCode& code)
{
    // The number alone does not decide: the description must also begin with the refusal's text,
    // or the error goes on as an ordinary one.
    return error.number() == code.number && error.description().startsWith(QString::fromUtf16(code.text));
}

QString monthOf(const QDate& date)
{
    // Spanish month names come in lower case, so the first letter is raised: 5 March 2024 gives
    // "Marzo 2024".
    const QString name = QLocale(QLocale::Spanish).standaloneMonthName(date.month());
    return name.left(1).toUpper() + name.mid(1) + QStringLiteral(" ") + QString::number(date.year());
}

// The plain text of a refusal for a date, with where the date is opened again; empty for any other error.
QString closedDateText(const NvError& error, const QDate& date)
{
    QString text;
    if (isRefusal(error, dataerr::ReadOnlyPeriod)) {
        text = QString::fromUtf16(dataerr::ReadOnlyPeriod.text);
        // Without a valid date the month is left out, but the reason and the place to open it
        // still show.
        if (date.isValid())
            text += QStringLiteral(": el mes %1 no admite cambios").arg(monthOf(date));
        text += QStringLiteral(".\nEl mes se abre en Herramientas > Opciones > Seguridad, quitando su marca.");
    } else if (isRefusal(error, dataerr::DateClosed)) {
        text = QString::fromUtf16(dataerr::DateClosed.text);
        if (date.isValid())
            text += QStringLiteral(": el día %1 está cerrado").arg(date.toString(QStringLiteral("dd/MM/yyyy")));
        text += QStringLiteral(".\nEl día se abre en Herramientas > Opciones > Bloqueos diarios.");
    } else if (isRefusal(error, dataerr::DailyCloseMissing)) {
        text = QString::fromUtf16(dataerr::DailyCloseMissing.text) +
               QStringLiteral(".\nLos días se cierran en Herramientas > Cierre diario.");
    }
    return text;
}

void tellRefusal(const QString& text, RefusedWrite write)
{
    const QString left = write == RefusedWrite::Save ? QStringLiteral("No se guardó nada; lo escrito sigue en la ventana.")
                                                     : QStringLiteral("No se cambió nada.");
    prompter()->message(text + QStringLiteral("\n") + left, QString(), Prompter::Icon::Warning, Prompter::Buttons::Ok);
}

}  // namespace

bool tellClosedDate(const NvError& error, const QDate& date, RefusedWrite write)
{
    // This call shows its own message for a record that moved, so nothing may be added after it.
    if (SelectedRow::tellWhenChangedSinceShown(error))
        return true;
    const QString text = closedDateText(error, date);
    if (text.isEmpty())
        return false;
    tellRefusal(text, write);
    return true;
}

StepOutcome runDatedWrite(const QString& procedure, const QDate& date, const std::function<void()>& write)
{
    QString refused;
    bool told = false;
    // A recognised refusal is swallowed inside the step, so runReported sees it end normally and
    // does not report it. Anything else is rethrown for runReported to handle.
    const StepOutcome outcome = runReported(procedure, [&] {
        try {
            write();
        } catch (const NvError& error) {
            refused = closedDateText(error, date);
            // Tried only when the date is not the cause, so that one refusal never brings two
            // messages.
            told = refused.isEmpty() && SelectedRow::tellWhenChangedSinceShown(error);
            if (refused.isEmpty() && !told)
                throw;
        }
    });
    // The swallowed refusal left an outcome that looks like success; Leave replaces it, since
    // nothing was written.
    if (told)
        return {StepOutcome::Leave, 0};
    if (refused.isEmpty())
        return outcome;
    tellRefusal(refused, RefusedWrite::Change);
    return {StepOutcome::Leave, 0};
}

}  // namespace nv
