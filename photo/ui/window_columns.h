#pragma once
// The columns of the main window's two lists. The hidden ones keep a row's bookkeeping as
// texts; the two lists share only the name column.

namespace brimlow {

// The file list on the first screen.
enum FileColumn : int {
    kFileName = 0,      // file name, icon and the tick that takes it into a run
    kFilePath = 1,
    kFileSize = 2,      // in KB
    kFileId = 3,        // hidden: the row's number in the order files were added
    kFileParent = 4,    // hidden: "1"
    kFileBytes = 5,     // hidden: the size in bytes
    kFileSource = 6,    // hidden: the path again
    kFileModified = 7,
    kFileCreated = 8,
    kFileColumnCount
};

// The results tree on the second screen: a file row per photo of the run, an output row
// below it per picture.
enum ResultColumn : int {
    kResName = 0,        // name, icon and, on an output row, the tick that saves it
    kResType = 1,        // a file row's link or word; an output's kind ("Repaired", "Thumbnail")
    kResSource = 2,      // hidden: a file row's path
    kResResolution = 3,  // an output's width x height
    kResStatus = 4,      // hidden: the row's status (rowStatus)
    kResRowId = 5,       // hidden: a file row's id, which its link button carries
    kResFileRow = 6,     // hidden: "1" on a file row
    kResColumnCount
};

}  // namespace brimlow
