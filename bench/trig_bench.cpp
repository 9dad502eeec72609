// The arithmetic inside a frame on its own: the table sine and cosine, and
// the projection of the 20 vertices.
#include <benchmark/benchmark.h>

#include "frame_step.h"
#include "recorded_frames.h"
#include "trig.h"

namespace veltra {
namespace {

template <int16_t (*Function)(uint8_t)>
void TableLookup(benchmark::State& st) {
    uint8_t angle = 0;
    for (auto _ : st) benchmark::DoNotOptimize(Function(angle++));
}
BENCHMARK(TableLookup<ISin>)->Name("ISin");
BENCHMARK(TableLookup<ICos>)->Name("ICos");

void Projection(benchmark::State& st) {
    AnimationState state = SaverStartState();
    for (auto _ : st) {
        state.Alpha = static_cast<int16_t>(state.Alpha + state.dt1);
        state.Beta = static_cast<int16_t>(state.Beta + state.dt2);
        ProjectVertices(state);
        benchmark::DoNotOptimize(state.ScrX);
        benchmark::DoNotOptimize(state.ScrY);
    }
}
BENCHMARK(Projection);

}  // namespace
}  // namespace veltra
