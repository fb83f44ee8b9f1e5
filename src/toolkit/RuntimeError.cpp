/*
 * Builds errors that carry a number, a description and a source, and turns whatever exception is
 * in flight into one of them. The constructor fills an empty description from the number's text
 * and an empty source from the application title. FromCurrentException maps a few standard
 * exceptions to numbers, so a handler can deal with one error type.
 */
#include "RuntimeError.h"

#include "App.h"

#include <new>
#include <stdexcept>

// Members are initialised in the order the class declares them, so m_description has to be
// declared before m_what, which is built from it: number 53 gives the description followed by "
// (53)".
RuntimeError::RuntimeError(int32_t number, QString description, QString source)
    : m_number(number)
    , m_description(description.isEmpty() ? DescriptionOf(number) : std::move(description))
    , m_source(source.isEmpty() ? App::Title() : std::move(source))
    , m_what((m_description + QStringLiteral(" (") + QString::number(number) + QStringLiteral(")")).toUtf8())
{
}

// The texts the Japanese system's run-time shows for its numbers.
QString RuntimeError::DescriptionOf(int32_t number)
{
    switch (number) {
    case InvalidProcedureCall: return QStringLiteral("プロシージャの呼び出し、または引数が不正です。");
    case Overflow: return QStringLiteral("オーバーフローしました。");
    case OutOfMemory: return QStringLiteral("メモリが不足しています。");
    case SubscriptOutOfRange: return QStringLiteral("インデックスが有効範囲にありません。");
    case DivisionByZero: return QStringLiteral("0 で除算しました。");
    case TypeMismatch: return QStringLiteral("型が一致しません。");
    case BadFileName: return QStringLiteral("ファイル名または番号が不正です。");
    case FileNotFound: return QStringLiteral("ファイルが見つかりません。");
    case BadFileMode: return QStringLiteral("ファイル モードが不正です。");
    case FileAlreadyOpen: return QStringLiteral("ファイルは既に開かれています。");
    case DeviceIO: return QStringLiteral("デバイス I/O エラーです。");
    case FileAlreadyExists: return QStringLiteral("既に同名のファイルが存在しています。");
    case DiskFull: return QStringLiteral("ディスクの空き容量が不足しています。");
    case InputPastEnd: return QStringLiteral("ファイルにこれ以上データがありません。");
    case PermissionDenied: return QStringLiteral("書き込みできません。");
    case PathFileAccess: return QStringLiteral("パス名が無効です。");
    case PathNotFound: return QStringLiteral("パスが見つかりません。");
    case ObjectVariableNotSet: return QStringLiteral("オブジェクト変数または With ブロック変数が設定されていません。");
    case InvalidPropertyValue: return QStringLiteral("プロパティの値が不正です。");
    case NotSupported: return QStringLiteral("オブジェクトは、このプロパティまたはメソッドをサポートしていません。");
    case AutomationError: return QStringLiteral("オートメーション エラーです。");
    case NameTaken: return QStringLiteral("その名前のコントロールは既にあります。");
    // Any number without a text of its own gets this general one.
    default: return QStringLiteral("アプリケーション定義またはオブジェクト定義のエラーです。");
    }
}

RuntimeError RuntimeError::FromCurrentException()
{
    try {
        // Rethrows the exception being handled to find its type, so this must be called during a
        // catch; with none in flight the program terminates.
        throw;
    } catch (const RuntimeError& error) {
        // Returned as it is, keeping its own number, description and source; the standard
        // exceptions below keep only their kind, and their what() text is dropped.
        return error;
    } catch (const std::bad_alloc&) {
        return RuntimeError(OutOfMemory);
    } catch (const std::out_of_range&) {
        return RuntimeError(SubscriptOutOfRange);
    } catch (const std::overflow_error&) {
        return RuntimeError(Overflow);
    } catch (const std::invalid_argument&) {
        return RuntimeError(InvalidProcedureCall);
    } catch (...) {
        // Takes everything else, including thrown values that are not standard exceptions.
        return RuntimeError(ApplicationDefined);
    }
}
