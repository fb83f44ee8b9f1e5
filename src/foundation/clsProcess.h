#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// The running processes, read from the kernel's process folder.
class clsProcess {
public:
    // Tests point the object at a fake process folder.
    explicit clsProcess(QString procRoot = QStringLiteral("/proc"));

    // Each entry is the process id in upper-case hexadecimal, ":" and the program file's name,
    // in ascending id order. When the list cannot be read, returns 0 and leaves strProcess as it was.
    int32_t GetProcessList(QStringList& strProcess) const;

    // True when some entry contains strProcessName, ignoring letter case.
    [[nodiscard]] bool CheckProcess(const QString& strProcessName) const;

private:
    [[nodiscard]] QString ProgramName(const QString& processFolder) const;

    QString m_procRoot;
};
