#include "ui/document/editor_document.h"

#include <QUndoStack>

EditorDocument::EditorDocument(QObject* parent) : QObject(parent), m_undoStack(new QUndoStack(this))
{
    connect(m_undoStack, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
}

EditorDocument::~EditorDocument() = default;

bool EditorDocument::isModified() const
{
    return !m_undoStack->isClean();
}

void EditorDocument::setFileName(const QString& fileName)
{
    if (m_fileName == fileName) return;
    m_fileName = fileName;
    emit fileNameChanged(fileName);
}

void EditorDocument::markSaved()
{
    m_undoStack->setClean();
}

void EditorDocument::markModifiedWithoutChange()
{
    m_undoStack->resetClean();
}

void EditorDocument::startHistory(bool modified)
{
    endTyping();
    m_undoStack->clear();
    // An empty history keeps its clean state through clear(), so it is set either way.
    if (modified) {
        m_undoStack->resetClean();
    } else {
        m_undoStack->setClean();
    }
}
