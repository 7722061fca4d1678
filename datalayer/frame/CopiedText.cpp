/*
 * Strips the padding of stored text and checks the rest against the width of the column that
 * receives it.
 */
#include "datalayer/frame/CopiedText.h"

#include "platform/errors/DataErrors.h"

namespace nv {

QString storedContent(const QString& stored)
{
    qsizetype end = stored.size();
    // Only spaces at the right end go: " C1  " becomes " C1".
    while (end > 0 && stored[end - 1] == u' ')
        --end;
    return stored.left(end);
}

QString copiedText(const QString& stored, const TextColumn& into, const QString& what)
{
    const QString content = storedContent(stored);
    // Measured without padding, so "AB   " fits a width of 2.
    if (content.size() <= into.width)
        return content;
    throw NvError(dataerr::component(0x228),
                  QStringLiteral("%1 tiene %2 caracteres y %3 admite %4")
                      .arg(what)
                      .arg(content.size())
                      .arg(QString::fromUtf16(into.name))
                      .arg(into.width),
                  QStringLiteral("copiedText"));
}

}  // namespace nv
