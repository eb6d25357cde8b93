// Running dirty layout groups, outer before inner.
#include "platform/ui/LayoutPass.h"

#include <algorithm>

#include "platform/ui/LayoutGroup.h"

namespace platform {

void LayoutPass::Add(LayoutGroup* group) {
    groups_.push_back(group);
    sorted_ = false;
}

void LayoutPass::Remove(LayoutGroup* group) {
    std::erase(groups_, group);
}

void LayoutPass::Run() {
    if (!sorted_) {
        std::stable_sort(groups_.begin(), groups_.end(),
                         [](LayoutGroup* a, LayoutGroup* b) { return a->Depth() < b->Depth(); });
        sorted_ = true;
    }
    // A group's rebuild may show or hide objects and so change this list; walk a copy (in a reused buffer).
    running_.assign(groups_.begin(), groups_.end());
    for (LayoutGroup* g : running_)
        if (std::find(groups_.begin(), groups_.end(), g) != groups_.end()) g->RebuildIfDirty();
}

}  // namespace platform
