#pragma once
// The archive format's name holder: no fields, no operations.
namespace NoxFS {

class NoxFSFile {};

}  // namespace NoxFS
