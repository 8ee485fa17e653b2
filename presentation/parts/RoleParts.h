#pragma once
// Registers the part classes with RolePartFactory (start-up) and removes them (quit): Mount,
// MagicWeapon, Guard, Wing and Weapon each get their part class; other kinds get none. Main
// thread.
class RoleParts {
public:
    static void Install();
    static void Uninstall();
};
