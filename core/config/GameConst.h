#pragma once
// Names shared between the launcher and the game.
namespace VelaCommon::Const {

class GameConst {
public:
    // The application's root scene object, kept across scene loads.
    static constexpr const char* GameObj_Name = "_App";
    // The loading screen's scene object (looked up by this name, and given it when created).
    static constexpr const char* LoadingUI_Name = "_velaLoadingUI";
};

}  // namespace VelaCommon::Const
