#pragma once
// How an entity asks for a material effect on a role (fade in, fade out, ...) before the role
// effect widget of role presentation exists: that service installs the player, which plays
// or queues the effect of the type with its one float argument. Without a player a request
// does nothing (nothing is queued for later). Main thread.
#include <cstdint>
#include <functional>

class Role;

class RoleEffectRequest {
public:
    // The effect types the entities ask for (their numbers in the effect type list).
    static constexpr int32_t FadeIn = 5;
    static constexpr int32_t FadeOut = 6;

    using Player = std::function<void(Role& role, int32_t effectType, float value)>;
    static void SetPlayer(Player player) { player_() = std::move(player); }
    static void Play(Role& role, int32_t effectType, float value) {
        if (player_()) player_()(role, effectType, value);
    }

private:
    static Player& player_() {
        static Player player;
        return player;
    }
};
