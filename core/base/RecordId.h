#pragma once
// The record-id source under its byte-buffer-side name: one process-wide counter for every
// record and event object (RecordIds).
#include "core/base/RecordIds.h"

namespace VelaUtils {
using RecordId = ::RecordIds;
}  // namespace VelaUtils
