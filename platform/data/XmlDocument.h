// An XML document loaded from text (pugixml) and selected by XPath. A load failure or a bad XPath expression
// is reported through the return value and Error(), never thrown. Nodes handed out are views into this
// document.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/XmlNode.h"

namespace platform {

class XmlDocument {
public:
    // Replaces the content; false (with Error() set) when the text is not a well-formed document.
    bool Load(std::string_view text);
    bool IsLoaded() const { return loaded_; }
    const std::string& Error() const { return error_; }

    // Every node the expression selects, in document order; an invalid expression gives none and sets
    // Error().
    std::vector<XmlNode> Select(std::string_view xpath);

private:
    pugi::xml_document document_;
    bool loaded_ = false;
    std::string error_;
};

}  // namespace platform
