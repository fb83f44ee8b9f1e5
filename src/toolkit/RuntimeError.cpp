#include "RuntimeError.h"

#include "App.h"

#include <new>
#include <stdexcept>

RuntimeError::RuntimeError(int32_t number, QString description, QString source)
    : m_number(number)
    , m_description(description.isEmpty() ? DescriptionOf(number) : std::move(description))
    , m_source(source.isEmpty() ? App::Title() : std::move(source))
    , m_what((m_description + QStringLiteral(" (") + QString::number(number) + QStringLiteral(")")).toUtf8())
{
}

QString RuntimeError::DescriptionOf(int32_t number)
{
    switch (number) {
    case InvalidProcedureCall: return QStringLiteral("Invalid procedure call or argument");
    case Overflow: return QStringLiteral("Overflow");
    case OutOfMemory: return QStringLiteral("Out of memory");
    case SubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case DivisionByZero: return QStringLiteral("Division by zero");
    case TypeMismatch: return QStringLiteral("Type mismatch");
    case BadFileName: return QStringLiteral("Bad file name or number");
    case FileNotFound: return QStringLiteral("File not found");
    case BadFileMode: return QStringLiteral("Bad file mode");
    case FileAlreadyOpen: return QStringLiteral("File already open");
    case DeviceIO: return QStringLiteral("Device I/O error");
    case FileAlreadyExists: return QStringLiteral("File already exists");
    case DiskFull: return QStringLiteral("Disk full");
    case InputPastEnd: return QStringLiteral("Input past end of file");
    case PermissionDenied: return QStringLiteral("Permission denied");
    case PathFileAccess: return QStringLiteral("Path/File access error");
    case PathNotFound: return QStringLiteral("Path not found");
    case ObjectVariableNotSet: return QStringLiteral("Object variable or With block variable not set");
    case InvalidPropertyValue: return QStringLiteral("Invalid property value");
    case AutomationError: return QStringLiteral("Automation error");
    case NameTaken: return QStringLiteral("There is already a control with the name");
    case ApplicationDefined: return QStringLiteral("Application-defined or object-defined error");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

RuntimeError RuntimeError::FromCurrentException()
{
    try {
        throw;
    } catch (const RuntimeError& error) {
        return error;
    } catch (const std::bad_alloc&) {
        return RuntimeError(OutOfMemory);
    } catch (const std::out_of_range& error) {
        return RuntimeError(SubscriptOutOfRange, QString::fromLocal8Bit(error.what()));
    } catch (const std::overflow_error& error) {
        return RuntimeError(Overflow, QString::fromLocal8Bit(error.what()));
    } catch (const std::invalid_argument& error) {
        return RuntimeError(InvalidProcedureCall, QString::fromLocal8Bit(error.what()));
    } catch (const std::exception& error) {
        return RuntimeError(ApplicationDefined, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        return RuntimeError(ApplicationDefined);
    }
}
