/*
 * Plays several workstations by starting this test program again as child processes, each limited
 * to the test case now running. runWorkstations passes a number, the gate file and the test's
 * values through the environment, then reads the children's output in an event loop. At a meeting
 * point a copy prints a ready line and blocks on one locked byte of the gate file; the parent
 * counts those lines and unlocks the byte once no running copy is still short of it. When the loop
 * ends, by the last copy's end or by the time bound, whatever still runs is killed and the results
 * are gathered.
 */
#include "testsupport/Workstations.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace nv::test {

namespace {

const QString NumberVariable = QStringLiteral("NV_WORKSTATION");
const QString GateVariable = QStringLiteral("NV_WORKSTATION_GATE");
const QString ValuePrefix = QStringLiteral("NV_WORKSTATION_");
// Counted in a copy's whole output, so a test case must not print this text itself: it would pass
// for a reached meeting.
const QByteArray ReadyLine = QByteArrayLiteral("nv-workstation-ready ");
// The meeting points a copy may wait at, one byte of the gate each.
constexpr int Meetings = 4;

// Describes a lock on the single byte at offset `meeting`. The gate file can stay empty, because a
// lock range may lie beyond the end of a file.
struct flock gateByte(short type, int meeting)
{
    struct flock lock;
    std::memset(&lock, 0, sizeof lock);  // l_pid must be 0 for OFD locks
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = meeting;
    lock.l_len = 1;
    return lock;
}

// The gate the copies meet at: the test holds a write lock on one byte of a
// file per meeting while they get there; each copy waits for a read lock on
// the byte. Closing the test's descriptor (also when the test dies) lets them all go.
class Gate {
public:
    explicit Gate(const QString& path)
    {
        // A write lock needs a writable descriptor, hence O_RDWR. O_CLOEXEC keeps the started
        // copies from inheriting it: the lock lives as long as any duplicate of the descriptor is
        // open.
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        for (int meeting = 0; meeting < Meetings; ++meeting) {
            struct flock lock = gateByte(F_WRLCK, meeting);
            if (m_fd < 0 || ::fcntl(m_fd, F_OFD_SETLK, &lock) != 0)
                ADD_FAILURE() << "the workstations' gate cannot be held";
        }
    }
    ~Gate()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;

    // Read locks are shared, so one unlock lets every copy waiting on this byte through together.
    void open(int meeting)
    {
        struct flock lock = gateByte(F_UNLCK, meeting);
        if (m_fd >= 0)
            ::fcntl(m_fd, F_OFD_SETLK, &lock);
    }

private:
    int m_fd = -1;
};

// Processes that keep one processor busy; ended with the run.
class Spinners {
public:
    Spinners(int count, const cpu_set_t& processor, int limitMs)
    {
        // The alarm leaves five seconds beyond the run's bound: 60000 ms gives 65 s.
        const unsigned seconds = unsigned(limitMs / 1000 + 5);
        for (int i = 0; i < count; ++i) {
            const pid_t child = ::fork();
            if (child == 0) {
                ::sched_setaffinity(0, sizeof processor, &processor);
                ::alarm(seconds);  // never outlives a test that died
                for (;;)
                    __asm__ volatile("");  // spins; the compiler keeps the loop
            }
            // A failed fork returns -1 and is skipped, so the destructor never passes -1 to kill,
            // which would signal every process it may.
            if (child > 0)
                m_pids.push_back(child);
        }
    }
    ~Spinners()
    {
        // All are killed before the first wait, so none keeps spinning while another is reaped.
        for (const pid_t pid : m_pids)
            ::kill(pid, SIGKILL);
        for (const pid_t pid : m_pids)
            ::waitpid(pid, nullptr, 0);
    }
    Spinners(const Spinners&) = delete;
    Spinners& operator=(const Spinners&) = delete;

private:
    std::vector<pid_t> m_pids;
};

// The last processor this process may run on.
cpu_set_t oneProcessorOfOurs()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ::sched_getaffinity(0, sizeof allowed, &allowed);
    int last = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed))
            last = cpu;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(last, &one);
    return one;
}

QString currentTestFilter()
{
    // Null outside a running test case, so runWorkstations must be called from within one.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromUtf8(test->test_suite_name()),
                                                      QString::fromUtf8(test->name()));
}

}  // namespace

int workstationNumber()
{
    // An unset variable reads as 0. Copies are numbered from 1, so 0 can only mean the test
    // itself.
    return qEnvironmentVariableIntValue(NumberVariable.toLatin1().constData());
}

QString workstationValue(const QString& name)
{
    return qEnvironmentVariable((ValuePrefix + name).toLatin1().constData());
}

void waitForTheOtherWorkstations()
{
    // Counts the meetings of this process, so the first call waits on byte 0 and the fourth on
    // byte 3; a fifth returns at once. Copies meet properly only if they make these calls in the
    // same sequence.
    static int meeting = 0;
    const QByteArray gate = qgetenv(GateVariable.toLatin1().constData());
    if (workstationNumber() == 0 || gate.isEmpty() || meeting >= Meetings)
        return;
    const QByteArray ready = ReadyLine + QByteArray::number(meeting) + '\n';
    std::fwrite(ready.constData(), 1, size_t(ready.size()), stdout);
    // Standard output is a pipe here and would be buffered; unflushed, the line would stay in this
    // process while it blocks, and the parent would not open the gate.
    std::fflush(stdout);
    const int fd = ::open(gate.constData(), O_RDONLY | O_CLOEXEC);
    struct flock lock = gateByte(F_RDLCK, meeting++);
    int waited = -1;
    // A signal may interrupt the blocking wait without the lock being granted, so it is taken up
    // again.
    do
        waited = ::fcntl(fd, F_OFD_SETLKW, &lock);
    while (waited != 0 && errno == EINTR);
    ::close(fd);
}

