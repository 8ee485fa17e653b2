#pragma once
// The names of the bind points a UI model's parts attach to, found under the body by name.
namespace VelaUI {

struct BindUIPointEnum {
    static constexpr const char* head = "head";
    static constexpr const char* foot = "foot";
    static constexpr const char* hest = "hest";
    static constexpr const char* weapon = "weapon";
    static constexpr const char* saddle = "saddle";
    static constexpr const char* weaponSword = "weapon2";
    static constexpr const char* weaponStaff = "weapon3";
    static constexpr const char* weaponWhisk = "weapon4";
};

}  // namespace VelaUI
