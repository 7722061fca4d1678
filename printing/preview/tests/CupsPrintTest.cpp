// Prints through a CUPS server that the test starts for itself, on a private
// socket and folder, with a queue that writes PDF into that folder.
#include "printing/preview/QtPainting.h"
#include "printing/preview/QtPrinterBackend.h"
#include "printing/preview/tests/PdfProbe.h"
#include "printing/preview/tests/PreviewFixture.h"

#include "testsupport/QtPrinters.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace nv::test {
namespace {

const QString Queue = QStringLiteral("NorvantaPdf");
const QString PdfModel = QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd");

bool writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// Polls `done` until it holds or the deadline passes; external processes give
// no other signal.
bool waitFor(int milliseconds, const std::function<bool()>& done)
{
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

class PrivateCups {
public:
    ~PrivateCups()
    {
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            if (!m_daemon.waitForFinished(10000)) {
                m_daemon.kill();
                m_daemon.waitForFinished(5000);
            }
        }
    }

    // Empty when the server and its queue run; else why not.
    QString start()
    {
        const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")});
        m_lpadmin = QStandardPaths::findExecutable(QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin")});
        m_lpstat = QStandardPaths::findExecutable(QStringLiteral("lpstat"));
        if (cupsd.isEmpty() || m_lpadmin.isEmpty() || m_lpstat.isEmpty())
            return QStringLiteral("cupsd, lpadmin or lpstat is not installed (package cups)");
        if (!QFileInfo::exists(PdfModel))
            return QStringLiteral("the generic PDF printer model is missing (package cups-filters)");
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");
        const QDir root(m_dir.path());
        for (const char* sub : {"conf", "spool", "spool/tmp", "cache", "state", "log", "out"})
            root.mkpath(QString::fromLatin1(sub));
        // The filters run as the lp user: it must reach the folder and write the output.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                                | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
        QFile::setPermissions(root.filePath(QStringLiteral("out")), QFile::Permissions(0x7777));
        QFile::setPermissions(root.filePath(QStringLiteral("spool/tmp")), QFile::Permissions(0x7777));
        m_socket = root.filePath(QStringLiteral("cups.sock"));
        m_output = root.filePath(QStringLiteral("out/salida.pdf"));
        const QString conf = root.filePath(QStringLiteral("conf/cupsd.conf"));
        const QString files = root.filePath(QStringLiteral("conf/cups-files.conf"));
        const bool written =
            writeFile(conf, QStringLiteral("Listen %1\nLogLevel warn\nBrowsing No\nWebInterface No\n"
                                           "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n"
                                           "</Location>\n")
                                .arg(m_socket))
            && writeFile(files, QStringLiteral("ServerRoot %1/conf\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                                               "StateDir %1/state\nTempDir %1/spool/tmp\nErrorLog %1/log/error_log\n"
                                               "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                                               "Printcap %1/state/printcap\nFileDevice Yes\n")
                                    .arg(m_dir.path()));
        if (!written)
            return QStringLiteral("cannot write the server's configuration");
        m_daemon.setProcessChannelMode(QProcess::MergedChannels);
        m_daemon.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), conf, QStringLiteral("-s"), files});
        if (!m_daemon.waitForStarted(10000))
            return QStringLiteral("cupsd does not start: %1").arg(m_daemon.errorString());
        if (!waitFor(15000, [&] { return QFileInfo::exists(m_socket) || m_daemon.state() == QProcess::NotRunning; })
            || m_daemon.state() == QProcess::NotRunning)
            return QStringLiteral("cupsd cannot run here: %1 %2")
                .arg(QString::fromUtf8(m_daemon.readAll()).trimmed(), log());
        const QString added =
            run(m_lpadmin, {QStringLiteral("-h"), m_socket, QStringLiteral("-p"), Queue, QStringLiteral("-E"),
                            QStringLiteral("-v"), QStringLiteral("file://") + m_output, QStringLiteral("-P"), PdfModel});
        if (!added.isEmpty())
            return QStringLiteral("lpadmin cannot add the queue: ") + added;
        const QString standard = run(m_lpadmin, {QStringLiteral("-h"), m_socket, QStringLiteral("-d"), Queue});
        if (!standard.isEmpty())
            return QStringLiteral("lpadmin cannot make the queue the default: ") + standard;
        return {};
    }

