/*
 * Supplies the benchmarks' clock, their comparison of two pieces of work, and a count of
 * allocations. The count comes from replacing the global operator new, which the standard array
 * form also calls, and it is kept for each thread separately.
 */
#include "Measuring.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace {

thread_local std::size_t allocations = 0;

// Sorts its own copy. An even number of values gives the upper of the middle two, so 1, 2, 3, 4
// yields 3; an empty list is not allowed.
double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

} // namespace

[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

std::size_t allocationCount()
{
    return allocations;
}

double millisecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void compare(benchmark::State& state, const std::function<void()>& subject, const std::function<void()>& baseline,
             const std::function<void(bool)>& prepare)
{
    std::vector<double> subjectTimes, baselineTimes;
    for (auto _ : state) {
        prepare(true);
        subjectTimes.push_back(millisecondsOf(subject));
        prepare(false);
        baselineTimes.push_back(millisecondsOf(baseline));
    }
    state.counters["subject_ms"] = median(subjectTimes);
    state.counters["baseline_ms"] = median(baselineTimes);
    // A ratio of 2 means that the subject took twice as long as the baseline.
    state.counters["ratio"] = median(subjectTimes) / median(baselineTimes);
}
