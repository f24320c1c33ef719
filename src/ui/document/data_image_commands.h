#pragma once

#include <cstdint>
#include <vector>

#include <QUndoCommand>

#include "program/data_image.h"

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

// A run of bytes written from one byte on, perhaps past the end, which grows the image; the
// step keeps only the bytes it overwrote and the size before.
class WriteBytesCommand : public QUndoCommand {
public:
    WriteBytesCommand(DataImageDocument& document, const QString& name, int first, std::vector<std::uint8_t> bytes);

    void undo() override;
    void redo() override;

private:
    DataImageDocument& m_document;
    int m_first;
    int m_sizeBefore;
    std::vector<std::uint8_t> m_before;
    std::vector<std::uint8_t> m_after;
};
