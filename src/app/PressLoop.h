#pragma once

#include <functional>
#include <vector>

// Runs chained presses (the guide button pressed by the official auto-run, a site's next step) one after
// another from the handler the user started, instead of each nested inside the handler that asked for it,
// so a long run of sheets keeps the same stack depth throughout.
//
// Every button handler that can chain runs through Run. A handler's last action may be Chain: the press
// is recorded and runs as soon as that handler has returned to its Run. A chained press calls the handler
// bodies directly, never a button's click, which would start a Run of its own one level deeper. A button
// the user presses while a step waits (its events run inside the wait) is a Run of its own, which runs its
// own chain before the wait goes on, as a nested press did.
class PressLoop {
public:
    PressLoop() = default;
    PressLoop(const PressLoop&) = delete;
    PressLoop& operator=(const PressLoop&) = delete;

    // Runs the press, then each press chained meanwhile, in turn, until none is left.
    void Run(std::function<void()> press);
    // The press that follows the one running now. Outside any Run it runs at once.
    void Chain(std::function<void()> press);

private:
    // The press chained in each Run under way, the innermost last.
    std::vector<std::function<void()>> m_next;
};
