#pragma once

#include <string>

#include "file_replace_steps.h"
#include "win32.h"

namespace veltra {

// The two system calls by which a complete new file takes an old one's place,
// each returning 0 or the system's error code. Production uses this class as
// it is; a test derives from it and makes a call fail in one of the ways that
// Windows documents.
class MoveCalls {
public:
    virtual ~MoveCalls() = default;

    // ReplaceFileW: `replacement` takes the name of `replaced`, keeping the
    // attributes and access rules of `replaced`, which goes to the name `backup`.
    virtual DWORD Replace(const std::wstring& replaced, const std::wstring& replacement,
                          const std::wstring& backup);
    // MoveFileExW: `from` takes the name `to`, over whatever has it, written
    // through to the disk before it returns.
    virtual DWORD Move(const std::wstring& from, const std::wstring& to);
};

// The plain system calls.
MoveCalls& SystemMoveCalls();

// Puts the complete file `replacement` in the place of `replaced`, by one try:
// the last step of a settings write on Windows. Done when `replaced` holds the
// new text; Held when another program held one of the files for the moment,
// so that another try may succeed; else Failed.
//
// ReplaceFileW can fail half way: the old file already gone from its name,
// the new one still under its own. The new one is then moved into the place,
// or failing that the old one back from its backup, so that `replaced` holds
// its old text or its new one, never nothing. Only when the folder refuses
// both moves is it left without, the old text under the backup's name.
StepResult MoveIntoPlace(const std::wstring& replacement, const std::wstring& replaced,
                         MoveCalls& calls);

}  // namespace veltra
