// Fuzz target: any bytes given to the save-file reader end in a document or a clear error, never a crash,
// a hang or an oversized allocation; a document that reads also decodes (or is refused) as a session.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/Components/Session/Save/BinaryFormat/NrbfReader.h"
#include "game/Components/Session/Save/SaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Orvelle::Components::Session::BinaryFormat;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto document = NrbfReader::Read(bytes, &error);
    if (!document && error.empty())
    {
        __builtin_trap(); // every refusal must say why
    }
    std::string sessionError;
    auto session = Orvelle::Components::Session::SaveFile::Decode(bytes, &sessionError);
    if (!session && sessionError.empty())
    {
        __builtin_trap();
    }
    return 0;
}
