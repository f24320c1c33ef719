#pragma once

#include <functional>
#include <vector>

#include <QString>

#include "model/full_view_columns.h"
#include "program/microprogram.h"

class QPagedPaintDevice;
class QPainter;
class QRectF;

// A page of its own after the table, such as a picture of the program's flow: it draws into
// the area between the page's header and its number.
using ListingExtraPage = std::function<void(QPainter& painter, const QRectF& area)>;

// A program as pages: a table of its commands (the address, the word in hexadecimal, the
// chosen decoded columns and the comment in its colour), under a header with the program's
// name and the date on every page, and the page's number of all at the foot.
struct Listing {
    const korvel::Microprogram& program;
    std::vector<korvel::Column> columns;
    QString title;
    QString date;
    std::vector<ListingExtraPage> extraPages = {};
};

// Paints the listing page after page on a printer or a PDF writer. A long decoded value goes on
// over further lines of its row; a table still wider than the page is drawn smaller, so that no
// column is cut; a comment too long for its column ends in an ellipsis. False when the device
// could not be painted on.
bool PaintListing(QPagedPaintDevice& device, const Listing& listing);
