#pragma once

#include <QUndoCommand>

#include "document/data_image.h"

class DataImageDocument;

// The image's size or row width changed; the step keeps the whole image as it was.
class ReshapeImageCommand : public QUndoCommand {
public:
    ReshapeImageCommand(DataImageDocument& document, const QString& name, korvel::DataImage after);

    void undo() override;
    void redo() override;

private:
    DataImageDocument& m_document;
    korvel::DataImage m_before;
    korvel::DataImage m_after;
};
