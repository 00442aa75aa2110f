#pragma once
// A test that needs a real outside component (a database server, pkexec, zbarimg...) calls
// ORDAVO_REQUIRE(ok, why) when it could not get it. On a developer's machine the test is skipped;
// under CI (environment variable CI set, as .ci/run does) it fails, so CI never goes green without it.
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>

inline bool OrdavoUnderCi()
{
    const char* ci = std::getenv("CI");
    return ci && *ci && std::string(ci) != "0" && std::string(ci) != "false";
}

#define ORDAVO_REQUIRE(ok, why)                                                        \
    do {                                                                               \
        if (!(ok)) {                                                                   \
            if (OrdavoUnderCi()) FAIL() << "required component missing under CI: " << (why); \
            GTEST_SKIP() << (why);                                                     \
        }                                                                              \
    } while (0)
