#pragma once

#include <QString>
#include <QStringList>

// A program started on its own, never through a shell, so that it lives on when this program ends;
// whether it still runs can be asked at any time.
class StartedProgram {
public:
    // No program.
    StartedProgram() = default;
    // Starts program with the arguments as they are; Id() is 0 when it could not start.
    StartedProgram(const QString& program, const QStringList& arguments);
    ~StartedProgram();
    StartedProgram(StartedProgram&& other) noexcept;
    StartedProgram& operator=(StartedProgram&& other) noexcept;
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    [[nodiscard]] qint64 Id() const { return m_id; }
    [[nodiscard]] bool Running() const;

private:
    qint64 m_id = 0;
    // A process descriptor, so that a later process with the same id is never mistaken for this one.
    int m_watch = -1;
};
