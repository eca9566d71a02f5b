#pragma once

#include <benchmark/benchmark.h>

#include <functional>

/// A test fixture, put to work outside a test.
template <class Fixture> struct Rig : Fixture {
    void TestBody() override {}
};

/// A fixture cannot be made twice in a process, so no benchmark may be repeated to find its number of iterations.
#define MEASURE(function, iterations)                                                                                  \
    BENCHMARK(function)->Iterations(iterations)->Unit(benchmark::kMillisecond)->UseRealTime()

double millisecondsOf(const std::function<void()>& work);
/// Calls of operator new so far, on this thread.
std::size_t allocationCount();

/// Times the two by turns, so that both meet the same machine, and reports their medians and the ratio.
/// `prepare(isSubject)` runs before each, untimed.
void compare(
    benchmark::State& state, const std::function<void()>& subject, const std::function<void()>& baseline,
    const std::function<void(bool)>& prepare = [](bool) {});
