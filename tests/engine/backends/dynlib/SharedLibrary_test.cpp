// Libraries opened at run time: the first name that loads wins, and a missing library or function is
// an empty value with the reason, never a crash.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/backends/dynlib/SharedLibrary.h"

namespace {
constexpr const char* kNoSuchLibrary = "libmanestreet-no-such-library.so.0";
}

TEST(SharedLibrary, TheFirstNameThatLoadsIsOpenedAndItsFunctionsCanBeCalled) {
    std::string error;
    // The first name can't load, so this passes only if open goes on to the second. The reason
    // recorded for the first must then be gone from error, as checked below.
    eng::SharedLibrary lib = eng::SharedLibrary::open({kNoSuchLibrary, "libm.so.6"}, error);
    ASSERT_TRUE(lib) << error;
    EXPECT_EQ(lib.name(), "libm.so.6");
    EXPECT_TRUE(error.empty()) << "a later name that loads clears the earlier failure: " << error;
    double (*cosine)(double) = nullptr;
    ASSERT_TRUE(lib.bind(cosine, "cos"));
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_DOUBLE_EQ(cosine(M_PI), -1.0);
}

TEST(SharedLibrary, AMissingLibraryOrFunctionGivesAnEmptyResultAndTheReason) {
    std::string error;
    eng::SharedLibrary none = eng::SharedLibrary::open({kNoSuchLibrary, "libmanestreet-neither.so.1"}, error);
    EXPECT_FALSE(none);
    EXPECT_NE(error.find(kNoSuchLibrary), std::string::npos) << error;
    EXPECT_NE(error.find("libmanestreet-neither.so.1"), std::string::npos) << error;

    void (*fn)() = reinterpret_cast<void (*)()>(&std::abort);
    EXPECT_FALSE(none.bind(fn, "cos")) << "an empty library finds nothing";
    EXPECT_EQ(fn, nullptr);

    eng::SharedLibrary libm = eng::SharedLibrary::open({"libm.so.6"}, error);
    ASSERT_TRUE(libm) << error;
    fn = reinterpret_cast<void (*)()>(&std::abort);
    EXPECT_FALSE(libm.bind(fn, "manestreet_no_such_function"));
    EXPECT_EQ(fn, nullptr);

    // With no names to try there is no loader message to pass on, yet a reason is still expected.
    EXPECT_FALSE(eng::SharedLibrary::open({}, error));
    EXPECT_FALSE(error.empty());
}

// A library the test program does not link, so that closing it really unloads it.
TEST(SharedLibrary, ALibraryGoesWithItsValueUnlessKeptLoaded) {
    std::string name;
    // A candidate qualifies when the NOLOAD probe finds it absent and a real dlopen then succeeds.
    // One that was already resident would stay so after the value closes, and the unload check
    // would fail.
    for (const char* candidate : {"libavutil.so.57", "libavutil.so.58", "libavutil.so.59", "libavutil.so.56"})
        if (!dlopen(candidate, RTLD_LAZY | RTLD_NOLOAD)) {
            if (void* h = dlopen(candidate, RTLD_LAZY | RTLD_LOCAL)) {
                dlclose(h);
                name = candidate;
                break;
            }
        }
    if (name.empty())
        GTEST_SKIP() << "no library at hand that this program does not load already";
    auto loaded = [&name] {
        void* h = dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
        if (h)
            dlclose(h); // balances the reference NOLOAD took
        return h != nullptr;
    };
    std::string error;
    {
        eng::SharedLibrary lib = eng::SharedLibrary::open({name}, error);
        ASSERT_TRUE(lib) << error;
        EXPECT_TRUE(loaded());
    }
    EXPECT_FALSE(loaded()) << "closed with its value";
    {
        // The kept case has to come last: keepLoaded leaves the library resident for the rest of
        // the process, so the unload check could not pass after it.
        eng::SharedLibrary lib = eng::SharedLibrary::open({name}, error);
        ASSERT_TRUE(lib) << error;
        lib.keepLoaded();
    }
    EXPECT_TRUE(loaded()) << "kept to the end of the process";
}
