#pragma once

class FakeSiteServer;
class HtmlDocument;

// The page's own script starts a loop that never ends, 300 ms after this call, as a broken or hostile
// page does; returns once the loop has begun (it tells the site first), so every later call into the
// page hangs. False when the loop did not begin within a few seconds.
[[nodiscard]] bool HangPage(const HtmlDocument& page, const FakeSiteServer& site);
