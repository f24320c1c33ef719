#include "ui/document/editor_document.h"

#include <QCoreApplication>
#include <QUndoStack>

EditorDocument::EditorDocument(QObject* parent) : QObject(parent), m_undoStack(new QUndoStack(this))
{
    connect(m_undoStack, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
    // A change the user makes is a change of its own, whatever happened to the file.
    connect(m_undoStack, &QUndoStack::indexChanged, this, [this] { m_modifiedByLoss = false; });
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

void EditorDocument::setDiskState(DiskState state)
{
    if (state == m_diskState) return;
    if (state == DiskState::Missing && !isModified()) {
        markModifiedWithoutChange();
        m_modifiedByLoss = true;
    } else if (state == DiskState::InStep && m_diskState == DiskState::Missing && m_modifiedByLoss) {
        markSaved();
    }
    if (state != DiskState::Missing) m_modifiedByLoss = false;
    m_diskState = state;
    emit diskStateChanged(state);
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

QString EditorDocument::stepName(const char* name)
{
    // A meaning of its own: "Paste text" names a menu item too, which reads otherwise.
    return QCoreApplication::translate("Korvel", name, "step");
}
