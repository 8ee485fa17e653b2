#pragma once
// The engine's worker pool: short jobs queued from any thread and run on worker threads, as
// the platform's own thread pool does. Workers are real threads that touch no engine object;
// a job must not either (it hands results to the main thread through a queue of its caller).
//
// Workers are started on demand: a job queued while every worker is busy gets a new one, up
// to kMaxWorkers; beyond that jobs wait in order for a free worker. A job that throws is
// logged and the worker goes on. Stop, named as the current engine's worker stop when the
// first worker starts, runs every queued job to its end and joins the workers; the pool starts
// again on the next job. Any thread, except Stop (main thread, never from a job).
#include <cstddef>
#include <functional>

namespace engine {

class ThreadPool {
public:
    static constexpr size_t kMaxWorkers = 32;

    // Queues the job for a worker. False, logged, when no worker exists and none could be
    // started (the job is dropped).
    static bool QueueUserWorkItem(std::function<void()> job);
    // Lets the workers finish every queued job, then joins them. Idempotent.
    static void Stop();
    // Worker threads alive now.
    static size_t WorkerCount();
};

}  // namespace engine
