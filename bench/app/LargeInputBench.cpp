// What hostile input files cost the program: the time and the peak memory of opening a 2 GB sparse QLM file
// of one line, a 2 GB CSV file of 268,435,456 real entries, and of loading the main window over a 2 GB sparse
// Quilmo.ini. Each case runs in a child process of its own, so its peak is its own; the label holds the boxes
// the program showed.

#include "App.h"
#include "FileDialog.h"
#include "MsgBox.h"
#include "frmMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <QFileInfo>

#include <chrono>
#include <cstring>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The cast comes before the shift because 2^31 = 2,147,483,648 is one more than a 32-bit int can
// hold.
constexpr qint64 FileSize = qint64(1) << 31;

// The field is given with its colon: for "VmRSS:", a line "VmRSS:  1234 kB" loses its first six
// characters, is trimmed and split at the blank, and gives 1234. The result is -1 when the file
// cannot be opened or no line starts with the field.
long StatusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// The peak resident size from now on is counted afresh.
void ResetPeak()
{
    // Writing 5 here makes the kernel set VmHWM back to the current VmRSS.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Growing the file by resize writes no data, so it takes hardly any disk space and reads back as
// zero bytes without a line break.
bool SparseFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.resize(FileSize);
}

// 2 GB of totoGOAL2 lines of eight bytes each.
bool CsvFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The block is 8 * 2^20 bytes = 8 MiB, so 256 writes reach FileSize exactly and no line is
    // cut.
    const QByteArray block = QByteArray("0,1,2,3\n").repeated(1 << 20);
    for (qint64 written = 0; written < FileSize; written += block.size()) {
        if (file.write(block) != block.size())
            return false;
    }
    return true;
}

// Crosses the pipe as raw bytes, so it must stay trivially copyable: a QString or any pointer
// would mean nothing in the parent.
struct Figures {
    double seconds = 0;
    long peakGrowthKb = 0;
    char boxes[512] = {};
};

// In the child: the program's own steps over the file, with every box recorded.
Figures RunCase(const QString& folder, const QString& file, bool settings)
{
    int argc = 1;
    char name[] = "large_input_bench";
    char* argv[] = {name, nullptr};
    // Must be set before the QApplication is built, since its constructor picks the platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    App::SetPath(folder);
    QStringList boxes;
    // Answering at once keeps a box from waiting for a user who is not there.
    MsgBox::SetHandler([&](const QString& text, int32_t, const QString& title) {
        boxes << title + QStringLiteral(": ") + text;
        return int32_t(MsgBox::Ok);
    });
    FileDialog::SetHandler([&](const FileDialog::Request&) { return QStringList{file}; });

    Figures figures;
    std::unique_ptr<frmMain> window;
    // When a data file is measured, the window is built before the clock starts; with settings,
    // building it is the measured work.
    if (!settings)
        window = std::make_unique<frmMain>();
    const long before = StatusKb("VmRSS:");
    ResetPeak();
    const auto start = std::chrono::steady_clock::now();
    if (settings)
        window = std::make_unique<frmMain>();
    else
        (void)window->DataFileOpen();
    figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    figures.peakGrowthKb = StatusKb("VmHWM:") - before;
    // At most 511 bytes are copied, so the array's last zero still ends the text.
    const QByteArray text = boxes.join(QStringLiteral(" | ")).toUtf8().left(sizeof figures.boxes - 1);
    std::memcpy(figures.boxes, text.constData(), size_t(text.size()));
    return figures;
}

bool RunInChild(const QString& folder, const QString& file, bool settings, Figures& figures)
{
    int ends[2];
    if (pipe(ends) != 0)
        return false;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        const Figures made = RunCase(folder, file, settings);
        // The few hundred bytes are below PIPE_BUF, so they go through in one piece and the parent
        // needs only one read.
        const bool written = write(ends[1], &made, sizeof made) == ssize_t(sizeof made);
        // Unlike exit, this skips the exit handlers and stdio buffers inherited from the parent.
        _exit(written ? 0 : 1);
    }
    // Without this the parent would hold a write end itself, and its read would never see the end
    // of the pipe if the child died early.
    close(ends[1]);
    const bool read = child > 0 && ::read(ends[0], &figures, sizeof figures) == ssize_t(sizeof figures);
    close(ends[0]);
    int status = 0;
    if (child > 0)
        waitpid(child, &status, 0);
    return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Report(benchmark::State& state, const QString& relative, bool (*make)(const QString&), bool settings)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(relative);
    if (!QDir().mkpath(QFileInfo(file).path()) || !make(file)) {
        state.SkipWithError("the input file could not be made");
        return;
    }
    Figures figures;
    for (auto _ : state) {
        if (!RunInChild(folder.path(), file, settings, figures)) {
            state.SkipWithError("the case's process failed");
            return;
        }
        // The time comes from the child, so the fork and the application's start are not counted.
        state.SetIterationTime(figures.seconds);
    }
    state.counters["peak_growth_MB"] = double(figures.peakGrowthKb) / 1024.0;
    state.SetLabel(figures.boxes[0] ? figures.boxes : "no box");
}

void BM_SparseQlmOfOneLine(benchmark::State& state)
{
    Report(state, QStringLiteral("UserData/sparse.qlm"), SparseFile, false);
}

void BM_CsvOfTwoGigabytes(benchmark::State& state)
{
    Report(state, QStringLiteral("UserData/GX2-0457.csv"), CsvFile, false);
}

void BM_SparseQuilmoIni(benchmark::State& state)
{
    Report(state, QStringLiteral("SysData/Quilmo.ini"), SparseFile, true);
}

}

// Manual time takes what SetIterationTime was given, and the fixed count stops the library from
// choosing its own number of runs.
BENCHMARK(BM_SparseQlmOfOneLine)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CsvOfTwoGigabytes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SparseQuilmoIni)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
