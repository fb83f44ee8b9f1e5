#include "LocalSocketAddress.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <sys/socket.h>

sockaddr_un LocalSocketAddress(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), std::min<size_t>(name.size(), sizeof address.sun_path - 1));
    return address;
}
