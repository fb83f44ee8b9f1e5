#pragma once

// What ends a wait for a call into a window's page besides its answer: the bound its driver set
// (0: the link's own) and the driver being stopped. A window shares it with the documents it hands out.
struct CallLimits {
    int timeoutMs = 0;
    bool stopped = false;
};
