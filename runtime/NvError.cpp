/*
 * Builds the error objects that the other code throws and turns foreign exceptions into the same
 * type. The constructor and both setters finish with refreshWhat, which keeps the stored what()
 * text in step with the fields. A description may hold two parts split by EngineMark:
 * withEngineText joins them, shownText keeps the first and loggedText shows both.
 */
#include "runtime/NvError.h"

namespace nv {

NvError::NvError(qint32 number, QString description, QString source)
    : m_number(number), m_description(std::move(description)), m_source(std::move(source))
{
    refreshWhat();
}

NvError NvError::runtime(qint32 number, QString source)
{
    return NvError(number, runtimeText(number), std::move(source));
}

QString NvError::runtimeText(qint32 number)
{
    switch (number) {
    case rt::InvalidArgument: return QStringLiteral("Argumento o llamada a procedimiento no válida");
    case rt::Overflow: return QStringLiteral("Desbordamiento");
    case rt::SubscriptOutOfRange: return QStringLiteral("Subíndice fuera del intervalo");
    case rt::DivisionByZero: return QStringLiteral("División por cero");
    case rt::InternalError: return QStringLiteral("Error interno");
    case rt::TypeMismatch: return QStringLiteral("No coinciden los tipos");
    case rt::ObjectNotSet: return QStringLiteral("Variable de objeto o bloque With no establecido");
    case rt::InvalidUseOfNull: return QStringLiteral("Uso no válido de Null");
    case rt::DuplicateKey: return QStringLiteral("Esta clave ya está asociada a un elemento de esta colección");
    case rt::NoCurrentRecord: return QStringLiteral("No hay ningún registro activo");
    // Numbers without a case of their own, the dberr ones among them, get this general text.
    default: return QStringLiteral("Error definido por la aplicación o el objeto");
    }
}

NvError NvError::fromCurrentException(const QString& source)
{
    try {
        // Rethrows the active exception to find its type; with none active, the language ends the
        // program.
        throw;
    } catch (const NvError& error) {
        // Must precede the std::exception handler, which would also catch this type. The error
        // keeps its own number and source, and the source argument is not used.
        return error;
    } catch (const std::exception& error) {
        return NvError(rt::InternalError, runtimeText(rt::InternalError) + QStringLiteral(": ")
                                              + QString::fromLocal8Bit(error.what()), source);
    } catch (...) {
        return runtime(rt::InternalError, source);
    }
}

namespace {
// Separates the system's description from the engine's text; no typed text holds it.
constexpr QChar EngineMark(0x1F);
}  // namespace

QString NvError::withEngineText(const QString& description, const QString& engineText)
{
    if (engineText.isEmpty())
        return description;
    // shownText first removes engine text already attached, so a second call replaces the old text
    // instead of adding to it. An empty engine text returns above and leaves the description as it
    // is.
    return shownText(description) + EngineMark + engineText;
}

QString NvError::shownText(const QString& description)
{
    // A description without the mark comes back whole.
    return description.section(EngineMark, 0, 0);
}

QString NvError::loggedText(const QString& description)
{
    QString logged = description;
    // "Desbordamiento" joined with an engine text "x" is logged as "Desbordamiento: x".
    return logged.replace(EngineMark, QStringLiteral(": "));
}

void NvError::setSource(QString source)
{
    m_source = std::move(source);
    // Rebuilding the text invalidates a pointer obtained earlier from what().
    refreshWhat();
}

void NvError::setDescription(QString description)
{
    m_description = std::move(description);
    refreshWhat();
}

void NvError::refreshWhat()
{
    // Built ahead and stored because what() returns a bare pointer and may not throw. Source "A"
    // with error 6 reads "A (6): Desbordamiento", in UTF-8.
    m_what = QStringLiteral("%1 (%2): %3").arg(m_source).arg(m_number).arg(m_description).toStdString();
}

}  // namespace nv
