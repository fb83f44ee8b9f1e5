#include "SilentReport.h"

#include "RuntimeError.h"

#include <QLoggingCategory>

namespace {
// Off unless enabled ("quilmo.purchase.debug=true"): the user sees nothing, a developer can.
Q_LOGGING_CATEGORY(lcPurchase, "quilmo.purchase", QtInfoMsg)
}

namespace SilentReport {

void ErrReport(const QString& operation)
{
    const RuntimeError error = RuntimeError::FromCurrentException();
    qCDebug(lcPurchase).noquote() << operation << error.Number() << error.Description();
}

}
