/*
 * Loads a text file into a list of key and value pairs kept in file order, then answers lookups by
 * scanning that list from the front. Initialize has to run first, because the lookups pass through
 * CheckEnabled before they search. Find does the search for both directions: the pointer to member
 * it receives selects the key or the value side of a pair.
 */
#include "clsIniFile.h"

#include "ErrorReporter.h"
#include "Trim.h"

#include <QStringList>
#include <algorithm>

namespace {

const QString ClassText = QStringLiteral("clsIniFile");

bool SameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}

void clsIniFile::Initialize(const QString& strFileName)
{
    m_FileName = strFileName;
    // The flag is set on success and not cleared on failure, so after a failed second load the
    // earlier pairs still answer lookups.
    if (LoadItems())
        m_Enabled = true;
}

bool clsIniFile::LoadItems()
{
    m_FileStream.SetErrMessage(false);
    QString text;
    if (!m_FileStream.LoadFromFile(m_FileName, text))
        return false;
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (const QString& raw : lines) {
        const QString line = Runtime::Trim(raw);
        // Tested on the trimmed line, so an indented comment marker is skipped too.
        if (line.isEmpty() || line.startsWith(QStringLiteral("//")) || line.startsWith(QLatin1Char(';')))
            continue;
        QString key;
        QString value;
        if (SplitKeyValue(line, key, value, QStringLiteral("=")))
            m_Items.emplace_back(std::move(key), std::move(value));
    }
    return true;
}

bool clsIniFile::SplitKeyValue(const QString& line, QString& key, QString& value, const QString& separator)
{
    // Later separators stay in the value: "a=b=c" gives "a" and "b=c". Without a separator the
    // whole line becomes the key and the result is false.
    const qsizetype at = line.indexOf(separator);
    if (at < 0) {
        key = Runtime::Trim(line);
        value.clear();
    } else {
        key = Runtime::Trim(line.left(at));
        value = Runtime::Trim(line.mid(at + separator.size()));
    }
    return !key.isEmpty() && !value.isEmpty();
}

const clsIniFile::Item* clsIniFile::Find(QString Item::*field, const QString& text) const
{
    if (text.isEmpty())
        return nullptr;
    const auto found = std::find_if(m_Items.begin(), m_Items.end(), [&](const Item& item) { return SameText(item.*field, text); });
    // The pointer refers into m_Items, so another Initialize, which may grow the vector, can
    // invalidate it.
    return found == m_Items.end() ? nullptr : &*found;
}

bool clsIniFile::CheckEnabled(const QString& member) const
{
    if (!m_Enabled)
        ErrorReporter::ShowInitializeError(ClassText, member);
    return m_Enabled;
}

bool clsIniFile::ItemExists(const QString& strKey)
{
    if (!CheckEnabled(QStringLiteral("ItemExists")))
        return false;
    return Find(&Item::first, strKey) != nullptr;
}

QString clsIniFile::GetItem(const QString& strKey, const QString& strDefault)
{
    if (!CheckEnabled(QStringLiteral("GetItem")))
        return {};
    const Item* item = Find(&Item::first, strKey);
    return item ? item->second : strDefault;
}

bool clsIniFile::KeyExists(const QString& strItem)
{
    if (!CheckEnabled(QStringLiteral("KeyExists")))
        return false;
    return Find(&Item::second, strItem) != nullptr;
}

QString clsIniFile::GetKey(const QString& strItem)
{
    if (!CheckEnabled(QStringLiteral("GetKey")))
        return {};
    const Item* item = Find(&Item::second, strItem);
    return item ? item->first : QString();
}
