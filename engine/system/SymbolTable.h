// Functions looked up by name in a library opened while the game runs (dlopen), for the parts that load a
// library only when they first need it.
#pragma once

#include <dlfcn.h>

#include <cstring>

namespace Orvelle::Engine
{

class SymbolTable
{
public:
    explicit SymbolTable(void* handle) : _handle(handle) {}

    // Points function at the symbol; a missing one leaves it null and the table incomplete. The library's own
    // dependencies are searched through its handle as well.
    template <class Function> void Resolve(Function& function, const char* symbol)
    {
        void* address = ::dlsym(_handle, symbol);
        _complete = _complete && address;
        static_assert(sizeof function == sizeof address);
        std::memcpy(&function, &address, sizeof function);
    }
    bool Complete() const { return _complete; }

private:
    void* _handle;
    bool _complete = true;
};

} // namespace Orvelle::Engine
