#pragma once
// Independent jobs on all processor cores. Every flight owns its mission
// state, so flights run side by side on threads of one process.
#include <cstddef>
#include <functional>

namespace flight {

// Runs job(0) to job(count - 1) on `threads` threads, handing out one job at
// a time to whichever thread is free. `done(n)` is called, one call at a
// time, after each job with the number of jobs done so far. The first
// exception a job throws is thrown here once every thread has stopped; no
// job starts after it.
void RunInThreads(std::size_t count, int threads, const std::function<void(std::size_t)>& job,
                  const std::function<void(std::size_t)>& done);

// The number of processor cores this process may use.
int CoreCount();

}  // namespace flight
