#pragma once

#include <cstdint>
#include <functional>

// The number of the run-time error the work raises; 0 when it raises none.
int32_t NumberRaisedBy(const std::function<void()>& work);
