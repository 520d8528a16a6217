// Runs a fuzz target once on every file it is given (or on every file of the
// folders it is given), without libFuzzer: the saved seeds and the inputs of
// past findings become a regression test of the normal build. A folder with
// no file in it is an error, so a lost corpus cannot pass unnoticed.

#include "fuzz/FuzzTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

bool runFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    const QByteArray data = file.readAll();
    std::fprintf(stderr, "replaying %s (%lld bytes)\n", qPrintable(path),
                 static_cast<long long>(data.size()));
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(data.constData()), std::size_t(data.size()));
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    int ran = 0;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (!QFileInfo(arg).isDir()) {
            if (!runFile(arg))
                return 1;
            ++ran;
            continue;
        }
        const QFileInfoList files = QDir(arg).entryInfoList(QDir::Files, QDir::Name);
        if (files.isEmpty()) {
            std::fprintf(stderr, "no input in %s\n", qPrintable(arg));
            return 1;
        }
        for (const QFileInfo& f : files) {
            if (!runFile(f.filePath()))
                return 1;
            ++ran;
        }
    }
    std::fprintf(stderr, "%d inputs replayed\n", ran);
    return ran > 0 ? 0 : 1;
}
