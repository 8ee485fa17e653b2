/*
 * Brackets the render step with two frame hooks: one notes how many temporary render textures are
 * in use before it, the other compares afterwards and reads the render log. Both share one small
 * state, which also remembers what was already reported.
 */
#include "app/RenderPassReport.h"

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/render/RenderLog.h"
#include "platform/engine/render/RenderTexture.h"

namespace RenderPassReport {

void Install(engine::Engine& engine) {
    struct State {
        int32_t borrowedBefore = 0;
        bool listed = false;
        bool warned = false;
    };
    // Shared ownership keeps the state alive after Install returns, for as long as either hook
    // holds it.
    auto state = std::make_shared<State>();
    // The render step runs between these two phases.
    engine.AddFrameHook(engine::FramePhase::PostLateUpdate,
                        [state] { state->borrowedBefore = engine::RenderTexture::temporaryInUse(); });
    engine.AddFrameHook(engine::FramePhase::EndOfFrame, [state] {
        // Only the change over the render step counts: 3 in use before and 5 after gives 2, while
        // textures held since earlier do not matter. A negative result is reported too.
        const int32_t left = engine::RenderTexture::temporaryInUse() - state->borrowedBefore;
        if (left != 0 && !state->warned) {
            state->warned = true;
            engine::Debug::LogWarning("image passes left " + std::to_string(left) + " temporary render textures borrowed");
        }
        if (state->listed) return;
        // The first camera whose image passes drew through a material: its pass list.
        const auto blits = engine::RenderLog::blits();
        for (const engine::CameraRenderRecord& render : engine::RenderLog::renders()) {
            bool passes = false;
            // The record names a range in the common blit list: first 4 and count 3 mean entries
            // 4, 5 and 6. The size test ends the loop if the list is shorter.
            for (size_t i = render.firstBlit; i < render.firstBlit + render.blitCount && i < blits.size(); ++i)
                passes = passes || blits[i].hasMaterial;
            if (!passes) continue;
            state->listed = true;
            std::string list;
            for (size_t i = render.firstBlit; i < render.firstBlit + render.blitCount && i < blits.size(); ++i) {
                const engine::BlitRecord& b = blits[i];
                if (!list.empty()) list += ", ";
                list += (b.hasMaterial ? b.shader : std::string("copy")) + " pass " + std::to_string(b.pass) + " " +
                        std::to_string(b.sourceWidth) + "x" + std::to_string(b.sourceHeight) + " -> " +
                        std::to_string(b.destinationWidth) + "x" + std::to_string(b.destinationHeight);
            }
            engine::Debug::Log("image passes of camera '" + render.cameraName + "': " + list +
                               (left == 0 ? "; temporaries balanced" : ""));
            // One camera is enough; the flag set above makes later frames return early.
            return;
        }
    });
}

}  // namespace RenderPassReport
