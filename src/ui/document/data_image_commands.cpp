#include "ui/document/data_image_commands.h"

#include <utility>

#include "ui/document/data_image_document.h"

ReshapeImageCommand::ReshapeImageCommand(DataImageDocument& document, const QString& name, korvel::DataImage after)
    : QUndoCommand(name), m_document(document), m_before(document.image()), m_after(std::move(after))
{
}

void ReshapeImageCommand::undo()
{
    m_document.storeImage(m_before);
}

void ReshapeImageCommand::redo()
{
    m_document.storeImage(m_after);
}
