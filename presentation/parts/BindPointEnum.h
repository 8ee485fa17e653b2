#pragma once
// The names of the child objects of body and mount models that parts hang on.
class BindPointEnum {
public:
    static constexpr const char* head = "head";
    static constexpr const char* foot = "foot";
    static constexpr const char* hest = "hest";                // wing
    static constexpr const char* weapon = "weapon";            // weapon in hand (attack point)
    static constexpr const char* weaponSword = "weapon2";      // a sword at rest
    static constexpr const char* weaponStaff = "weapon3";      // a staff at rest
    static constexpr const char* weaponWhisk = "weapon4";      // a whisk at rest
    static constexpr const char* saddle = "saddle";            // rider's seat in a mount model
    static constexpr const char* saddle2 = "saddle2";          // passenger's seat
    static constexpr const char* magicWeapon = "magicWeapon";  // magic weapon and guard
    static constexpr const char* guard = "guard";
    static constexpr const char* saddle3 = "saddle3";
    static constexpr const char* saddle4 = "saddle4";
};
