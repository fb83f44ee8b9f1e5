/*
 * Schedules the caller's function with the page's own setTimeout, through a wrapper run in the
 * document's context.
 */
#include "PageScript.h"

#include "Browser.h"
#include "DocumentContext.h"
#include "RuntimeError.h"

PageScript::PageScript(std::shared_ptr<DocumentContext> context)
    : m_context(std::move(context))
{
}

void PageScript::SetTimeout(const QString& function, const QJsonArray& arguments, int32_t milliseconds) const
{
    if (!m_context)
        throw RuntimeError(RuntimeError::ObjectVariableNotSet);
    // The program's own function text is wrapped; its values stay arguments.
    const QString scheduler = QStringLiteral("function (milliseconds, values) { const work = (")
        + function + QStringLiteral("); setTimeout(() => work.apply(window, values), milliseconds); }");
    m_context->Owner().PageChanged();
    // The values travel as one array that apply() spreads again: [3, "a"] ends up as work(3, "a").
    m_context->Call({}, scheduler, {milliseconds, arguments});
}
