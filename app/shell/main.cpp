#include "app/program/ProgramWindows.h"
#include "app/shell/ProgramLook.h"
#include "app/shell/ProgramServices.h"
#include "app/shell/Startup.h"
#include "app/shell/frmMainSystem.h"
#include "platform/install/InstallPaths.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Norvanta"));
    QApplication::setApplicationName(QStringLiteral("NV1"));
    QApplication::setApplicationVersion(QStringLiteral(NV_VERSION));
    // Qt's own dialogs and buttons speak Spanish, and every window shows the program's icon.
    nv::installSpanishQtTexts(app);
    QApplication::setWindowIcon(nv::programIcon(nv::installPaths()));

    if (!nv::installProgramServices())
        return 1;
    nv::installProgramDialogs();
    nv::registerProgramWindows();

    // Qt has taken its own options out of the arguments by now.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    nv::StartResult started = nv::startNorvanta(arguments);
    if (!started.window)
        return started.exitCode;
    return QApplication::exec();
}
