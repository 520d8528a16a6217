#pragma once

// Memory the program has freed is not always given back to the system: the C
// library keeps the free pages of a large report for later, and an office PC
// running the client all day would carry the largest report's size. These
// give them back.
namespace memory {

// Returns the free pages the C library keeps to the system, now.
void releaseFreedMemory();

// The same, once the event loop runs again: after the objects a closing
// window leaves to deferred deletion and to its caller's scope are gone.
void releaseFreedMemorySoon();

} // namespace memory
