// Names of the drawing layers of dragged objects and of animals.
#pragma once

namespace Orvelle::Utils
{

class LayerUtils
{
public:
    static constexpr const char* DragLayer = "Dragged";
    static constexpr const char* AnimalLayer = "Animals";
};

} // namespace Orvelle::Utils
