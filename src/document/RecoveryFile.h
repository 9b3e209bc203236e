// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recovery file: the unsaved state of a plan, written now and then while it has
// changes so that a crash loses at most the last few seconds of work. It is a plan
// file like any other (the plan reads from it unchanged) whose first row also says
// which plan it recovers, when it was written and what the plan's own file looked
// like when it was last opened or saved, so a recovered plan still notices changes
// another program made to that file.
//
//   row 0  [Version],Recovery,plan path or empty,written (days),title,
//          stamp known (1|0),file size,file time (ns),file checksum

#include <memory>
#include <string>

#include "document/FileStamp.h"
#include "model/Date.h"

namespace provisio {

class PlanDocument;

class RecoveryFile {
public:
    struct Header {
        std::string m_planPath;  // empty for a plan never saved
        std::string m_title;     // the window title of the plan
        Date m_written;
        FileStamp m_planStamp;
    };

    // The bytes of a recovery file for the plan in doc, written at dtWritten.
    static std::string ToText(const PlanDocument& doc, const Date& dtWritten);
    // A copy of everything ToText reads (the plan, its path, title and file stamp),
    // owned by nobody else: it gives the same bytes, and can be turned into them on
    // another thread while the plan itself goes on changing. Copying costs a fraction
    // of writing the text.
    static std::unique_ptr<PlanDocument> Snapshot(const PlanDocument& doc);
    // Writes them with the same safe save as the plan's own file (temporary file,
    // flushed, renamed). False with a one-line reason naming the file.
    static bool Save(const PlanDocument& doc, const std::string& strPath, const Date& dtWritten,
                     std::string& strReason);
    // Reads only the first row. False when the file cannot be read or is no
    // recovery file.
    static bool ReadHeader(const std::string& strPath, Header& header);
    // Reads the whole file into a freshly constructed document and its header. False
    // with a reason when it cannot be read or is no recovery file.
    static bool Load(const std::string& strPath, PlanDocument& doc, Header& header, std::string& strReason);
};

}  // namespace provisio
