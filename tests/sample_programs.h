#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "program/microprogram.h"

namespace korvel {

// A program of empty commands, one for each comment line.
inline Microprogram ProgramOf(std::initializer_list<const char*> comments)
{
    Microprogram program;
    for (const char* comment : comments) {
        ProgramEntry entry = MakeEmptyEntry();
        entry.comment = comment;
        program.push_back(entry);
    }
    return program;
}

// The comment lines of a program, in order.
inline std::vector<std::string> CommentsOf(const Microprogram& program)
{
    std::vector<std::string> comments;
    for (const ProgramEntry& entry : program) comments.push_back(entry.comment.str());
    return comments;
}

}  // namespace korvel
