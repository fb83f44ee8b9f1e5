#include "clsShell.h"

#include "App.h"
#include "Dir.h"
#include "FilePath.h"
#include "MsgBox.h"
#include "Runtime.h"
#include "RuntimeError.h"
#include "StartedProgram.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <unistd.h>

namespace {
// Blank positions were 16-bit on the platform this command-line rule comes from.
constexpr qsizetype MaxBlankPosition = 32767;

struct Command {
    QString program;
    QString parameters;
};

// The index of the next blank from index from on, -1 for none.
qsizetype NextBlank(const QString& line, qsizetype from)
{
    const qsizetype blank = line.indexOf(QLatin1Char(' '), from);
    if (blank + 1 > MaxBlankPosition)
        throw RuntimeError(RuntimeError::Overflow);
    return blank;
}

Command FindProgram(const QString& line)
{
    for (qsizetype blank = NextBlank(line, 0); blank > 0; blank = NextBlank(line, blank + 1)) {
        const QString prefix = line.left(blank);
        if (!Dir(prefix, Dir::Normal).Next().isEmpty())
            return {prefix, line.mid(blank + 1)};
    }
    return {line, {}};
}

// A single letter before ":" is a drive name, not an address.
bool IsAddress(const QUrl& url)
{
    return url.isValid() && url.scheme().size() > 1;
}

// What the desktop does with a double click. False when it cannot handle the program part.
bool Execute(const Command& command, StartedProgram& started)
{
    const QFileInfo file(FilePath::Complete(command.program));
    if (file.isFile()) {
        if (!file.isExecutable())
            return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
        started = StartedProgram(file.absoluteFilePath(), QProcess::splitCommand(command.parameters));
        return started.Id() != 0;
    }
    const QUrl address(command.program, QUrl::StrictMode);
    return IsAddress(address) && QDesktopServices::openUrl(address);
}

// The whole line as a program name followed by its arguments, the program looked up on the search path.
StartedProgram StartLine(const QString& line)
{
    const QStringList words = QProcess::splitCommand(line);
    if (words.isEmpty())
        return {};
    return StartedProgram(words.first(), words.mid(1));
}
}

// Linux programs choose their own first window state, so WindowStyle has nothing to set.
bool clsShell::ShellX(const QString& strCommandLine, int32_t /*WindowStyle*/, bool blnWait)
{
    const Command command = FindProgram(strCommandLine);
    StartedProgram started;
    if (!Execute(command, started)) {
        started = StartLine(strCommandLine);
        if (started.Id() == 0)
            return false;
    }
    if (blnWait)
        WaitFor(started);
    return true;
}

// The state is read before the pause, so the wait makes at least one round of 100 ms.
void clsShell::WaitFor(const StartedProgram& program) const
{
    for (;;) {
        const bool running = program.Running();
        Runtime::DoEvents();
        Runtime::Sleep(100);
        if (m_stopped || !running)
            return;
    }
}

bool clsShell::IsUserAdmin() const
{
    return ::geteuid() == 0;
}

bool clsShell::IsVirtualstore() const
{
    return !QFileInfo(App::Path()).isWritable();
}

bool clsShell::CheckVirtualstoreAdmin() const
{
    if (!IsVirtualstore() || IsUserAdmin())
        return true;
    MsgBox::Show(QStringLiteral("Virtualstore対象フォルダでは一般権限で実行できません。\r\n"
                                "アプリケーションを終了させ管理者として実行して下さい。"),
                 MsgBox::Exclamation, QStringLiteral("管理権限不足エラー"));
    return false;
}
