#pragma once
// Finding a name nothing holds yet, for outputs and renamed copies. Each caller keeps its
// own spelling of the numbered names and its own cap.
#include <QString>
#include <functional>

namespace freename {

// True when anything stands at path: a file, a folder or a link, a dangling one included
// (writing there would follow the link or clobber what the user has).
bool PathTaken(const QString& path);

// `wanted` when it is not taken, else the first of spell(first), spell(first + 1), ...
// below `limit` that is not taken; empty when every one is. `used`, when given, receives
// the number of the name returned (first - 1 for `wanted`, unchanged when none is free).
QString FreeName(const QString& wanted, const std::function<QString(int n)>& spell, int first, int limit,
                 const std::function<bool(const QString&)>& taken = PathTaken, int* used = nullptr);

}  // namespace freename
