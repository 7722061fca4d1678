#pragma once

namespace nv {

class InstallPaths;
struct MainSystem;

// Opens the scratch report database "Norvanta.Tmp" of the user's state folder
// into the module state, making it when it is missing. It holds copies of
// company figures, so it is encrypted like the company files. Failures go to
// the error service; the connection then stays closed.
void OpenScratchDatabase(MainSystem& state, const InstallPaths& paths);
// Closes the scratch report database of the module state, if open.
void CloseScratchDatabase(MainSystem& state);

}  // namespace nv
