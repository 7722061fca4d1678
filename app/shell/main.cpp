#include "app/shell/ProgramServices.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Norvanta"));
    QApplication::setApplicationName(QStringLiteral("NV1"));

    if (!nv::installProgramServices())
        return 1;

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Norvanta"));
    window.setCentralWidget(new QMdiArea(&window));
    window.resize(1024, 720);
    window.show();
    return QApplication::exec();
}
