#include "util/ReleaseMemory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace memory {

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void releaseFreedMemorySoon()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    // A zero timer fires after the events already posted, deferred deletions
    // included, and after the caller's scope has ended.
    QTimer::singleShot(0, app, [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        releaseFreedMemory();
    });
}

} // namespace memory
