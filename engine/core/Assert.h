// The project's assertion, for a programmer's mistake: stops the program with the condition, file and line.
// It checks whenever ORVELLE_ASSERTS is 1 (the build's default), whatever NDEBUG says, so optimised test
// builds check too; with ORVELLE_ASSERTS 0 the condition is compiled but never evaluated.
#pragma once

#include <cstdio>
#include <cstdlib>

#ifndef ORVELLE_ASSERTS
#define ORVELLE_ASSERTS 1
#endif

namespace Orvelle::Engine
{

[[noreturn]] inline void AssertFailed(const char* expression, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: assertion failed: %s\n", file, line, expression);
    std::fflush(stderr);
    std::abort();
}

} // namespace Orvelle::Engine

#if ORVELLE_ASSERTS
#define ORVELLE_ASSERT(expression)                                                                           \
    (static_cast<bool>(expression) ? static_cast<void>(0)                                                    \
                                   : ::Orvelle::Engine::AssertFailed(#expression, __FILE__, __LINE__))
#else
#define ORVELLE_ASSERT(expression) static_cast<void>(sizeof(!(expression)))
#endif
