#pragma once

namespace voltara {

/// Has large blocks, which are images, go back to the system as soon as they are freed.
void keepNoLargeFreeBlocks();

/// Hands freed memory back to the system. The allocator otherwise keeps it for the process, however much it is.
void returnFreedMemory();

} // namespace voltara
