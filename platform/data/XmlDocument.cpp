// pugixml with its XPath engine; exceptions from bad expressions are caught here so callers see a plain
// result.
#include "platform/data/XmlDocument.h"

namespace platform {

bool XmlDocument::Load(std::string_view text) {
    // A whitespace-only element keeps its text: values are read untrimmed.
    auto options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    auto result = document_.load_buffer(text.data(), text.size(), options);
    loaded_ = static_cast<bool>(result);
    error_ = loaded_ ? "" : std::string(result.description()) + " at offset " + std::to_string(result.offset);
    if (!loaded_) document_.reset();
    return loaded_;
}

std::vector<XmlNode> XmlDocument::Select(std::string_view xpath) {
    std::vector<XmlNode> nodes;
    try {
        auto selected = document_.select_nodes(std::string(xpath).c_str());
        selected.sort();
        for (const auto& hit : selected)
            if (hit.node()) nodes.emplace_back(hit.node());
    } catch (const pugi::xpath_exception& e) {
        error_ = std::string("invalid XPath ") + std::string(xpath) + ": " + e.what();
    }
    return nodes;
}

}  // namespace platform
