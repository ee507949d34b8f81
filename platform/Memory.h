#pragma once

namespace voltara {

/// Hands freed memory back to the system. The allocator otherwise keeps it for the process, however much it is.
void returnFreedMemory();

} // namespace voltara
