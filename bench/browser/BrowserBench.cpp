// The browser layer's costs, each beside the same work done by one script in the page, which is
// the least the DevTools link can take: one element property read, and a LinkClick that walks a
// page of 200 links to its last one.

#include "DocumentContext.h"
#include "FakeSiteServer.h"
#include "HeadlessChromium.h"
#include "HtmlDocument.h"
#include "Runtime.h"
#include "clsIE.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

// The walk of clsIE's link finders, done by the page itself in one call.
const QString BatchedLinkClick = QStringLiteral(R"JS(function (text) {
  const links = document.links;
  for (let i = 0; i < links.length; ++i) {
    if (links[i].innerText.replace(/^ +| +$/g, '') === text) { links[i].click(); return true; }
  }
  return false;
})JS");

const QString BatchedRead = QStringLiteral("function (id) { return document.getElementById(id).innerText; }");

// The server, the browser and a driver on the page of 200 links, made once for every run.
struct Bench {
    FakeSiteServer site{QStringLiteral(QUILMO_TEST_SITES "/common")};
    HeadlessChromium chromium;
    clsIE ie;

    Bench()
    {
        ie.Initialize();
        ie.Navigate(site.Url(QStringLiteral("/links200.html")));
        if (ie.ReadyState() != 4 || ie.document().links().length() != 200)
            qFatal("the page of links did not load");
    }

    // Runs a function of the page in its document, as the batched counterpart of a layer call.
    void InPage(const QString& function, const QString& argument)
    {
        const HtmlDocument page = ie.document();
        page.Context()->Call({}, function, QJsonArray{argument}, DocumentContext::Reply::Value);
    }
};

Bench& Shared()
{
    static Bench bench;
    return bench;
}

// Times each iteration alone and reports the median, which a stray scheduling delay cannot move.
template <typename Work>
void Median(benchmark::State& state, Work&& work)
{
    std::vector<qint64> times;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        work();
        times.push_back(clock.nsecsElapsed());
        // Events run between the reads as in the program, so each read goes to the page.
        state.PauseTiming();
        Runtime::DoEvents();
        state.ResumeTiming();
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    state.counters["median_us"] = static_cast<double>(times[times.size() / 2]) / 1000.0;
}

void BM_ElementPropertyRead(benchmark::State& state)
{
    const HtmlElement link = Shared().ie.document().getElementById(QStringLiteral("link200"));
    Median(state, [&] { benchmark::DoNotOptimize(link.innerText()); });
}

void BM_ElementPropertyRead_BatchedScript(benchmark::State& state)
{
    Median(state, [] { Shared().InPage(BatchedRead, QStringLiteral("link200")); });
}

void BM_LinkClickWalk200(benchmark::State& state)
{
    Median(state, [] {
        if (!Shared().ie.LinkClick(QStringLiteral("最後のリンク")))
            qFatal("the last link was not found");
    });
}

// The same walk and click in one call, followed by the same wait for the load that LinkClick makes.
void BM_LinkClickWalk200_BatchedScript(benchmark::State& state)
{
    Median(state, [] {
        Shared().InPage(BatchedLinkClick, QStringLiteral("最後のリンク"));
        Shared().ie.LoadWait(10);
    });
}

BENCHMARK(BM_ElementPropertyRead)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ElementPropertyRead_BatchedScript)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LinkClickWalk200)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinkClickWalk200_BatchedScript)->Iterations(100)->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
