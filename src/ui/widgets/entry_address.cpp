/*
 * Formats an address as uppercase hex with an h suffix, or zero-padded decimal.
 */
#include "ui/widgets/entry_address.h"

QString HexAddress(int address)
{
    return QString::asprintf("%.2Xh", address);
}

QString DecimalAddress(int address)
{
    return QString::asprintf("%.3d", address);
}
