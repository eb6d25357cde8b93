// A non-owning view of one element of an XmlDocument; valid while the document lives.
// Texts are the element's whole inner text, untrimmed; an absent child is std::nullopt, never "".
#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace platform {

class XmlNode {
public:
    XmlNode() = default;
    explicit XmlNode(pugi::xml_node node) : node_(node) {}

    bool IsValid() const { return static_cast<bool>(node_); }
    std::string Name() const;
    // The concatenated text of every text and CDATA node inside, in document order.
    std::string InnerText() const;
    // The inner text of the first child element with this name, or std::nullopt when there is none.
    std::optional<std::string> ChildText(std::string_view name) const;

private:
    pugi::xml_node node_;
};

}  // namespace platform
