// A scene showing every UI element: texts in several sizes and alignments, images with horizontal,
// vertical and radial fills, buttons in the normal, pressed and disabled states, toggles, input fields
// (one masked), a scroll view with a grid of cells, a row layout and a frame animation. For looking at the
// toolkit (client --gallery) and for the headless drawing smoke test.
#pragma once

namespace platform {

class Scene;

void BuildGallery(Scene& scene);

}  // namespace platform
