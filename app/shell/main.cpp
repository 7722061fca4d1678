#include "app/shell/ProgramServices.h"
#include "app/shell/Startup.h"
#include "app/shell/frmMainSystem.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Norvanta"));
    QApplication::setApplicationName(QStringLiteral("NV1"));
    QApplication::setApplicationVersion(QStringLiteral(NV_VERSION));

    if (!nv::installProgramServices())
        return 1;

    // Qt has taken its own options out of the arguments by now.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    nv::StartResult started = nv::startNorvanta(arguments);
    if (!started.window)
        return started.exitCode;
    return QApplication::exec();
}
