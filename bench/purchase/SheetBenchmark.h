#pragma once

// The two figures of one purchase site: its driver's SendData of a full ten-entry toto sheet on the
// fake site's single-entry page, beside one in-page script that ticks the same boxes in a single
// call, the least the browser link can take. A site's benchmark program gives a Store with:
//     void OpenSheet();            a fresh single-entry page with no box ticked
//     bool SendSheet();            the driver's SendData of FullTotoSheet()
//     HtmlDocument Document();     the page shown
//     QJsonArray Boxes() const;    the sheet's boxes for the one in-page script (TotoBoxes)

#include "CheckData.h"
#include "DocumentContext.h"
#include "HtmlDocument.h"
#include "LotteryCodes.h"

#include <QApplication>
#include <QJsonArray>
#include <QString>
#include <benchmark/benchmark.h>
#include <cstdint>

namespace SheetBenchmark {

// The sheet of both figures: ten toto entries.
inline Lottery::CheckData FullTotoSheet()
{
    Lottery::CheckData sheet = Lottery::CheckData::ForKind(Lottery::KujiToto);
    for (int entry = 0; entry < 10; ++entry)
        for (int position = 0; position < 13; ++position)
            sheet.Set(entry, position, (entry * 7 + position * 3) % 3, true);
    return sheet;
}

// The sheet's marked boxes as [name, clicked] pairs, clicked at the site's clicked position and
// ticked elsewhere, as SendData does; nameOf gives a box's name from entry, position and mark.
template <typename NameOf>
QJsonArray TotoBoxes(const Lottery::CheckData& sheet, int32_t clickedPosition, NameOf&& nameOf)
{
    QJsonArray boxes;
    for (int entry = 0; entry < 10; ++entry)
        for (int position = 0; position < 13; ++position)
            for (int mark = 0; mark < 3; ++mark)
                if (sheet.Get(entry, position, mark))
                    boxes.append(QJsonArray { nameOf(entry, position, mark), position == clickedPosition });
    return boxes;
}

// The one in-page script: ticks each box of Boxes() not ticked yet.
inline QString TickScript()
{
    return QStringLiteral(
        "function(boxes) { for (const [name, click] of boxes) { const box = document.getElementsByName(name)[0];"
        " if (box.checked) continue; if (click) box.click(); else box.checked = true; } return boxes.length; }");
}

template <typename Store>
void SendData(benchmark::State& state, Store* store)
{
    for (auto _ : state) {
        state.PauseTiming();
        store->OpenSheet();
        state.ResumeTiming();
        if (!store->SendSheet())
            state.SkipWithError("SendData failed");
    }
}

template <typename Store>
void OneInPageScript(benchmark::State& state, Store* store)
{
    const QJsonArray boxes = store->Boxes();
    const QString script = TickScript();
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
    for (auto* bench : { benchmark::RegisterBenchmark("SendDataFullTotoSheet", SendData<Store>, &store),
                         benchmark::RegisterBenchmark("OneInPageScriptLimit", OneInPageScript<Store>, &store) })
        bench->Iterations(1)->Repetitions(Runs)->ReportAggregatesOnly(true)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}
