#pragma once

// The start shared by the report benchmarks: the demo server at a scale, and
// the operator who is granted every menu item logged in.

#include "support/DemoServerProcess.h"
#include "tests/support/ProcessMemory.h"

#include "app/FrmMenu.h"
#include "util/Md5.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <memory>

namespace bench {

// The process's peak resident memory in KiB.
inline long peakMemoryKb()
{
    return long(processmemory::peak() / 1024);
}

struct Start {
    std::unique_ptr<DemoServerProcess> server;
    std::unique_ptr<TFrmMenu> menu;
};

// Starts the server and logs in; on a failure says why on standard error and
// leaves menu null.
inline Start start(int scale)
{
    Start s;
    QElapsedTimer clock;
    clock.start();
    s.server = std::make_unique<DemoServerProcess>(scale);
    if (!s.server->isRunning()) {
        std::fprintf(stderr, "the demo server did not start:\n%s\n", qPrintable(s.server->log()));
        return s;
    }
    std::printf("demo server at scale %d ready in %.2f s\n", scale, clock.nsecsElapsed() / 1e9);
    auto menu = std::make_unique<TFrmMenu>();
    if (!menu->LogarOperador(QStringLiteral("123.456.789.012"), Md5Hex(Md5Texto(QStringLiteral("123456"))))) {
        std::fprintf(stderr, "the login was refused\n");
        return s;
    }
    s.menu = std::move(menu);
    return s;
}

} // namespace bench
