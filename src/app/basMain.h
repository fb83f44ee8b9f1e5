#pragma once

#include <memory>

class frmMain;

// The program's start.
namespace basMain {

// Shows the splash, reads the official store's settings, warns of Rapport and shows the main window,
// keeping the splash up for at least one second. The caller keeps the main window alive.
[[nodiscard]] std::unique_ptr<frmMain> Main();

}
