#include <QByteArray>
#include <QtGlobal>

namespace {

// Every window of this program is drawn at one and a half device pixels per pixel. Set before main: the
// application reads the factor as it starts.
const bool Scaled = [] {
    qputenv("QT_SCALE_FACTOR", QByteArrayLiteral("1.5"));
    return true;
}();

}
