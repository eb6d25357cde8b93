// Inner text gathered over all descendants, as a document's reader expects of "the element's text".
#include "platform/data/XmlNode.h"

namespace platform {
namespace {

// pugixml walks the tree without recursion, so a deeply nested answer cannot exhaust the stack.
struct TextCollector : pugi::xml_tree_walker {
    std::string text;
    bool for_each(pugi::xml_node& node) override {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
        return true;
    }
};

}  // namespace

std::string XmlNode::Name() const {
    return node_.name();
}

std::string XmlNode::InnerText() const {
    TextCollector collector;
    pugi::xml_node node = node_;  // a handle; traverse() is not const
    node.traverse(collector);
    return collector.text;
}

std::optional<std::string> XmlNode::ChildText(std::string_view name) const {
    auto child = node_.child(std::string(name).c_str());
    if (!child) return std::nullopt;
    return XmlNode(child).InnerText();
}

}  // namespace platform
