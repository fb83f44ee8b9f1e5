#pragma once

#include <QJsonArray>
#include <QString>
#include <cstdint>
#include <memory>

class DocumentContext;

// The page's window, for running work inside the page later.
class PageScript {
public:
    PageScript() = default;
    explicit PageScript(std::shared_ptr<DocumentContext> context);

    // Runs the function inside the page after the given milliseconds, after this call has
    // returned. The function is the program's own text, for example
    // "function(i) { document.getElementsByTagName('a')[i].click(); }"; every value it needs
    // travels in arguments, never in the text.
    void SetTimeout(const QString& function, const QJsonArray& arguments, int32_t milliseconds) const;

private:
    std::shared_ptr<DocumentContext> m_context;
};
