/*
 * Holds the one dispatcher; once Release has emptied the pointer, Initilize can create another.
 */
#include "net/AppEventDispatcher.h"

std::unique_ptr<AppEventDispatcher> AppEventDispatcher::instance_;

void AppEventDispatcher::Initilize() {
    if (!instance_) instance_ = std::make_unique<AppEventDispatcher>();
}

void AppEventDispatcher::Release() { instance_.reset(); }
