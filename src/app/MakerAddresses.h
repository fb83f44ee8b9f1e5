#pragma once

#include <QString>

// The maker's addresses that the Help menu and the about box open; the one place that names them.
namespace MakerAddresses {

inline const QString OnlineManual = QStringLiteral("https://www.ostrivane.example/quilmo/manual/");
inline const QString Web = QStringLiteral("https://www.ostrivane.example/");
inline const QString Mail = QStringLiteral("quilmo@ostrivane.example");

}
