/*
 * Tests a process lister that reads a folder laid out like /proc and returns one entry per
 * process: the id in hex, a colon and the program's file name. FakeProc builds such a tree in a
 * temporary folder, and FillMachine adds processes whose name has to come from different sources.
 * A test passes the root to the clsProcess constructor; without one, the live system is read.
 * CheckProcess searches the same entries that GetProcessList returns.
 */
#include "clsProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {
// A process folder as the kernel lays it out, with only the entries the list reads.
class FakeProc {
public:
    void Process(int id, const QString& executable, const QByteArray& cmdline, const QByteArray& comm) const
    {
        const QString folder = m_root.filePath(QString::number(id));
        QDir().mkpath(folder);
        // An empty executable leaves the link out, as when it cannot be read. The target need not
        // exist, since a symbolic link may point nowhere.
        if (!executable.isEmpty())
            QFile::link(executable, folder + QStringLiteral("/exe"));
        Write(folder + QStringLiteral("/cmdline"), cmdline);
        Write(folder + QStringLiteral("/comm"), comm);
    }
    void Entry(const QString& name) const { QDir().mkpath(m_root.filePath(name)); }
    [[nodiscard]] QString Root() const { return m_root.path(); }

private:
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        // A failed ASSERT leaves only this helper; the failure is recorded but the test goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Deletes the tree when destroyed, so the object must outlive the use of Root().
    QTemporaryDir m_root;
};

// Joins words as the kernel writes a command line: each one ends with NUL, the last included.
QByteArray Words(std::initializer_list<const char*> words)
{
    QByteArray line;
    for (const char* word : words)
        line += QByteArray(word) + '\0';
    return line;
}

// A machine with a long-named Windows service under Wine, a kernel thread and another user's process.
void FillMachine(const FakeProc& proc)
{
    // The link wins over the command line, so the name is systemd and not init.
    proc.Process(1, QStringLiteral("/usr/lib/systemd/systemd"), Words({"/sbin/init", "splash"}), "systemd\n");
    // With neither link nor command line the name stays empty; the short name kthreadd is not
    // used, giving "2:".
    proc.Process(2, {}, {}, "kthreadd\n");
    proc.Process(300, {}, Words({"/usr/bin/python3", "-m", "http.server"}), "python3\n");
    // The short name is cut after 15 characters, here at the dot, so the full name must come from
    // elsewhere.
    proc.Process(1234, QStringLiteral("/opt/Rapport/RapportService.exe"), Words({"RapportService.exe"}), "RapportService.\n");
    // The link names the Wine loader. The program is found in the first word of the command line,
    // behind its last backslash.
    proc.Process(4000, QStringLiteral("/usr/lib/wine/wine64-preloader"),
                 Words({"C:\\Program Files\\Trusteer\\Rapport\\bin\\RapportMgmtService.exe", "/service"}), "RapportMgmtServ\n");
    // Without a command line the loader's own name stands, taken from the link because the short
    // name lacks its last letter.
    proc.Process(4001, QStringLiteral("/usr/lib/wine/wine64-preloader"), {}, "wine64-preloade\n");
    // Folders that are not numbers must be skipped: the count below is 6, not 8.
    proc.Entry(QStringLiteral("sys"));
    proc.Entry(QStringLiteral("irq"));
}
}

TEST(clsProcess, ListsIdsInHexAndProgramFileNames)
{
    const FakeProc proc;
    FillMachine(proc);
    QStringList list;
    EXPECT_EQ(clsProcess(proc.Root()).GetProcessList(list), 6);
    // Entries follow the ids as numbers, not as text, which would put 1234 before 2. 300 is 12C
    // and 4000 is FA0.
    EXPECT_EQ(list, QStringList({QStringLiteral("1:systemd"), QStringLiteral("2:"), QStringLiteral("12C:python3"),
                                 QStringLiteral("4D2:RapportService.exe"), QStringLiteral("FA0:RapportMgmtService.exe"),
                                 QStringLiteral("FA1:wine64-preloader")}));
}

TEST(clsProcess, UnreadableOrEmptyListLeavesTheArray)
{
    const FakeProc empty;
    // An empty and a missing root both return 0 and leave the caller's list as it was, so callers
    // must go by the count.
    for (const QString& root : {empty.Root(), empty.Root() + QStringLiteral("/missing")}) {
        QStringList list{QStringLiteral("kept")};
        EXPECT_EQ(clsProcess(root).GetProcessList(list), 0) << root.toStdString();
        EXPECT_EQ(list, QStringList{QStringLiteral("kept")});
        EXPECT_FALSE(clsProcess(root).CheckProcess(QStringLiteral("kept")));
    }
}

TEST(clsProcess, CheckProcessMatchesAnyPartIgnoringCase)
{
    const FakeProc proc;
    FillMachine(proc);
    const clsProcess processes(proc.Root());
    struct Case {
        const char* name;
        bool running;
    };
    // The name is sought in the whole entry, so even the id part "4D2:" matches.
    for (const Case& c : {Case{"RapportService.exe", true}, Case{"rapportservice.EXE", true}, Case{"MgmtService", true},
                          Case{"4D2:", true}, Case{"notepad.exe", false}})
        EXPECT_EQ(processes.CheckProcess(QString::fromLatin1(c.name)), c.running) << c.name;
}

// The test program's name is longer than the kernel's 15-character short name.
TEST(clsProcess, RealListHoldsThisProgramByItsFullName)
{
    const QString self = QString::number(::getpid(), 16).toUpper() + QLatin1Char(':') +
                         QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QStringList list;
    EXPECT_GT(clsProcess().GetProcessList(list), 1);
    EXPECT_TRUE(list.contains(self)) << self.toStdString();
}
