#pragma once

#include <sys/types.h>
#include <vector>

// Kills whole process groups (a test browser with its keeper and all its helpers) when it goes,
// and waits until they are gone. A watchdog process does the same when the test program dies
// first (a crash, a kill on time-out): it lives in a session of its own, so a signal to the test's
// whole process group, as a test runner sends, does not reach it.
class ProcessGroupReaper {
public:
    ProcessGroupReaper();
    ~ProcessGroupReaper();
    ProcessGroupReaper(const ProcessGroupReaper&) = delete;
    ProcessGroupReaper& operator=(const ProcessGroupReaper&) = delete;

    // The group is killed at the end as well.
    void Add(pid_t group);

private:
    std::vector<pid_t> m_groups;
    // The write end of the watchdog's pipe: groups go to it, and its closing sets the watchdog off.
    int m_watchdog = -1;
};
