#include "core/base/Guard.h"

#include <cstdio>

std::string Guard::Message(std::string_view where, const char* what) {
    std::string text(where);
    text += " error=";
    text += what ? what : "unknown exception";
    return text;
}

void Guard::Report(std::string_view where, const char* what, engine::SourceLocation at) noexcept {
    try {
        engine::Debug::LogError(Message(where, what), at);
    } catch (...) {
        // The log itself failed (out of memory): the one place left to say so.
        std::fprintf(stderr, "%.*s error=%s (the engine log failed)\n", static_cast<int>(where.size()), where.data(),
                     what ? what : "unknown exception");
    }
}
