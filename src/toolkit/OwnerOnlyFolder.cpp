/*
 * Makes a folder with owner-only permissions, or narrows an existing one to them.
 */
#include "OwnerOnlyFolder.h"

#include "RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void OwnerOnlyFolder::Create(const QString& folder, const QString& source)
{
    constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ExeOwner | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    const QFileInfo entry(folder);
    // Missing parents get default permissions; the folder itself is made by a separate mkdir that
    // carries the narrow ones, so it never exists with wider access.
    if (!entry.isDir() && (!QDir().mkpath(entry.absolutePath()) || !QDir().mkdir(folder, OwnerOnly)))
        throw RuntimeError(RuntimeError::PathNotFound, {}, source);
    if (!QFile::setPermissions(folder, OwnerOnly))
        throw RuntimeError(RuntimeError::PathFileAccess, {}, source);
}
