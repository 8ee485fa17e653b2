#pragma once
// Development tool of the animation preview scene: the role models it can show (name to asset
// path, in the order first added) and the one shown now. Main thread.
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace AnimatorTools {

class AnimatorPreview : public engine::Component {
public:
    std::vector<std::pair<std::string, std::string>> roleLst;  // name, asset path
    std::string curRole;

    // Adds the pair unless the name is listed already (the first path of a name stays).
    void addRoleInfo(const std::string& name, const std::string& assetPath);
    std::vector<std::string> getRoleLst() const;
    // The name's asset path, making it the current role; "" when it is the current role
    // already or is not listed (the current role then stays).
    std::string getAssetPath(const std::string& name);
    // The current role, or while none is set the name of the object of the first animation
    // controller in this object's tree ("" without one).
    std::string CurRole() const;
    // That animation controller; null without one.
    engine::Animator* getAnimator() const;
    void reset() {}
};

}  // namespace AnimatorTools
