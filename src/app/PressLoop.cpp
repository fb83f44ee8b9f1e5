#include "PressLoop.h"

#include <QScopeGuard>
#include <utility>

void PressLoop::Run(std::function<void()> press)
{
    // Runs nested in this one (a press made while a step waits) take the slots above this one's.
    const size_t mine = m_next.size();
    m_next.emplace_back();
    const auto leave = qScopeGuard([this] { m_next.pop_back(); });
    while (press) {
        press();
        press = std::exchange(m_next[mine], {});
    }
}

void PressLoop::Chain(std::function<void()> press)
{
    if (m_next.empty()) {
        Run(std::move(press));
        return;
    }
    m_next.back() = std::move(press);
}
