#pragma once
// On-screen debug lines: any code appends a line (LogString, Log); while printing is on, every
// GUI pass draws the lines as green labels in the automatic layout, oldest first. At most 21
// lines are held: before appending, the oldest goes when more than 20 are there. The one
// component lives on the scene object "Debug", kept across scene loads. Lines and flags are
// static, so lines logged before CreateInstance are drawn once it exists. Main thread.
#include <string>
#include <vector>

#include "platform/engine/Variant.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/scene/Component.h"

class DebugTool : public engine::Component {
public:
    static void CreateInstance();
    static DebugTool* Instance() { return mInstance_.get(); }

    static void LogString(const std::string& text);
    // The items as text joined by ", " (a missing item is written "null").
    static void Log(const std::vector<engine::Variant>& items);
    static void Clear();
    static void SetDebug(bool print);
    static void hideAndShow();
    static bool debugRaycast() { return mRayDebug_; }
    // Stored only while the application runs (an engine is there); true also creates the tool.
    static void SetDebugRaycast(bool value);
    // Four debug lines along the box's outline in its x-y plane at the z of its centre.
    static void DrawBounds(const engine::Bounds& bounds);

    static const std::vector<std::string>& lines() { return mLines_; }
    static bool isPrint() { return mIsPrint_; }
    // Back to no lines, printing on, ray debug off (tests).
    static void ResetState();

    // The GUI pass (registered with the engine GUI on Awake).
    void Awake() override;
    void OnGUI();

private:
    static inline std::vector<std::string> mLines_;
    static inline bool mIsPrint_ = true;
    static inline bool mRayDebug_ = false;
    static inline engine::Ref<DebugTool> mInstance_;
};
