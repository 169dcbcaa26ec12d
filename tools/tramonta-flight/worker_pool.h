#pragma once
// Independent jobs on all processor cores. The model's state belongs to the
// process, so each worker is a process of its own (fork), which leaves the
// single flight exactly as fast as before; results come back through pipes.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace flight {

// Runs job(0) to job(count - 1) on `workers` worker processes, handing out
// one job at a time to whichever worker is free, and returns the results in
// job order. `done(n)` is called in this process after each result. Throws
// plat::Error when a worker fails.
std::vector<std::string> RunInWorkers(std::size_t count, int workers,
                                      const std::function<std::string(std::size_t)>& job,
                                      const std::function<void(std::size_t)>& done);

// The number of processor cores this process may use.
int CoreCount();

}  // namespace flight
