#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <QUndoStack>

#include "ui/document/editor_document.h"

// One change is one step: it changes the saved bytes and makes the document modified; undone,
// the bytes are as before and the document unmodified; redone, as after the change.
inline void ExpectOneStepUndoneAndRedone(EditorDocument& document, const std::function<std::string()>& savedBytes,
                                         const std::function<void()>& change)
{
    const std::string before = savedBytes();
    change();
    const std::string after = savedBytes();
    ASSERT_NE(after, before);
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(document.undoStack().count(), 1);
    document.undoStack().undo();
    EXPECT_EQ(savedBytes(), before);
    EXPECT_FALSE(document.isModified());
    document.undoStack().redo();
    EXPECT_EQ(savedBytes(), after);
}

// After any edits: undoing every step gives back the bytes the document was saved as at the
// start, unmodified, and redoing every step the bytes after the edits.
inline void ExpectWholeHistoryRoundTrips(EditorDocument& document, const std::function<std::string()>& savedBytes,
                                         const std::string& original)
{
    const std::string edited = savedBytes();
    while (document.undoStack().canUndo()) document.undoStack().undo();
    EXPECT_EQ(savedBytes(), original);
    EXPECT_FALSE(document.isModified());
    while (document.undoStack().canRedo()) document.undoStack().redo();
    EXPECT_EQ(savedBytes(), edited);
}
