/*
 * Turns each stage report into one overall fraction and passes it through LoadingExtend to
 * LoadingAgent, which draws it. The last fraction and stage base are static, so they carry over
 * between reports until the next report or Reset changes them.
 */
#include "core/loading/InitGameLoadingHandler.h"

#include "core/loading/LoadingExtend.h"

float InitGameLoadingHandler::LoadingListener::progress_ = 0.0f;
float InitGameLoadingHandler::LoadingListener::curBase_ = 0.0f;
std::shared_ptr<InitGameLoadingHandler::LoadingListener> InitGameLoadingHandler::listener_;

void InitGameLoadingHandler::LoadingListener::Progress(int32_t state, float progress, const std::string& tips) {
    float weight = 1.0f;
    // STATE_CONFIG at progress 0.5 sets the base to 0.4 and shows 0.2 x 0.5 + 0.4 = 0.5.
    switch (state) {
        case LoadingState::STATE_NOXFS: curBase_ = 0.0f; weight = PROGRESS_NOXFS; break;
        case LoadingState::STATE_MANIFEST: curBase_ = 0.2f; weight = PROGRESS_MANIFEST; break;
        case LoadingState::STATE_CONFIG: curBase_ = 0.4f; weight = PROGRESS_CONFIG; break;
        case LoadingState::STATE_INITLUA: curBase_ = 0.6f; weight = PROGRESS_INITLUA; break;
        case LoadingState::STATE_LUAFILE: curBase_ = 0.8f; weight = PROGRESS_LUAFILE; break;
        // The base and the weight of 1 both stay: 0.3 reported here after STATE_MANIFEST shows 0.2
        // + 0.3 = 0.5.
        default: break;
    }
    progress_ = weight * progress + curBase_;
    LoadingExtend::RefreshLoading(progress_, tips);
}

void InitGameLoadingHandler::LoadingListener::Reset() {
    progress_ = 0.0f;
    curBase_ = 0.0f;
}

std::shared_ptr<InitGameLoadingHandler::LoadingListener> InitGameLoadingHandler::Listener() {
    if (!listener_) listener_ = std::make_shared<LoadingListener>();
    return listener_;
}

void InitGameLoadingHandler::Progress(int32_t state, float progress, const std::string& tips) {
    Listener()->Progress(state, progress, tips);
}
