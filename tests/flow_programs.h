#pragma once

#include <string_view>

#include "program/comment_line.h"
#include "program/microprogram.h"

namespace korvel {

// A command that only jumps: its type, constant, condition and comment.
inline ProgramEntry FlowCommand(int type, int constant = 0, int jumpCond = 0, std::string_view comment = {}, Colour colour = 0)
{
    CommandFields fields = DecodeCommand(kEmptyCommandWord);
    fields.JumpType = static_cast<std::uint8_t>(type);
    fields.Constant = static_cast<std::uint8_t>(constant);
    fields.JumpCond = static_cast<std::uint8_t>(jumpCond);
    return {SharedString(comment.empty() ? std::string() : MakeCommentLine(comment, colour)), EncodeCommand(fields)};
}

// Six blocks of one command each: 0 continues; 1 jumps to 3 when Z = 0, else continues; 2 calls
// 5, whose return lands on 3; 3 loops back to 1; 4 is never reached and jumps past the end;
// 5 returns.
inline Microprogram SmallFlowProgram()
{
    return {FlowCommand(0, 0, 0, "Start", 0x0000FF), FlowCommand(8, 3, 2), FlowCommand(3, 5, 0, "Call <sub> & go"),
            FlowCommand(1, 1), FlowCommand(1, 200), FlowCommand(4, 0, 0, "\xcf\xf3\xf1\xea")};
}

}  // namespace korvel
