#pragma once

namespace RYX {

// Whether the system is older than 10.0 (Gestalt 'sysv' below 0x1000); false when Gestalt fails.
// Asked once, then remembered.
bool IsSystemOlderThan10();

// Whether the host application is the platform's web browser: its main bundle's identifier,
// compared without case. Asked once, then remembered.
bool IsHostTheBrowser();

// Forgets the remembered answers. The context's termination calls it; tests call it between
// worlds.
void ForgetPlatformTests() noexcept;

}  // namespace RYX
