#pragma once

// The two figures of one purchase site: its driver's SendData of a full ten-entry toto sheet on the
// fake site's single-entry page, beside one in-page script that ticks the same boxes in a single
// call, the least the browser link can take. A site's benchmark program gives a Store with:
//     void OpenSheet();            a fresh single-entry page with no box ticked
//     bool SendSheet();            the driver's SendData of the sheet
//     HtmlDocument Document();     the page shown
//     QJsonArray Boxes() const;    the sheet's boxes for the one in-page script
// and, where its boxes are not found by name alone as NameTickScript finds them,
//     QString TickScript() const;  the one in-page script, given Boxes() as its one argument
// A site whose SendData also presses the site's next button and waits for the next page may give
//     bool TickSheet();            the driver's ticking of the sheet alone
//     bool TurnPage();             that button and wait alone, on the fresh page
// and gets a figure for each, so the two others can be told apart from the site's page load.
// SheetStore (SheetStore.h) gives all of these but OpenSheet.

#include "CheckData.h"
#include "DocumentContext.h"
#include "HtmlDocument.h"

#include <QApplication>
#include <QJsonArray>
#include <benchmark/benchmark.h>
#include <vector>

namespace SheetBenchmark {

// The full ten-entry toto sheet of both figures.
inline Lottery::CheckData FullTotoSheet()
{
    Lottery::CheckData sheet = Lottery::CheckData::ForKind(Lottery::KujiToto);
    for (int entry = 0; entry < Lottery::SheetSize; ++entry)
        for (int position = 0; position < Lottery::PositionCount(Lottery::KujiToto); ++position)
            sheet.Set(entry, position, (entry * 7 + position * 3) % 3, true);
    return sheet;
}

// The boxes of the sheet's marks in the order SendData ticks them, each as box(entry, position, mark)
// writes it for the store's one script.
template <typename Box>
QJsonArray MarkedBoxes(const Lottery::CheckData& sheet, Box&& box)
{
    QJsonArray boxes;
    for (int entry = 0; entry <= sheet.UBound(1); ++entry)
        for (int position = 0; position <= sheet.UBound(2); ++position)
            for (int mark = 0; mark <= sheet.UBound(3); ++mark)
                if (sheet.Get(entry, position, mark))
                    boxes.append(box(entry, position, mark));
    return boxes;
}

// The one in-page script of a site whose boxes are found by name: each of [name, clicked] not ticked
// yet is clicked or ticked.
inline QString NameTickScript()
{
    return QStringLiteral(
        "function(boxes) { for (const [name, click] of boxes) { const box = document.getElementsByName(name)[0];"
        " if (box.checked) continue; if (click) box.click(); else box.checked = true; } return boxes.length; }");
}

template <typename Store>
QString TickScriptOf(const Store& store)
{
    if constexpr (requires { store.TickScript(); })
        return store.TickScript();
    else
        return NameTickScript();
}

template <typename Store, auto Send = &Store::SendSheet>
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
    const QString script = TickScriptOf(*store);
    for (auto _ : state) {
        state.PauseTiming();
        store->OpenSheet();
        const HtmlDocument document = store->Document();
        state.ResumeTiming();
        document.Context()->Call(QString(), script, QJsonArray { QJsonValue(boxes) }, DocumentContext::Reply::Value);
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
    std::vector<benchmark::internal::Benchmark*> benches { benchmark::RegisterBenchmark("SendDataFullTotoSheet", SendData<Store>, &store),
                                                           benchmark::RegisterBenchmark("OneInPageScriptLimit", OneInPageScript<Store>, &store) };
    if constexpr (requires { store.TickSheet(); })
        benches.push_back(benchmark::RegisterBenchmark("SendDataTickingAlone", SendData<Store, &Store::TickSheet>, &store));
    if constexpr (requires { store.TurnPage(); })
        benches.push_back(benchmark::RegisterBenchmark("NextPageAlone", SendData<Store, &Store::TurnPage>, &store));
    for (auto* bench : benches)
        bench->Iterations(1)->Repetitions(Runs)->ReportAggregatesOnly(true)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}
