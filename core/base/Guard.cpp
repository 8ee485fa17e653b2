#include "core/base/Guard.h"

#include <cstdio>

std::string Guard::Message(std::string_view prefix, const char* what) {
    std::string text(prefix);
    text += what ? what : "unknown exception";
    return text;
}

void Guard::Report(std::string_view prefix, const char* what, engine::SourceLocation at) noexcept {
    try {
        engine::Debug::LogError(Message(prefix, what), at);
    } catch (...) {
        // The log itself failed (out of memory): the one place left to say so.
        std::fprintf(stderr, "%.*s%s (the engine log failed)\n", static_cast<int>(prefix.size()), prefix.data(),
                     what ? what : "unknown exception");
    }
}
