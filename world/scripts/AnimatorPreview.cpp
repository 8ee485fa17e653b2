/*
 * Keeps role names with their asset paths and remembers which one was last handed out.
 * getAssetPath both looks up and selects, so a second call in a row with the same name returns an
 * empty path. CurRole reads that selection and otherwise falls back on the animator found below
 * this object.
 */
#include "world/scripts/AnimatorPreview.h"

#include <algorithm>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/GameObject.h"

namespace AnimatorTools {

void AnimatorPreview::addRoleInfo(const std::string& name, const std::string& assetPath) {
    const bool listed = std::any_of(roleLst.begin(), roleLst.end(), [&](const auto& e) { return e.first == name; });
    if (!listed) roleLst.emplace_back(name, assetPath);
}

std::vector<std::string> AnimatorPreview::getRoleLst() const {
    std::vector<std::string> names;
    names.reserve(roleLst.size());
    for (const auto& e : roleLst) names.push_back(e.first);
    return names;
}

std::string AnimatorPreview::getAssetPath(const std::string& name) {
    if (name == curRole) return {};
    auto at = std::find_if(roleLst.begin(), roleLst.end(), [&](const auto& e) { return e.first == name; });
    if (at == roleLst.end()) return {};
    curRole = name;
    return at->second;
}

std::string AnimatorPreview::CurRole() const {
    if (!curRole.empty()) return curRole;
    const engine::Animator* animator = getAnimator();
    // The animator may sit on a child, so this can be the child's name and not this object's.
    return animator ? animator->gameObject()->name() : std::string();
}

engine::Animator* AnimatorPreview::getAnimator() const {
    return gameObject() ? gameObject()->GetComponentInChildren<engine::Animator>() : nullptr;
}

}  // namespace AnimatorTools
