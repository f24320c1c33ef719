/*
 * Asks whether to save a modified document before it is discarded, and turns the answer into go on
 * or stop.
 */
#include "ui/widgets/unsaved_changes.h"

#include <QFileInfo>

#include "app/user_prompts.h"

bool QuerySaveChanges(UserPrompts& prompts, QWidget* parent, bool modified, const QString& fileName,
                      const std::function<SaveOutcome()>& save)
{
    if (!modified) return true;
    const QString question = QStringLiteral("Save changes to %1?").arg(NameWithoutFolder(fileName));
    switch (prompts.AskYesNoCancel(parent, question)) {
    // Failed, Cancelled and Abandoned saves all stop the command.
    case UserPrompts::Answer::Yes: return save() == SaveOutcome::Saved;
    case UserPrompts::Answer::No: return true;
    case UserPrompts::Answer::Cancel: break;
    }
    return false;
}

QString NameWithoutFolder(const QString& path)
{
    // "/work/PROG.MEM" gives "PROG.MEM"; a bare name comes back unchanged.
    return QFileInfo(path).fileName();
}
