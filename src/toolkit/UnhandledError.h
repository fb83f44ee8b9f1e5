#pragma once

// The toolkit's last stop for an error that an event listener let escape into Qt's event dispatch,
// which cannot carry exceptions: the error is shown in a critical box and the event ends there.
class UnhandledError {
public:
    // Call only inside a catch block.
    static void Report();
};