    // Stops the queue as an administrator does; empty on success.
    QString stopQueue() const
    {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("cupsdisable"), {QStringLiteral("/usr/sbin")});
        return tool.isEmpty() ? QStringLiteral("cupsdisable is not installed")
                              : run(tool, {QStringLiteral("-h"), m_socket, Queue});
    }

    const QString& socket() const { return m_socket; }
    const QString& output() const { return m_output; }

    // True once the queue holds no job and the output is written.
    bool finished() const
    {
        QProcess lpstat;
        lpstat.start(m_lpstat, {QStringLiteral("-h"), m_socket, QStringLiteral("-o"), Queue});
        return lpstat.waitForFinished(10000) && lpstat.readAllStandardOutput().trimmed().isEmpty()
               && QFileInfo(m_output).size() > 0;
    }

    QString log() const
    {
        QFile file(QDir(m_dir.path()).filePath(QStringLiteral("log/error_log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll().right(2000)) : QString();
    }

private:
    // Empty on success, else what the tool said.
    static QString run(const QString& program, const QStringList& arguments)
    {
        QProcess tool;
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start(program, arguments);
        if (!tool.waitForFinished(30000))
            return QStringLiteral("%1 does not answer").arg(program);
        if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
            return QString::fromUtf8(tool.readAll()).trimmed() + QStringLiteral(" (exit %1)").arg(tool.exitCode());
        return {};
    }

    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_lpadmin;
    QString m_lpstat;
    QString m_socket;
    QString m_output;
};

TEST(CupsPrinting, TwoPageModelReachesThePdfQueue)
{
    if (!pdfToolsPresent())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    PrivateCups cups;
    if (const QString why = cups.start(); !why.isEmpty())
        GTEST_SKIP() << "no private CUPS server: " << why.toStdString();
    // Nothing in this program has asked CUPS anything before: the client library reads this once.
    qputenv("CUPS_SERVER", cups.socket().toLocal8Bit());
    ASSERT_TRUE(QPrinterInfo::availablePrinterNames().contains(Queue));

    auto host = std::make_shared<ScriptedPreviewHost>();
    clsVirtualPrinter printer({std::make_shared<QtTextMeasurer>(), std::make_shared<QtPrinterBackend>(), host});
    printer.setPageSize(VPLetterSize);
    printer.setOrientation(VPOrientationPortrait);
    printer.setTopMargin(720);
    printer.setBottomMargin(720);
    printer.setLeftMargin(720);
    printer.Display(QStringLiteral("Primera"), 720, 1000);
    printer.Display(QStringLiteral("Segunda"), 14280, 1000);
    printer.SendToPrinterA1();

    ASSERT_TRUE(waitFor(60000, [&] { return cups.finished(); })) << cups.log().toStdString();
    const PdfContent pdf = readPdf(cups.output());
    ASSERT_TRUE(pdf.read);
    ASSERT_EQ(pdf.pages.size(), 2);
    EXPECT_EQ(pdf.pages.first(), QSizeF(612, 792));
    ASSERT_NE(pdf.word(QStringLiteral("Primera")), nullptr);
    ASSERT_NE(pdf.word(QStringLiteral("Segunda")), nullptr);
    EXPECT_EQ(pdf.word(QStringLiteral("Primera"))->page, 1);
    EXPECT_EQ(pdf.word(QStringLiteral("Segunda"))->page, 2);
    EXPECT_NEAR(pdf.word(QStringLiteral("Segunda"))->left * 20, 1720, 60);
    EXPECT_NEAR(pdf.word(QStringLiteral("Segunda"))->top * 20, 1440, 60);

    // A stopped printer takes no job in silence: the person is told.
    ASSERT_TRUE(cups.stopQueue().isEmpty());
    auto reporter = std::make_shared<RecordingErrorReporter>();
    ErrorReporterScope reporterScope{reporter};
    printer.SendToPrinterA1();
    ASSERT_EQ(reporter->reports().size(), 1);
    EXPECT_TRUE(reporter->reports().first().description.contains(QStringLiteral("detenida")))
        << reporter->reports().first().description.toStdString();
}

}  // namespace
}  // namespace nv::test
