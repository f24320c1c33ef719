#pragma once

#include <QObject>

#include "ui/document/program_document.h"

// An item model with one row per entry of a program document, kept in step with its changes:
// the only place where a change of the entries becomes rows inserted, removed or changed.
// A change that both writes over rows and adds or takes away others (Import source, a pasted
// text that runs past the end) resets the model, since the rows beside the new ones change too.
template <class Model>
class EntryRowsModel : public Model {
protected:
    EntryRowsModel(ProgramDocument& document, QObject* parent) : Model(parent)
    {
        QObject::connect(&document, &EditorDocument::aboutToChange, this, [this](const Change& change) {
            const int kept = change.first + change.overwritten();
            if (change.startsModelsAnew()) {
                this->beginResetModel();
            } else if (change.removed > change.inserted) {
                this->beginRemoveRows({}, kept, change.first + change.removed - 1);
            } else if (change.inserted > change.removed) {
                this->beginInsertRows({}, kept, change.first + change.inserted - 1);
            }
        });
        QObject::connect(&document, &EditorDocument::changed, this, [this](const Change& change) {
            if (change.startsModelsAnew()) {
                this->endResetModel();
            } else if (change.removed > change.inserted) {
                this->endRemoveRows();
            } else if (change.inserted > change.removed) {
                this->endInsertRows();
            } else if (change.inserted > 0) {
                const int lastColumn = static_cast<const QAbstractItemModel*>(this)->columnCount() - 1;
                emit this->dataChanged(this->index(change.first, 0), this->index(change.first + change.inserted - 1, lastColumn));
            }
        });
    }
};
