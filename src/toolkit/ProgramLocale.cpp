#include "ProgramLocale.h"

#include <QLocale>

void ProgramLocale::Apply()
{
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
}
