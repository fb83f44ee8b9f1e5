#pragma once

#include <QString>
#include <cstdint>
#include <exception>

// The one error type of the program: the classic run-time error numbers travel with it,
// so a member that traps errors can report number, description and source as the user knows them.
// Standard exceptions of the library become the run-time's own numbers and texts.
class RuntimeError : public std::exception {
public:
    enum Number : int32_t {
        InvalidProcedureCall = 5,
        Overflow = 6,
        OutOfMemory = 7,
        SubscriptOutOfRange = 9,
        DivisionByZero = 11,
        TypeMismatch = 13,
        BadFileName = 52,
        FileNotFound = 53,
        BadFileMode = 54,
        FileAlreadyOpen = 55,
        DeviceIO = 57,
        FileAlreadyExists = 58,
        DiskFull = 61,
        InputPastEnd = 62,
        PermissionDenied = 70,
        PathFileAccess = 75,
        PathNotFound = 76,
        ObjectVariableNotSet = 91,
        InvalidPropertyValue = 380,
        NotSupported = 438,
        AutomationError = 440,
        NameTaken = 727,
        ApplicationDefined = 1004,
    };

    RuntimeError() = default;
    RuntimeError(int32_t number, QString description = {}, QString source = {});

    [[nodiscard]] int32_t Number() const { return m_number; }
    [[nodiscard]] const QString& Description() const { return m_description; }
    [[nodiscard]] const QString& Source() const { return m_source; }

    const char* what() const noexcept override { return m_what.constData(); }

    // The standard description of a run-time error number, as the Japanese system words it.
    [[nodiscard]] static QString DescriptionOf(int32_t number);

    // The exception being handled, as a RuntimeError; call only inside a catch block.
    [[nodiscard]] static RuntimeError FromCurrentException();

private:
    int32_t m_number = 0;
    QString m_description;
    QString m_source;
    QByteArray m_what;
};
