// Loads a 100,000-entry toto QLM file and a 100,000-line toto CSV file from disk and compares each
// load with simply reading the same file's bytes ("x_raw_read": load time / raw read time).

#include "clsTotoFileCsv.h"
#include "clsTotoFileQlm.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <random>

namespace {

constexpr int Entries = 100000;
constexpr uint32_t TotoEntryLimit = 1594323; // 3 to the 13th

// Made on first use and kept until the program ends, when the directory and the files in it are
// removed.
const QTemporaryDir& Folder()
{
    static const QTemporaryDir folder;
    return folder;
}

QString WriteFile(const QString& name, const QByteArray& bytes)
{
    const QString path = Folder().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The file is written on the first call, and later calls return the same path. The fixed seed
// gives the same entries on each run of the program.
const QString& QlmPath()
{
    static const QString path = [] {
        std::mt19937 random(1);
        QByteArray bytes = QByteArrayLiteral("DataType=toto\r\nKaisaikai=1234\r\nSingleCount=") + QByteArray::number(Entries)
            + QByteArrayLiteral("\r\n<SingleData>\r\n");
        // Each entry is one hexadecimal number below the limit, at most 1853D2.
        for (int i = 0; i < Entries; ++i)
            bytes += QByteArray::number(random() % TotoEntryLimit, 16).toUpper() + "\r\n";
        bytes += "</SingleData>\r\n";
        return WriteFile(QStringLiteral("bench.qlm"), bytes);
    }();
    return path;
}

const QString& CsvPath()
{
    static const QString path = [] {
        std::mt19937 random(2);
        QByteArray bytes;
        for (int i = 0; i < Entries; ++i) {
            for (int p = 0; p < 13; ++p) {
                bytes += char('0' + random() % 3);
                // The last mark is followed by the carriage return in place of a comma, and the
                // line feed comes after the loop: 13 marks, 12 commas and 2 end bytes make 27
                // bytes a line.
                bytes += p < 12 ? ',' : '\r';
            }
            bytes += '\n';
        }
        return WriteFile(QStringLiteral("bench.csv"), bytes);
    }();
    return path;
}

qint64 RawRead(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll().size();
}

// Seconds per call, the fastest of several rounds, so page-cache warm-up does not count.
template <typename Call>
double SecondsPerCall(Call&& call)
{
    using Clock = std::chrono::steady_clock;
    // Higher than any real round, so the first one replaces it.
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        const auto start = Clock::now();
        for (int i = 0; i < 20; ++i)
            benchmark::DoNotOptimize(call());
        // A round of 20 calls that takes 2 ms counts as 0.1 ms per call.
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count() / 20);
    }
    return best;
}

// The ratio uses SecondsPerCall for both the raw read and the load, not the library's own timing,
// so the two are measured alike. A raw read of 50 us and a load of 5 ms give 100.
template <typename Load>
void RunLoad(benchmark::State& state, const QString& path, Load&& load)
{
    const double raw = SecondsPerCall([&] { return RawRead(path); });
    for (auto _ : state) {
        // The load returns its entry count; any other number marks the benchmark as failed, so a
        // partial load can't pass for a fast one.
        if (load() != Entries)
            state.SkipWithError("the load did not give every entry");
    }
    state.SetItemsProcessed(state.iterations() * Entries);
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
    state.counters["raw_read_us"] = raw * 1e6;
    state.counters["x_raw_read"] = SecondsPerCall(load) / raw;
}

// Takes the path's function instead of the path, because registration runs before main and would
// otherwise write the file there.
void BM_RawRead(benchmark::State& state, const QString& (*path)())
{
    for (auto _ : state)
        benchmark::DoNotOptimize(RawRead(path()));
    state.SetItemsProcessed(state.iterations() * Entries);
}

void BM_QlmFileLoad(benchmark::State& state)
{
    // One reader serves all the loads, so each load after the first runs on an object already
    // used.
    clsTotoFileQlm reader;
    RunLoad(state, QlmPath(), [&] { return reader.QlmFileLoad(QlmPath()); });
}

void BM_CsvFileLoad(benchmark::State& state)
{
    clsTotoFileCsv reader;
    RunLoad(state, CsvPath(), [&] { return reader.CsvFileLoad(CsvPath()); });
}

}

BENCHMARK_CAPTURE(BM_RawRead, qlm, QlmPath)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QlmFileLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RawRead, csv, CsvPath)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CsvFileLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
