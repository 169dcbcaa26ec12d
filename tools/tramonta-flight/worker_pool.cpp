/*
 * Forks worker processes and trades job numbers and results with each over its own pair of pipes.
 * RunInWorkers gives every worker a first job, then polls; a result that arrives goes into the
 * slot of its job number and its sender gets the next job. A closed job pipe tells a worker to
 * end, so the parent closes it before waiting for the exit.
 */
#include "tools/tramonta-flight/worker_pool.h"

#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/error.h"

namespace flight {

namespace {

// All `size` bytes through `io` (read or write), resumed after a signal;
// false at the end of the pipe or on an error.
template <class Byte, class Io>
bool Whole(Io io, int fd, Byte* p, std::size_t size) {
    // A pipe may pass fewer bytes than asked: if 10 of a 16-byte header come first, p moves on by
    // 10 and 6 remain.
    while (size > 0) {
        const ssize_t n = io(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

bool WriteAll(int fd, const void* data, std::size_t size) {
    return Whole(::write, fd, static_cast<const char*>(data), size);
}

bool ReadAll(int fd, void* data, std::size_t size) {
    return Whole(::read, fd, static_cast<char*>(data), size);
}

struct Worker {
    pid_t pid;
    int tasks;    // job numbers to the worker
    int results;  // job number, length and result back
};

// The worker's loop: a job number in, its result out, until the pipe closes.
[[noreturn]] void Serve(int tasks, int results,
                        const std::function<std::string(std::size_t)>& job) {
    std::uint64_t index;
    while (ReadAll(tasks, &index, sizeof index)) {
        const std::string result = job(std::size_t(index));
        // The length goes first because a pipe keeps no message borders; an empty result still
        // sends its header.
        const std::uint64_t header[2] = {index, result.size()};
        if (!WriteAll(results, header, sizeof header) ||
            !WriteAll(results, result.data(), result.size()))
            std::_Exit(1);
    }
    std::_Exit(0);
}

Worker Start(const std::function<std::string(std::size_t)>& job,
             const std::vector<Worker>& others) {
    int toWorker[2], fromWorker[2];
    if (::pipe(toWorker) != 0 || ::pipe(fromWorker) != 0)
        throw plat::Error("cannot create the pipes of a worker");
    // Text left in the stdio buffers would be copied by the fork and could be printed twice.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) throw plat::Error("cannot start a worker process");
    if (pid == 0) {
        // The child inherits the parent's ends of the earlier workers' pipes. If it kept the job
        // ends open, those workers would not see their pipes close and would not end.
        for (const Worker& w : others) {
            ::close(w.tasks);
            ::close(w.results);
        }
        ::close(toWorker[1]);
        ::close(fromWorker[0]);
        Serve(toWorker[0], fromWorker[1], job);
    }
    ::close(toWorker[0]);
    ::close(fromWorker[1]);
    return Worker{pid, toWorker[1], fromWorker[0]};
}

}  // namespace

int CoreCount() {
    cpu_set_t set;
    if (::sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN));
}

std::vector<std::string> RunInWorkers(std::size_t count, int workers,
                                      const std::function<std::string(std::size_t)>& job,
                                      const std::function<void(std::size_t)>& done) {
    std::vector<std::string> results(count);
    // With 8 workers and 3 jobs, 3 start; zero or less counts as 1; without jobs none start and
    // the result is empty.
    workers = int(std::min<std::size_t>(std::size_t(std::max(1, workers)), count));
    std::vector<Worker> pool;
    for (int i = 0; i < workers; ++i) pool.push_back(Start(job, pool));
    std::size_t next = 0, finished = 0;
    const auto handOut = [&](Worker& w) {
        if (next < count) {
            const std::uint64_t index = next++;
            if (WriteAll(w.tasks, &index, sizeof index)) return;
        }
        ::close(w.tasks);
        w.tasks = -1;
    };
    for (Worker& w : pool) handOut(w);
    bool failed = false;
    while (finished < count && !failed) {
        std::vector<pollfd> fds;
        // poll skips negative descriptors, so ended workers keep their entry and fds[i] still
        // belongs to pool[i].
        for (const Worker& w : pool) fds.push_back(pollfd{w.results, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            failed = true;
            break;
        }
        for (std::size_t i = 0; i < pool.size() && !failed; ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            // Waiting data counts before a hang-up, so the last result of a worker that has
            // already ended is still read.
            if (!(fds[i].revents & POLLIN)) {
                // A worker without a job has ended; one with a job has died.
                failed = pool[i].tasks >= 0;
                ::close(pool[i].results);
                pool[i].results = -1;
                continue;
            }
            std::uint64_t header[2];
            if (!ReadAll(pool[i].results, header, sizeof header) || header[0] >= count) {
                failed = true;
                break;
            }
            std::string& result = results[header[0]];
            result.resize(header[1]);
            if (!ReadAll(pool[i].results, result.data(), result.size())) failed = true;
            ++finished;
            done(finished);
            // Once the job numbers run out, this closes the job pipe instead and the worker leaves
            // its loop.
            if (pool[i].tasks >= 0) handOut(pool[i]);
        }
    }
    // Both ends close before the wait, so that an idle worker reads the end of its pipe and one
    // blocked in a write is released; otherwise waitpid could wait forever.
    for (Worker& w : pool) {
        if (w.tasks >= 0) ::close(w.tasks);
        if (w.results >= 0) ::close(w.results);
        int status = 0;
        ::waitpid(w.pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failed = true;
    }
    if (failed) throw plat::Error("a worker process failed");
    return results;
}

}  // namespace flight
