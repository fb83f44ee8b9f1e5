// Loads a 100,000-entry toto file into the sheet list on a shown window and measures the time from the
// load call to the first paint of the body's drawing surface after it (10,000 sheets, nine rows shown).
// Between timed loads a one-entry file is loaded untimed, so every timed load changes the shown rows.

#include "PictureBox.h"
#include "clsGridKq.h"
#include "clsTotoGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <random>
#include <vector>

namespace {

constexpr int Entries = 100000;
constexpr int Positions = 13;

QString WriteFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

std::vector<std::array<int, Positions>> RandomEntries(int count)
{
    std::mt19937 random(7);
    std::vector<std::array<int, Positions>> entries(count);
    for (auto& entry : entries)
        for (int& mark : entry)
            mark = static_cast<int>(random() % 3);
    return entries;
}

QByteArray CsvBytes(int count)
{
    QByteArray bytes;
    for (const auto& entry : RandomEntries(count)) {
        for (int p = 0; p < Positions; ++p) {
            bytes += char('0' + entry[p]);
            bytes += p + 1 < Positions ? "," : "\r\n";
        }
    }
    return bytes;
}

QByteArray QlmBytes(int count)
{
    QByteArray bytes = "DataType=toto\r\nKaisaikai=1234\r\nSingleCount=" + QByteArray::number(count) + "\r\n<SingleData>\r\n";
    for (const auto& entry : RandomEntries(count)) {
        uint32_t number = 0;
        for (int p = Positions; p-- > 0;)
            number = number * 3 + entry[p];
        bytes += QByteArray::number(number, 16).toUpper() + "\r\n";
    }
    return bytes + "</SingleData>\r\n";
}

// Notes each paint of a widget; the flag is read once the paint has been carried out.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// The main window's sheet list as it stands: a header strip over the body, shown.
class Screen {
public:
    Screen()
    {
        auto* top = new PictureBox(&window);
        auto* body = new PictureBox(&window);
        body->move(0, 40);
        window.resize(320, 320);
        list.Initialize(top, body);
        window.show();
        for (PictureBox* box : body->findChildren<PictureBox*>())
            box->installEventFilter(&watch);
        QApplication::processEvents();
    }

    // Milliseconds from the call to the first painted rows.
    double TimedLoad(const std::function<void()>& load)
    {
        watch.painted = false;
        QElapsedTimer timer;
        timer.start();
        load();
        while (!watch.painted)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }

    QWidget window;
    clsTotoGrid list;
    PaintWatch watch;
};

struct Files {
    QTemporaryDir folder;
    QString bigCsv = WriteFile(folder, "big.csv", CsvBytes(Entries));
    QString smallCsv = WriteFile(folder, "small.csv", CsvBytes(1));
    QString bigQlm = WriteFile(folder, "big.qlm", QlmBytes(Entries));
};

// Made in main, so the window goes before the application does.
Files* TheFiles = nullptr;
Screen* TheScreen = nullptr;

void BM_SheetListCsv(benchmark::State& state)
{
    Files& files = *TheFiles;
    Screen& screen = *TheScreen;
    for (auto _ : state) {
        screen.list.CsvFileLoad(files.smallCsv);
        const double ms = screen.TimedLoad([&] { screen.list.CsvFileLoad(files.bigCsv); });
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["sheets"] = screen.list.Body().Caption(1, Entries / 10).toDouble();
}

void BM_SheetListQlm(benchmark::State& state)
{
    Files& files = *TheFiles;
    Screen& screen = *TheScreen;
    Lottery::Kaisaikai round = 0;
    Lottery::Kumi group = 0;
    for (auto _ : state) {
        screen.list.CsvFileLoad(files.smallCsv);
        const double ms = screen.TimedLoad([&] { screen.list.QlmFileLoad(files.bigQlm, round, group); });
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["sheets"] = screen.list.Body().Caption(1, Entries / 10).toDouble();
}

}

BENCHMARK(BM_SheetListCsv)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_SheetListQlm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Files files;
    Screen screen;
    TheFiles = &files;
    TheScreen = &screen;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
