/*
 * Builds the trace window's sentences from trace data, passing each through Ui. Entry names
 * combine the hex and decimal address forms, stop notes and questions fill in entry names and
 * limits, and GivenValues lists whatever the trace remembers.
 */
#include "ui/trace/trace_texts.h"

#include <QStringList>

#include "ui/bridge/interface_messages.h"
#include "ui/widgets/entry_address.h"
#include "ui/widgets/interface_text.h"

namespace {

// Where the bits come from, as "takes bits of its address from %1" says it.
QString BitsSourceName(korvel::AddressBitsSource source)
{
    // These names fill the %2 slot of AddressBitsQuestion; an unlisted source gives an empty
    // string.
    switch (source) {
    case korvel::AddressBitsSource::Opcode: return Ui("the opcode (bits 0 and 1)");
    case korvel::AddressBitsSource::Counter: return Ui("the counter register (bits 2 to 5)");
    case korvel::AddressBitsSource::Prefix: return Ui("the prefix (bit 7)");
    }
    return {};
}

// The bits as the list of given values names them.
QString GivenBitsName(korvel::AddressBitsSource source)
{
    switch (source) {
    // Each text keeps its %1 placeholder for GivenValues to fill with the stored value.
    case korvel::AddressBitsSource::Opcode: return Ui("opcode bits %1");
    case korvel::AddressBitsSource::Counter: return Ui("counter register bits %1");
    case korvel::AddressBitsSource::Prefix: return Ui("prefix bit %1");
    }
    return {};
}

}  // namespace

QString EntryName(int address)
{
    return QStringLiteral("%1 (%2)").arg(HexAddress(address), DecimalAddress(address));
}

QString ConditionLabel(int jumpCond)
{
    // The model looks up the condition's name, and InterfaceText then prepares it for display.
    return InterfaceText(korvel::ConditionName(static_cast<std::uint8_t>(jumpCond)));
}

QString StopNote(const korvel::TraceOutcome& outcome, int address, int depthLimit, int programSize)
{
    switch (outcome.stop) {
    case korvel::TraceStop::PastEnd:
        return Ui("Stopped: the command at %1 goes to %2, past the last entry").arg(EntryName(address), EntryName(outcome.target));
    case korvel::TraceStop::OutsideProgram:
        // The mixed types need chained arg calls. The first fills %1 with the entry name, and the
        // next fills the lowest remaining placeholder, %2, with the entry count.
        return Ui("Stopped: the trace stands at %1, and the program ends before it, with %2 entries").arg(EntryName(address)).arg(programSize);
    case korvel::TraceStop::StackOverflow:
        return Ui("Stopped: the command at %1 pushes onto a full stack (the depth limit is %2)").arg(EntryName(address)).arg(depthLimit);
    case korvel::TraceStop::StackEmpty: return Ui("Stopped: the command at %1 takes an address from the stack, which is empty").arg(EntryName(address));
    }
    return {};
}

QString ConditionQuestion(int address, int jumpCond, bool inverted)
{
    // %2 appears twice, and QString::arg replaces every occurrence of a marker, so both mentions
    // get the condition name.
    const QString question = inverted ? Ui("The command at %1 chooses its branch by %2, inverted. What is %2?")
                                      : Ui("The command at %1 chooses its branch by %2. What is %2?");
    return question.arg(EntryName(address), ConditionLabel(jumpCond));
}

QString OpcodeStartQuestion(int address)
{
    return Ui("The command at %1 jumps to the opcode's start address. Which address is it (0 to 255)?").arg(EntryName(address));
}

QString AddressBitsQuestion(int address, korvel::AddressBitsSource source)
{
    return Ui("The command at %1 takes bits of its address from %2. What value do they give (0 to %3)?")
        .arg(EntryName(address), BitsSourceName(source))
        .arg(korvel::LargestAddressBits(source));
}

QString GivenValues(const korvel::Trace& trace)
{
    QStringList given;
    if (const std::optional<int> start = trace.opcodeStart()) given << Ui("opcode start %1").arg(EntryName(*start));
    // Sources are visited in kAddressBitsSources order, and only those the trace holds a value for
    // are listed. With nothing given at all, the text is "nothing yet".
    for (const korvel::AddressBitsSource source : korvel::kAddressBitsSources) {
        if (const std::optional<int> bits = trace.addressBits(source)) given << GivenBitsName(source).arg(*bits);
    }
    return given.isEmpty() ? Ui("nothing yet") : given.join(QStringLiteral(", "));
}
