/*
 * Checks that the program does not report a development environment, and that a symbol is found
 * only if its library loads and exports it.
 */
#include "clsSystem.h"

#include <gtest/gtest.h>

TEST(clsSystem, ABuiltProgramIsNotInTheDevelopmentEnvironment)
{
    EXPECT_FALSE(clsSystem().IsIDE());
}

TEST(clsSystem, IsAPIFindsExportedSymbolsOnly)
{
    struct Case {
        const char* library;
        const char* symbol;
        bool found;
    };
    const clsSystem system;
    // The third case asks for a real symbol, so the library name alone decides.
    for (const Case& c : {Case{"libc.so.6", "getpid", true}, Case{"libc.so.6", "NoSuchFunction", false},
                          Case{"libquilmo_no_such_library.so", "getpid", false}, Case{"kernel32", "GetVersionExA", false}})
        EXPECT_EQ(system.IsAPI(QString::fromLatin1(c.library), QString::fromLatin1(c.symbol)), c.found)
            << c.library << " " << c.symbol;
}
