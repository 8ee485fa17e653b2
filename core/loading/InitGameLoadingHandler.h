#pragma once
// The game's start-up loading listener: turns a start-up stage and the stage's own progress
// into one overall fraction of the start-up bar and shows it on the loading screen
// (LoadingExtend::RefreshLoading). Each of the five stages is a fifth of the bar. Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "core/loading/IVelaLoadingListener.h"

class InitGameLoadingHandler {
public:
    struct LoadingState {
        static constexpr int32_t STATE_NOXFS = 0;
        static constexpr int32_t STATE_MANIFEST = 1;
        static constexpr int32_t STATE_CONFIG = 2;
        static constexpr int32_t STATE_INITLUA = 3;
        static constexpr int32_t STATE_LUAFILE = 4;
    };

    class LoadingListener : public IVelaLoadingListener {
    public:
        static constexpr float PROGRESS_NOXFS = 0.2f;
        static constexpr float PROGRESS_MANIFEST = 0.2f;
        static constexpr float PROGRESS_CONFIG = 0.2f;
        static constexpr float PROGRESS_INITLUA = 0.2f;
        static constexpr float PROGRESS_LUAFILE = 0.2f;

        // Stage s at stage progress r shows 0.2 x s + 0.2 x r; a state outside 0..4 shows the
        // progress on the base of the last stage reported (0 before any). Not clamped here.
        void Progress(int32_t state, float progress, const std::string& tips) override;

        // The last overall fraction and the current stage's base (tests, the monitor).
        static float progress() { return progress_; }
        static float curBase() { return curBase_; }
        // Back to 0 and 0 (tests, a new start-up).
        static void Reset();

    private:
        static float progress_;
        static float curBase_;
    };

    // The one listener, created on first use.
    static std::shared_ptr<LoadingListener> Listener();
    static void Progress(int32_t state, float progress, const std::string& tips);

private:
    static std::shared_ptr<LoadingListener> listener_;
};
