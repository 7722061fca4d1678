#pragma once

#include "datalayer/frame/WriteTogether.h"

#include <memory>
#include <optional>
#include <vector>

namespace nv {

class clsAnno;

// Where each working year's file stood when its collections last read it, so
// that they read it again only when something was written to it since: at
// this or another workstation, or by a process that writes past them.
class YearReads {
public:
    // The collections of `year` have just read its file.
    void markRead(const std::shared_ptr<clsAnno>& year);
    // The collections of `year` read its file again, unless they read it
    // after its last write; a year not marked read is read.
    void readIfWritten(const std::shared_ptr<clsAnno>& year);
    // The collections of `year` read its file again.
    void readAgain(const std::shared_ptr<clsAnno>& year);

private:
    struct Read {
        std::weak_ptr<clsAnno> year;
        std::optional<YearStamp> stamp;
    };
    Read* find(const std::shared_ptr<clsAnno>& year);

    std::vector<Read> m_reads;
};

}  // namespace nv
