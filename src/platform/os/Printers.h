#pragma once
// The printers the system knows: the stand-in for the Windows printer list is the list of CUPS
// destinations (the same list, in the same order, that Qt's print support offers), read through
// the CUPS client library when it is installed.
#include <QList>
#include <QString>
#include <functional>

namespace platform {

struct PrinterEntry {
    QString name;      // the queue name ("queue" or "queue/instance")
    QString port;      // where the queue sends its jobs (its device URI)
    bool shared = false;
    QString shareName; // the name other machines reach it under (the queue name), when shared
};

// The printers in the system's order; empty when there is no print system.
QList<PrinterEntry> PrinterList();

// Replaces where the list comes from (tests); an empty function goes back to CUPS.
using PrinterListSource = std::function<QList<PrinterEntry>()>;
void SetPrinterListSource(PrinterListSource source);

} // namespace platform
