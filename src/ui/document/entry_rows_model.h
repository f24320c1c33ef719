#pragma once

#include <QObject>

#include "ui/document/program_document.h"

// An item model with one row per entry of a program document, kept in step as entries are
// inserted, removed or the program replaced. What a change of an entry repaints is the
// model's own.
template <class Model>
class EntryRowsModel : public Model {
protected:
    EntryRowsModel(ProgramDocument& document, QObject* parent) : Model(parent)
    {
        QObject::connect(&document, &ProgramDocument::aboutToBeReplaced, this, [this] { this->beginResetModel(); });
        QObject::connect(&document, &ProgramDocument::replaced, this, [this] { this->endResetModel(); });
        QObject::connect(&document, &ProgramDocument::entriesAboutToBeInserted, this,
                         [this](int first, int last) { this->beginInsertRows({}, first, last); });
        QObject::connect(&document, &ProgramDocument::entriesInserted, this, [this] { this->endInsertRows(); });
        QObject::connect(&document, &ProgramDocument::entriesAboutToBeRemoved, this,
                         [this](int first, int last) { this->beginRemoveRows({}, first, last); });
        QObject::connect(&document, &ProgramDocument::entriesRemoved, this, [this] { this->endRemoveRows(); });
    }
};
