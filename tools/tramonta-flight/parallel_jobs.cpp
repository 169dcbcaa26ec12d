/*
 * Spreads numbered jobs over threads. The calling thread and its helpers run the same loop: take
 * the next index under the mutex, run the job unlocked, then count and report it under the mutex
 * again.
 */
#include "tools/tramonta-flight/parallel_jobs.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace flight {

int CoreCount() {
    cpu_set_t set;
    if (::sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return static_cast<int>(std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN)));
}

void RunInThreads(std::size_t count, int threads, const std::function<void(std::size_t)>& job,
                  const std::function<void(std::size_t)>& done) {
    std::mutex lock;
    std::size_t next = 0, finished = 0;
    std::exception_ptr failure;
    const auto work = [&] {
        for (;;) {
            std::size_t i;
            {
                const std::lock_guard<std::mutex> hold(lock);
                if (failure || next == count) return;
                i = next++;
            }
            // An exception from done lands here too; unwinding has released the mutex by then, so
            // the handler can lock it.
            try {
                job(i);
                const std::lock_guard<std::mutex> hold(lock);
                done(++finished);
            } catch (...) {
                const std::lock_guard<std::mutex> hold(lock);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    // The caller works too: 8 threads for 3 jobs start two helpers.
    const auto n = std::min<std::size_t>(std::size_t(std::max(1, threads)), count);
    std::vector<std::jthread> pool;
    for (std::size_t t = 1; t < n; ++t) pool.emplace_back(work);
    work();
    // Destroying the jthreads joins them, so failure has no writer left when it is read unlocked.
    pool.clear();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace flight
