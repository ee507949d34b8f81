// Measures the real application on a full board. Each figure is given as a multiple of one plain copy of the window,
// so that it means much the same on any machine.

#include "app/shell/Document.h"
#include "bench/FullBoard.h"
#include "tests/app/support/User.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>

namespace voltara {
namespace {

/// In blits.
const std::map<std::string, double> budgets{
    {"DragFrame", 2}, {"RepaintFullBoard", 7.5}, {"SolveFrame", 10}, {"UndoFullBoard", 100}, {"SwitchView", 100}};

struct BusyUser : User {
    BusyUser()
    {
        startWith(fullBoard());
        waitForTheToast();
    }

    // Called before the timed loops, so that painting left over from the setup does not fall into
    // the first measured frame.
    void waitForTheToast()
    {
        wait(5000);
        screenshot();
    }
};

// The yardstick for the other figures. The copy owns its pixels, so taking bits() in the loop does
// not have to detach the image.
void Blit(benchmark::State& state)
{
    QImage from(Stage::size, QImage::Format_RGB32);
    from.fill(Qt::green);
    QImage to = from.copy();
    for ([[maybe_unused]] auto _ : state) {
        std::memcpy(to.bits(), from.constBits(), from.sizeInBytes());
        // Makes the compiler assume that the memory is read, so that it cannot drop a copy whose
        // result is never used.
        benchmark::ClobberMemory();
    }
}

void DragFrame(benchmark::State& state)
{
    BusyUser user;
    user.press(user.gripOn(*user.board().components().front()));
    int step = 0;
    for ([[maybe_unused]] auto _ : state) {
        // To and fro across the board, some pixels at a time.
        ++step;
        // The remainder and the absolute value make each coordinate run down and up again. At step
        // 1, 7 - 600 gives 593 and so x = 853; at step 86 x is down to 262, and from there it
        // climbs again, within 260 to 860.
        user.moveTo({260.0 + std::abs(step * 7 % 1200 - 600), 150.0 + std::abs(step * 3 % 1000 - 500)});
        user.screenshot();
    }
}

void RepaintFullBoard(benchmark::State& state)
{
    BusyUser user;
    for ([[maybe_unused]] auto _ : state) {
        user.stage.compositor().damage({{}, Stage::size});
        user.screenshot();
    }
}

void SolveFrame(benchmark::State& state)
{
    BusyUser user;
    user.toggleMode();
    user.waitForTheToast();
    Simulation& simulation = user.workbench().simulation();
    for (const auto& component : user.board().components())
        if (component->isPowerSupply())
            simulation.connectPowerSupply(*component);
    for ([[maybe_unused]] auto _ : state) {
        simulation.circuitShapeChanged();
        user.clock.step();
    }
    // A blown part or a first component without current means that a dead circuit was timed. The
    // error makes the reporter pass over this run, so it never counts as a best time.
    if (std::ranges::any_of(user.board().components(), &Component::hasBlown) ||
        user.board().components().front()->current == 0)
        state.SkipWithError("the board did not keep running");
}

void UndoFullBoard(benchmark::State& state)
{
    BusyUser user;
    user.drawWire(hole(2, 3), hole(2, 6));
    Document& document = user.workbench().document();
    for ([[maybe_unused]] auto _ : state) {
        // Redoes when there is nothing left to undo, so that every pass has work. With one entry
        // in the history the passes alternate: undo, redo, undo.
        document.history().canUndo() ? document.undo() : document.redo();
        user.screenshot();
    }
}

void SwitchView(benchmark::State& state)
{
    BusyUser user;
    for ([[maybe_unused]] auto _ : state) {
        const bool schematic = user.workbench().workspace().isSchematic();
        user.workbench().modes().selectConstructView(schematic ? View::Component : View::Schematic);
        user.screenshot();
    }
}

// A benchmark is named after its function, and its budget is found by that name. All share one
// unit, because the reporter divides their times just as they are reported.
BENCHMARK(Blit)->Unit(benchmark::kMillisecond);
BENCHMARK(DragFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(RepaintFullBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(SolveFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(UndoFullBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchView)->Unit(benchmark::kMillisecond);

/// Reports as the command line asks, and then holds the best time of each benchmark against its budget. That goes to
/// standard error, so that JSON or CSV on standard output stays whole.
class BudgetReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override { return display_->ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        display_->ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            // Keeps a time that is already there, so that with repetitions the smallest one stays.
            double& best = best_.try_emplace(run.benchmark_name(), run.GetAdjustedRealTime()).first->second;
            best = std::min(best, run.GetAdjustedRealTime());
        }
    }

    void Finalize() override
    {
        display_->Finalize();
        std::fputc('\n', stderr);
        for (const auto& [name, budget] : budgets) {
            // A filter on the command line can leave out this benchmark or Blit, and then there is
            // no ratio. With both, 3 ms against a Blit of 1.2 ms makes 2.5 blits, which is over a
            // budget of 2.
            if (!best_.contains(name) || !best_.contains("Blit"))
                continue;
            const double blits = best_[name] / best_["Blit"];
            std::fprintf(stderr, "%-18s %6.1f blits of %4g%s\n", name.c_str(), blits, budget,
                         blits > budget ? "  TOO SLOW" : "");
        }
    }

private:
    benchmark::BenchmarkReporter* display_ = benchmark::CreateDefaultDisplayReporter();
    std::map<std::string, double> best_;
};

} // namespace
} // namespace voltara

int main(int argc, char** argv)
{
    // Qt picks its platform when the application is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Made after Initialize, since the flags read there decide which display reporter it wraps.
    voltara::BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
