#pragma once
// The link service the game registers with the UI service point (UISupport): a link clicked
// in a rich text. The arguments are text from the link (possibly another player's chat): the
// service treats them as data, never as a path, URL or command to run.
#include <string>

namespace VelaCommon::UI::Interface {

class ILink {
public:
    virtual ~ILink() = default;
    virtual void onLink(const std::string& linkArgs) = 0;
};

}  // namespace VelaCommon::UI::Interface
