/*
 * Decides how many clipboard items to paste into a space that may be too small, asking whether to
 * grow it when it can grow. It also reports clipboard text whose lines could not be read, with the
 * details of each line.
 */
#include "ui/shell/paste_prompts.h"

#include <algorithm>

#include "ui/shell/user_prompts.h"
#include "ui/widgets/interface_text.h"
#include "ui/bridge/interface_messages.h"

int CountToPaste(UserPrompts& prompts, QWidget* parent, const PasteSpace& space, const PasteTerms& terms)
{
    // room is the number of places from first to the current end.
    const int room = space.size - space.first;
    // grown is where the paste would end, capped at the larger of the current size and the limit.
    const int grown = std::min(space.first + space.count, std::max(space.size, space.limit));
    // For example, size 100, first 90, count 20 and limit 105 give room 10 and grown 105. Yes
    // returns 15, No returns 10. With limit 100, grown is not above size, so 10 is returned
    // without asking.
    if (space.count <= room || grown <= space.size) return std::min(space.count, room);
    const QString question = Ui("The clipboard holds %1 %2; from %3 %4 on, the %5 has room for %6.\n"
                                 "Grow the %5 to %7 %2?\n\nNo pastes the %2 that fit; Cancel pastes nothing.")
                                 .arg(space.count)
                                 .arg(terms.items)
                                 .arg(terms.place)
                                 .arg(space.first)
                                 .arg(terms.whole)
                                 .arg(room)
                                 .arg(grown);
    switch (prompts.askYesNoCancel(parent, question)) {
    case UserPrompts::Answer::Yes: return grown - space.first;
    case UserPrompts::Answer::No: return room;
    case UserPrompts::Answer::Cancel: break;
    }
    // Cancel gives -1, which means paste nothing.
    return -1;
}

void ShowUnreadableText(UserPrompts& prompts, QWidget* parent, const std::vector<korvel::TextLineError>& errors,
                        const QString& readAs)
{
    // One unreadable line gets its own wording; otherwise the count is given.
    const QString message =
        errors.size() == 1
            ? Ui("Nothing was pasted: a line of the clipboard text cannot be read as %1.").arg(readAs)
            : Ui("Nothing was pasted: %1 lines of the clipboard text cannot be read as %2.").arg(errors.size()).arg(readAs);
    prompts.showMessage(parent, message, InterfaceText(korvel::DescribeLineErrors(errors)));
}
