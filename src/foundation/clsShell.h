#pragma once

#include <QString>
#include <cstdint>

class StartedProgram;

// Opens a document, address or program as a double click on the desktop would, optionally waiting
// until a started program ends; and tells whether the program's folder is protected from the user.
class clsShell {
public:
    // The program is the shortest blank-ended prefix of the line that names an existing file, or else the
    // whole line. A program file starts with the rest of the line as its arguments; a document or an address
    // opens with the desktop's handler. When neither works, the whole line is started as a program.
    // With blnWait, returns after the program has ended or Stop was asked, running window messages meanwhile.
    // False when nothing could be started. A blank beyond position 32,767 raises an overflow.
    bool ShellX(const QString& strCommandLine, int32_t WindowStyle, bool blnWait);

    // Ends the wait of a running ShellX; a later wait ends after its first round.
    void Stop() { m_stopped = true; }

    [[nodiscard]] bool IsUserAdmin() const;
    // True when the user cannot write to the program's folder.
    [[nodiscard]] bool IsVirtualstore() const;
    // False, after a warning, when the program's folder is protected and the user is no administrator.
    bool CheckVirtualstoreAdmin() const;

private:
    void WaitFor(const StartedProgram& program) const;

    bool m_stopped = false;
};
