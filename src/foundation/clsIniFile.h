#pragma once

#include "clsFileStream.h"

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

// Reads one settings file of key and value lines (no sections) and answers lookups by key or by value.
// Lines end in CR LF; empty lines and lines that begin with "//" or ";" are skipped; a line splits at its
// first "="; a pair is kept only when key and value are both non-empty. Lookups ignore letter case and
// find the first of repeated keys.
class clsIniFile {
public:
    // Loads the file; the reader is Enabled once a load has succeeded. A second call appends the pairs.
    void Initialize(const QString& strFileName);
    [[nodiscard]] bool Enabled() const { return m_Enabled; }

    // Before a successful load every lookup shows "Initialize Err" and returns False or the empty text.
    [[nodiscard]] bool ItemExists(const QString& strKey);
    [[nodiscard]] QString GetItem(const QString& strKey, const QString& strDefault = {});
    [[nodiscard]] bool KeyExists(const QString& strItem);
    [[nodiscard]] QString GetKey(const QString& strItem);

    // Splits a line at the first separator into trimmed key and value; True when both are non-empty.
    // The QLM prediction-file reader splits its header lines with it too.
    static bool SplitKeyValue(const QString& line, QString& key, QString& value, const QString& separator);

private:
    bool LoadItems();
    using Item = std::pair<QString, QString>;
    // The first pair whose key (or value) equals the text in any letter case; nullptr for none or the empty text.
    [[nodiscard]] const Item* Find(QString Item::*field, const QString& text) const;
    [[nodiscard]] bool CheckEnabled(const QString& member) const;

    bool m_Enabled = false;
    clsFileStream m_FileStream;
    QString m_FileName;
    std::vector<Item> m_Items;
};
