// One process-wide pool: a job queue and a list of workers under one mutex. A worker waits
// on the condition variable while the queue is empty and counts itself idle meanwhile, so a
// producer starts a new worker only when nobody is free to take its job. The state is made
// once and never destroyed, so a worker or a producer that outlives main's statics still finds
// it; Stop is what ends the threads, and the engine calls it at quit.
#include "platform/engine/ThreadPool.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {

struct PoolState {
    std::mutex lock;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;  // guarded by lock, as are the fields below
    std::vector<std::thread> workers;
    size_t idle = 0;
    bool stopping = false;
};

PoolState& State() {
    static PoolState* state = new PoolState();
    return *state;
}

void Work(PoolState& s) {
    std::unique_lock lock(s.lock);
    for (;;) {
        if (s.jobs.empty()) {
            if (s.stopping) return;
            ++s.idle;
            s.wake.wait(lock, [&] { return !s.jobs.empty() || s.stopping; });
            --s.idle;
            continue;
        }
        std::function<void()> job = std::move(s.jobs.front());
        s.jobs.pop_front();
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("ThreadPool: a job failed: ") + e.what());
        } catch (...) {
            Debug::LogError("ThreadPool: a job failed with an unknown error");
        }
        job = nullptr;  // its captures go before the lock is taken again
        lock.lock();
    }
}

}  // namespace

bool ThreadPool::QueueUserWorkItem(std::function<void()> job) {
    if (!job) return false;
    PoolState& s = State();
    bool first = false;
    {
        std::lock_guard lock(s.lock);
        s.jobs.push_back(std::move(job));
        if (s.idle == 0 && s.workers.size() < kMaxWorkers) {
            try {
                first = s.workers.empty();
                s.workers.emplace_back([&s] { Work(s); });
            } catch (const std::system_error& e) {
                first = false;
                if (s.workers.empty()) {
                    s.jobs.pop_back();
                    Debug::LogError(std::string("ThreadPool: no worker thread could be started: ") + e.what());
                    return false;
                }
            }
        }
    }
    s.wake.notify_one();
    if (first)
        if (Engine* engine = Engine::Current()) engine->SetWorkerStop("ThreadPool", [] { ThreadPool::Stop(); });
    return true;
}

// A worker leaves once the queue is empty and the pool is stopping. A job queued meanwhile
// (by a last running job, or another thread) finds no idle worker and starts a new one, which
// the next round joins; so when Stop returns no worker is left and no job waits.
void ThreadPool::Stop() {
    PoolState& s = State();
    std::unique_lock lock(s.lock);
    s.stopping = true;
    while (!s.workers.empty()) {
        std::vector<std::thread> leaving;
        leaving.swap(s.workers);
        lock.unlock();
        s.wake.notify_all();
        for (std::thread& t : leaving) t.join();
        lock.lock();
    }
    s.stopping = false;
}

size_t ThreadPool::WorkerCount() {
    PoolState& s = State();
    std::lock_guard lock(s.lock);
    return s.workers.size();
}

}  // namespace engine
