// Writes an object graph as a binary object stream, record for record as the runtime's binary formatter
// writes the same graph: breadth-first from the root, ids in the formatter's order (inline value types get
// negative ids), one library record before its first use, repeated class layouts as ClassWithId.
#pragma once

#include <memory>
#include <string>

#include "game/Components/Session/Save/BinaryFormat/NrbfObject.h"

namespace Orvelle::Components::Session::BinaryFormat
{

class NrbfWriter
{
public:
    // The stream for a graph rooted at root (a reference-type object). The graph must not hold NrbfReference
    // values other than ids of objects the graph itself defines.
    static std::string Write(const std::shared_ptr<NrbfObject>& root);
};

} // namespace Orvelle::Components::Session::BinaryFormat
