/*
 * Reads and writes the settings record through one table that pairs each key name with a member
 * pointer, so the field's type picks the conversion in both directions. Load starts from the
 * defaults, applies Keys and then OlderKeys, and remembers whether the file was unreadable and
 * which browser path it held. Save depends on both, so Load has to run first on the same object.
 */
#include "MainSettingsFile.h"

#include "App.h"
#include "MsgBox.h"
#include "clsFileStream.h"
#include "clsFileSystemObject.h"
#include "clsIniFile.h"
#include "clsStringConvert.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>
#include <variant>

const QString MainSettingsFile::FileName = QStringLiteral("Quilmo.ini");
// Built from FileName, which must stay defined above it: statics in one source file are
// initialized in the order they are written.
const QString MainSettingsFile::RelativePath = QStringLiteral("SysData/") + FileName;

namespace {

const QString BrowserPathKey = QStringLiteral("BrowserPath");
const QString LineEnd = QStringLiteral("\r\n");

// A field of the record; its type tells how its value is read and written. Every 32-bit field is a time-out.
using Field = std::variant<uint8_t MainSettings::*, bool MainSettings::*, int32_t MainSettings::*>;

struct Key {
    const char16_t* name;
    Field field;
};

// The written keys, in the record's order.
const Key Keys[] = {
    {u"AccessType", &MainSettings::AccessType},
    {u"NewIe", &MainSettings::NewIe},
    {u"DetailedLog", &MainSettings::DetailedLog},
    {u"OfficialTimeout", &MainSettings::OfficialTimeout},
    {u"OfficialType", &MainSettings::OfficialType},
    {u"RBankTimeout", &MainSettings::RBankTimeout},
    {u"RbankAutoGuide", &MainSettings::RbankAutoGuide},
    {u"RbankPointUse", &MainSettings::RbankPointUse},
    {u"JNBTimeout", &MainSettings::JNBTimeout},
    {u"JNBAutoGuide", &MainSettings::JNBAutoGuide},
    {u"RtotoTimeout", &MainSettings::RtotoTimeout},
    {u"RtotoAutoGuide", &MainSettings::RtotoAutoGuide},
    {u"RtotoPayType", &MainSettings::RtotoPayType},
};

// Keys of older versions, read after the newer ones so that they win; never written.
const Key OlderKeys[] = {
    {u"EBankTimeout", &MainSettings::RBankTimeout},
    {u"EbankAutoGuide", &MainSettings::RbankAutoGuide},
    {u"EbankPointUse", &MainSettings::RbankPointUse},
};

// Text that is not a base-10 integer, or one past the 64-bit range, gives nothing.
std::optional<int64_t> WholeNumber(const QString& text)
{
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return number;
}

// A field's value read from its text; nothing when the text does not convert.
template <typename Value>
std::optional<Value> Convert(const QString& text);

template <>
std::optional<uint8_t> Convert(const QString& text)
{
    const std::optional<int64_t> number = WholeNumber(text);
    // Numbers outside a byte are refused rather than cut; the cast alone would turn 256 into 0.
    if (!number || *number < 0 || *number > 255)
        return std::nullopt;
    return static_cast<uint8_t>(*number);
}

// A time-out is kept within the options dialog's range.
template <>
std::optional<int32_t> Convert(const QString& text)
{
    const std::optional<int64_t> number = WholeNumber(text);
    // Only a number beyond 32 bits counts as not converting; the rest are clamped. So 0 becomes 1
    // and 900 becomes 300, while 3000000000 leaves the field as it was.
    if (!number || *number < INT32_MIN || *number > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(std::clamp<int64_t>(*number, MainSettings::TimeoutMin, MainSettings::TimeoutMax));
}

// On for any nonzero number, off for 0, and the words True and False in any letter case.
template <>
std::optional<bool> Convert(const QString& text)
{
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    // Read as a double so that fractions count as well: "0.5" and "-1" are both on. Words such as
    // "inf" and "nan" parse as doubles, hence the isfinite test.
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number != 0;
}

// The plain type behind a member pointer, such as bool for a bool field. The reference has to be
// stripped because .* on an lvalue yields one, and Convert is specialized for plain types.
template <typename Member>
using ValueOf = std::remove_cvref_t<decltype(std::declval<MainSettings&>().*std::declval<Member>())>;

// Stores the converted value in its field; False when the value does not convert.
bool Store(MainSettings& settings, const Field& field, const QString& text)
{
    // visit calls the lambda with the member pointer the field holds, which selects the Convert
    // specialization at compile time. The field is assigned only after a successful conversion.
    return std::visit(
        [&](auto member) {
            const auto value = Convert<ValueOf<decltype(member)>>(text);
            if (value)
                settings.*member = *value;
            return value.has_value();
        },
        field);
}

void ReadKey(clsIniFile& reader, const Key& key, MainSettings& settings)
{
    const QString name = QString::fromUtf16(key.name);
    // A missing key is not damage: returning before Store keeps the value so far and shows no box.
    if (!reader.ItemExists(name))
        return;
    if (!Store(settings, key.field, reader.GetItem(name, QString())))
        MsgBox::Show(MainSettingsFile::FileName + QStringLiteral("ファイルが破損しています。"), MsgBox::Critical);
}

}

MainSettings MainSettingsFile::Load()
{
    MainSettings settings;
    // Results of an earlier Load are cleared before the early return below, so a missing file
    // counts as readable and Save may write it.
    m_Unreadable = false;
    m_BrowserPath.reset();
    const QString path = clsFileSystemObject().GetFullPath(RelativePath);
    if (!clsFileSystemObject().FileExists(path))
        return settings;
    clsIniFile reader;
    reader.Initialize(path);
    m_Unreadable = !reader.Enabled();
    for (const Key& key : Keys)
        ReadKey(reader, key, settings);
    for (const Key& key : OlderKeys)
        ReadKey(reader, key, settings);
    if (!m_Unreadable && reader.ItemExists(BrowserPathKey))
        m_BrowserPath = reader.GetItem(BrowserPathKey, QString());
    return settings;
}

void MainSettingsFile::Save(const MainSettings& settings, const clsStringConvert& convert) const
{
    if (m_Unreadable)
        return;
    (void)clsFileStream().SaveToFile(RelativePath, Text(settings, convert));
}

QString MainSettingsFile::Text(const MainSettings& settings, const clsStringConvert& convert) const
{
    QString text = QStringLiteral(";Ostrivane Quilmo Ini File (") + FileName + QStringLiteral(")") + LineEnd;
    text += QStringLiteral(";") + App::LegalCopyright() + LineEnd;
    text += LineEnd;
    for (const Key& key : Keys) {
        // Each branch must return a QString, as visit needs one result type. A byte field promotes
        // to int in QString::number, so 2 is written as the digit "2" and not as a character.
        const QString value = std::visit(
            [&](auto member) {
                if constexpr (std::is_same_v<ValueOf<decltype(member)>, bool>)
                    return GetBooleanText(settings.*member, convert);
                else
                    return QString::number(settings.*member);
            },
            key.field);
        text += QString::fromUtf16(key.name) + QStringLiteral(" = ") + value + LineEnd;
    }
    // The optional tells a key with an empty value from a missing one: the first is written back,
    // the second is not added.
    if (m_BrowserPath)
        text += BrowserPathKey + QStringLiteral(" = ") + *m_BrowserPath + LineEnd;
    return text;
}

QString MainSettingsFile::GetBooleanText(bool value, const clsStringConvert& convert)
{
    QString text;
    convert.BooleanToString(value, text);
    return text;
}
