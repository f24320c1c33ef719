#pragma once

#include <QString>

#include "program/sequencer_trace.h"

// What the trace window says of the trace, in the interface's language.

// "0Ch (012)": an entry's address as the command list shows it.
[[nodiscard]] QString EntryName(int address);
// The name of the condition JumpCond selects: "Z", "Тг2".
[[nodiscard]] QString ConditionLabel(int jumpCond);

// Why the trace stopped at the address, in one line.
[[nodiscard]] QString StopNote(const korvel::TraceOutcome& outcome, int address, int depthLimit, int programSize);

// The questions a step asks of the command at the address.
[[nodiscard]] QString ConditionQuestion(int address, int jumpCond, bool inverted);
[[nodiscard]] QString OpcodeStartQuestion(int address);
[[nodiscard]] QString AddressBitsQuestion(int address, korvel::AddressBitsSource source);

// What the trace was told and keeps until Reset: "opcode start 12h (018), opcode bits 3".
[[nodiscard]] QString GivenValues(const korvel::Trace& trace);
