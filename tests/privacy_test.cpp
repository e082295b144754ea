// Kinlume promises that nothing the user enters leaves the program: names
// and dates are used for the reading on screen and are gone when it closes.
// The program has no network code of its own. The links it offers (help,
// updates, the maker's site) are handed to the desktop, which opens them in
// the browser; Kinlume itself never connects anywhere.
//
// This test holds the real program to that from the outside. It starts
// kinlume on a display server, leaves it alone for a few seconds, and keeps
// looking at the sockets the process holds (/proc/<pid>/fd). Each must be a
// Unix-domain socket, the kind that only reaches programs on this computer
// (the display server, the session bus). A socket listed in /proc/net/tcp,
// tcp6, udp, udp6 or raw is a network connection, and a failure; so is one
// of any other kind, which would need looking into.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "test_support/program_home.h"

namespace {

const char* const kNetworkTables[] = {"tcp", "tcp6", "udp", "udp6", "raw", "raw6", "udplite", "udplite6"};

// The inodes of the sockets listed in /proc/net/<table>. The inode is the
// seventh field of the unix table and the tenth of the internet ones.
QSet<QString> SocketInodes(const QString& table) {
    QFile file(QStringLiteral("/proc/net/") + table);
    QSet<QString> inodes;
    if (!file.open(QIODevice::ReadOnly)) return inodes;
    const qsizetype column = table == QLatin1String("unix") ? 6 : 9;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].simplified().split(' ');
        if (fields.size() > column) inodes.insert(QString::fromLatin1(fields[column]));
    }
    return inodes;
}

QSet<QString> NetworkSocketInodes() {
    QSet<QString> inodes;
    for (const char* table : kNetworkTables) inodes += SocketInodes(QLatin1String(table));
    return inodes;
}

// The inodes of the sockets a process holds open: each such descriptor in
// /proc/<pid>/fd links to "socket:[<inode>]".
QSet<QString> OpenSockets(qint64 pid) {
    QSet<QString> inodes;
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        char target[256];
        const QByteArray path = fds.filePath(fd).toLocal8Bit();
        const ssize_t length = ::readlink(path.constData(), target, sizeof target - 1);
        if (length <= 0) continue;
        const QByteArray link(target, length);
        if (link.startsWith("socket:[") && link.endsWith(']'))
            inodes.insert(QString::fromLatin1(link.mid(8, link.size() - 9)));
    }
    return inodes;
}

// The inode of one of this test's own sockets.
QString InodeOf(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 ? QString::number(info.st_ino) : QString();
}

}  // namespace

class PrivacyTest : public QObject {
    Q_OBJECT
private slots:
    // The watch below is only as good as its reading of the tables: sockets
    // of each kind, opened here, are found where they belong.
    void tellsLocalFromNetworkSockets() {
        int pair[2];
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        const int tcp = ::socket(AF_INET, SOCK_STREAM, 0);
        const int udp = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in loopback{};
        loopback.sin_family = AF_INET;
        loopback.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        QVERIFY(tcp >= 0 && udp >= 0);
        QCOMPARE(::bind(tcp, reinterpret_cast<sockaddr*>(&loopback), sizeof loopback), 0);
        QCOMPARE(::listen(tcp, 1), 0);
        QCOMPARE(::bind(udp, reinterpret_cast<sockaddr*>(&loopback), sizeof loopback), 0);

        const QSet<QString> held = OpenSockets(QCoreApplication::applicationPid());
        const QSet<QString> local = SocketInodes(QStringLiteral("unix"));
        const QSet<QString> network = NetworkSocketInodes();
        for (const int fd : {pair[0], tcp, udp}) QVERIFY(held.contains(InodeOf(fd)));
        QVERIFY(local.contains(InodeOf(pair[0])) && !network.contains(InodeOf(pair[0])));
        QVERIFY(SocketInodes(QStringLiteral("tcp")).contains(InodeOf(tcp)) && !local.contains(InodeOf(tcp)));
        QVERIFY(SocketInodes(QStringLiteral("udp")).contains(InodeOf(udp)) && !local.contains(InodeOf(udp)));
        for (const int fd : {pair[0], pair[1], tcp, udp}) ::close(fd);
    }

    void runningProgramHoldsOnlyLocalSockets() {
        const kinlume::testing::ProgramHome home;
        QProcess program;
        program.setProcessEnvironment(home.Environment());
        program.setProgram(QStringLiteral(KINLUME_EXECUTABLE));
        program.start();
        QVERIFY(program.waitForStarted());
        const qint64 pid = program.processId();

        QStringList problems;
        QSet<QString> seen;
        QElapsedTimer watching;
        watching.start();
        while (watching.elapsed() < 5000 && program.state() == QProcess::Running) {
            const QSet<QString> held = OpenSockets(pid) - seen;
            QSet<QString> local = SocketInodes(QStringLiteral("unix"));
            QSet<QString> network = NetworkSocketInodes();
            for (const QString& inode : held) {
                if (local.contains(inode)) {
                    seen.insert(inode);
                    continue;
                }
                if (!network.contains(inode)) {
                    // Made after the tables were read, or already closed again.
                    local = SocketInodes(QStringLiteral("unix"));
                    network = NetworkSocketInodes();
                    if (local.contains(inode)) {
                        seen.insert(inode);
                        continue;
                    }
                    if (!network.contains(inode) && !OpenSockets(pid).contains(inode)) continue;
                }
                seen.insert(inode);
                problems.append(network.contains(inode)
                                    ? QStringLiteral("network socket %1").arg(inode)
                                    : QStringLiteral("socket %1 of a kind other than Unix-domain").arg(inode));
            }
            QTest::qWait(100);
        }
        QVERIFY2(program.state() == QProcess::Running, "kinlume stopped by itself");
        QVERIFY2(!seen.isEmpty(), "kinlume held no socket at all, not even to the display server");
        program.kill();
        program.waitForFinished(20000);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
};

QTEST_GUILESS_MAIN(PrivacyTest)
#include "privacy_test.moc"
