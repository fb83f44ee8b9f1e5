#pragma once

// The two figures of one purchase site: its driver's SendData of a full ten-entry toto sheet on the
// fake site's single-entry page, beside one in-page script that ticks the same boxes in a single
// call, the least the browser link can take. A site's benchmark program gives a Store with:
//     void OpenSheet();            a fresh single-entry page with no box ticked
//     bool SendSheet();            the driver's SendData of the sheet
//     HtmlDocument Document();     the page shown
//     QString TickScript() const;  the one in-page script, given Boxes() as its one argument
//     QJsonArray Boxes() const;
// and, where SendData also presses the site's next button and waits for the next page:
//     bool TickSheet();            the driver's ticking of the sheet alone

#include "DocumentContext.h"
#include "HtmlDocument.h"

#include <QApplication>
#include <QJsonArray>
#include <benchmark/benchmark.h>
#include <vector>

namespace SheetBenchmark {

template <typename Store, bool (Store::*Send)() = &Store::SendSheet>
void SendData(benchmark::State& state, Store* store)
{
    for (auto _ : state) {
        state.PauseTiming();
        store->OpenSheet();
        state.ResumeTiming();
        if (!(store->*Send)())
            state.SkipWithError("SendData failed");
    }
}

template <typename Store>
void OneInPageScript(benchmark::State& state, Store* store)
{
    const QJsonArray boxes = store->Boxes();
    const QString script = store->TickScript();
    for (auto _ : state) {
        state.PauseTiming();
        store->OpenSheet();
        const HtmlDocument document = store->Document();
        state.ResumeTiming();
        document.Context()->Call(QString(), script, QJsonArray { boxes }, DocumentContext::Reply::Value);
    }
}

// The program's main: the store is made once, after the application, for every run.
template <typename Store>
int Main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    Store store;
    constexpr int Runs = 15;
    std::vector<benchmark::internal::Benchmark*> benches = {
        benchmark::RegisterBenchmark("SendDataFullTotoSheet", SendData<Store>, &store),
        benchmark::RegisterBenchmark("OneInPageScriptLimit", OneInPageScript<Store>, &store),
    };
    if constexpr (requires(Store& site) { site.TickSheet(); })
        benches.push_back(benchmark::RegisterBenchmark("SendDataTickingAlone", SendData<Store, &Store::TickSheet>, &store));
    for (auto* bench : benches)
        bench->Iterations(1)->Repetitions(Runs)->ReportAggregatesOnly(true)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}
