#pragma once

#include <QByteArray>
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Every fuzz target defines the libFuzzer entry point. The same source is
// linked either with libFuzzer (scripts/fuzz.sh) or with ReplayMain.cpp, which
// runs the saved inputs once each as a regression test.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace fuzz {

inline QByteArray bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A GUI application on the offscreen platform, for the targets that need
// fonts, images or widgets. Created once and kept for the whole run.
template <typename App = QGuiApplication> void startApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static App app(argc, argv);
}

// A broken promise of the code under test: abort, so that the fuzzer keeps
// the input as a crash.
inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace fuzz