QList<WorkstationEnd> runWorkstations(const WorkstationsRun& run)
{
    const cpu_set_t processor = oneProcessorOfOurs();
    // Forked before the gate is held: a copy of its descriptor would keep it shut.
    std::unique_ptr<Spinners> spinners;
    if (run.oneProcessor)
        spinners = std::make_unique<Spinners>(run.spinners, processor, run.limitMs);
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/nv-workstations-XXXXXX"));
    const QString gatePath = folder.filePath(QStringLiteral("gate"));
    Gate gate(gatePath);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Otherwise the copies would write their reports to the same place as the test program's own.
    environment.remove(QStringLiteral("GTEST_OUTPUT"));
    environment.insert(GateVariable, gatePath);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto it = run.values.begin(); it != run.values.end(); ++it)
        environment.insert(ValuePrefix + it.key(), it.value());

    struct Copy {
        std::unique_ptr<QProcess> process;
        QByteArray output;
        int reached = 0;  // meetings reached
        bool finished = false;
    };
    // Sized once and never resized: the signal handlers below keep references to the elements.
    std::vector<Copy> copies(size_t(run.count));
    QEventLoop loop;
    int opened = 0;  // meetings let go
    // Meeting 0 counts as reached from one ready line on. A finished copy is passed over, so one
    // that ended early does not hold up the others.
    const auto everyoneAt = [&](int meeting) {
        for (const Copy& copy : copies)
            if (copy.reached <= meeting && !copy.finished)
                return false;
        return true;
    };
    // Runs after each change of a copy's state. Say copy 1 has reached 2 meetings, copy 2 only 1,
    // and copy 2 ends: byte 1 is opened, then the loop stops at meeting 2, which copy 1 has yet to
    // reach.
    const auto settle = [&] {
        while (opened < Meetings && everyoneAt(opened))
            gate.open(opened++);
        bool allFinished = true;
        for (const Copy& copy : copies)
            allFinished = allFinished && copy.finished;
        if (allFinished)
            loop.quit();
    };
    for (int n = 1; n <= run.count; ++n) {
        Copy& copy = copies[size_t(n - 1)];
        copy.process = std::make_unique<QProcess>();
        QProcess& process = *copy.process;
        QProcessEnvironment own = environment;
        own.insert(NumberVariable, QString::number(n));
        process.setProcessEnvironment(own);
        process.setProcessChannelMode(QProcess::MergedChannels);
        // Runs in the child between fork and exec; the processor binding survives the exec.
        if (run.oneProcessor)
            process.setChildProcessModifier([processor] { ::sched_setaffinity(0, sizeof processor, &processor); });
        QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, [&copy, &settle] {
            copy.output += copy.process->readAllStandardOutput();
            // The whole output is counted again, not just the new piece, since a ready line can
            // arrive split over two reads.
            const int reached = int(copy.output.count(ReadyLine));
            if (reached != copy.reached) {
                copy.reached = reached;
                settle();
            }
        });
        QObject::connect(&process, &QProcess::finished, &loop, [&copy, &settle] {
            copy.output += copy.process->readAllStandardOutput();
            copy.finished = true;
            settle();
        });
        process.start(QCoreApplication::applicationFilePath(), {currentTestFilter()});
    }
    QTimer::singleShot(run.limitMs, &loop, &QEventLoop::quit);
    settle();
    loop.exec();

    QList<WorkstationEnd> ends;
    for (Copy& copy : copies) {
        QProcess& process = *copy.process;
        // Without this, waitForFinished would deliver the finished signal, and a copy killed here
        // would be marked as finished.
        QObject::disconnect(&process, nullptr, &loop, nullptr);
        WorkstationEnd end;
        end.finished = copy.finished;
        if (!copy.finished) {
            process.kill();
            process.waitForFinished(10000);
        }
        copy.output += process.readAllStandardOutput();
        // A copy that crashed has `finished` true but exit code -1; a killed one has false and -1.
        end.exitCode = copy.finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        end.output = QString::fromLocal8Bit(copy.output);
        ends.append(end);
    }
    return ends;
}

QString describe(const QList<WorkstationEnd>& ends)
{
    QString text;
    for (qsizetype i = 0; i < ends.size(); ++i) {
        const WorkstationEnd& end = ends[i];
        // The last two values go in with one arg call, so a "%1" inside a copy's output is left as
        // it is.
        text += QStringLiteral("--- workstation %1: %2\n%3\n")
                    .arg(i + 1)
                    .arg(end.finished ? QStringLiteral("exit %1").arg(end.exitCode)
                                      : QStringLiteral("killed, still running at the bound"),
                         end.output);
    }
    return text;
}

}  // namespace nv::test
