#pragma once

#include <QLocale>

// Numbers read and written as the program's users write them ("1,234"), for the life of the object.
class JapaneseLocale {
public:
    JapaneseLocale() { QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan)); }
    ~JapaneseLocale() { QLocale::setDefault(m_saved); }
    JapaneseLocale(const JapaneseLocale&) = delete;
    JapaneseLocale& operator=(const JapaneseLocale&) = delete;

private:
    QLocale m_saved;
};
