// Start-up figures of the program: the time from process start to the main window shown, and the resident
// memory once a 100,000-entry prediction file is loaded. Each run starts a fresh process of this program,
// which then plays the program's start with the real window on the offscreen platform.

#include "App.h"
#include "FileDialog.h"
#include "clsGridKq.h"
#include "clsTotoGrid.h"
#include "basMain.h"
#include "frmMain.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int Entries = 100000;
const char* const ChildFlag = "--startup-child";

// CLOCK_MONOTONIC counts from one point for the whole system, so a reading taken in the child can
// be subtracted from one taken in the parent.
int64_t MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Gives -1 when the status file can't be opened or has no VmRSS line.
long ResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // Of a line such as "VmRSS:   123456 kB", mid(6) drops the label, trimming drops the
        // padding, and the first word left is 123456.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Notes the moment the main window is first shown.
class ShownWatch : public QObject {
public:
    int64_t shownNs = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sits on the application and so sees the events of other objects too. The cast
        // picks out the main window, and the test for 0 keeps the first showing if the window is
        // shown again. Returning false lets every event go on to its receiver.
        if (shownNs == 0 && event->type() == QEvent::Show && qobject_cast<frmMain*>(watched))
            shownNs = MonotonicNs();
        return false;
    }
};

// The child's half of a run. The platform must be chosen before QApplication is made, and the
// watch installed before basMain::Main, or the window's first showing could be missed.
int RunChild(int argc, char** argv, const QString& file)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    App::SetPath(folder.path());
    ShownWatch watch;
    application.installEventFilter(&watch);
    const std::unique_ptr<frmMain> window = basMain::Main();
    // Answers the file dialog with the given file, so DataFileOpen needs no user.
    FileDialog::SetHandler([&](const FileDialog::Request&) { return QStringList{file}; });
    // The figure counts only when every sheet is listed.
    const int32_t sheets = Entries / 10;
    // With 100,000 entries at ten to a sheet, row 10000 must be captioned "10000". Exit code 2
    // makes RunOnce report the run as failed.
    if (!window->DataFileOpen() || window->TotoGrid().Body().Caption(1, sheets) != QString::number(sheets))
        return 2;
    // RunOnce reads these two numbers from the start of the child's standard output, so nothing
    // may be printed before them.
    std::printf("%lld %ld\n", static_cast<long long>(watch.shownNs), ResidentKb());
    return 0;
}

struct ChildFigures {
    int64_t shownNs = 0;
    long residentKb = 0;
};

// Starts one child and collects its figures through a pipe. The start time is read just before the
// spawn, so creating the process counts too.
bool RunOnce(const std::string& self, const std::string& file, int64_t& startNs, ChildFigures& figures)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // The argument array wants writable char pointers, hence the local copies.
    std::string flag = ChildFlag;
    std::string path = file;
    std::string program = self;
    char* args[] = {program.data(), flag.data(), path.data(), nullptr};
    pid_t child = 0;
    startNs = MonotonicNs();
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end, or a child that dies without printing would leave the
    // read below waiting forever for the end of the pipe.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return false;
    }
    FILE* out = fdopen(pipeEnds[0], "r");
    long long shown = 0;
    const bool read = std::fscanf(out, "%lld %ld", &shown, &figures.residentKb) == 2;
    std::fclose(out);
    int status = 0;
    // Reaps the child, then accepts the figures only if it exited normally with code 0.
    waitpid(child, &status, 0);
    figures.shownNs = shown;
    return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Benchmark functions receive only the state, so main leaves the two paths in these statics before
// it runs them.
std::string& SelfPath()
{
    static std::string path;
    return path;
}

std::string& FilePath()
{
    static std::string path;
    return path;
}

void BM_StartToMainWindow(benchmark::State& state)
{
    long residentKb = 0;
    for (auto _ : state) {
        int64_t startNs = 0;
        ChildFigures figures;
        if (!RunOnce(SelfPath(), FilePath(), startNs, figures)) {
            state.SkipWithError("the program's start failed");
            return;
        }
        // Manual time is given in seconds: 250,000,000 ns between spawn and showing becomes 0.25,
        // reported as 250 ms.
        state.SetIterationTime(double(figures.shownNs - startNs) / 1e9);
        // Memory is not averaged; the last run's figure is the one reported.
        residentKb = figures.residentKb;
    }
    state.counters["resident_MB_100k_entries"] = double(residentKb) / 1024.0;
}
BENCHMARK(BM_StartToMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A toto file: thirteen mark codes per line.
bool WriteEntries(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray line;
    for (int k = 0; k < Entries; ++k) {
        line.clear();
        for (int p = 0; p < 13; ++p) {
            if (p > 0)
                line += ',';
            // Dividing by the position makes later columns change more slowly. Line k = 5 reads
            // 2,2,1,1,1 and then eight zeros.
            line += char('0' + (k / (p + 1)) % 3);
        }
        line += "\r\n";
        file.write(line);
    }
    return true;
}

}

int main(int argc, char** argv)
{
    // Must come before the benchmark library sees the arguments: a child plays the start and
    // leaves without running benchmarks of its own.
    if (argc == 3 && std::strcmp(argv[1], ChildFlag) == 0)
        return RunChild(argc, argv, QString::fromLocal8Bit(argv[2]));

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("MSC-0456.csv"));
    if (!WriteEntries(file))
        return 1;
    char self[4096] = {};
    // readlink adds no terminator, so the string is built below from the returned length.
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return 1;
    SelfPath() = std::string(self, size_t(length));
    FilePath() = file.toStdString();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
