#pragma once

#include <sys/types.h>
#include <vector>

// What the tests see of other processes, read from /proc.
namespace ProcessTable {

// True while the process runs; one that has ended and waits to be reaped counts as gone.
[[nodiscard]] bool Alive(pid_t process);

// The running processes of the process group.
[[nodiscard]] std::vector<pid_t> Members(pid_t group);

}
