#pragma once

// Carries the class text of the error reporter and nothing else: nothing creates it, and it has no member.
class cls_Format {
private:
    [[maybe_unused]] static constexpr const char16_t* ClassText = u"clsFormat";
};
