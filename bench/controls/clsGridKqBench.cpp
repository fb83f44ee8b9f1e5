/*
 * Measures what one scroll step costs in a grid of 10,000 rows, in time and in cells drawn.
 * SheetBody builds a shown window with a filled grid and finds the grid's vertical bar. Scroll
 * then moves that bar once per iteration, timing the move and reading the grid's drawn-cell
 * counter on both sides of it. The two benchmarks differ only in the step. The offscreen platform
 * has to be set before the application is made, and the application before any SheetBody.
 */
#include "PictureBox.h"
#include "ScrollBar.h"
#include "clsGridKq.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int32_t DataRows = 10000;

// The sheet list's body: four visible columns and nine visible rows over 10,000 sheets whose
// number differs on every row and whose other cells repeat, as loaded sheets do.
class SheetBody {
public:
    SheetBody()
        : m_window(std::make_unique<QWidget>())
        , m_container(new PictureBox(m_window.get()))
    {
        m_window->resize(400, 400);
        m_container->setGeometry(10, 10, 300, 300);
        m_window->show();
        m_grid.Initialize(m_container);
        m_grid.SetGridColRow(4, 9, 30, 20);
        const int32_t widths[] = {40, 30, 60, 60};
        for (int32_t col = 1; col <= 4; ++col)
            m_grid.SetColWidth(col, widths[col - 1]);
        m_grid.SetDataColRow(4, DataRows);
        for (int32_t row = 1; row <= DataRows; ++row) {
            m_grid.SetCaption(1, row, QString::number(row));
            m_grid.SetCaption(2, row, QStringLiteral("10"));
            m_grid.SetCaption(3, row, row % 3 == 0 ? QStringLiteral("正常") : QString());
            m_grid.SetCaption(4, row, row % 5 == 0 ? QStringLiteral("済") : QString());
        }
        m_grid.SetSelectNo(5);
        m_grid.Refresh();
        // The grid is not asked for its bar; it is looked up among the container's children by its
        // orientation.
        for (ScrollBar* bar : m_container->findChildren<ScrollBar*>())
            if (bar->orientation() == Qt::Vertical)
                m_bar = bar;
    }

    [[nodiscard]] clsGridKq& Grid() { return m_grid; }
    // Moving the bar is what the user's scrolling does: its change handling refreshes the grid.
    [[nodiscard]] ScrollBar& Bar() { return *m_bar; }

private:
    // Declared first because the container is made as its child. Members go in reverse order, so
    // the grid is destroyed while the window and container still exist.
    std::unique_ptr<QWidget> m_window;
    PictureBox* m_container;
    clsGridKq m_grid;
    ScrollBar* m_bar = nullptr;
};

void Scroll(benchmark::State& state, int32_t step)
{
    SheetBody body;
    ScrollBar& bar = body.Bar();
    const int32_t last = bar.Max();
    std::vector<double> times;
    int64_t cells = 0;
    int32_t value = 1;
    for (auto _ : state) {
        // Goes back to the top when the next step would pass the end. With step 10 and a last
        // value of 25, the bar visits 11, 21, 1, 11.
        value = value + step > last ? 1 : value + step;
        // The counter is a running total, so its difference gives this move's cells; both readings
        // stay outside the timed span.
        const int64_t before = body.Grid().DrawnCellCount();
        const auto start = std::chrono::steady_clock::now();
        bar.SetValue(value);
        const auto end = std::chrono::steady_clock::now();
        cells += body.Grid().DrawnCellCount() - before;
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    // Puts the middle time in its place without a full sort; for an even count it is the upper of
    // the two middle ones.
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["cells_per_refresh"] = static_cast<double>(cells) / static_cast<double>(times.size());
}

void BM_ScrollOneRow(benchmark::State& state) { Scroll(state, 1); }
// Ten rows is more than the nine shown, so a step down leaves no row in view: rows 1 to 9 give way
// to 11 to 19.
void BM_ScrollOnePage(benchmark::State& state) { Scroll(state, 10); }

BENCHMARK(BM_ScrollOneRow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollOnePage)->Unit(benchmark::kMicrosecond);

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
