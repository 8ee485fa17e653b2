#pragma once
// The scripts' UI utilities (Lua "AppUIExtend"): components by type name, alpha and children,
// layers and sorting, screen positions of world points, colour to hex and back, tests on chat
// texts, wrapping of chat text by measured glyph widths, deleting cached web images, and a
// Triple DES text cipher with the caller's key. WebImgCacheExtend empties the web-image cache
// at start-up. Static and stateless; main thread.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"

struct lua_State;

namespace engine {
class Component;
class GameObject;
class GridLayoutGroup;
class InputField;
class Text;
class Transform;
}  // namespace engine

class AppUIExtend {
public:
    // --- objects and components --------------------------------------------------------------
    // The component of that type ("HorizontalLayoutGroup", "Button", "Text", "ScrollRect",
    // "ContentSizeFitter", "InputField", "Image", "Toggle", "RectTransform", "Transform",
    // "Canvas", "GridLayoutGroup"; exact case); any other name gives the object's transform.
    static engine::Component* GetComponent(engine::GameObject* go, const std::string& type);
    static void SetCanvasGroupAlpha(engine::Transform* trans, float alpha);
    // The first active text widget in the object or its children; null for none.
    static engine::Text* getChildText(engine::Transform* transform);
    // The layer of that name on the object and its descendants; an unknown name is logged.
    static void ChangeLayer(engine::GameObject* obj, const std::string& layerName);
    // The sorting order of the object's canvas, when it has one.
    static void setSortLayer(engine::Transform* trans, int32_t sortingLayer);
    // Whole rows of the grid's children (5 in 3 columns make 2); no columns: logged, unchanged.
    static void SetGridHeight(engine::GridLayoutGroup* grid, int32_t addH);
    // Stops the web-image sweep of the UI resource service (quit chain).
    static void Release();

    // --- positions -------------------------------------------------------------------------------
    // (UI width / screen width, UI height / screen height, 1), the UI being the rect of the
    // object tagged "MainUI"; (1, 1, 1) without it or a screen.
    static engine::Vector3 getScenePrefix();
    // The main camera's screen point of pos, scaled to the UI; zero without a camera or for a
    // point not in front of it.
    static engine::Vector3 getFixScreenPos(engine::Vector3 pos);

    // --- colours -------------------------------------------------------------------------------
    static std::string ColorToHex(engine::Color32 color);
    // Red, green and blue from the hex pairs at 0, 2 and 4, alpha 1. Fewer than six hex digits
    // raise a Lua error.
    static engine::Color HexToColor(const std::string& hex);

    // --- chat texts (patterns ignore case) ------------------------------------------------------
    static int32_t hasFaceCount(const std::string& str);
    static bool IsHasFace(const std::string& str) { return hasFaceCount(str) > 0; }
    static bool IsHasVoice(const std::string& str);
    static bool IsHasUILink(const std::string& str);
    static bool isRedPacket(const std::string& str);
    static bool IsFullPorps(const std::string& str, int32_t limit);
    static bool IsHasNewline(const std::string& str) { return str.find('\n') != std::string::npos; }
    static bool IsFullFace(const std::string&) { return false; }
    static std::string getVoiceStr(const std::string& str);
    // UTF-16 units.
    static int32_t getStrLen(const std::string& str);
    // That range of UTF-16 units; a range outside the text raises a Lua error.
    static std::string getSubstring(const std::string& str, int32_t startIndex, int32_t length);
    // The text broken into lines of at most lineWidth by the widget's font: an emoticon code
    // ("[" two CJK ideographs "]") is one piece of width faceSize, never split; every other
    // character its glyph's advance. A line ends before the character that takes the running
    // width past lineWidth, so a first character wider than the line leaves an empty first line.
    static std::string insertTextReturnFlag(engine::Text* text, float faceSize, float lineWidth, const std::string& str);
    static std::string insertReturnFlag(engine::InputField* input, float faceSize, float lineWidth);
    // Each "<br>" piece wrapped and followed by a line feed.
    static std::string FormatText(engine::Text* text, float faceSize, float lineWidth, const std::string& str);

    // --- web images and cipher -----------------------------------------------------------------
    // Deletes the file the web picture cache keeps for the URL and its ".tmp", and drops the
    // picture from the sprite cache.
    static void deleteWebImg(const std::string& playerId, const std::string& url);
    // Deletes the web-image folder (the data root's lower-cased icon folder) when the configured
    // folder is a non-empty relative path inside the root; otherwise logs and deletes nothing.
    static void deleteWebImgAll();
    // Triple DES (ECB, PKCS7) with the Base64 key; Base64 out. Null for a refused key; a key or
    // text that is not Base64 raises a Lua error.
    static std::optional<std::string> Encrypt(const std::string& datas, const std::string& pbKey);
    static std::optional<std::string> Decrypt(const std::string& datas, const std::string& pbKey);

    static void Bind(lua_State* L);
};

class WebImgCacheExtend {
public:
    static constexpr const char* kClearFailed = "清理WebImage缓存失败 ";
    // Empties the web-image cache; a failure is logged and start-up goes on.
    static void Initilize();
};
