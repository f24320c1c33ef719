#pragma once

#include <functional>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTest>

#include "ui/document/editor_document.h"

// Does the change, then undoes and redoes it with the keys, in the widget given the focus:
// what Save writes (saved) is what it was before after Ctrl+Z, and what it was after the
// change after Ctrl+Y and after Ctrl+Shift+Z.
inline void ExpectUndoAndRedoByKeys(const EditorDocument& document, const std::function<QByteArray()>& saved,
                                    const std::function<void()>& change, QWidget& keys)
{
    const QByteArray before = saved();
    change();
    EXPECT_TRUE(document.isModified());
    const QByteArray after = saved();
    ASSERT_NE(after, before);
    keys.setFocus();
    QTest::keyClick(&keys, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(saved(), before);
    QTest::keyClick(&keys, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(saved(), after);
    QTest::keyClick(&keys, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&keys, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(saved(), after);
}
