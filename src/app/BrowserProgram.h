#pragma once

#include <QString>

// The browser program that the browser layer starts, when the user settings name one.
namespace BrowserProgram {

// Makes the path the program every later browser start uses: a complete path as it is, any other
// under the program's folder.
void Use(const QString& path);

// Whether the browser can be started: True when no program was named (the layer finds its own) or the
// named one is an executable file. Otherwise a box names the path and tells where it is set; False.
[[nodiscard]] bool CheckStartable();

}
