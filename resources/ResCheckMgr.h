#pragma once
// A name of the resource check: no fields, no operations.
class ResCheckMgr {};
