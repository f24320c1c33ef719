/*
 * Converts a listing's column choice to and from the comma-separated text kept in the settings,
 * and supplies the default choice.
 */
#include "ui/print/listing_columns.h"

#include <algorithm>

#include <QStringList>

#include "formats/source_fields.h"

std::vector<korvel::Column> DefaultListingColumns()
{
    // What the command computes and where the sequencer goes next.
    return {korvel::Column::AluFunc, korvel::Column::Constant, korvel::Column::JumpType, korvel::Column::JumpCond};
}

QString ListingColumnsText(const std::vector<korvel::Column>& columns)
{
    QStringList names;
    for (const korvel::Column column : columns) {
        const std::string_view name = korvel::FullViewColumnName(column);
        // Column names are plain Latin-1 text, so they can be turned into a QString without
        // decoding.
        names << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    }
    return names.join(QLatin1Char(','));
}

std::vector<korvel::Column> ListingColumnsFromText(const QString& text)
{
    std::vector<korvel::Column> columns;
    // Empty pieces are skipped and each name is trimmed, so stray commas or spaces still read.
    // Unknown names and repeated columns are dropped.
    for (const QString& name : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const korvel::SourceField* field = korvel::FindSourceField(name.trimmed().toStdString());
        if (field != nullptr && std::find(columns.begin(), columns.end(), field->column) == columns.end()) {
            columns.push_back(field->column);
        }
    }
    // The result is sorted by enum value, so the order of names in the text has no effect.
    std::sort(columns.begin(), columns.end());
    return columns;
}
